"""Tractor (row 3008): a green farm tractor with big yellow-rimmed rear
wheels, small front wheels and a smoke stack on its hood."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

RF, RR = 0.28, 0.48
m = vk.Model()
b = m.node("Body")
b.taper((0, 0.66, 0.40), (0.52, 0.46, 1.00), (0.46, 0.90), "green")             # hood
b.box((0, 0.66, 0.92), (0.46, 0.40, 0.04), "steel")                            # grille
for x in (-0.16, 0.16):
    b.cylinder((x, 0.82, 0.95), 0.06, 0.04, "lamp", axis="z")                   # lamps
b.box((0, 0.56, -0.30), (0.62, 0.36, 0.70), "green")                           # rear body
b.box((0, 0.78, -0.36), (0.40, 0.10, 0.36), "seat")                            # seat
b.box((0, 1.02, -0.56), (0.40, 0.42, 0.06), "seat")
for x in (-0.62, 0.62):
    b.taper((x, 0.98, -0.50), (0.28, 0.06, 0.66), (0.26, 0.56), "green")         # fenders
b.cylinder((0.16, 1.16, 0.62), 0.05, 0.56, "black", axis="y", segments=8)       # smoke stack
b.cylinder((0, 1.02, 0.02), 0.13, 0.03, "black", axis="z", segments=10)          # steering wheel
b.cylinder((0, 0.40, 0.70), 0.03, 0.98, "steel")                                # front axle
m.wheel("frontwheel", (-0.46, RF, 0.70), RF, 0.18, "yellow")
m.wheel("frontwheel_R", (0.46, RF, 0.70), RF, 0.18, "yellow")
m.wheel("rearwheel", (-0.62, RR, -0.50), RR, 0.30, "yellow")
m.wheel("rearwheel_R", (0.62, RR, -0.50), RR, 0.30, "yellow")

vk.build({
    "name": "tractor", "model": "Tractor", "mass": 220,
    "front": (0.70, RF), "rear": (-0.50, RR),
    "body": ((0, 1.0, 0.05), (1.4, 1.2, 2.0)),
    "exhausts": [((0.16, 1.44, 0.62), (-90, 0, 0))],
    "seat": (0, 0.84, -0.36),
}, m)
