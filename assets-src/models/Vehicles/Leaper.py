"""Leaper (row 3004): a bay horse with a dark mane and tail and a red saddle;
its legs gallop from the body's animator."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

m = vk.Model()
t = m.node("torso")
t.taper((0, 1.00, 0.0), (0.46, 0.42, 1.30), (0.50, 1.20), "brown")               # barrel
t.ball((0, 1.00, -0.56), 0.26, "brown", (0.95, 0.9, 0.8))                       # rump
t.ball((0, 1.02, 0.52), 0.25, "brown", (0.95, 1.0, 0.8))                        # chest
t.taper((0, 1.10, -0.74), (0.10, 0.10, 0.14), (0.08, 0.10), "darkbrown")         # tail root
t.taper((0, 0.84, -0.84), (0.10, 0.36, 0.10), (0.14, 0.16), "darkbrown", 0.06)   # tail
t.box((0, 1.22, -0.05), (0.52, 0.06, 0.46), "red")                             # saddle cloth
t.box((0, 1.26, -0.05), (0.34, 0.08, 0.36), "seat")                            # saddle
for x in (-0.27, 0.27):
    t.box((x, 1.00, -0.02), (0.03, 0.36, 0.06), "seat")                         # girth straps
n = m.node("neck", (0, 1.14, 0.56), t)
n.taper((0, 0.22, 0.12), (0.26, 0.50, 0.30), (0.20, 0.24), "brown", 0.10)        # neck
n.taper((0, 0.50, 0.36), (0.22, 0.22, 0.44), (0.18, 0.36), "brown", 0.04)        # head
n.box((0, 0.44, 0.60), (0.16, 0.14, 0.08), "tan")                              # muzzle
n.box((0, 0.40, 0.20), (0.06, 0.52, 0.18), "darkbrown")                        # mane
for x in (-0.08, 0.08):
    n.taper((x, 0.66, 0.22), (0.06, 0.12, 0.06), (0.02, 0.02), "brown")          # ears
    n.ball((x * 1.4, 0.56, 0.40), 0.035, "eye")                                 # eyes
n.box((0, 0.52, 0.60), (0.20, 0.03, 0.03), "red")                              # bridle
vk.animal(m, "brown", "darkbrown")

vk.build({
    "name": "leaper", "model": "Leaper", "mass": 160,
    "front": (vk.FRONT_Z, 0.30), "rear": (vk.REAR_Z, 0.30),
    "body": ((0, 1.15, 0.1), (0.6, 1.2, 1.9)),
    "exhausts": [(0, 0.30, -0.70)],
    "seat": (0, 1.30, -0.05),
    "animator": "Animators/horse_body",
}, m)
