"""The car boss: a red armoured muscle car on big wheels, a spiked ram in
front and a roof cannon that starts turned back at the player."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

m = bk.Boss("car")
body = m.node("body")
hull = m.node("hull", parent=body)
hull.box((0, 1.05, 0), (3.2, 0.9, 6.0), "bossred")
skirt = m.node("skirt", parent=body)
skirt.box((0, 0.55, 0), (2.6, 0.4, 5.4), "gunmetal")
hood = m.node("hood", parent=body)
hood.taper((0, 1.62, 1.65), (3.0, 0.25, 2.5), (2.6, 2.2), "bossred")
hood.box((0, 1.76, 1.6), (0.5, 0.04, 2.3), "hazard")
cabin = m.node("cabin", parent=body)
cabin.taper((0, 2.05, -0.5), (2.8, 0.9, 2.5), (2.3, 1.7), "bossred")
cabin.taper((0, 2.12, -0.5), (2.86, 0.42, 2.3), (2.6, 2.0), "glass")
cabin.box((0, 2.52, -0.5), (2.1, 0.06, 1.4), "gunmetal")
for side, x in (("L", -1.66), ("R", 1.66)):
    plate = m.node("armor" + side, parent=body)
    plate.box((x, 1.1, -0.1), (0.14, 0.72, 3.6), "gunmetal")
    for z in (-1.5, -0.3, 0.9):
        plate.box((x * 1.03, 1.25, z), (0.06, 0.14, 0.14), "chrome")
ram = m.node("ram", parent=body)
ram.box((0, 0.85, 3.15), (3.4, 0.6, 0.35), "steel")
for x in (-1.3, -0.65, 0.0, 0.65, 1.3):
    ram.cylinder((x, 0.85, 3.55), 0.17, 0.5, "chrome", axis="z", segments=6, radius_end=0.02)
lamps = m.node("headlamps", parent=body)
for x in (-1.15, 1.15):
    lamps.box((x, 1.35, 3.02), (0.5, 0.22, 0.06), "lamp")
rear = m.node("rear", parent=body)
rear.box((0, 0.8, -3.12), (3.3, 0.5, 0.3), "gunmetal")
for x in (-1.35, -0.45, 0.45, 1.35):
    rear.box((x, 0.8, -3.29), (0.4, 0.46, 0.04), "hazard")
tail = m.node("taillamps", parent=body)
for x in (-1.2, 1.2):
    tail.box((x, 1.3, -3.02), (0.6, 0.24, 0.06), "glow")
pipes = m.node("exhausts", parent=body)
for x in (-0.8, 0.8):
    pipes.cylinder((x, 0.62, -3.2), 0.16, 0.5, "chrome", axis="z", segments=8)
ring = m.node("turretbase", parent=body)
ring.cylinder((0, 2.62, -0.5), 0.9, 0.2, "gunmetal", axis="y", segments=10)

# The cannon turns on its roof ring; its barrel lies along its +z.
cannon = m.turn(m.node("cannon", (0, 3.05, -0.5), body), (0, 180, 0))
housing = m.node("housing", parent=cannon)
housing.taper((0, 0, -0.1), (1.5, 0.7, 1.6), (1.2, 1.2), "gunmetal")
housing.box((0, 0.37, -0.3), (0.5, 0.08, 0.5), "hazard")
barrel = m.node("barrel", parent=cannon)
barrel.cylinder((0, 0.05, 1.45), 0.22, 2.0, "steel", axis="z", segments=10)
barrel.cylinder((0, 0.05, 2.5), 0.3, 0.34, "black", axis="z", segments=10)
barrel.cylinder((0, 0.05, 1.0), 0.25, 0.2, "hazard", axis="z", segments=10)
m.node("lunch", (0, 0.05, 2.75), cannon)

# Wheels: under "wheel" (it turns with the body), each on a spinner.
wheel = m.node("wheel")
R = 0.8
for name, x, z in (("FL", -1.6, 2.05), ("FR", 1.6, 2.05), ("RL", -1.6, -2.05), ("RR", 1.6, -2.05)):
    spin = m.spinner("wheel" + name, (x, R, z), (1, 0, 0), 540, wheel)
    tire = m.node("tire" + name, parent=spin)
    tire.wheel(R, 0.62, rim="hazard")

bk.build(m, "Car", attack_target=(0, 1.6, 0), fly_text=(0, 4.2, 0), trail=(0, 1.4, -0.8))
