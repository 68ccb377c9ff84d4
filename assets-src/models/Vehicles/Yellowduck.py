"""Yellow duck (row 3007): a ride-on rubber duck on little wheels, with an
orange beak, big eyes and a tuft on its head."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.18
m = vk.Model()
b = m.node("Body")
b.ball((0, 0.50, -0.05), 0.48, "yellow", (0.9, 0.62, 1.25))                     # body
b.ball((0, 0.72, -0.62), 0.18, "yellow", (0.8, 1.0, 1.0))                       # tail tip
b.ball((0, 1.02, 0.42), 0.26, "yellow")                                         # head
b.taper((0, 0.96, 0.72), (0.24, 0.10, 0.20), (0.20, 0.16), "orange", 0.03)       # beak
for x in (-0.12, 0.12):
    b.ball((x, 1.12, 0.62), 0.07, "white")                                      # eyes
    b.ball((x * 1.1, 1.13, 0.68), 0.035, "eye")
    b.ball((x * 3.2, 0.56, -0.05), 0.16, "orange", (0.35, 0.8, 1.4))             # wings
b.box((0, 1.30, 0.40), (0.03, 0.10, 0.10), "orange")                           # tuft
b.box((0, 0.80, -0.20), (0.40, 0.06, 0.40), "seat")                            # saddle
b.cylinder((0, 1.10, 0.18), 0.025, 0.50, "chrome")                             # handle
b.cylinder((0, 0.34, -0.66), 0.06, 0.14, "steel", axis="z", segments=8)         # little motor
fw = m.node("frontwheel", (0, R, 0.46))
rw = m.node("rearwheel", (0, R, -0.44))
for w in (fw, rw):
    for x in (-0.26, 0.26):
        w.cylinder((x, 0, 0), R, 0.08, "tire", segments=10)
        w.cylinder((x, 0, 0), R * 0.5, 0.09, "orange", segments=8)
        w.box((x, 0, 0), (0.1, R * 1.4, 0.04), "orange")
    w.cylinder((0, 0, 0), 0.02, 0.5, "steel")

vk.build({
    "name": "yellowduck", "model": "Yellowduck", "mass": 100,
    "front": (0.46, R), "rear": (-0.44, R),
    "body": ((0, 0.8, 0.0), (0.8, 1.1, 1.5)),
    "exhausts": [(0, 0.34, -0.74)],
    "seat": (0, 0.84, -0.20),
}, m)
