"""Expedition (row 3005): an orange off-road buggy with a black roll cage,
four knobbly tires and a spare on the back."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.34
X = 0.66
m = vk.Model()
b = m.node("Body")
b.taper((0, 0.46, 0.0), (0.96, 0.26, 1.70), (0.90, 1.50), "orange")             # tub
b.taper((0, 0.62, 0.66), (0.86, 0.16, 0.46), (0.70, 0.30), "orange", 0.04)       # hood
b.box((0, 0.44, 0.92), (0.80, 0.14, 0.08), "black")                            # bumper
for x in (-0.24, 0.24):
    b.box((x, 0.58, 0.89), (0.14, 0.08, 0.04), "lamp")                          # lamps
b.box((0, 0.64, -0.20), (0.42, 0.10, 0.46), "seat")                            # bucket seat
b.box((0, 0.90, -0.42), (0.42, 0.46, 0.08), "seat")
for x in (-0.42, 0.42):                                                         # roll cage
    b.box((x, 1.06, -0.40), (0.06, 0.84, 0.06), "black")
    b.hull([(x - 0.03, 0.60, 0.38), (x + 0.03, 0.60, 0.38), (x + 0.03, 0.60, 0.44), (x - 0.03, 0.60, 0.44),
            (x - 0.03, 1.45, -0.10), (x + 0.03, 1.45, -0.10), (x + 0.03, 1.45, -0.04),
            (x - 0.03, 1.45, -0.04)], "black")
    b.box((x * 1.3, 0.58, 0.0), (0.12, 0.06, 1.60), "black")                    # side bars
b.box((0, 1.46, -0.24), (0.90, 0.06, 0.40), "black")                           # cage top
b.box((0, 1.46, -0.40), (0.90, 0.06, 0.06), "black")
b.cylinder((0, 0.78, -0.84), 0.22, 0.16, "tire", axis="z", segments=12)          # spare tire
b.cylinder((0, 0.78, -0.84), 0.10, 0.18, "chrome", axis="z", segments=8)
b.cylinder((0, 0.92, 0.20), 0.12, 0.03, "black", axis="z", segments=10)          # steering wheel
b.cylinder((0.30, 0.42, -0.86), 0.05, 0.16, "chrome", axis="z")                 # exhaust
m.wheel("frontwheel", (-X, R, 0.72), R, 0.26, "black")
m.wheel("frontwheel_R", (X, R, 0.72), R, 0.26, "black")
m.wheel("rearwheel", (-X, R, -0.66), R, 0.30, "black")
m.wheel("rearwheel_R", (X, R, -0.66), R, 0.30, "black")

vk.build({
    "name": "expedition", "model": "Expedition", "mass": 190,
    "front": (0.72, R), "rear": (-0.66, R),
    "body": ((0, 0.95, 0.0), (1.4, 1.1, 2.0)),
    "exhausts": [(0.30, 0.42, -0.96)],
    "seat": (0, 0.70, -0.20),
}, m)
