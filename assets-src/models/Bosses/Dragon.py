"""The dragon boss: a purple four-legged dragon with bat wings that faces the
player (head at -z) and spits fireballs low along the road, with its
animator's clips and controller: "run" (default), "attack" while the bool
"Attack" holds, and "die" on the trigger "Die"."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

TORSO = (0, 2.3, 0.4)
WING_L, WING_R = (-1.0, 0.9, 0.2), (1.0, 0.9, 0.2)
HEAD = (0, -0.5, -2.9)       # in the torso
JAW = (0, -0.3, 0.7)        # in the head
LEGS = (("legFL", (-1.15, 1.8, -0.7)), ("legFR", (1.15, 1.8, -0.7)),
        ("legRL", (-1.15, 1.8, 1.7)), ("legRR", (1.15, 1.8, 1.7)))

m = bk.Boss("dragon")
body = m.node("body")
torso = m.node("torso", TORSO, body)
trunk = m.node("trunk", parent=torso)
trunk.ball((0, 0, 0), 1.5, "scales", scale=(1.05, 0.85, 1.55))
trunk.box((0, -0.75, -0.2), (1.5, 0.5, 2.6), "belly")
ridge = m.node("ridge", parent=torso)
for i, z in enumerate((-1.4, -0.6, 0.2, 1.0, 1.8)):
    ridge.cylinder((0, 1.35 - 0.12 * abs(i - 1), z), 0.22, 0.7, "horn", axis="y", segments=6, radius_end=0.02)
tail = m.node("tail", parent=torso)
tail.cylinder((0, -0.5, 3.9), 0.7, 4.4, "scales", axis="z", segments=8, radius_end=0.12)
tail.cylinder((0, -0.6, 6.3), 0.35, 0.6, "horn", axis="z", segments=6, radius_end=0.02)
neck = m.node("neck", parent=torso)
neck.cylinder((0, -0.2, -2.0), 0.42, 1.6, "scales", axis="z", segments=8, radius_end=0.72)
neck.box((0, -0.62, -1.9), (0.5, 0.3, 1.4), "belly")
for name, pivot in (("wingL", WING_L), ("wingR", WING_R)):
    s = -1 if name == "wingL" else 1
    wing = m.node(name, pivot, torso)
    bone = m.node(name + "_bone", parent=wing)
    # The wings rise in a V, so that they show from in front as well.
    tip = (s * 4.5, 2.6, -0.7)
    beam = [(s * 0.1, -0.1, -0.82), tip, (tip[0], tip[1] - 0.2, -0.58), (s * 0.1, -0.3, -0.58)]
    ring = beam if s > 0 else [beam[1], beam[0], beam[3], beam[2]]
    bone.hull(ring + [(x, y + 0.22, z) for x, y, z in ring], "darkred")
    bone.cylinder((tip[0], tip[1] + 0.35, -0.7), 0.14, 0.6, "horn", axis="y", segments=6, radius_end=0.02)
    skin = m.node(name + "_skin", parent=wing)
    pts = [(s * 0.1, 0.0, -0.7), (s * 4.5, 2.45, -0.7), (s * 3.8, 1.6, 1.8), (s * 0.1, 0.0, 1.4)]
    ring = pts if s > 0 else [pts[1], pts[0], pts[3], pts[2]]  # corners from -x -z round
    skin.hull([(x, y, z) for x, y, z in ring] + [(x, y + 0.08, z) for x, y, z in ring], "wing")

# The head is the cannon: it looks at the player; its mouth is the launch node.
head = m.turn(m.node("cannon", HEAD, torso), (0, 180, 0))
skull = m.node("skull", parent=head)
skull.box((0, 0.05, 0.45), (1.15, 0.9, 1.2), "scales")
skull.taper((0, -0.05, 1.35), (0.85, 0.6, 0.9), (0.75, 0.7), "scales")
skull.box((-0.36, 0.33, 0.98), (0.26, 0.14, 0.05), "eyeglow")
skull.box((0.36, 0.33, 0.98), (0.26, 0.14, 0.05), "eyeglow")
horns = m.node("headhorns", parent=head)
for x in (-0.38, 0.38):
    horns.cylinder((x, 0.55, -0.35), 0.03, 1.3, "horn", axis="z", segments=6, radius_end=0.17)
jaw = m.node("jaw", JAW, head)
lower = m.node("lowerjaw", parent=jaw)
lower.box((0, -0.12, 0.6), (0.8, 0.24, 1.3), "darkred")
lower.box((0, 0.02, 1.1), (0.7, 0.08, 0.3), "horn")
m.node("lunch", (0, -0.3, 2.0), head)

# Legs under "wheel" (it turns with the body).
wheel = m.node("wheel")
for name, pivot in LEGS:
    leg = m.node(name, pivot, wheel)
    thigh = m.node(name + "_thigh", parent=leg)
    thigh.box((0, -0.65, 0), (0.75, 1.4, 0.85), "scales")
    foot = m.node(name + "_foot", parent=leg)
    foot.box((0, -1.55, -0.15), (0.7, 0.5, 1.0), "darkred")
    foot.box((0, -1.72, -0.72), (0.66, 0.14, 0.2), "horn")

bk.build(m, "Dragon", attack_target=(0, 2.4, 0), fly_text=(0, 5.2, 0), trail=(0, 2.2, 0.8),
         animator="Animators/boss_dragon")

W = bk.wave
T = "body/torso"
J = T + "/cannon/jaw"
WL, WR = T + "/wingL", T + "/wingR"
gait = {"legFL": 0.0, "legRR": 0.0, "legFR": 0.5, "legRL": 0.5}
clips = {
    "dragon_run": bk.clip("dragon_run", 0.7, [
        bk.position(T, TORSO, y=W(0.7, 0.1, 0.0)),
        bk.euler(WL, z=W(0.7, 12, 0.0, -8)), bk.euler(WR, z=W(0.7, 12, 0.5, 8)),
        bk.euler(J, x=W(0.7, 0, 0, 0))] +
        [bk.euler("wheel/" + leg, x=W(0.7, 28, phase)) for leg, phase in gait.items()]),
    "dragon_attack": bk.clip("dragon_attack", 0.5, [
        bk.position(T, TORSO, y=W(0.5, 0.08, 0.0, 0.25)),
        bk.euler(T, x=W(0.5, 3, 0.0, 8)),
        bk.euler(WL, z=W(0.5, 22, 0.0, -25)), bk.euler(WR, z=W(0.5, 22, 0.0, 25)),
        bk.euler(J, x=W(0.5, 6, 0.0, 28))] +
        [bk.euler("wheel/" + leg, x=W(0.5, 12, phase)) for leg, phase in gait.items()]),
    "dragon_die": bk.clip("dragon_die", 1.0, [
        bk.position(T, TORSO, y=bk.ramp(1.0, 0, -1.3)),
        bk.euler(T, x=bk.ramp(1.0, 0, -12), z=bk.ramp(1.0, 0, 18)),
        bk.euler(WL, z=bk.ramp(1.0, 0, 55)), bk.euler(WR, z=bk.ramp(1.0, 0, -55)),
        bk.euler(J, x=bk.ramp(1.0, 0, 35))] +
        [bk.euler("wheel/" + leg, x=bk.ramp(1.0, 0, 75 if leg.startswith("legF") else -75)) for leg in gait],
        wrap="ClampForever"),
}
bk.write_clips(clips)
bk.write_json("Animators/boss_dragon.controller.json", {
    "parameters": [{"name": "Attack", "type": "bool"}, {"name": "Die", "type": "trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "run", "states": [
        {"name": "run", "clip": bk.CLIPS + "dragon_run", "loop": True, "transitions": [
            {"to": "attack", "duration": 0.15, "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
        {"name": "attack", "clip": bk.CLIPS + "dragon_attack", "loop": True, "transitions": [
            {"to": "run", "duration": 0.25, "conditions": [{"parameter": "Attack", "mode": "IfNot"}]}]},
        {"name": "die", "clip": bk.CLIPS + "dragon_die", "loop": False}],
        "anyState": [{"to": "die", "duration": 0.15, "canTransitionToSelf": False,
                      "conditions": [{"parameter": "Die", "mode": "If"}]}]}],
})
