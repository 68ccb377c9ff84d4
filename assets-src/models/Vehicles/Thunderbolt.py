"""Thunderbolt (row 3010): a chunky yellow and black electric bike with blue
glowing cells and a lightning bolt down each flank."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.31
m = vk.Model()
b = m.node("Body")
b.box((0, 0.58, 0.0), (0.42, 0.40, 0.86), "black")                             # battery pack
for z in (-0.26, 0.0, 0.26):
    b.box((0, 0.58, z), (0.46, 0.12, 0.10), "teal")                             # glowing cells
b.taper((0, 0.92, 0.14), (0.46, 0.28, 0.66), (0.34, 0.50), "yellow")            # tank cover
b.taper((0, 0.92, 0.56), (0.40, 0.40, 0.24), (0.24, 0.12), "yellow", 0.08)      # front cowl
b.cylinder((0, 0.96, 0.70), 0.09, 0.06, "teal", axis="z")                       # round lamp
b.box((0, 0.96, -0.32), (0.30, 0.10, 0.40), "seat")                            # seat
b.taper((0, 0.90, -0.64), (0.32, 0.16, 0.30), (0.16, 0.30), "yellow", -0.04)    # tail
b.box((0, 0.90, -0.80), (0.16, 0.05, 0.03), "tail")
for x in (-0.235, 0.235):  # the bolt: three slanted bars on each flank
    s = 1 if x > 0 else -1
    b.hull([(x - 0.01 * s, 0.98, 0.36), (x + 0.01 * s, 0.98, 0.36), (x + 0.01 * s, 0.98, 0.46),
            (x - 0.01 * s, 0.98, 0.46), (x - 0.01 * s, 0.74, 0.02), (x + 0.01 * s, 0.74, 0.02),
            (x + 0.01 * s, 0.74, 0.12), (x - 0.01 * s, 0.74, 0.12)], "navy")
    b.hull([(x - 0.01 * s, 0.80, 0.02), (x + 0.01 * s, 0.80, 0.02), (x + 0.01 * s, 0.80, 0.30),
            (x - 0.01 * s, 0.80, 0.30), (x - 0.01 * s, 0.74, 0.02), (x + 0.01 * s, 0.74, 0.02),
            (x + 0.01 * s, 0.74, 0.30), (x - 0.01 * s, 0.74, 0.30)], "navy")
    b.hull([(x - 0.01 * s, 0.80, -0.10), (x + 0.01 * s, 0.80, -0.10), (x + 0.01 * s, 0.80, 0.0),
            (x - 0.01 * s, 0.80, 0.0), (x - 0.01 * s, 0.44, -0.40), (x + 0.01 * s, 0.44, -0.40),
            (x + 0.01 * s, 0.44, -0.30), (x - 0.01 * s, 0.44, -0.30)], "navy")
b.cylinder((0, 0.62, 0.64), 0.045, 0.64, "black", axis="y")                    # fork
b.cylinder((0, 1.10, 0.48), 0.028, 0.70, "black")                              # bars
b.box((0, 0.42, -0.72), (0.20, 0.14, 0.12), "teal")                            # thruster
m.wheel("frontwheel", (0, R, 0.70), R, 0.16, "yellow")
m.wheel("rearwheel", (0, R, -0.64), R, 0.22, "yellow")

vk.build({
    "name": "thunderbolt", "model": "Thunderbolt", "mass": 150,
    "front": (0.70, R), "rear": (-0.64, R),
    "body": ((0, 0.9, 0.0), (0.6, 1.2, 1.9)),
    "exhausts": [(0, 0.42, -0.80)],
    "seat": (0, 1.01, -0.32),
}, m)
