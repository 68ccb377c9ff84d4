"""Wheelchair (row 3003): a blue racing wheelchair with big push-rim rear
wheels, small front casters and a rocket strapped to its back."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

RF, RR = 0.12, 0.34
m = vk.Model()
b = m.node("Body")
b.box((0, 0.52, -0.10), (0.46, 0.08, 0.46), "blue")                             # seat pan
b.box((0, 0.52, -0.10), (0.40, 0.10, 0.40), "seat")                             # cushion
b.taper((0, 0.86, -0.34), (0.44, 0.60, 0.06), (0.40, 0.06), "blue")              # back rest
for x in (-0.25, 0.25):
    b.box((x, 0.44, 0.06), (0.04, 0.04, 0.70), "chrome")                         # frame rails
    b.box((x, 0.64, -0.10), (0.04, 0.04, 0.46), "chrome")                        # arm rests
    b.box((x, 0.56, 0.30), (0.04, 0.30, 0.04), "chrome")                         # caster posts
    b.cylinder((x, 1.14, -0.36), 0.03, 0.10, "black", axis="z")                  # push handles
b.box((0, 0.22, 0.38), (0.34, 0.03, 0.14), "chrome")                            # foot plate
b.cylinder((0, 0.80, -0.48), 0.11, 0.46, "red", axis="z", segments=8)            # rocket
b.cylinder((0, 0.80, -0.20), 0.11, 0.14, "yellow", axis="z", segments=8, radius_end=0.01)
b.cylinder((0, 0.80, -0.74), 0.08, 0.08, "steel", axis="z", segments=8)          # nozzle
for x in (-0.12, 0.12):
    b.box((x, 0.80, -0.48), (0.02, 0.26, 0.16), "yellow")                        # fins
fw = m.node("frontwheel", (0, RF, 0.36))
rw = m.node("rearwheel", (0, RR, -0.16))
for x in (-0.25, 0.25):
    fw.cylinder((x, 0, 0), RF, 0.05, "tire", segments=10)
    fw.box((x, 0, 0), (0.06, RF * 1.4, 0.03), "chrome")
    s = 1 if x > 0 else -1
    rw.cylinder((x + 0.08 * s, 0, 0), RR, 0.05, "tire", segments=14)
    rw.cylinder((x + 0.08 * s, 0, 0), RR * 0.85, 0.06, "steel", segments=14)
    rw.cylinder((x + 0.12 * s, 0, 0), RR * 0.9, 0.015, "chrome", segments=14)    # push rims
    rw.box((x + 0.08 * s, 0, 0), (0.07, RR * 1.6, 0.04), "chrome")
    rw.box((x + 0.08 * s, 0, 0), (0.07, 0.04, RR * 1.6), "chrome")
rw.cylinder((0, 0, 0), 0.02, 0.66, "chrome")                                     # axle

vk.build({
    "name": "wheelchair", "model": "Wheelchair", "mass": 90,
    "front": (0.36, RF), "rear": (-0.16, RR),
    "body": ((0, 0.8, -0.05), (0.8, 1.1, 1.1)),
    "exhausts": [(0, 0.80, -0.80)],
    "seat": (0, 0.58, -0.10),
}, m)
