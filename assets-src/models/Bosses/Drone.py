"""The drone boss: a heavy four-rotor war drone that faces the player (nose
at -z), with a red eye and two cannons slung under it."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

m = bk.Boss("drone")
body = m.node("body")
core = m.node("core", parent=body)
core.taper((0, 0, 0), (2.6, 1.0, 3.2), (2.1, 2.5), "gunmetal")
core.box((0, -0.55, 0), (1.8, 0.2, 2.4), "black")
core.box((0, 0.02, 0), (2.66, 0.16, 3.0), "hazard")
dome = m.node("dome", parent=body)
dome.ball((0, 0.55, 0.2), 0.95, "jet", scale=(1.0, 0.45, 1.0))
eye = m.node("eye", parent=body)
eye.cylinder((0, 0.0, -1.62), 0.5, 0.12, "black", axis="z", segments=10)
eye.ball((0, 0.0, -1.68), 0.32, "glow")
arms = m.node("arms", parent=body)
for z in (-1.6, 1.6):
    arms.box((0, 0.2, z), (4.6, 0.24, 0.32), "gunmetal")
for i, (x, z) in enumerate(((-2.3, -1.6), (2.3, -1.6), (-2.3, 1.6), (2.3, 1.6))):
    motor = m.node("motor%d" % (i + 1), parent=body)
    motor.cylinder((x, 0.3, z), 0.32, 0.55, "black", axis="y", segments=8)
    motor.box((x, -0.35, z), (0.12, 0.9, 0.12), "black")               # landing leg
    motor.cylinder((x, 0.3, z), 0.34, 0.12, "bossred", axis="y", segments=8)
    spin = m.spinner("rotor%d" % (i + 1), (x, 0.62, z), (0, 1, 0), 1100 if i % 2 else -1100, body)
    blades = m.node("blades%d" % (i + 1), parent=spin)
    blades.box((0, 0, 0), (2.8, 0.06, 0.32), "black")
    blades.cylinder((0, 0.03, 0), 0.14, 0.12, "chrome", axis="y", segments=6)

# Two slung cannons, each with the node its tracer is shot along at the
# same place; barrels along +z, turned to point ahead of the nose.
for i, x in ((1, -1.1), (2, 1.1)):
    pylon = m.node("pylon%d" % i, parent=body)
    pylon.box((x, -0.55, -0.7), (0.2, 0.5, 0.6), "black")
    cannon = m.turn(m.node("cannon%d" % i, (x, -0.85, -0.8), body), (0, 180, 0))
    gun = m.node("gun%d" % i, parent=cannon)
    gun.box((0, 0, 0.1), (0.55, 0.5, 1.0), "gunmetal")
    gun.cylinder((0, 0, 1.0), 0.13, 1.0, "black", axis="z", segments=8)
    gun.cylinder((0, 0, 1.45), 0.18, 0.16, "bossred", axis="z", segments=8)
    m.node("lunch%d" % i, (0, 0, 1.6), cannon)
    m.turn(m.node("hitdirection%d" % i, (x, -0.85, -0.8), body), (0, 180, 0))

bk.build(m, "Drone", attack_target=(0, 0, 0), fly_text=(0, 2.4, 0), trail=(0, 0.3, 0.6))
