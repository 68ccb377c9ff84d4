#!/usr/bin/env python3
"""Writes the race HUD's level info bar, the gun cooldown tip and the coin
and gem tip, with the few plain shapes they are drawn with.

Run from the repository root: python3 assets-src/UI/hud_levelinfo.py

- assets/UI/Prefabs/GameScene/GameSceneLevelInfo.prefab: the bar at the top
  of the race screen. Pre-run views "launchNode" (the theme's level path),
  "challengeNode" (one-life tries and strip), "newyearBeastNode"; running
  views "inGameNode" (progress, level number, rank) and "bossNode" (the boss
  bar: "bossHpBG" > bar > [mask with the fill, marker]); the vehicle box
  "aiInfoBox" and the floating text template "aiFlyNumber".
- assets/UI/Prefabs/AttackCooldownTips.prefab: a ring with the arc
  "circleValue", the gauge "bulletValue" and the shot count "count".
- assets/UI/Prefabs/CurrencyTips.prefab: "root" (slides out) with "icon"
  and "count".
- assets/UI/Textures/GameScene/levelinfo_*.png: white shapes tinted by the
  images (a pill with its nine-slice border, a dot, a ring, a long bar).

Canvas units of the 720 x 1280 reference screen; texts named "@key" are
filled from the string table when the bar is made (only active ones: the
views are left active here and the bar hides them itself)."""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_layouts import ATLAS, GOLD, WHITE, node, text_c, write  # noqa: E402

PREFABS = os.path.join("assets", "UI", "Prefabs")
TEXTURES = os.path.join("assets", "UI", "Textures", "GameScene")
TEX = "UI/Textures/GameScene/"
PILL, DOT, RING, BAR = TEX + "levelinfo_pill", TEX + "levelinfo_dot", TEX + "levelinfo_ring", TEX + "levelinfo_bar"

NIGHT = [0.07, 0.06, 0.14, 0.78]
FRAME = [0.16, 0.12, 0.3, 1]
SKY = [0.25, 0.62, 1, 1]
RED = [0.95, 0.22, 0.2, 1]
ORANGE = [1, 0.58, 0.12, 1]


# ---- shapes -------------------------------------------------------------------

def png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..1, y from the top."""
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            row += bytes(max(0, min(255, int(round(c * 255)))) for c in pixel(x + 0.5, y + 0.5))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def cover(d):
    """Coverage at signed distance d from an edge (negative inside), one pixel soft."""
    return max(0.0, min(1.0, 0.5 - d))


def rounded_box(w, h, r):
    """Signed distance to a w x h box with corner radius r, centred."""
    def dist(x, y):
        qx = abs(x - w / 2) - (w / 2 - r)
        qy = abs(y - h / 2) - (h / 2 - r)
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return dist


def shaded(dist, h, rim=2.0):
    """White, a little darker towards the bottom, with a darker rim."""
    def pixel(x, y):
        d = dist(x, y)
        a = cover(d)
        v = 1.0 - 0.18 * (y / h)
        if d > -rim:
            v *= 0.62
        return (v, v, v, a)
    return pixel


def write_shapes():
    png(os.path.join(TEXTURES, "levelinfo_pill.png"), 64, 32, shaded(rounded_box(64, 32, 15.5), 32))
    with open(os.path.join(TEXTURES, "levelinfo_pill.sprite.json"), "w", encoding="utf-8") as f:
        f.write('{"border": [16, 16, 16, 16]}\n')
    png(os.path.join(TEXTURES, "levelinfo_dot.png"), 32, 32,
        shaded(lambda x, y: math.hypot(x - 16, y - 16) - 15, 32, rim=2.5))

    def ring(x, y):
        r = math.hypot(x - 64, y - 64)
        a = min(cover(r - 62), cover(48 - r))
        return (1, 1, 1, a)
    png(os.path.join(TEXTURES, "levelinfo_ring.png"), 128, 128, ring)
    png(os.path.join(TEXTURES, "levelinfo_bar.png"), 512, 20, shaded(rounded_box(512, 20, 9.5), 20, rim=0))


# ---- building blocks ------------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, rotation=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if rotation is not None:
        r["rotation"] = [0, 0, rotation]
    return r


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [0, 0], "offsetMax": [0, 0]}


def img(sprite, color=WHITE, sliced=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def image(name, sprite, pos=(0, 0), size=(100, 100), color=WHITE, children=None, sliced=False, active=True,
          anchor=(0.5, 0.5)):
    return node(name, rect(pos, size, anchor), [img(sprite, color, sliced)], children, active)


def label(name, txt, size, pos=(0, 0), box=(400, 60), color=WHITE, align="MiddleCenter", active=True,
          outline=True):
    comps = text_c(txt, size, color=color, align=align, outline=False)
    if outline:
        comps.append({"type": "Outline", "effectColor": [0.05, 0.03, 0.1, 0.9], "effectDistance": [2, -2]})
    return node(name, rect(pos, box), comps, active=active)


def group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha, "interactable": False, "blocksRaycasts": False}


# ---- the level info bar -------------------------------------------------------------

def level_path():
    """Pre-run view of the normal mode: level line, theme icons, level nodes."""
    level_node = image("levelNode", DOT, (0, 0), (16, 16), children=[
        image("tag", ATLAS + "game_diamond", (0, 26), (30, 30))])
    bg = node("levelInfoBg", rect((0, 0), (420, 96)), [img(PILL, NIGHT, sliced=True)], [
        node("currentTheme", rect((52, 0), (92, 92), anchor=(0, 0.5)), [img(DOT, GOLD)], [
            image("currentThemeIcon", ATLAS + "theme_icon_01", (0, 0), (76, 76))]),
        node("nextTheme", rect((-52, 0), (92, 92), anchor=(1, 0.5)), [img(DOT, [0.75, 0.75, 0.85, 1])], [
            image("nextThemeIcon", ATLAS + "theme_icon_02", (0, 0), (76, 76))]),
        node("levelNodes", rect((0, -6), (10, 10)), [], [level_node]),
    ])
    return node("launchNode", fill(), [], [
        label("level", "", 46, (0, 82), (520, 64), color=GOLD),
        bg,
    ])


def challenge_view():
    return node("challengeNode", fill(), [], [
        node("challengeBg", rect((0, 10), (660, 190)), [{"type": "RawImage", "color": NIGHT,
                                                         "raycastTarget": False}]),
        label("challengeTimes", "", 40, (0, 76), (520, 60), color=GOLD),
        node("challengeLevelsNode", rect((0, -10), (600, 110))),
    ])


def newyear_view():
    return node("newyearBeastNode", fill(), [], [
        image("beastIcon", ATLAS + "theme_icon_starwar", (0, 24), (140, 140)),
        label("@29008", "@29008", 40, (0, -62), (520, 56), color=GOLD),
    ])


def boss_view():
    """The boss bar: frame > bar (its width is the full length) > [mask > fill, marker]."""
    full = 576
    bar = node("bar", rect((0, 0), (full, 34)), [], [
        node("mask", fill(), [{"type": "RectMask2D"}], [
            node("bossHp", fill(), [img(PILL, RED, sliced=True)]),
            node("bossHpShine", {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                                 "offsetMin": [10, 4], "offsetMax": [-10, 12]},
                 [img(PILL, [1, 1, 1, 0.28], sliced=True)]),
        ]),
        node("mark", rect((full, 0), (46, 46), anchor=(0, 0.5)), [img(DOT, GOLD)], [
            image("markCore", DOT, (0, 0), (24, 24), color=[1, 0.95, 0.7, 1])]),
    ])
    return node("bossNode", fill(), [], [
        label("bossTitle", "", 44, (0, 88), (520, 60), color=[1, 0.85, 0.3, 1]),
        node("bossHpBG", rect((0, 28), (604, 58)), [img(PILL, FRAME, sliced=True)], [bar]),
    ])


def running_view():
    """Progress bar with the level badge at its start, the finish flag and the rank."""
    width = 508
    start = node("start", rect((-286, 40), (78, 78)), [], [
        image("bg", DOT, (0, 0), (78, 78), color=SKY),
        image("diamond", ATLAS + "game_diamond", (0, 2), (50, 50), active=False),
        label("levelIndex", "", 36, (0, 0), (78, 60)),
    ])
    progress = node("gameProgress", rect((0, 40), (width, 20)),
                    [img(BAR, [0.3, 0.9, 0.45, 1], imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                         fillAmount=0)], [
        node("gameProgressMark", rect((0, 0), (44, 44), anchor=(0, 0.5)), [img(DOT, WHITE)], [
            image("markCore", DOT, (0, 0), (26, 26), color=SKY)])])
    return node("inGameNode", fill(), [], [
        node("gameProgressBg", rect((0, 40), (width + 16, 34)), [img(PILL, NIGHT, sliced=True)]),
        progress,
        image("finish", ATLAS + "home_flag1", (292, 48), (60, 60)),
        start,
        label("description", "", 44, (210, -12), (240, 60), color=GOLD, align="MiddleRight"),
    ])


def vehicle_box():
    """The HP of the traffic vehicle being hit: a name and a draining bar."""
    track = node("aiHpBg", rect((0, -16), (236, 18)), [img(PILL, [0.02, 0.02, 0.05, 0.9], sliced=True)], [
        node("aiHp", fill(), [img(None, [1, 1, 1, 0]), {"type": "RectMask2D"}], [
            node("aiHpFill", fill(), [img(PILL, ORANGE, sliced=True)])]),
        image("aiDeathLine", DOT, (0, 0), (6, 26), color=[1, 1, 1, 0.8], anchor=(0, 0.5)),
    ])
    # The box rests at anchored x 0 in its slot and slides in from the right.
    box = node("aiInfoBox", rect((0, 0), (280, 86)), [img(PILL, NIGHT, sliced=True), group(0)], [
        label("aiName", "", 26, (0, 16), (250, 36)),
        track,
    ])
    return node("aiInfoSlot", rect((-160, -112), (280, 86), anchor=(1, 0.5)), [], [box])


def fly_number():
    comps = text_c("0", 44, color=[1, 0.96, 0.78, 1], outline=False)
    comps[0]["resizeTextForBestFit"] = False
    comps[0]["horizontalOverflow"] = "Overflow"
    comps.append({"type": "Outline", "effectColor": [0.08, 0.02, 0.02, 1], "effectDistance": [2.5, -2.5]})
    return node("aiFlyNumber", rect((0, 0), (360, 70)), comps, active=False)


def level_info():
    root = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 300]}
    return node("GameSceneLevelInfo", root, [{"type": "CanvasGroup"}], [
        level_path(), challenge_view(), newyear_view(), boss_view(), running_view(), vehicle_box(), fly_number()])


# ---- the tips ----------------------------------------------------------------------

def cooldown_tip():
    """A ring whose arc and gauge refill while the gun cools down; the shots count up."""
    arc = dict(imageType="Filled", fillMethod="Radial360", fillOrigin=0, fillClockwise=True)
    return node("AttackCooldownTips", rect((0, 0), (124, 124)), [img(DOT, NIGHT), group(0)], [
        node("value", rect((0, 0), (112, 112), rotation=-43.2),
             [img(RING, [1, 1, 1, 0.22], fillAmount=0.76, **arc)]),
        node("circleValue", rect((0, 0), (112, 112), rotation=-43.2), [img(RING, ORANGE, fillAmount=0, **arc)]),
        node("bulletValue", rect((0, -24), (54, 10)),
             [img(BAR, [1, 0.85, 0.3, 1], imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        node("count", rect((0, 8), (90, 50)),
             text_c("0", 40, color=WHITE, outline=False) +
             [{"type": "Outline", "effectColor": [0.05, 0.03, 0.1, 0.9], "effectDistance": [2, -2]}]),
    ])


def currency_tip():
    """"+" and an amount beside a coin (or a gem) that slides out to the right."""
    count = text_c("+0", 42, color=GOLD, align="MiddleLeft", outline=False)
    count[0]["resizeTextForBestFit"] = False
    count[0]["horizontalOverflow"] = "Overflow"
    count.append({"type": "Outline", "effectColor": [0.2, 0.08, 0.02, 1], "effectDistance": [2, -2]})
    return node("CurrencyTips", rect((0, 0), (10, 10)), [group(0)], [
        node("root", rect((60, 0), (200, 66)), [img(PILL, NIGHT, sliced=True)], [
            image("icon", ATLAS + "game_coin", (-64, 0), (54, 54)),
            node("count", rect((36, 0), (130, 60)), count),
        ])])


if __name__ == "__main__":
    write_shapes()
    write("GameSceneLevelInfo", level_info(), os.path.join(PREFABS, "GameScene"))
    write("AttackCooldownTips", cooldown_tip(), PREFABS)
    write("CurrencyTips", currency_tip(), PREFABS)
