"""The beast boss: a hulking horned ape-beast on its knuckles, turned round
to face the player, with its animator's clips and controller:
"run" (default), "attack01" (reared up, pounding while it throws),
"attack03" (a slam after the volley, then back to "run") and "dead"."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bosskit as bk  # noqa: E402

TORSO = (0, 2.5, 0.1)
ARM_L, ARM_R = (-1.75, 0.55, 0.7), (1.75, 0.55, 0.7)
LEG_L, LEG_R = (-0.95, 1.6, -1.0), (0.95, 1.6, -1.0)

m = bk.Boss("beast")
root = m.turn(m.node("root"), (0, 180, 0))
pelvis = m.node("pelvis", parent=root)
pelvis.box((0, 1.7, -1.0), (2.3, 1.1, 1.5), "fur")
torso = m.node("torso", TORSO, root)
chest = m.node("chest", parent=torso)
chest.box((0, 0.25, 0.3), (3.0, 2.0, 2.3), "fur")
chest.box((0, -0.1, 1.47), (2.0, 1.3, 0.06), "furdark")
hump = m.node("hump", parent=torso)
hump.ball((0, 1.0, -0.3), 1.35, "furdark", scale=(1.15, 0.75, 1.0))
for i, z in enumerate((-1.0, -0.3, 0.4)):
    hump.cylinder((0, 1.75 - 0.1 * i, z), 0.2, 0.8, "horn", axis="y", segments=6, radius_end=0.02)
head = m.node("head", (0, 1.15, 1.75), torso)
skull = m.node("skull", parent=head)
skull.box((0, 0, 0.35), (1.6, 1.25, 1.4), "fur")
skull.box((0, 0.7, -0.1), (2.2, 0.5, 0.9), "furdark")                      # mane
skull.box((0, 0.38, 1.08), (1.4, 0.22, 0.1), "furdark")                     # brow
skull.box((-0.36, 0.16, 1.08), (0.3, 0.16, 0.06), "glow")
skull.box((0.36, 0.16, 1.08), (0.3, 0.16, 0.06), "glow")
jaw = m.node("jaw", parent=head)
jaw.box((0, -0.38, 1.0), (1.15, 0.5, 0.7), "flesh")
jaw.box((0, -0.22, 1.37), (0.9, 0.12, 0.04), "horn")                         # teeth
horns = m.node("horns", parent=head)
for x in (-0.6, 0.6):
    horns.cylinder((x, 0.85, 0.25), 0.24, 1.1, "horn", axis="y", segments=8, radius_end=0.03)
    horns.cylinder((x * 1.45, 0.45, 0.25), 0.2, 0.7, "horn", axis="x", segments=8)
# Where it breathes fire and throws from: pitched up off the head, so the
# head stays nearly level while this looks down at the road.
m.turn(m.node("LookAt", (0, -0.3, 1.45), head), (-25, 0, 0))
for name, pivot in (("armL", ARM_L), ("armR", ARM_R)):
    arm = m.node(name, pivot, torso)
    upper = m.node(name + "_upper", parent=arm)
    upper.box((0, -1.0, 0), (0.85, 2.1, 0.85), "fur")
    upper.box((0, -0.1, 0), (1.0, 0.7, 1.0), "furdark")                      # shoulder
    fist = m.node(name + "_fist", parent=arm)
    fist.box((0, -2.3, 0.2), (1.05, 0.9, 1.15), "furdark")
    fist.box((0, -2.6, 0.8), (0.9, 0.2, 0.12), "horn")                        # claws
for name, pivot in (("legL", LEG_L), ("legR", LEG_R)):
    leg = m.node(name, pivot, root)
    thigh = m.node(name + "_thigh", parent=leg)
    thigh.box((0, -0.6, 0), (0.95, 1.25, 0.95), "fur")
    foot = m.node(name + "_foot", parent=leg)
    foot.box((0, -1.42, 0.2), (0.95, 0.36, 1.2), "furdark")

bk.build(m, "Beast", attack_target=(0, 2.6, 0), fly_text=(0, 5.6, 0), trail=(0, 2.4, 0.5),
         animator="Animators/boss_beast")

# Clips (paths from the boss's root, where the animator is).
T, AL, AR, LL, LR = "root/torso", "root/torso/armL", "root/torso/armR", "root/legL", "root/legR"
W = bk.wave
clips = {
    "beast_run": bk.clip("beast_run", 0.6, [
        bk.euler(T, x=W(0.6, 4, 0.25, 6)),
        bk.position(T, TORSO, y=W(0.6, 0.12, 0.0, 0.0)),
        bk.euler(AL, x=W(0.6, 35)), bk.euler(AR, x=W(0.6, 35, 0.5)),
        bk.euler(LL, x=W(0.6, 25, 0.5)), bk.euler(LR, x=W(0.6, 25))]),
    "beast_attack01": bk.clip("beast_attack01", 0.5, [
        bk.euler(T, x=W(0.5, 4, 0.0, -16)),
        bk.position(T, TORSO, y=W(0.5, 0.05, 0.0, 0.35)),
        bk.euler(AL, x=W(0.5, 30, 0.0, -110), z=W(0.5, 0, 0, 12)),
        bk.euler(AR, x=W(0.5, 30, 0.5, -110), z=W(0.5, 0, 0, -12)),
        bk.euler(LL, x=W(0.5, 0, 0, 8)), bk.euler(LR, x=W(0.5, 0, 0, 8))]),
    "beast_attack03": bk.clip("beast_attack03", 0.8, [
        bk.euler(T, x=[(0, -16), (0.25, -20), (0.45, 18), (0.8, 6)]),
        bk.position(T, TORSO, y=[(0, 0.35), (0.25, 0.45), (0.45, -0.3), (0.8, 0.0)]),
        bk.euler(AL, x=[(0, -110), (0.25, -150), (0.45, -15), (0.8, 0)]),
        bk.euler(AR, x=[(0, -110), (0.25, -150), (0.45, -15), (0.8, 0)]),
        bk.euler(LL, x=[(0, 8), (0.8, 0)]), bk.euler(LR, x=[(0, 8), (0.8, 0)])], wrap="Once"),
    "beast_dead": bk.clip("beast_dead", 1.0, [
        bk.euler(T, x=bk.ramp(1.0, 6, 40)),
        bk.position(T, TORSO, y=bk.ramp(1.0, 0, -1.2)),
        bk.euler(AL, x=bk.ramp(1.0, 0, -30), z=bk.ramp(1.0, 0, -70)),
        bk.euler(AR, x=bk.ramp(1.0, 0, -30), z=bk.ramp(1.0, 0, 70)),
        bk.euler(LL, x=bk.ramp(1.0, 0, 70)), bk.euler(LR, x=bk.ramp(1.0, 0, 70))], wrap="ClampForever"),
}
bk.write_clips(clips)
bk.write_json("Animators/boss_beast.controller.json", {
    "parameters": [],
    "layers": [{"name": "Base Layer", "defaultState": "run", "states": [
        {"name": "run", "clip": bk.CLIPS + "beast_run", "loop": True},
        {"name": "attack01", "clip": bk.CLIPS + "beast_attack01", "loop": True},
        {"name": "attack03", "clip": bk.CLIPS + "beast_attack03", "loop": False, "transitions": [
            {"to": "run", "hasExitTime": True, "exitTime": 1.0, "duration": 0.2}]},
        {"name": "dead", "clip": bk.CLIPS + "beast_dead", "loop": False}]}],
})
