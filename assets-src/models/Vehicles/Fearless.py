"""Fearless (row 3002): a red sport bike with a sharp black-trimmed fairing,
a tinted screen and twin pipes under the tail."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.30
m = vk.Model()
b = m.node("Body")
b.taper((0, 0.52, 0.02), (0.34, 0.36, 0.90), (0.30, 0.70), "steel", 0.05)      # engine block
b.taper((0, 0.78, 0.42), (0.46, 0.46, 0.56), (0.26, 0.30), "red", 0.10)         # front fairing
b.taper((0, 0.64, 0.70), (0.30, 0.20, 0.20), (0.20, 0.10), "black", 0.04)       # nose
b.taper((0, 1.08, 0.52), (0.24, 0.16, 0.10), (0.18, 0.04), "glass", -0.10)      # screen
b.taper((0, 0.90, 0.04), (0.36, 0.22, 0.50), (0.30, 0.40), "red")               # tank
b.box((0, 0.90, -0.34), (0.26, 0.08, 0.36), "seat")                            # seat
b.taper((0, 0.86, -0.66), (0.26, 0.20, 0.40), (0.12, 0.36), "red", -0.06)       # tail
b.box((0, 0.84, -0.88), (0.12, 0.05, 0.03), "tail")                            # tail lamp
b.box((0, 0.70, 0.72), (0.20, 0.06, 0.04), "lamp")                             # headlamps
for x in (-0.24, 0.24):
    b.box((x, 0.66, 0.36), (0.03, 0.26, 0.40), "black")                         # fairing trims
    b.cylinder((x * 0.6, 0.42, -0.62), 0.045, 0.40, "chrome", axis="z")         # twin pipes
b.cylinder((0, 0.60, 0.66), 0.035, 0.60, "chrome", axis="y")                   # fork
b.cylinder((0, 0.98, 0.36), 0.025, 0.56, "black")                              # clip-ons
b.taper((0, 0.40, -0.36), (0.10, 0.06, 0.60), (0.10, 0.60), "steel")            # swing arm
m.wheel("frontwheel", (0, R, 0.72), R, 0.12, "red")
m.wheel("rearwheel", (0, R, -0.66), R, 0.18, "red")

vk.build({
    "name": "fearless", "model": "Fearless", "mass": 140,
    "front": (0.72, R), "rear": (-0.66, R),
    "body": ((0, 0.9, 0.0), (0.55, 1.2, 1.9)),
    "exhausts": [(-0.144, 0.42, -0.84), (0.144, 0.42, -0.84)],
    "seat": (0, 0.94, -0.34),
}, m)
