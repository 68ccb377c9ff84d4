"""The heal pack a boss drops on the road: a white first-aid case with red
crosses on every side and a handle, about a metre across."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import modelkit as mk  # noqa: E402
import vehiclekit as vk  # noqa: E402

S = 0.9
m = vk.Model()
case = m.node("case")
case.box((0, 0, 0), (S, S * 0.8, S * 0.7), "white")
case.box((0, 0, 0), (S * 1.02, S * 0.12, S * 0.72), "red")             # the lid's seam
cross = m.node("cross")
for z in (-1, 1):                                                       # front and back
    cross.box((0, 0, z * S * 0.36), (S * 0.5, S * 0.16, 0.03), "red")
    cross.box((0, 0, z * S * 0.36), (S * 0.16, S * 0.5, 0.03), "red")
for x in (-1, 1):                                                       # the ends
    cross.box((x * S * 0.51, 0, 0), (0.03, S * 0.16, S * 0.45), "red")
    cross.box((x * S * 0.51, 0, 0), (0.03, S * 0.45, S * 0.16), "red")
cross.box((0, S * 0.41, 0), (S * 0.45, 0.03, S * 0.14), "red")          # the top
cross.box((0, S * 0.41, 0), (S * 0.14, 0.03, S * 0.45), "red")
handle = m.node("handle")
handle.box((0, S * 0.52, 0), (S * 0.5, 0.08, 0.1), "black")
for x in (-0.2, 0.2):
    handle.box((x, S * 0.46, 0), (0.07, 0.12, 0.08), "black")

mk.reset_scene()
m.build()
mk.export(mk.output_path())
