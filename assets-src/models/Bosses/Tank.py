"""The tank boss: a wide olive battle tank on tracks with a long-barrelled
turret that starts turned back at the player."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

m = bk.Boss("tank")
body = m.node("body")
hull = m.node("hull", parent=body)
hull.taper((0, 1.0, 0), (2.9, 0.8, 6.0), (3.5, 6.8), "olive")
deck = m.node("deck", parent=body)
deck.box((0, 1.55, -0.3), (3.5, 0.3, 6.0), "camo")
deck.box((0, 1.71, -2.4), (2.4, 0.04, 1.4), "black")                    # engine grille
for z in (-2.9, -2.6, -2.3, -2.0):
    deck.box((0, 1.74, z), (2.3, 0.04, 0.08), "gunmetal")
for side, x in (("L", -1.95), ("R", 1.95)):
    fender = m.node("fender" + side, parent=body)
    fender.box((x, 1.42, 0), (0.62, 0.16, 6.9), "olive")
    fender.box((x, 1.52, 2.6), (0.5, 0.06, 0.6), "hazard")
glacis = m.node("glacis", parent=body)
glacis.taper((0, 1.2, 3.3), (3.4, 0.5, 0.3), (3.4, 0.05), "camo", shift=-0.1)
for x in (-1.2, 1.2):
    glacis.box((x, 1.45, 3.4), (0.36, 0.2, 0.1), "lamp")
back = m.node("back", parent=body)
back.box((0, 1.15, -3.35), (3.3, 0.6, 0.2), "olive")
for x in (-1.1, 1.1):
    back.box((x, 1.2, -3.47), (0.4, 0.18, 0.05), "glow")
    back.box((x * 0.5, 1.05, -3.47), (0.5, 0.3, 0.05), "hazard")
stacks = m.node("stacks", parent=body)
for x in (-1.3, 1.3):
    stacks.cylinder((x, 2.0, -2.9), 0.14, 0.8, "black", axis="y", segments=8)
cans = m.node("cans", parent=body)
for x in (-0.5, 0.5):
    cans.box((x, 1.95, -3.1), (0.4, 0.5, 0.22), "darkgreen")

# The turret is the cannon: it turns and lifts as a whole; the barrel is along +z.
cannon = m.turn(m.node("cannon", (0, 2.0, -0.3), body), (0, 180, 0))
turret = m.node("turret", parent=cannon)
turret.taper((0, 0.35, 0.1), (2.7, 0.8, 3.2), (2.1, 2.4), "camo")
turret.box((0, 0.3, -1.5), (2.0, 0.6, 0.8), "olive")                       # bustle
turret.box((-1.38, 0.35, 0.2), (0.06, 0.4, 1.0), "hazard")
turret.box((1.38, 0.35, 0.2), (0.06, 0.4, 1.0), "hazard")
hatch = m.node("hatch", parent=cannon)
hatch.cylinder((0.5, 0.8, -0.3), 0.4, 0.16, "olive", axis="y", segments=10)
hatch.box((-0.55, 0.95, -0.2), (0.12, 0.3, 0.12), "black")
hatch.cylinder((-0.55, 1.1, 0.15), 0.06, 0.8, "black", axis="z", segments=6)  # machine gun
antenna = m.node("antenna", parent=cannon)
antenna.box((0.9, 1.6, -1.6), (0.04, 2.0, 0.04), "black")
gun = m.node("gun", parent=cannon)
gun.box((0, 0.35, 1.75), (0.8, 0.6, 0.5), "olive")                          # mantlet
gun.cylinder((0, 0.35, 3.6), 0.2, 3.4, "steel", axis="z", segments=10)
gun.cylinder((0, 0.35, 2.6), 0.26, 0.6, "olive", axis="z", segments=10)
gun.cylinder((0, 0.35, 5.35), 0.3, 0.4, "black", axis="z", segments=10)
m.node("lunch", (0, 0.35, 5.6), cannon)

# Tracks under "wheel" (it turns with the body); the road wheels spin.
wheel = m.node("wheel")
RW = 0.42
for side, x in (("L", -1.65), ("R", 1.65)):
    track = m.node("track" + side, parent=wheel)
    track.box((x, 0.62, 0), (0.72, 1.16, 6.4), "tire")
    track.box((x, 0.62, 3.2), (0.72, 0.8, 0.5), "tire")
    track.box((x, 0.62, -3.2), (0.72, 0.8, 0.5), "tire")
    for i, z in enumerate((-2.5, -1.25, 0.0, 1.25, 2.5)):
        spin = m.spinner("roadwheel%s%d" % (side, i), (x + (0.38 if x > 0 else -0.38), 0.55, z), (1, 0, 0), 420,
                         wheel)
        rim = m.node("rim%s%d" % (side, i), parent=spin)
        rim.cylinder((0, 0, 0), RW, 0.1, "steel", segments=10)
        rim.box((0, 0, 0), (0.14, RW * 1.5, 0.12), "black")

bk.build(m, "Tank", attack_target=(0, 1.9, 0), fly_text=(0, 4.4, 0), trail=(0, 1.6, -1.0))
