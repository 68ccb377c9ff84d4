"""Dragonrider (row 3012): a long dark-green cruiser with a dragon's head for
a nose, gold horns and trim, red eyes and a fat rear tire."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

RF, RR = 0.32, 0.34
m = vk.Model()
b = m.node("Body")
b.taper((0, 0.56, -0.05), (0.40, 0.36, 1.0), (0.34, 0.80), "steel")             # engine
for z in (-0.2, 0.1):
    b.cylinder((0, 0.76, z), 0.10, 0.50, "chrome", axis="y", segments=8)         # V-twin barrels
b.taper((0, 0.92, 0.20), (0.44, 0.22, 0.70), (0.34, 0.56), "darkgreen")         # tank
b.box((0, 0.92, 0.20), (0.06, 0.24, 0.60), "yellow")                            # gold spine
b.box((0, 0.86, -0.40), (0.40, 0.10, 0.44), "seat")                            # saddle
b.taper((0, 0.84, -0.76), (0.44, 0.20, 0.36), (0.20, 0.30), "darkgreen", -0.06)  # rear fender
b.box((0, 0.86, -0.96), (0.20, 0.06, 0.04), "tail")
# The dragon's head over the front wheel.
b.taper((0, 1.00, 0.74), (0.34, 0.30, 0.36), (0.28, 0.26), "darkgreen", 0.04)   # skull
b.taper((0, 0.92, 1.00), (0.26, 0.16, 0.26), (0.22, 0.18), "darkgreen", 0.02)   # snout
b.box((0, 0.83, 1.00), (0.22, 0.04, 0.24), "yellow")                           # jaw line
for x in (-0.12, 0.12):
    b.ball((x, 1.10, 0.90), 0.05, "tail")                                       # red eyes
    b.cylinder((x, 1.26, 0.64), 0.05, 0.26, "yellow", axis="z", segments=6, radius_end=0.005)  # horns
    b.ball((x * 0.7, 0.96, 1.13), 0.03, "black")                                # nostrils
    b.taper((x * 3.4, 0.98, 0.42), (0.06, 0.04, 0.40), (0.02, 0.30), "yellow")   # whiskers / bars
for x in (-0.30, 0.30):
    b.cylinder((x * 0.7, 0.42, -0.72), 0.05, 0.50, "chrome", axis="z")          # pipes
b.cylinder((0, 0.62, 0.82), 0.04, 0.64, "chrome", axis="y")                    # fork
m.wheel("frontwheel", (0, RF, 0.86), RF, 0.14, "yellow")
m.wheel("rearwheel", (0, RR, -0.74), RR, 0.26, "yellow")

vk.build({
    "name": "dragonrider", "model": "Dragonrider", "mass": 170,
    "front": (0.86, RF), "rear": (-0.74, RR),
    "body": ((0, 0.9, 0.05), (0.6, 1.2, 2.2)),
    "exhausts": [(-0.21, 0.42, -0.97), (0.21, 0.42, -0.97)],
    "seat": (0, 0.91, -0.40),
}, m)
