"""The rider: a chunky helmeted biker seated in riding pose, its origin on the
seat under the pelvis, leaning to grips 0.71 ahead and 0.19 up, feet on the
pegs. One skinned mesh in nine colourings as direct children: "SkinMesh" (the
player's) and "SkinMesh01" to "SkinMesh08" (opponents), all hidden until the
game shows one. Bones "Bip001 ..." with the mount points "Hat", "weaponL",
"weaponR", "weaponGunL", "weaponGunR" and "weaponRocket", all pointing up in
the rest pose so that what hangs on them keeps its own axes.

Clips: drive (idle breath), drive_lean_L / drive_lean_R (and the same for
the kart, horse and slide seats: drive_kart, drive_kart_lean_L ...), hurt / hurt_M, and
per attack a left-handed clip with its mirror (_M): kick, swing, swing_back,
smash, smash_back, stab, stab_back, shoot_1h, shoot_2h; rocket_attack_start
and rocket_attack. Also writes the opponents' palettes to
assets/Models/Rider/Skins and the suits to assets/Textures/Suits."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402
from mathutils import Quaternion  # noqa: E402
from riderkit import Aim, rot  # noqa: E402

mk.reset_scene(fps=30)
OUT = mk.output_path()
ASSETS = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(OUT))))

# ------------------------------------------------------------------ bones ---
B = "Bip001 "
BONES = [
    (B + "Pelvis", None, (0, 0.02, 0.10), (0, 0.02, 0.28)),
    (B + "Spine", B + "Pelvis", (0, 0.02, 0.28), (0, -0.16, 0.60)),
    (B + "Neck", B + "Spine", (0, -0.16, 0.60), (0, -0.20, 0.68)),
    (B + "Head", B + "Neck", (0, -0.20, 0.68), (0, -0.22, 0.98)),
    ("Hat", B + "Head", (0, -0.22, 0.98), (0, -0.22, 1.08)),
    ("weaponRocket", B + "Spine", (-0.22, 0.04, 0.64), (-0.22, 0.04, 0.74)),
]
for side, sx in (("L", 1), ("R", -1)):
    s = " " + side + " "
    BONES += [
        (B + side + " UpperArm", B + "Spine", (0.22 * sx, -0.13, 0.55), (0.30 * sx, -0.40, 0.36)),
        (B + side + " Forearm", B + side + " UpperArm", (0.30 * sx, -0.40, 0.36), (0.27 * sx, -0.66, 0.20)),
        (B + side + " Hand", B + side + " Forearm", (0.27 * sx, -0.66, 0.20), (0.27 * sx, -0.77, 0.17)),
        ("weapon" + side, B + side + " Hand", (0.27 * sx, -0.71, 0.19), (0.27 * sx, -0.71, 0.29)),
        ("weaponGun" + side, B + side + " Hand", (0.27 * sx, -0.70, 0.22), (0.27 * sx, -0.70, 0.32)),
        (B + side + " Thigh", B + "Pelvis", (0.12 * sx, 0.0, 0.10), (0.17 * sx, -0.40, 0.16)),
        (B + side + " Calf", B + side + " Thigh", (0.17 * sx, -0.40, 0.16), (0.18 * sx, -0.46, -0.26)),
        (B + side + " Foot", B + side + " Calf", (0.18 * sx, -0.46, -0.26), (0.18 * sx, -0.62, -0.30)),
    ]
    del s
rig = mk.armature("Bip001", BONES)
NAMES = [b[0] for b in BONES]
POS = {b[0]: (b[2], b[3]) for b in BONES}

# ------------------------------------------------------------------- mesh ---
PLAYER = {
    "skin": (0.96, 0.76, 0.60), "jacket": (0.12, 0.42, 0.92), "accent": (1.0, 0.80, 0.10),
    "trousers": (0.16, 0.18, 0.28), "boots": (0.20, 0.14, 0.10), "gloves": (0.10, 0.10, 0.12),
    "hair": (0.35, 0.20, 0.10), "dark": (0.05, 0.05, 0.07), "white": (0.95, 0.95, 0.95),
    "sole": (0.12, 0.12, 0.12), "belt": (0.30, 0.22, 0.15), "pad": (0.85, 0.85, 0.88),
    "metal": (0.70, 0.72, 0.76), "wood": (0.55, 0.35, 0.18), "glass": (0.30, 0.60, 0.35),
    "gold": (0.98, 0.78, 0.15),
}


def variant(**cells):
    p = dict(PLAYER)
    p.update(cells)
    return p


OPPONENTS = [
    variant(jacket=(0.88, 0.14, 0.12), accent=(0.98, 0.98, 0.98), trousers=(0.12, 0.12, 0.14)),
    variant(jacket=(0.16, 0.62, 0.22), accent=(0.08, 0.08, 0.08), trousers=(0.30, 0.24, 0.16),
            skin=(0.78, 0.56, 0.40), hair=(0.08, 0.06, 0.05)),
    variant(jacket=(1.0, 0.52, 0.08), accent=(0.10, 0.16, 0.40), trousers=(0.10, 0.16, 0.40),
            gloves=(0.98, 0.98, 0.98)),
    variant(jacket=(0.55, 0.20, 0.80), accent=(1.0, 0.55, 0.80), trousers=(0.20, 0.12, 0.30),
            skin=(0.55, 0.36, 0.24), hair=(0.05, 0.04, 0.04)),
    variant(jacket=(0.10, 0.10, 0.12), accent=(0.55, 0.95, 0.10), trousers=(0.22, 0.22, 0.24),
            boots=(0.08, 0.08, 0.08), hair=(0.85, 0.70, 0.30)),
    variant(jacket=(0.98, 0.85, 0.10), accent=(0.08, 0.08, 0.08), trousers=(0.08, 0.08, 0.10),
            gloves=(0.85, 0.12, 0.10)),
    variant(jacket=(0.05, 0.62, 0.66), accent=(1.0, 0.50, 0.12), trousers=(0.90, 0.88, 0.80),
            skin=(0.70, 0.48, 0.32)),
    variant(jacket=(0.98, 0.45, 0.68), accent=(0.98, 0.98, 0.98), trousers=(0.40, 0.12, 0.30),
            hair=(0.90, 0.20, 0.15)),
]
SUITS = {
    "suit_blue": PLAYER,
    "suit_red": variant(jacket=(0.86, 0.12, 0.10), accent=(0.98, 0.98, 0.98)),
    "suit_black": variant(jacket=(0.12, 0.12, 0.14), accent=(0.85, 0.10, 0.10), trousers=(0.08, 0.08, 0.08)),
    "suit_gold": variant(jacket=(0.95, 0.72, 0.12), accent=(0.55, 0.10, 0.10), trousers=(0.25, 0.18, 0.08)),
}

b = rk.Builder(NAMES)


def mid(a, c, t=0.5):
    return tuple(a[i] + (c[i] - a[i]) * t for i in range(3))


# Hips and seat of the trousers, belt.
b.abox((0, 0.03, 0.17), (0.36, 0.30, 0.20), "trousers", B + "Pelvis")
b.abox((0, 0.03, 0.28), (0.38, 0.31, 0.06), "belt", B + "Pelvis")
# Jacket: a chunky torso along the spine, a stripe down the front, a collar.
sp = POS[B + "Spine"]
b.seg(sp[0], sp[1], 0.46, 0.32, "jacket", B + "Spine", grow=(0.02, 0.02))
b.seg(mid(sp[0], sp[1], 0.1), mid(sp[0], sp[1], 0.95), 0.10, 0.345, "accent", B + "Spine")
b.seg(mid(sp[0], sp[1], 0.55), mid(sp[0], sp[1], 0.8), 0.475, 0.33, "accent", B + "Spine")
b.seg(POS[B + "Neck"][0], POS[B + "Neck"][1], 0.22, 0.20, "jacket", B + "Neck", grow=(0.03, 0.0))
# Head: big and round-ish, hair at the back, eyes and a nose in front.
hd = POS[B + "Head"]
b.seg(hd[0], hd[1], 0.32, 0.32, "skin", B + "Head", grow=(-0.02, 0.0))
def face(x, y, z):
    """A point on the head, given for a head whose bone runs from (0, -0.13, 0.70)."""
    return (x, y - 0.07, z - 0.02)


b.abox(face(0, -0.14, 0.99), (0.34, 0.34, 0.06), "hair", B + "Head")
b.abox(face(0, -0.29, 0.955), (0.34, 0.05, 0.06), "hair", B + "Head")  # fringe
b.abox(face(0, -0.005, 0.87), (0.33, 0.04, 0.24), "hair", B + "Head")
for ex in (0.07, -0.07):
    b.abox(face(ex, -0.305, 0.86), (0.05, 0.02, 0.07), "dark", B + "Head")
    b.abox(face(ex * 1.9, -0.15, 0.82), (0.06, 0.08, 0.08), "skin", B + "Head")  # ears
b.abox(face(0, -0.32, 0.80), (0.06, 0.05, 0.06), "skin", B + "Head")
b.abox(face(0, -0.30, 0.74), (0.10, 0.02, 0.025), "dark", B + "Head")  # grin
for side, sx in (("L", 1), ("R", -1)):
    ua, fa, ha = POS[B + side + " UpperArm"], POS[B + side + " Forearm"], POS[B + side + " Hand"]
    b.seg(ua[0], ua[1], 0.15, 0.15, "jacket", B + side + " UpperArm", grow=(0.05, 0.03))
    b.seg(ua[0], mid(ua[0], ua[1], 0.35), 0.17, 0.17, "accent", B + side + " UpperArm", grow=(0.06, 0.0))
    b.seg(fa[0], fa[1], 0.13, 0.13, "jacket", B + side + " Forearm", grow=(0.02, -0.02))
    b.seg(mid(fa[0], fa[1], 0.75), fa[1], 0.15, 0.15, "gloves", B + side + " Forearm", grow=(0.0, 0.0))
    b.seg(ha[0], ha[1], 0.13, 0.12, "gloves", B + side + " Hand", grow=(0.0, 0.0), side=(0, 0, 1))
    th, ca, ft = POS[B + side + " Thigh"], POS[B + side + " Calf"], POS[B + side + " Foot"]
    b.seg(th[0], th[1], 0.18, 0.18, "trousers", B + side + " Thigh", grow=(0.04, 0.04))
    b.seg(mid(th[0], th[1], 0.9), th[1], 0.19, 0.14, "pad", B + side + " Thigh", grow=(0.0, 0.07))
    b.seg(ca[0], mid(ca[0], ca[1], 0.55), 0.15, 0.15, "trousers", B + side + " Calf", grow=(0.02, 0.0))
    b.seg(mid(ca[0], ca[1], 0.5), ca[1], 0.19, 0.19, "boots", B + side + " Calf", grow=(0.0, 0.04))
    b.seg(ft[0], ft[1], 0.17, 0.14, "boots", B + side + " Foot", grow=(0.05, 0.05), side=(1, 0, 0))
    b.seg((ft[0][0], ft[0][1], ft[0][2] - 0.07), (ft[1][0], ft[1][1], ft[1][2] - 0.07), 0.18, 0.04,
          "sole", B + side + " Foot", grow=(0.06, 0.06))

palette = rk.palette_material("rider", PLAYER)
body = b.finish("SkinMesh", palette)


def bind(obj):
    mod = obj.modifiers.new("Armature", "ARMATURE")
    mod.object = rig


bind(body)
for i in range(1, 9):
    twin = body.copy()  # shares the mesh: the opponents differ only by palette
    twin.name = "SkinMesh%02d" % i
    bpy_scene = body.users_collection[0]
    bpy_scene.objects.link(twin)
for i, colours in enumerate(OPPONENTS, start=1):
    rk.write_png(os.path.join(ASSETS, "Models", "Rider", "Skins", "rider_skin%02d.png" % i), colours)
for name, colours in SUITS.items():
    rk.write_png(os.path.join(ASSETS, "Textures", "Suits", name + ".png"), colours)

# ------------------------------------------------------------------ clips ---
L, R = " L ", " R "


def arm(side, upper, fore, hand=None):
    d = {B + side.strip() + " UpperArm": Aim(upper), B + side.strip() + " Forearm": Aim(fore)}
    d[B + side.strip() + " Hand"] = Aim(hand if hand else fore)
    return d


def pose(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


REST = {}
rk.clip(rig, "drive", [
    (0, {}),
    (15, {B + "Spine": rot(((1, 0, 0), 3)), B + "Head": rot(((1, 0, 0), -3))}),
    (30, {}),
])
LEAN = pose({B + "Pelvis": rot(((0, 1, 0), 6)), B + "Spine": rot(((0, 1, 0), 16), ((1, 0, 0), 6)),
             B + "Head": rot(((0, 1, 0), 8), ((1, 0, 0), 4)),
             B + "L Thigh": rot(((0, 1, 0), 6), ((0, 0, 1), 28))})
for name, mirrored in (("drive_lean_L", False), ("drive_lean_R", True)):
    rk.clip(rig, name, [(0, LEAN), (30, LEAN)], mirrored=mirrored)

# Seats of the other vehicle kinds: a kart's wheel, a horse's reins, the
# rims of a wheelchair (or a ride-on duck's handles). Each gets a drive clip
# and its two leans; attacks and hurts start from the bike pose.


def compose(*poses):
    out = {}
    for each in poses:
        for bone, value in each.items():
            old = out.get(bone)
            if isinstance(old, Quaternion) and isinstance(value, Quaternion):
                out[bone] = value @ old
            elif old is None or not isinstance(value, Quaternion):
                out[bone] = value
    return out


def legs(thigh, calf):
    d = {}
    for side, sx in (("L", 1), ("R", -1)):
        d[B + side + " Thigh"] = Aim((thigh[0] * sx, thigh[1], thigh[2]))
        d[B + side + " Calf"] = Aim((calf[0] * sx, calf[1], calf[2]))
    return d


def arms(upper, fore):
    d = {}
    for side, sx in (("L", 1), ("R", -1)):
        d.update(arm(side, (upper[0] * sx, upper[1], upper[2]), (fore[0] * sx, fore[1], fore[2])))
    return d


KINDS = {
    "kart": pose({B + "Spine": rot(((1, 0, 0), -22))}, arms((0.1, -0.45, -0.75), (-0.35, -0.9, 0.15)),
                 legs((0.12, -1.0, 0.12), (0.05, -1.0, -0.25))),
    "horse": pose({B + "Spine": rot(((1, 0, 0), -14))}, arms((0.05, -0.35, -0.9), (-0.25, -0.95, -0.05)),
                  legs((0.45, -0.35, -0.75), (0.15, 0.05, -1.0))),
    "slide": pose({B + "Spine": rot(((1, 0, 0), -26))}, arms((0.3, -0.05, -1.0), (0.15, -0.45, -0.85)),
                  legs((0.08, -1.0, 0.02), (0.03, -0.2, -1.0))),
}
BOB = {B + "Spine": rot(((1, 0, 0), 5)), B + "Head": rot(((1, 0, 0), -5))}
for kind, base in KINDS.items():
    frames = [(0, base), (8, compose(base, BOB)), (15, base)] if kind == "horse" else \
             [(0, base), (15, compose(base, {B + "Spine": rot(((1, 0, 0), 3))})), (30, base)]
    rk.clip(rig, "drive_" + kind, frames)
    leaned = compose(base, LEAN)
    rk.clip(rig, "drive_%s_lean_L" % kind, [(0, leaned), (30, leaned)])
    rk.clip(rig, "drive_%s_lean_R" % kind, [(0, leaned), (30, leaned)], mirrored=True)

# Hit from the rider's left: thrown to the right and back, arms up.
HURT = [
    (0, {}),
    (4, pose({B + "Spine": rot(((0, 1, 0), -24), ((1, 0, 0), -18)), B + "Head": rot(((0, 1, 0), -40), ((1, 0, 0), -30))},
             arm("L", (0.7, 0.1, 0.7), (0.6, -0.2, 0.9)), arm("R", (-0.8, 0.1, 0.4), (-0.7, -0.3, 0.7)))),
    (9, pose({B + "Spine": rot(((0, 1, 0), -14), ((1, 0, 0), -8)), B + "Head": rot(((0, 1, 0), -18), ((1, 0, 0), -10))},
             arm("L", (0.5, -0.4, 0.3), (0.4, -0.8, 0.3)))),
    (18, {}),
]
rk.clip(rig, "hurt", HURT)
rk.clip(rig, "hurt_M", HURT, mirrored=True)

# Attacks: each authored with the weapon in the left hand; the mirror (_M)
# does the same with the right. `fps` frames per second; `hit` is the frame
# of the blow (the game's trigger delay).
TURN_L = {B + "Spine": rot(((0, 0, 1), 22), ((0, 1, 0), 10)), B + "Head": rot(((0, 0, 1), 40))}
TURN_R = {B + "Spine": rot(((0, 0, 1), -24), ((0, 1, 0), -8)), B + "Head": rot(((0, 0, 1), -40))}


def weapon(direction):
    return {"weaponL": Aim(direction)}


def attack(name, hit, windup, strike, follow, end):
    keys = [(0, {}), (max(1, hit - 5), windup), (hit, strike), (hit + 3, follow), (end, {})]
    rk.clip(rig, name, keys)
    rk.clip(rig, name + "_M", keys, mirrored=True)


# Forehand to the left: raised behind, swept out to the side.
attack("swing", 9,
       pose(TURN_L, arm("L", (0.55, 0.35, 0.75), (0.2, 0.5, 0.85)), weapon((0.1, 0.8, 0.4))),
       pose(TURN_L, arm("L", (1.0, -0.35, 0.05), (1.0, -0.3, -0.05)), weapon((1.0, -0.6, -0.1))),
       pose(TURN_L, arm("L", (0.8, -0.6, -0.1), (0.6, -0.8, -0.2)), weapon((0.2, -1.0, -0.3))),
       22)
# Backhand across the body to the right.
attack("swing_back", 9,
       pose(TURN_L, arm("L", (0.3, -0.2, 0.8), (0.4, 0.4, 0.8)), weapon((0.5, 0.8, 0.4))),
       pose(TURN_R, arm("L", (-0.4, -0.9, 0.05), (-0.9, -0.4, 0.0)), weapon((-1.0, -0.5, -0.1))),
       pose(TURN_R, arm("L", (-0.3, -0.9, -0.1), (-0.6, -0.8, -0.2)), weapon((-0.4, -1.0, -0.4))),
       22)
# Overhead smash down to the left.
attack("smash", 12,
       pose(arm("L", (0.3, 0.1, 1.0), (0.1, 0.5, 0.8)), weapon((0.0, 0.9, 0.4)),
            {B + "Spine": rot(((1, 0, 0), -12), ((0, 1, 0), 6))}),
       pose(TURN_L, arm("L", (0.9, -0.4, -0.1), (0.8, -0.3, -0.5)), weapon((0.9, -0.3, -0.7)),
            {B + "Spine": rot(((0, 0, 1), 18), ((0, 1, 0), 22), ((1, 0, 0), 10))}),
       pose(TURN_L, arm("L", (0.8, -0.5, -0.3), (0.6, -0.4, -0.7)), weapon((0.6, -0.4, -0.9)),
            {B + "Spine": rot(((0, 0, 1), 18), ((0, 1, 0), 20), ((1, 0, 0), 12))}),
       25)
attack("smash_back", 12,
       pose(arm("L", (0.0, 0.0, 1.0), (-0.2, 0.5, 0.8)), weapon((-0.3, 0.8, 0.5)),
            {B + "Spine": rot(((1, 0, 0), -12), ((0, 1, 0), -6))}),
       pose(TURN_R, arm("L", (-0.5, -0.8, -0.1), (-0.8, -0.4, -0.4)), weapon((-0.9, -0.3, -0.7)),
            {B + "Spine": rot(((0, 0, 1), -22), ((0, 1, 0), -18), ((1, 0, 0), 10))}),
       pose(TURN_R, arm("L", (-0.4, -0.8, -0.3), (-0.6, -0.5, -0.6)), weapon((-0.6, -0.4, -0.9)),
            {B + "Spine": rot(((0, 0, 1), -22), ((0, 1, 0), -16), ((1, 0, 0), 12))}),
       25)
# Thrust out to the left, and across to the right.
attack("stab", 6,
       pose(TURN_L, arm("L", (0.4, 0.7, -0.2), (0.2, -0.9, 0.0)), weapon((0.3, -1.0, 0.1))),
       pose(TURN_L, arm("L", (1.0, -0.3, 0.0), (1.0, -0.2, 0.0)), weapon((1.0, -0.25, 0.05))),
       pose(TURN_L, arm("L", (1.0, -0.35, -0.05), (1.0, -0.25, -0.05)), weapon((1.0, -0.3, 0.0))),
       18)
attack("stab_back", 6,
       pose(TURN_L, arm("L", (0.5, 0.5, -0.2), (-0.1, -0.9, 0.0)), weapon((-0.2, -1.0, 0.1))),
       pose(TURN_R, arm("L", (-0.5, -0.85, 0.0), (-1.0, -0.2, 0.0)), weapon((-1.0, -0.25, 0.05))),
       pose(TURN_R, arm("L", (-0.5, -0.85, -0.05), (-1.0, -0.25, -0.05)), weapon((-1.0, -0.3, 0.0))),
       18)
# Bare hands: the left boot out to the left.
attack("kick", 7,
       pose({B + "L Thigh": Aim((0.6, -0.7, 0.35)), B + "L Calf": Aim((0.5, -0.3, -0.6)),
             B + "Spine": rot(((0, 1, 0), -12)), B + "Head": rot(((0, 0, 1), 30))}),
       pose({B + "L Thigh": Aim((1.0, -0.2, 0.15)), B + "L Calf": Aim((1.0, -0.1, -0.05)),
             B + "L Foot": Aim((0.3, -0.2, 1.0)),
             B + "Spine": rot(((0, 1, 0), -20)), B + "Head": rot(((0, 0, 1), 40))},
            arm("L", (0.6, 0.3, 0.3), (0.7, -0.2, 0.6))),
       pose({B + "L Thigh": Aim((1.0, -0.3, 0.1)), B + "L Calf": Aim((1.0, -0.2, -0.15)),
             B + "Spine": rot(((0, 1, 0), -18)), B + "Head": rot(((0, 0, 1), 35))}),
       20)

# Guns: the arm held out ahead and to the left, the gun level; a recoil loop.
GUN_LEVEL = {"weaponGunL": rot(((0, 0, 1), 8))}
AIM_1H = pose(arm("L", (0.35, -1.0, 0.25), (0.15, -1.0, 0.12)), GUN_LEVEL,
              {B + "Spine": rot(((0, 0, 1), 10)), B + "Head": rot(((0, 0, 1), 12))})
KICK_1H = pose(arm("L", (0.35, -1.0, 0.32), (0.15, -1.0, 0.35)), {"weaponGunL": rot(((0, 0, 1), 8), ((1, 0, 0), -14))},
               {B + "Spine": rot(((0, 0, 1), 10), ((1, 0, 0), -4)), B + "Head": rot(((0, 0, 1), 12))})
AIM_2H = pose(AIM_1H, arm("R", (0.55, -0.85, 0.05), (0.8, -0.6, 0.1)))
KICK_2H = pose(KICK_1H, arm("R", (0.55, -0.85, 0.1), (0.8, -0.6, 0.25)))
for name, aim, kick in (("shoot_1h", AIM_1H, KICK_1H), ("shoot_2h", AIM_2H, KICK_2H)):
    keys = [(0, aim), (2, kick), (8, aim)]
    rk.clip(rig, name, keys)
    rk.clip(rig, name + "_M", keys, mirrored=True)

# The rocket rides on the right shoulder; the right hand steadies it.
ROCKET = pose(arm("R", (-0.4, -0.2, 0.5), (0.1, -0.6, 0.6), (0.1, -0.9, 0.3)),
              {B + "Spine": rot(((0, 0, 1), -8)), B + "Head": rot(((0, 0, 1), 6), ((0, 1, 0), -10))})
rk.clip(rig, "rocket_attack_start", [(0, ROCKET), (30, ROCKET)])
ROCKET_KICK = pose(ROCKET, {B + "Spine": rot(((0, 0, 1), -8), ((1, 0, 0), -16)), B + "Head": rot(((1, 0, 0), -20))})
rk.clip(rig, "rocket_attack", [(0, ROCKET), (3, ROCKET_KICK), (15, ROCKET), (18, ROCKET)])

mk.export(OUT)
rk.share_mesh(OUT, "SkinMesh", ["SkinMesh%02d" % i for i in range(1, 9)])
