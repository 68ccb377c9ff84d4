"""The fighter boss: a grey delta-winged jet that faces the player (nose at
-z) with four wing guns. Its plasma bullets are laid on the road: their
launch node hangs under it at rider height."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

DRIVE_HEIGHT = 7.0  # the fighter rows' drive height
m = bk.Boss("fighter")
body = m.node("body")
hull = m.node("fuselage", parent=body)
hull.taper((0, 0, 0.2), (1.5, 1.1, 6.0), (1.0, 5.4), "jet")
hull.cylinder((0, 0, -3.7), 0.06, 1.6, "jetdark", axis="z", segments=10, radius_end=0.62)
hull.box((0, -0.45, 0.0), (1.2, 0.2, 4.0), "jetdark")
canopy = m.node("canopy", parent=body)
canopy.taper((0, 0.68, -1.6), (0.8, 0.5, 1.8), (0.5, 1.2), "glass", shift=0.15)
intakes = m.node("intakes", parent=body)
for x in (-0.85, 0.85):
    intakes.box((x, -0.1, -0.8), (0.5, 0.7, 1.2), "jetdark")
    intakes.box((x, -0.1, -1.42), (0.4, 0.55, 0.05), "black")
for side, s in (("L", -1), ("R", 1)):
    wing = m.node("wing" + side, parent=body)
    y0, y1 = -0.12, 0.04
    wing.hull([(s * 3.8, y0, 1.4), (s * 0.6, y0, -1.6), (s * 0.6, y0, 2.6), (s * 3.8, y0, 2.5),
               (s * 3.8, y1, 1.4), (s * 0.6, y1, -1.6), (s * 0.6, y1, 2.6), (s * 3.8, y1, 2.5)]
              if s < 0 else
              [(s * 0.6, y0, -1.6), (s * 3.8, y0, 1.4), (s * 3.8, y0, 2.5), (s * 0.6, y0, 2.6),
               (s * 0.6, y1, -1.6), (s * 3.8, y1, 1.4), (s * 3.8, y1, 2.5), (s * 0.6, y1, 2.6)], "jet")
    wing.box((s * 3.7, 0.0, 2.0), (0.2, 0.2, 1.2), "bossred")               # wing tip
    missile = m.node("missile" + side, parent=body)
    missile.cylinder((s * 2.3, -0.4, 0.9), 0.16, 1.8, "white", axis="z", segments=8)
    missile.cylinder((s * 2.3, -0.4, -0.1), 0.02, 0.3, "bossred", axis="z", segments=8, radius_end=0.16)
    fin = m.node("fin" + side, parent=body)
    fin.taper((s * 0.65, 0.9, 2.55), (0.1, 1.4, 1.4), (0.1, 0.7), "jetdark", shift=0.35)
    fin.box((s * 1.4, 0.0, 3.1), (1.6, 0.1, 1.0), "jet")
engines = m.node("engines", parent=body)
for x in (-0.45, 0.45):
    engines.cylinder((x, -0.1, 2.7), 0.42, 1.6, "jetdark", axis="z", segments=10)
    engines.cylinder((x, -0.1, 3.52), 0.32, 0.06, "glow", axis="z", segments=10)
stripes = m.node("stripes", parent=body)
stripes.box((0, 0.57, 0.8), (0.9, 0.04, 0.5), "bossred")
stripes.box((0, -0.56, -0.6), (1.0, 0.04, 0.6), "hazard")

# Four wing guns, their fire points at the muzzles (the nose side, -z).
guns = m.node("guns", parent=body)
for i, (x, z) in enumerate(((-1.5, -0.7), (1.5, -0.7), (-2.7, 0.6), (2.7, 0.6))):
    guns.cylinder((x, -0.2, z + 0.3), 0.09, 0.9, "black", axis="z", segments=6)
    m.node("c%d" % (i + 1), (x, -0.2, z - 0.2), body)

m.node("lunch", (0, 1.0 - DRIVE_HEIGHT, -1.5))

bk.build(m, "Fighter", attack_target=(0, 0, -0.5), fly_text=(0, 2.4, 0), trail=(0, 0, 1.5))
