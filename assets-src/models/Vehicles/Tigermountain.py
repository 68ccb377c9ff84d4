"""Tiger Mountain (row 3009): a striped tiger to ride, orange with black
stripes, a white muzzle and a long curled tail; it runs like the horse."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

m = vk.Model()
t = m.node("torso")
t.taper((0, 0.98, 0.0), (0.50, 0.40, 1.36), (0.52, 1.24), "orange")              # barrel
t.box((0, 0.80, 0.0), (0.40, 0.06, 1.10), "white")                             # belly
for z in (-0.45, -0.22, 0.01, 0.24):
    t.taper((0, 1.10, z), (0.54, 0.12, 0.07), (0.40, 0.07), "black")             # stripes
t.ball((0, 0.98, -0.58), 0.26, "orange", (1.0, 0.85, 0.8))                      # haunch
t.ball((0, 1.00, 0.54), 0.27, "orange", (1.0, 0.95, 0.8))                       # chest
t.cylinder((0, 1.12, -0.98), 0.045, 0.50, "orange", axis="z", segments=6)        # tail
t.cylinder((0, 1.30, -1.22), 0.045, 0.34, "black", axis="y", segments=6)         # tail tip, curled up
t.box((0, 1.22, -0.05), (0.40, 0.06, 0.42), "navy")                            # saddle cloth
t.box((0, 1.26, -0.05), (0.30, 0.08, 0.34), "seat")
n = m.node("neck", (0, 1.10, 0.60), t)
n.taper((0, 0.14, 0.10), (0.34, 0.34, 0.30), (0.30, 0.24), "orange", 0.06)       # neck
n.taper((0, 0.34, 0.30), (0.36, 0.32, 0.36), (0.30, 0.30), "orange", 0.02)       # head
n.box((0, 0.26, 0.52), (0.22, 0.14, 0.12), "white")                            # muzzle
n.box((0, 0.30, 0.585), (0.08, 0.05, 0.03), "black")                           # nose
for x in (-0.12, 0.12):
    n.taper((x, 0.54, 0.24), (0.10, 0.10, 0.06), (0.03, 0.03), "orange")         # ears
    n.ball((x, 0.42, 0.48), 0.04, "lime")                                       # eyes
    n.ball((x, 0.42, 0.505), 0.02, "eye")
    n.box((x * 1.5, 0.34, 0.32), (0.03, 0.18, 0.05), "black")                   # cheek stripes
vk.animal(m, "orange", "black", stripes="black")

vk.build({
    "name": "tigermountain", "model": "Tigermountain", "mass": 170,
    "front": (vk.FRONT_Z, 0.30), "rear": (vk.REAR_Z, 0.30),
    "body": ((0, 1.15, 0.1), (0.6, 1.2, 2.0)),
    "exhausts": [(0, 0.30, -0.70)],
    "seat": (0, 1.30, -0.05),
    "animator": "Animators/horse_body",
}, m)
