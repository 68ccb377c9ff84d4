"""The free starter scooter (row 3001): a round mint scooter with a cream
leg shield, a chrome lamp and small wheels."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.27
m = vk.Model()
body = m.node("Body")
body.box((0, 0.30, -0.02), (0.34, 0.08, 0.78), "teal")                        # floorboard
body.taper((0, 0.62, 0.36), (0.42, 0.62, 0.16), (0.30, 0.12), "teal", 0.10)    # leg shield
body.box((0, 0.62, 0.30), (0.30, 0.50, 0.04), "cream")                        # its inner face
body.taper((0, 0.52, -0.48), (0.44, 0.40, 0.62), (0.36, 0.56), "teal")         # rear body
body.box((0, 0.76, -0.30), (0.30, 0.08, 0.50), "seat")                        # seat
body.box((0, 0.50, -0.80), (0.16, 0.06, 0.04), "tail")                        # tail lamp
body.cylinder((0, 1.00, 0.44), 0.025, 0.62, "chrome")                          # handlebar
body.box((0, 1.00, 0.46), (0.16, 0.12, 0.10), "teal")                         # headset
body.cylinder((0, 0.98, 0.53), 0.06, 0.05, "lamp", axis="z")                   # headlamp
body.cylinder((0, 0.60, 0.55), 0.03, 0.68, "chrome", axis="y")                 # fork
body.taper((0, 0.36, 0.62), (0.20, 0.08, 0.40), (0.16, 0.30), "cream")         # front mudguard
for x in (-0.28, 0.28):
    body.ball((x, 1.00, 0.44), 0.035, "black")                                 # grips
    body.box((x * 0.8, 1.12, 0.40), (0.04, 0.10, 0.04), "chrome")              # mirror stems
    body.ball((x * 0.8, 1.19, 0.40), 0.05, "chrome", (1.2, 0.7, 0.4))          # mirrors
body.cylinder((0.14, 0.30, -0.72), 0.035, 0.22, "chrome", axis="z")            # exhaust pipe
m.wheel("frontwheel", (0, R, 0.62), R, 0.12)
m.wheel("rearwheel", (0, R, -0.58), R, 0.14)

vk.build({
    "name": "scooter", "model": "Scooter", "mass": 110,
    "front": (0.62, R), "rear": (-0.58, R),
    "body": ((0, 0.85, -0.05), (0.5, 1.1, 1.6)),
    "exhausts": [(0.14, 0.30, -0.84)],
    "seat": (0, 0.80, -0.30),
}, m)
