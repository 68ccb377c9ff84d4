"""The copter boss: a dark gunship that faces the player (nose at -z), with
a chin cannon, rocket pods on stub wings and turning rotors."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

m = bk.Boss("copter")
body = m.node("body")
hull = m.node("fuselage", parent=body)
hull.taper((0, 0, -0.8), (2.0, 1.8, 4.0), (1.5, 3.2), "jetdark")
hull.taper((0, -0.15, -3.2), (1.5, 1.3, 0.9), (1.0, 0.7), "jetdark", shift=0.1)
hull.box((0, -0.2, -0.8), (2.06, 0.3, 3.6), "bossred")
canopy = m.node("canopy", parent=body)
canopy.taper((0, 0.5, -2.3), (1.3, 0.8, 1.8), (1.0, 1.2), "glass", shift=0.2)
engine = m.node("engine", parent=body)
engine.box((0, 1.1, -0.2), (1.5, 0.5, 2.4), "gunmetal")
for x in (-0.45, 0.45):
    engine.cylinder((x, 1.1, 1.05), 0.2, 0.2, "glow", axis="z", segments=8)
engine.cylinder((0, 1.55, -0.4), 0.16, 0.5, "black", axis="y", segments=8)
boom = m.node("boom", parent=body)
boom.cylinder((0, 0.3, 3.6), 0.45, 4.8, "jetdark", axis="z", segments=10, radius_end=0.25)
boom.box((0, 1.1, 5.8), (0.14, 1.7, 1.0), "jetdark")
boom.box((0, 0.4, 5.3), (2.4, 0.1, 0.6), "jetdark")
boom.box((0, 1.7, 5.8), (0.16, 0.4, 1.02), "bossred")
wings = m.node("wings", parent=body)
wings.box((0, -0.1, -0.6), (4.4, 0.14, 1.0), "gunmetal")
for side, x in (("L", -2.1), ("R", 2.1)):
    pod = m.node("pod" + side, parent=body)
    pod.cylinder((x, -0.38, -0.7), 0.32, 1.7, "bossred", axis="z", segments=8)
    pod.cylinder((x, -0.38, -1.6), 0.26, 0.12, "black", axis="z", segments=8)
skids = m.node("skids", parent=body)
for x in (-0.95, 0.95):
    skids.box((x, -1.3, -0.8), (0.14, 0.14, 4.0), "black")
    skids.box((x * 0.8, -1.05, -1.8), (0.1, 0.5, 0.1), "black")
    skids.box((x * 0.8, -1.05, 0.3), (0.1, 0.5, 0.1), "black")
eyes = m.node("eyes", parent=body)
for x in (-0.45, 0.45):
    eyes.box((x, 0.0, -3.66), (0.3, 0.14, 0.05), "eyeglow")

rotor = m.spinner("rotor", (0, 1.85, -0.4), (0, 1, 0), 900, body)
blades = m.node("blades", parent=rotor)
blades.box((0, 0, 0), (9.2, 0.07, 0.5), "black")
blades.box((0, 0, 0), (0.5, 0.07, 9.2), "black")
blades.cylinder((0, 0.05, 0), 0.35, 0.25, "gunmetal", axis="y", segments=8)
tail = m.spinner("tailrotor", (0.3, 1.2, 5.9), (1, 0, 0), 1500, body)
tblades = m.node("tailblades", parent=tail)
tblades.box((0, 0, 0), (0.06, 1.8, 0.2), "black")
tblades.box((0, 0, 0), (0.06, 0.2, 1.8), "black")

# The chin cannon: barrels along its +z, turned to point ahead of the nose.
cannon = m.turn(m.node("cannon", (0, -1.0, -2.9), body), (0, 180, 0))
turret = m.node("chinturret", parent=cannon)
turret.ball((0, 0, 0), 0.42, "gunmetal")
turret.box((0, 0, 0.45), (0.4, 0.3, 0.5), "gunmetal")
for x, y in ((-0.09, 0.05), (0.09, 0.05), (0.0, -0.1)):
    turret.cylinder((x, y, 1.05), 0.06, 1.2, "black", axis="z", segments=6)
m.node("lunch", (0, 0, 1.7), cannon)

bk.build(m, "Copter", attack_target=(0, 0, -0.6), fly_text=(0, 3.0, 0), trail=(0, 0.2, 0.6))
