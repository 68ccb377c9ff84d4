"""Big Eye (row 3006): a round little propeller plane with huge cartoon eyes
on its nose, stubby wings and a striped tail, on small landing wheels."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.20
m = vk.Model()
b = m.node("Body")
b.ball((0, 0.72, 0.10), 0.50, "white", (0.82, 0.78, 1.6))                       # fuselage
b.taper((0, 0.80, -0.86), (0.30, 0.32, 0.60), (0.12, 0.50), "white", -0.06)      # tail boom
b.taper((0, 1.16, -1.02), (0.06, 0.50, 0.34), (0.04, 0.18), "blue", -0.10)       # fin
b.box((0, 1.10, -1.02), (0.07, 0.10, 0.30), "white")                           # fin stripe
b.box((0, 0.86, -1.04), (0.90, 0.04, 0.24), "blue")                            # tail plane
b.ball((0, 1.04, 0.00), 0.22, "glass", (1.0, 0.7, 1.3))                         # canopy
for x in (-0.17, 0.17):
    b.ball((x, 0.88, 0.78), 0.15, "white", (1.0, 1.1, 0.5))                     # eyes
    b.ball((x * 1.05, 0.86, 0.84), 0.075, "eye", (1.0, 1.1, 0.5))               # pupils
    b.ball((x * 1.1, 0.91, 0.87), 0.025, "white")                               # glints
b.cylinder((0, 0.64, 0.86), 0.10, 0.10, "red", axis="z", segments=10)            # spinner base
for x in (-0.20, 0.20):
    b.box((x, 0.40, 0.56), (0.04, 0.30, 0.04), "steel")                         # front gear legs
b.box((0, 0.48, -0.86), (0.04, 0.22, 0.04), "steel")                           # tail gear leg
wl = m.node("wingL", (-0.34, 0.62, 0.10))
wr = m.node("wingR", (0.34, 0.62, 0.10))
for w, s in ((wl, -1), (wr, 1)):
    w.taper((s * 0.36, 0, 0), (0.72, 0.06, 0.46), (0.72, 0.34), "blue", -0.04)
    w.box((s * 0.70, 0.0, -0.02), (0.08, 0.08, 0.40), "red")                    # wing tips
p = m.node("propeller", (0, 0.64, 0.94))
p.ball((0, 0, 0.04), 0.09, "red", (1.0, 1.0, 1.3))
p.box((0, 0, 0), (0.10, 0.90, 0.03), "steel")
p.box((0, 0, 0), (0.90, 0.10, 0.03), "steel")
fw = m.node("frontwheel", (0, R, 0.56))
for x in (-0.20, 0.20):
    fw.cylinder((x, 0, 0), R, 0.08, "tire", segments=10)
    fw.cylinder((x, 0, 0), R * 0.5, 0.09, "red", segments=8)
    fw.box((x, 0, 0), (0.1, R * 1.4, 0.04), "red")
rw = m.node("rearwheel", (0, R, -0.86))
rw.wheel(R * 0.7, 0.06, "red")

vk.build({
    "name": "bigeye", "model": "Bigeye", "mass": 140,
    "front": (0.56, R), "rear": (-0.86, R),
    "body": ((0, 0.95, -0.05), (1.0, 1.1, 2.2)),
    "exhausts": [(-0.30, 0.52, -0.30), (0.30, 0.52, -0.30)],
    "seat": (0, 0.92, -0.10),
    "chassis_animator": "Animators/plane_body",
}, m)
