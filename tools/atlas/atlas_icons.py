"""The atlas' item and place icons: bosses, urgent tasks, motorcycles,
weapons, sign-in rewards and themes, drawn in the atlas' casual style."""
import math

import numpy as np

from atlas_draw import darken, lighten, rgb
from atlas_pictures import BLUE, GEM, GOLD, GREEN, INK, PURPLE, RED, WHITE, YELLOW, coin, gem, skull

STEEL = rgb("#B8C2CC")
WOOD = rgb("#A0622D")
DARK = rgb("#3B3F4A")


def badge(c, base):
    """A round badge every boss and task icon sits on."""
    u = c.s
    d = c.circle(c.w / 2, c.h / 2, 56 * u)
    c.blob(d, base, outline=WHITE, ow=5, shine=False)
    c.fill(c.circle(c.w / 2, c.h / 2, 46 * u), darken(base, 0.2), 0.5)
    return d


def wheel(c, cx, cy, r):
    c.blob(c.circle(cx, cy, r), DARK, outline=INK, ow=2.5, shine=False, drop=False)
    c.fill(c.circle(cx, cy, r * 0.48), STEEL)
    c.fill(c.circle(cx, cy, r * 0.18), DARK)


# ---- bosses ------------------------------------------------------------------------

def boss_beast(c, u, cx, cy):
    pad = c.ellipse(cx, cy + 12 * u, 20 * u, 16 * u)
    toes = np.minimum.reduce([c.circle(cx + dx * u, cy + dy * u, 8 * u)
                              for dx, dy in [(-22, -10), (-8, -24), (8, -24), (22, -10)]])
    c.blob(np.minimum(pad, toes), rgb("#FFE3C4"), ow=2.5, drop=False)


def boss_car(c, u, cx, cy):
    body = c.polygon([(cx - 36 * u, cy + 10 * u), (cx - 32 * u, cy - 4 * u), (cx - 14 * u, cy - 8 * u),
                      (cx - 6 * u, cy - 22 * u), (cx + 18 * u, cy - 22 * u), (cx + 28 * u, cy - 6 * u),
                      (cx + 38 * u, cy - 2 * u), (cx + 38 * u, cy + 10 * u)])
    c.blob(body, YELLOW, ow=2.5, drop=False)
    c.fill(c.polygon([(cx - 2 * u, cy - 18 * u), (cx + 16 * u, cy - 18 * u), (cx + 22 * u, cy - 7 * u),
                      (cx - 6 * u, cy - 7 * u)]), rgb("#9FE4FF"))
    wheel(c, cx - 20 * u, cy + 12 * u, 10 * u)
    wheel(c, cx + 22 * u, cy + 12 * u, 10 * u)


def boss_copter(c, u, cx, cy):
    c.blob(c.ellipse(cx - 4 * u, cy + 4 * u, 22 * u, 15 * u), GREEN, ow=2.5, drop=False)
    c.blob(c.box(cx + 26 * u, cy, 18 * u, 4 * u, 3 * u), GREEN, ow=2.5, drop=False, shine=False)
    c.fill(c.ellipse(cx - 12 * u, cy, 8 * u, 7 * u), rgb("#9FE4FF"))
    c.blob(c.box(cx, cy - 18 * u, 40 * u, 3 * u, 3 * u), DARK, ow=1.5, drop=False, shine=False)
    c.fill(c.box(cx - 4 * u, cy - 13 * u, 2.5 * u, 5 * u), DARK)
    c.fill(c.box(cx - 4 * u, cy + 24 * u, 24 * u, 2.5 * u, 2 * u), DARK)


def boss_dragon(c, u, cx, cy):
    head = c.polygon([(cx - 30 * u, cy - 4 * u), (cx - 8 * u, cy - 24 * u), (cx + 18 * u, cy - 20 * u),
                      (cx + 34 * u, cy - 2 * u), (cx + 34 * u, cy + 10 * u), (cx + 8 * u, cy + 10 * u),
                      (cx - 4 * u, cy + 24 * u), (cx - 26 * u, cy + 16 * u)])
    c.blob(head, rgb("#4BE38A"), ow=2.5, drop=False)
    for dx in (-12, 4):
        c.fill(c.polygon([(cx + dx * u, cy - 20 * u), (cx + (dx - 6) * u, cy - 38 * u),
                          (cx + (dx + 8) * u, cy - 22 * u)]), rgb("#FFE3C4"))
    c.fill(c.circle(cx + 6 * u, cy - 8 * u, 4.5 * u), GOLD)
    c.fill(c.circle(cx + 7 * u, cy - 8 * u, 2 * u), INK)


def boss_drone(c, u, cx, cy):
    for sx in (-1, 1):
        for sy in (-1, 1):
            c.fill(c.segment(cx, cy, cx + sx * 26 * u, cy + sy * 20 * u, 3.5 * u), DARK)
            c.blob(c.ellipse(cx + sx * 26 * u, cy + sy * 20 * u, 14 * u, 5 * u), STEEL, ow=1.5, drop=False)
    c.blob(c.box(cx, cy, 14 * u, 10 * u, 5 * u), RED, ow=2.5, drop=False)
    c.fill(c.circle(cx, cy, 4 * u), rgb("#9FE4FF"))


def boss_fighter(c, u, cx, cy):
    jet = c.polygon([(cx, cy - 36 * u), (cx + 6 * u, cy - 10 * u), (cx + 34 * u, cy + 10 * u),
                     (cx + 34 * u, cy + 18 * u), (cx + 8 * u, cy + 14 * u), (cx + 14 * u, cy + 30 * u),
                     (cx, cy + 26 * u), (cx - 14 * u, cy + 30 * u), (cx - 8 * u, cy + 14 * u),
                     (cx - 34 * u, cy + 18 * u), (cx - 34 * u, cy + 10 * u), (cx - 6 * u, cy - 10 * u)])
    c.blob(jet, STEEL, ow=2.5, drop=False)
    c.fill(c.ellipse(cx, cy - 12 * u, 3.5 * u, 9 * u), rgb("#9FE4FF"))


def boss_tank(c, u, cx, cy):
    c.blob(c.box(cx, cy + 14 * u, 36 * u, 10 * u, 10 * u), DARK, ow=2.5, drop=False, shine=False)
    for i in range(5):
        c.fill(c.circle(cx + (i - 2) * 14 * u, cy + 14 * u, 4.5 * u), STEEL)
    c.blob(c.box(cx, cy, 30 * u, 8 * u, 4 * u), rgb("#6E8B3D"), ow=2.5, drop=False)
    c.blob(c.box(cx - 4 * u, cy - 12 * u, 16 * u, 8 * u, 6 * u), rgb("#6E8B3D"), ow=2.5, drop=False)
    c.blob(c.box(cx + 26 * u, cy - 14 * u, 18 * u, 3 * u, 2 * u), rgb("#556B2F"), ow=2, drop=False, shine=False)


BOSSES = {"beast": boss_beast, "car": boss_car, "copter": boss_copter, "dragon": boss_dragon,
          "drone": boss_drone, "fighter": boss_fighter, "tank": boss_tank}


def draw_boss(c, kind):
    u = c.s
    badge(c, rgb("#8E2DE2") if kind in ("dragon", "beast") else RED)
    BOSSES[kind](c, u, c.w / 2, c.h / 2 + 4 * u)


# ---- urgent tasks --------------------------------------------------------------------

def draw_urgent(c, kind):
    u = c.s
    cx, cy = c.w / 2, c.h / 2
    colours = {"beat": RED, "boost": BLUE, "gem": PURPLE, "jump": GREEN, "obstacle": YELLOW, "treasure": WOOD}
    badge(c, colours[kind])
    if kind == "beat":
        skull(c, cx, cy, 26 * u)
    elif kind == "boost":
        bolt = c.polygon([(cx + 8 * u, cy - 36 * u), (cx - 20 * u, cy + 6 * u), (cx - 2 * u, cy + 6 * u),
                          (cx - 10 * u, cy + 36 * u), (cx + 20 * u, cy - 8 * u), (cx + 2 * u, cy - 8 * u)])
        c.blob(bolt, GOLD, ow=2.5, drop=False)
    elif kind == "gem":
        gem(c, cx, cy + 2 * u, 30 * u)
    elif kind == "jump":
        c.blob(c.polygon([(cx - 34 * u, cy + 26 * u), (cx + 30 * u, cy + 26 * u), (cx + 30 * u, cy - 4 * u)]),
               WOOD, ow=2.5, drop=False)
        arrow = c.polygon([(cx - 8 * u, cy - 36 * u), (cx + 12 * u, cy - 14 * u), (cx + 2 * u, cy - 14 * u),
                           (cx + 2 * u, cy + 4 * u), (cx - 18 * u, cy + 4 * u), (cx - 18 * u, cy - 14 * u),
                           (cx - 28 * u, cy - 14 * u)])
        c.blob(arrow, WHITE, ow=2.5, drop=False)
    elif kind == "obstacle":
        cone = c.polygon([(cx, cy - 34 * u), (cx + 22 * u, cy + 22 * u), (cx - 22 * u, cy + 22 * u)])
        c.blob(cone, rgb("#FF7A1C"), ow=2.5, drop=False)
        c.fill(np.maximum(cone, c.box(cx, cy + 2 * u, 30 * u, 5 * u)), WHITE)
        c.blob(c.box(cx, cy + 26 * u, 30 * u, 5 * u, 3 * u), rgb("#FF7A1C"), ow=2.5, drop=False, shine=False)
    else:
        chest(c, cx, cy + 4 * u, 30 * u)


def chest(c, cx, cy, r):
    u = c.s
    c.blob(c.box(cx, cy + r * 0.35, r, r * 0.6, 4 * u), WOOD, ow=2.5, drop=False)
    c.blob(c.box(cx, cy - r * 0.45, r, r * 0.35, r * 0.3), lighten(WOOD, 0.15), ow=2.5, drop=False)
    c.fill(c.box(cx, cy - r * 0.1, r, r * 0.08), GOLD)
    c.blob(c.box(cx, cy + r * 0.05, r * 0.18, r * 0.22, 2 * u), GOLD, ow=1.5, drop=False, shine=False)


# ---- motorcycles -----------------------------------------------------------------------

MOTORS = {
    "scooter": (rgb("#3DBBFF"), 0.8, 0.8, "scooter"), "fearless": (RED, 1.0, 1.0, "sport"),
    "wheelchair": (rgb("#7A7F8C"), 0.6, 1.35, "chair"), "leaper": (GREEN, 1.0, 1.0, "dirt"),
    "expedition": (rgb("#C98B3D"), 1.1, 1.1, "dirt"), "bigeye": (PURPLE, 1.0, 1.0, "sport"),
    "yellowduck": (rgb("#FFD93D"), 0.8, 0.8, "duck"), "tractor": (rgb("#45A845"), 0.7, 1.4, "tractor"),
    "tigermountain": (rgb("#FF8A1C"), 1.1, 1.1, "dirt"), "thunderbolt": (rgb("#FFC531"), 1.0, 1.0, "sport"),
    "skyglider": (rgb("#7FE0FF"), 1.0, 1.0, "glider"), "dragonrider": (rgb("#D93D5A"), 1.05, 1.05, "sport"),
}


def draw_motor(c, name):
    u = c.s
    base, front, rear, style = MOTORS[name]
    fx, rx, gy = 96 * u, 32 * u, 90 * u
    fr, rr = 20 * u * front, 20 * u * rear
    c.shadow(c.ellipse(64 * u, 112 * u, 50 * u, 6 * u), 0, 4, 0.25)
    if style == "glider":
        c.blob(c.polygon([(30 * u, 40 * u), (104 * u, 26 * u), (84 * u, 48 * u)]), WHITE, ow=2.5)
    wheel(c, rx, gy + 20 * u - rr, rr)
    wheel(c, fx, gy + 20 * u - fr, fr)
    if style == "chair":
        c.blob(c.box(54 * u, 62 * u, 22 * u, 6 * u, 4 * u), base, ow=2.5)
        c.blob(c.box(34 * u, 44 * u, 5 * u, 24 * u, 4 * u), base, ow=2.5)
        c.fill(c.segment(54 * u, 66 * u, 96 * u, 96 * u, 3 * u), DARK)
        c.blob(c.box(30 * u, 84 * u, 10 * u, 5 * u, 3 * u), rgb("#FF7A1C"), ow=2)
        return
    if style == "tractor":
        c.blob(c.box(72 * u, 70 * u, 30 * u, 14 * u, 5 * u), base, ow=2.5)
        c.blob(c.box(46 * u, 46 * u, 14 * u, 18 * u, 4 * u), lighten(base, 0.2), ow=2.5)
        c.fill(c.box(46 * u, 42 * u, 9 * u, 10 * u, 3 * u), rgb("#9FE4FF"))
        c.blob(c.box(90 * u, 50 * u, 3 * u, 10 * u, 2 * u), DARK, ow=1.5, shine=False)
        return
    if style == "duck":
        c.blob(c.ellipse(62 * u, 72 * u, 36 * u, 18 * u), base, ow=2.5)
        c.blob(c.circle(88 * u, 44 * u, 15 * u), base, ow=2.5)
        c.blob(c.ellipse(104 * u, 48 * u, 9 * u, 5 * u), rgb("#FF8A1C"), ow=2)
        c.fill(c.circle(92 * u, 40 * u, 3.5 * u), INK)
        return
    # Fork and rear arm first, under the body.
    c.blob(c.segment(fx, gy + 20 * u - fr, 86 * u, 42 * u, 5 * u), STEEL, ow=2, shine=False, drop=False)
    c.blob(c.segment(rx, gy + 20 * u - rr, 60 * u, 80 * u, 5 * u), DARK, ow=2, shine=False, drop=False)
    if style == "scooter":
        body = [(rx - 6 * u, 66 * u), (58 * u, 64 * u), (78 * u, 40 * u), (92 * u, 42 * u), (80 * u, 86 * u),
                (rx + 2 * u, 88 * u)]
    else:
        body = [(rx - 8 * u, 60 * u), (52 * u, 50 * u), (84 * u, 44 * u), (fx + 2 * u, 58 * u), (fx - 8 * u, 78 * u),
                (66 * u, 88 * u), (rx + 10 * u, 82 * u)]
    c.blob(c.polygon(body), base, ow=3)
    c.fill(c.polygon([body[1], body[2], (72 * u, 64 * u), (54 * u, 66 * u)]), WHITE, 0.28)
    c.blob(c.segment(rx - 2 * u, 52 * u, 58 * u, 48 * u, 6 * u), INK, ow=1.5, shine=False, drop=False)
    c.blob(c.segment(44 * u, 92 * u, rx - 14 * u, 84 * u, 4.5 * u), STEEL, ow=1.5, shine=False, drop=False)
    c.blob(c.box(86 * u, 38 * u, 11 * u, 3.5 * u, 3 * u), DARK, ow=1.5, shine=False, drop=False)
    c.blob(c.circle(fx + 4 * u, 54 * u, 6 * u), rgb("#FFF176"), ow=2, drop=False)
    if style == "dirt":
        c.blob(c.polygon([(fx - 8 * u, 60 * u), (fx + 16 * u, 62 * u), (fx + 4 * u, 70 * u)]), base, ow=2,
               drop=False)


# ---- weapons -----------------------------------------------------------------------------

def handle(c, ax, ay, bx, by, r, colour=WOOD):
    c.blob(c.segment(ax, ay, bx, by, r), colour, ow=2.5, shine=False)


def draw_weapon(c, name):
    u = c.s
    if name == "boot":
        shape = c.polygon([(40 * u, 20 * u), (74 * u, 20 * u), (74 * u, 74 * u), (108 * u, 86 * u),
                           (110 * u, 106 * u), (28 * u, 106 * u), (34 * u, 72 * u)])
        c.blob(shape, rgb("#8A5A3C"))
        c.fill(c.box(69 * u, 104 * u, 42 * u, 4 * u), INK)
    elif name == "bottle":
        c.blob(np.minimum(c.box(64 * u, 82 * u, 22 * u, 34 * u, 12 * u), c.box(64 * u, 34 * u, 9 * u, 22 * u, 4 * u)),
               rgb("#3DBF6A"))
        c.fill(c.box(64 * u, 84 * u, 22 * u, 12 * u), rgb("#FFF1C4"))
        c.fill(c.box(64 * u, 14 * u, 10 * u, 5 * u, 2 * u), RED)
    elif name in ("wolfclub", "ham", "golf", "sawhammer"):
        handle(c, 30 * u, 110 * u, 78 * u, 44 * u, 7 * u, WOOD if name != "golf" else STEEL)
        if name == "wolfclub":
            head = c.segment(74 * u, 50 * u, 96 * u, 20 * u, 18 * u)
            c.blob(head, lighten(WOOD, 0.1))
            for px, py in [(62, 40), (86, 50), (78, 20), (104, 34), (98, 8)]:
                c.fill(c.star(px * u, py * u, 8 * u, 3 * u, 4, 45), STEEL)
        elif name == "ham":
            c.blob(c.ellipse(90 * u, 34 * u, 28 * u, 22 * u), rgb("#E8746A"))
            c.fill(c.ellipse(90 * u, 34 * u, 14 * u, 10 * u), rgb("#FFD3C4"))
            c.blob(c.circle(60 * u, 66 * u, 9 * u), WHITE, ow=2, shine=False)
        elif name == "golf":
            c.blob(c.polygon([(72 * u, 38 * u), (106 * u, 28 * u), (110 * u, 44 * u), (80 * u, 54 * u)]), STEEL)
            c.blob(c.circle(40 * u, 40 * u, 12 * u), WHITE, ow=2)
        else:
            c.blob(c.box(84 * u, 36 * u, 30 * u, 14 * u, 4 * u), STEEL)
            c.blob(c.circle(112 * u, 36 * u, 14 * u), lighten(STEEL, 0.2))
            c.fill(c.star(112 * u, 36 * u, 14 * u, 10 * u, 10), darken(STEEL, 0.3))
    elif name == "claw":
        for i in range(3):
            off = (i - 1) * 16 * u
            c.blob(c.polygon([(44 * u + off, 86 * u), (56 * u + off, 86 * u), (96 * u + off, 16 * u)]), STEEL)
        c.blob(c.box(54 * u, 96 * u, 32 * u, 12 * u, 6 * u), rgb("#8A5A3C"))
    elif name == "bigknife":
        c.blob(c.polygon([(40 * u, 84 * u), (98 * u, 12 * u), (112 * u, 18 * u), (58 * u, 96 * u)]), STEEL)
        c.fill(c.segment(50 * u, 86 * u, 102 * u, 20 * u, 2 * u), WHITE, 0.7)
        handle(c, 22 * u, 116 * u, 46 * u, 90 * u, 8 * u, INK)
        c.blob(c.segment(36 * u, 80 * u, 62 * u, 104 * u, 5 * u), GOLD, ow=2, shine=False)
    else:  # guns: blueeagle, rifle, rust, cannon
        colour = {"blueeagle": BLUE, "rifle": DARK, "rust": rgb("#B5562A"), "cannon": DARK}[name]
        if name == "cannon":
            c.blob(c.segment(24 * u, 80 * u, 96 * u, 40 * u, 20 * u), colour)
            c.blob(c.circle(100 * u, 38 * u, 20 * u), lighten(colour, 0.2))
            c.fill(c.circle(100 * u, 38 * u, 10 * u), INK)
            c.blob(c.circle(44 * u, 96 * u, 18 * u), WOOD, shine=False)
            return
        length = 96 if name == "rifle" else 72
        c.blob(c.box(18 * u + length / 2 * u, 56 * u, length / 2 * u, 9 * u, 4 * u), colour)
        c.blob(c.polygon([(24 * u, 60 * u), (48 * u, 60 * u), (40 * u, 100 * u), (18 * u, 96 * u)]),
               WOOD if name != "blueeagle" else darken(BLUE, 0.4), shine=False)
        c.fill(c.box(40 * u, 52 * u, 10 * u, 3 * u, 1.5 * u), WHITE, 0.6)


# ---- sign-in rewards and themes ------------------------------------------------------------

def draw_signin(c, kind):
    u = c.s
    c.blob(c.box(64 * u, 64 * u, 56 * u, 56 * u, 20 * u), rgb("#FFF3D6"), outline=rgb("#E88A0C"), ow=4, shine=False)
    if kind == "coin":
        for dx, dy in [(-20, 14), (20, 14), (0, -14)]:
            coin(c, (64 + dx) * u, (64 + dy) * u, 28 * u)
    elif kind == "gem":
        gem(c, 64 * u, 66 * u, 38 * u)
    elif kind == "motor":
        wheel(c, 40 * u, 84 * u, 16 * u)
        wheel(c, 90 * u, 84 * u, 16 * u)
        c.blob(c.polygon([(44 * u, 62 * u), (86 * u, 52 * u), (96 * u, 66 * u), (60 * u, 80 * u)]), RED, ow=2.5)
    else:
        c.blob(c.polygon([(36 * u, 90 * u), (88 * u, 28 * u), (100 * u, 38 * u), (50 * u, 100 * u)]), rgb("#B8C2CC"))
        c.blob(c.segment(32 * u, 84 * u, 52 * u, 104 * u, 5 * u), GOLD, ow=2, shine=False)
    c.blob(c.star(104 * u, 22 * u, 16 * u, 7 * u), GOLD, ow=2)


THEMES = {
    "01": (rgb("#8FD3FF"), rgb("#6C7A89"), "city"), "02": (rgb("#FFD98F"), rgb("#E0A040"), "dunes"),
    "03": (rgb("#DDF2FF"), rgb("#FFFFFF"), "peaks"), "04": (rgb("#A8E6A0"), rgb("#3E9B4F"), "trees"),
    "05": (rgb("#2A2F6E"), rgb("#3B3F8A"), "night"), "06": (rgb("#FFB38A"), rgb("#C0603A"), "mesa"),
    "07": (rgb("#FF9ECF"), rgb("#8E5CC9"), "peaks"), "challenge": (rgb("#3A1E5C"), rgb("#F0443A"), "skull"),
    "starwar": (rgb("#0E1440"), rgb("#5AA8FF"), "planet"),
}


def draw_theme(c, key):
    u = c.s
    sky, land, kind = THEMES[key]
    frame = c.box(64 * u, 64 * u, 58 * u, 58 * u, 22 * u)
    c.shadow(frame - 4 * u)
    c.fill(frame - 4 * u, WHITE)
    inside = frame
    c.over(c.vgrad(lighten(sky, 0.3), sky, 6 * u, 100 * u), c.cover(inside))

    def clip(d):
        return np.maximum(d, inside)

    if kind == "night" or kind == "planet":
        for px, py in [(24, 28), (50, 18), (90, 26), (104, 50), (36, 54)]:
            c.fill(clip(c.star(px * u, py * u, 4 * u, 1.5 * u, 4, 0)), WHITE)
    if kind == "planet":
        c.blob(clip(c.circle(64 * u, 66 * u, 30 * u)), land, drop=False, ow=0)
        c.fill(clip(np.abs(c.ellipse(64 * u, 68 * u, 46 * u, 10 * u)) - 2.5 * u), GOLD)
        return
    if kind == "skull":
        c.fill(clip(c.circle(64 * u, 64 * u, 40 * u)), land, 0.5)
        skull(c, 64 * u, 60 * u, 30 * u)
        return
    sun = (96 * u, 32 * u) if kind != "night" else (94 * u, 30 * u)
    c.fill(clip(c.circle(sun[0], sun[1], 12 * u)), WHITE if kind == "night" else rgb("#FFF176"))
    if kind in ("peaks", "mesa"):
        hills = c.polygon([(6 * u, 92 * u), (36 * u, 44 * u), (56 * u, 70 * u), (80 * u, 36 * u), (122 * u, 92 * u),
                           (122 * u, 122 * u), (6 * u, 122 * u)])
    elif kind == "city":
        hills = np.minimum.reduce([c.box((20 + 22 * i) * u, (84 - 14 * (i % 3)) * u, 9 * u, (40 + 14 * (i % 3)) * u)
                                   for i in range(5)])
    else:
        hills = np.minimum(c.circle(30 * u, 116 * u, 44 * u), c.circle(96 * u, 122 * u, 48 * u))
    c.fill(clip(hills), land)
    if kind == "trees":
        for tx in (30, 62, 94):
            c.fill(clip(c.polygon([(tx * u, 56 * u), ((tx + 12) * u, 84 * u), ((tx - 12) * u, 84 * u)])),
                   darken(land, 0.3))
    road = c.polygon([(50 * u, 122 * u), (78 * u, 122 * u), (66 * u, 84 * u), (62 * u, 84 * u)])
    c.fill(clip(road), rgb("#4A4F5A"))
    c.fill(clip(c.segment(64 * u, 90 * u, 64 * u, 118 * u, 1.5 * u)), WHITE)
    c.bevel(inside, 6 * u, 0.35, 0.25)
