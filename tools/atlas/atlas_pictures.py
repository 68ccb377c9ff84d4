"""The pictures of the UI atlas, one drawing function per sprite family, in
one bright, glossy, low-poly casual style. Every function draws on a Canvas
laid out on a 128-unit grid (c.s pixels per unit)."""
import hashlib
import math

import numpy as np

from atlas_draw import Canvas, darken, gray, lighten, rgb

GOLD = rgb("#FFC531")
GOLD_RIM = rgb("#E88A0C")
GEM = rgb("#39C6FF")
RED = rgb("#F0443A")
GREEN = rgb("#4CCB3A")
YELLOW = rgb("#FFB82E")
GRAY = rgb("#A8ADB5")
BLUE = rgb("#3D8BFF")
PURPLE = rgb("#9B5CFF")
WHITE = (1.0, 1.0, 1.0)
INK = rgb("#3A1E0C")


def hue_of(name, palette):
    return palette[hashlib.md5(name.encode("utf-8")).digest()[0] % len(palette)]


# ---- coins and gems --------------------------------------------------------------

def coin(c, cx, cy, r, colour=GOLD, rim=GOLD_RIM):
    u = c.s
    body = c.circle(cx, cy, r)
    c.blob(body, rim, outline=darken(rim, 0.5), ow=2.5, shine=False, bevel=False)
    c.over(c.vgrad(lighten(colour, 0.35), colour, cy - r, cy + r), c.cover(c.circle(cx, cy, r * 0.8)))
    c.fill(c.star(cx, cy + r * 0.03, r * 0.5, r * 0.22), darken(rim, 0.1))
    c.fill(c.star(cx, cy - r * 0.02, r * 0.46, r * 0.2), lighten(colour, 0.45))
    streak = np.maximum(c.circle(cx, cy, r * 0.8), c.segment(cx - r, cy + r * 0.2, cx + r * 0.2, cy - r, r * 0.12))
    c.fill(streak, WHITE, 0.55)
    c.fill(c.circle(cx - r * 0.45, cy - r * 0.45, r * 0.09 + u), WHITE, 0.85)


def draw_coin(c, grey=False):
    col, rim = (gray(GOLD), gray(GOLD_RIM)) if grey else (GOLD, GOLD_RIM)
    u = c.s
    coin(c, c.w / 2, c.h / 2, 52 * u, col, rim)


def draw_coin_stack(c, count, grey=False):
    col, rim = (gray(GOLD), gray(GOLD_RIM)) if grey else (GOLD, GOLD_RIM)
    u = c.s
    if count <= 1:
        coin(c, c.w / 2, c.h / 2, 50 * u, col, rim)
        return
    if count == 3:
        spots = [(-26, 14, 34), (26, 14, 34), (0, -18, 38)]
    else:
        spots = [(-44, 22, 30), (44, 22, 30), (-18, 28, 32), (18, 26, 32), (-26, -8, 32), (26, -6, 32), (0, -30, 36)]
    for dx, dy, r in spots:
        coin(c, c.w / 2 + dx * u, c.h / 2 + dy * u, r * u, col, rim)


def gem(c, cx, cy, r, base=GEM):
    """A cut gem: a table, a crown ring of facets and a pointed pavilion."""
    top = cy - r * 0.55
    mid = cy - r * 0.1
    bot = cy + r * 0.95
    w = r
    crown = [(cx - w * 0.55, top), (cx + w * 0.55, top), (cx + w, mid), (cx - w, mid)]
    polys = [
        ([(cx - w * 0.55, top), (cx - w * 0.15, top), (cx - w * 0.45, mid), (cx - w, mid)], 0.35),
        ([(cx - w * 0.15, top), (cx + w * 0.15, top), (cx + w * 0.25, mid), (cx - w * 0.45, mid)], 0.55),
        ([(cx + w * 0.15, top), (cx + w * 0.55, top), (cx + w, mid), (cx + w * 0.25, mid)], 0.15),
        ([(cx - w, mid), (cx - w * 0.45, mid), (cx, bot)], 0.05),
        ([(cx - w * 0.45, mid), (cx + w * 0.25, mid), (cx, bot)], -0.12),
        ([(cx + w * 0.25, mid), (cx + w, mid), (cx, bot)], -0.35),
    ]
    whole = c.facets(polys, base)
    del crown
    c.fill(c.star(cx - w * 0.4, top + r * 0.12, r * 0.16, r * 0.04, 4, 0), WHITE, 0.9)
    return whole


def draw_gem(c, count=1, grey=False):
    base = gray(GEM) if grey else GEM
    u = c.s
    cx, cy = c.w / 2, c.h / 2
    if count <= 1:
        gem(c, cx, cy + 4 * u, 50 * u, base)
    elif count == 3:
        gem(c, cx - 30 * u, cy + 16 * u, 30 * u, base)
        gem(c, cx + 30 * u, cy + 16 * u, 30 * u, base)
        gem(c, cx, cy - 8 * u, 36 * u, base)
    elif count == 5:
        for dx, dy, r in [(-38, 22, 26), (38, 22, 26), (0, 26, 28), (-20, -12, 30), (22, -10, 30)]:
            gem(c, cx + dx * u, cy + dy * u, r * u, base)
    else:
        # A chest brimming with gems.
        body = c.box(cx, cy + 26 * u, 56 * u, 30 * u, 8 * u)
        for dx, dy, r in [(-34, -6, 22), (30, -8, 22), (-8, -20, 24), (12, -2, 20), (0, -36, 22)]:
            gem(c, cx + dx * u, cy + dy * u, r * u, [GEM, PURPLE, rgb("#4BE38A")][abs(dx) % 3])
        c.blob(body, rgb("#B0642A"))
        c.fill(c.box(cx, cy + 8 * u, 56 * u, 4 * u), rgb("#F6C445"))
        c.blob(c.box(cx, cy + 20 * u, 10 * u, 12 * u, 3 * u), GOLD, ow=2)


# ---- flags, dots, small signs ------------------------------------------------------

def draw_flag(c, checkered):
    u = c.s
    pole = c.box(30 * u, 66 * u, 5 * u, 52 * u, 4 * u)
    c.blob(pole, rgb("#8A5A3C"), shine=False)
    c.blob(c.circle(30 * u, 14 * u, 8 * u), GOLD, ow=2)
    pts = []
    for i in range(13):
        t = i / 12
        pts.append((35 * u + t * 78 * u, 22 * u + 6 * u * math.sin(t * math.pi * 2)))
    for i in range(12, -1, -1):
        t = i / 12
        pts.append((35 * u + t * 78 * u, 72 * u + 6 * u * math.sin(t * math.pi * 2)))
    cloth = c.polygon(pts)
    if not checkered:
        c.blob(cloth, RED)
        c.fill(c.star(70 * u, 47 * u, 15 * u, 6 * u), WHITE)
        return
    c.blob(cloth, WHITE, outline=rgb("#2A2A2A"))
    cell = 13 * u
    check = ((np.floor((c.x - 35 * u) / cell) + np.floor((c.y - 22 * u - 6 * u * np.sin((c.x - 35 * u) / (78 * u) * math.pi * 2)) / cell)) % 2) == 1
    c.over(rgb("#2A2A2A"), c.cover(cloth) * check * 0.92)
    c.shine(cloth, 22 * u, 78 * u, 0.3)


def draw_label(c):
    u = c.s
    c.blob(c.box(c.w / 2, c.h / 2, 58 * u, 34 * u, 16 * u), BLUE)
    for i in range(3):
        c.fill(c.circle(c.w / 2 + (i - 1) * 24 * u, c.h / 2, 7 * u), WHITE)


def draw_white(c):
    c.over(WHITE, np.ones((c.h, c.w), np.float32))


def draw_button(c, base):
    """A glossy rounded button; its corners are the slicing border."""
    u = c.s
    r = 26 * u
    d = c.box(c.w / 2, c.h / 2 - 3 * u, c.w / 2 - 6 * u, c.h / 2 - 9 * u, r)
    base_d = c.box(c.w / 2, c.h / 2 + 2 * u, c.w / 2 - 6 * u, c.h / 2 - 8 * u, r)
    c.shadow(base_d, 3, 4, 0.3)
    c.fill(base_d - 2.5 * u, darken(base, 0.6))
    c.fill(base_d, darken(base, 0.35))
    c.fill(d - 2.5 * u, darken(base, 0.6))
    y0, y1 = c.bounds_y(d)
    c.over(c.vgrad(lighten(base, 0.3), darken(base, 0.05), y0, y1), c.cover(d))
    c.bevel(d, 6 * u, 0.5, 0.25)
    band = np.maximum(c.box(c.w / 2, y0 + 16 * u, c.w / 2 - 18 * u, 8 * u, 8 * u), d + 8 * u)
    c.fill(band, WHITE, 0.42)


def draw_panel(c):
    """A cream card in a warm wooden frame, sliceable at its corners."""
    u = c.s
    outer = c.box(c.w / 2, c.h / 2, c.w / 2 - 6 * u, c.h / 2 - 6 * u, 30 * u)
    c.shadow(outer, 4, 6, 0.4)
    c.fill(outer - 3 * u, rgb("#6B3A17"))
    y0, y1 = c.bounds_y(outer)
    c.over(c.vgrad(rgb("#F3A34B"), rgb("#D9772A"), y0, y1), c.cover(outer))
    c.bevel(outer, 6 * u, 0.5, 0.3)
    inner = c.box(c.w / 2, c.h / 2, c.w / 2 - 20 * u, c.h / 2 - 20 * u, 18 * u)
    c.fill(inner - 2 * u, rgb("#8C4A1C"))
    c.over(c.vgrad(rgb("#FFF8E6"), rgb("#FBE9C6"), y0, y1), c.cover(inner))
    c.bevel(-inner - 3 * u, 4 * u, 0.0, 0.18)


def draw_close(c):
    u = c.s
    cx, cy = c.w / 2, c.h / 2
    c.blob(c.circle(cx, cy, 50 * u), RED, outline=WHITE, ow=5)
    k = 20 * u
    cross = np.minimum(c.segment(cx - k, cy - k, cx + k, cy + k, 8 * u), c.segment(cx - k, cy + k, cx + k, cy - k, 8 * u))
    c.fill(cross - 2 * u, darken(RED, 0.5), 0.6)
    c.fill(cross, WHITE)


def draw_star(c, base=GOLD):
    u = c.s
    cx, cy = c.w / 2, c.h / 2 + 4 * u
    c.blob(c.star(cx, cy, 58 * u, 26 * u), base)
    # Low-poly ridges: each point split into a lit and a shaded half.
    for i in range(5):
        a = math.radians(-90 + i * 72)
        b1 = math.radians(-90 + i * 72 - 36)
        tip = (cx + 52 * u * math.cos(a), cy + 52 * u * math.sin(a))
        side = (cx + 23 * u * math.cos(b1), cy + 23 * u * math.sin(b1))
        c.fill(c.polygon([(cx, cy), side, tip]), WHITE, 0.22)


def draw_finger(c):
    """A pointing gloved hand, finger up."""
    u = c.s
    glove = rgb("#FFFFFF")
    palm = c.box(66 * u, 88 * u, 30 * u, 26 * u, 14 * u)
    index = c.segment(58 * u, 70 * u, 58 * u, 20 * u, 11 * u)
    knuckles = np.minimum.reduce([c.circle(76 * u, 66 * u, 11 * u), c.circle(90 * u, 70 * u, 10 * u),
                                  c.circle(100 * u, 78 * u, 9 * u)])
    thumb = c.segment(40 * u, 84 * u, 30 * u, 68 * u, 10 * u)
    cuff = c.box(70 * u, 118 * u, 26 * u, 8 * u, 4 * u)
    hand = np.minimum.reduce([palm, index, knuckles, thumb])
    c.blob(hand, glove, outline=rgb("#303040"), ow=4, shine=False)
    c.fill(np.maximum(c.segment(70 * u, 80 * u, 96 * u, 84 * u, 1.2 * u), palm), rgb("#B0B4C8"))
    c.blob(cuff, BLUE, outline=rgb("#303040"), ow=4, shine=False)


# ---- grade badges ------------------------------------------------------------------

TIER_COLOURS = {
    "青铜": rgb("#C9783F"), "白银": rgb("#B9C4D0"), "黄金": rgb("#FFC531"), "铂金": rgb("#4FD6C6"),
    "钻石": rgb("#5AA8FF"), "大师": rgb("#B565FF"), "巅峰": rgb("#FF4D6A"),
}
TIER_ORDER = ["青铜", "白银", "黄金", "铂金", "钻石", "大师", "巅峰"]


def shield(c, cx, cy, w, h):
    pts = [(cx - w, cy - h * 0.75), (cx - w * 0.5, cy - h), (cx + w * 0.5, cy - h), (cx + w, cy - h * 0.75),
           (cx + w * 0.85, cy + h * 0.25), (cx, cy + h), (cx - w * 0.85, cy + h * 0.25)]
    return c.polygon(pts)


def draw_tier(c, tier):
    u = c.s
    base = TIER_COLOURS[tier]
    rank = TIER_ORDER.index(tier)
    cx, cy = c.w / 2, c.h / 2
    if rank >= 4:  # wings for the high tiers
        for side in (-1, 1):
            wing = c.polygon([(cx + side * 30 * u, cy - 30 * u), (cx + side * 62 * u, cy - 44 * u),
                              (cx + side * 56 * u, cy - 8 * u), (cx + side * 62 * u, cy + 4 * u),
                              (cx + side * 30 * u, cy + 20 * u)])
            c.blob(wing, lighten(base, 0.3), ow=2.5)
    body = shield(c, cx, cy + 4 * u, 44 * u, 54 * u)
    c.blob(body, base)
    inner = shield(c, cx, cy + 2 * u, 32 * u, 40 * u)
    c.fill(inner, darken(base, 0.25))
    c.fill(inner + 3 * u, lighten(base, 0.15))
    stars = min(rank + 1, 3) if rank < 6 else 3
    for i in range(stars):
        off = (i - (stars - 1) / 2) * 20 * u
        c.fill(c.star(cx + off, cy + (2 if stars > 1 else -2) * u, 12 * u if stars > 1 else 20 * u,
                      5 * u if stars > 1 else 8 * u), darken(GOLD_RIM, 0.35))
        c.fill(c.star(cx + off, cy + (0 if stars > 1 else -4) * u, 11 * u if stars > 1 else 19 * u,
                      4.5 * u if stars > 1 else 7.5 * u), lighten(GOLD, 0.3))
    if rank == 6:
        crown = c.polygon([(cx - 24 * u, cy - 40 * u), (cx - 24 * u, cy - 62 * u), (cx - 12 * u, cy - 50 * u),
                           (cx, cy - 66 * u), (cx + 12 * u, cy - 50 * u), (cx + 24 * u, cy - 62 * u),
                           (cx + 24 * u, cy - 40 * u)])
        c.blob(crown, GOLD, ow=2.5)


def draw_tier_plate(c, tier):
    """The badge's backdrop: a soft burst in the tier's colour."""
    u = c.s
    base = TIER_COLOURS[tier]
    cx, cy = c.w / 2, c.h / 2
    c.fill(c.regular(cx, cy, 60 * u, 8, -90 + 22.5), darken(base, 0.45))
    c.fill(c.regular(cx, cy, 56 * u, 8, -90 + 22.5), lighten(base, 0.35))
    for i in range(8):
        a = math.radians(i * 45)
        ray = c.polygon([(cx, cy), (cx + 56 * u * math.cos(a - 0.2), cy + 56 * u * math.sin(a - 0.2)),
                         (cx + 56 * u * math.cos(a + 0.2), cy + 56 * u * math.sin(a + 0.2))])
        c.fill(np.maximum(ray, c.regular(cx, cy, 54 * u, 8, -90 + 22.5)), WHITE, 0.3)
    c.fill(c.circle(cx, cy, 38 * u), lighten(base, 0.6), 0.7)


# ---- digits (a rounded stroke font for the kill counter) ------------------------------

DIGITS = {
    "0": [[(0.3, 0), (0.05, 0.2), (0.02, 0.5), (0.07, 0.82), (0.3, 1), (0.53, 0.82), (0.58, 0.5), (0.55, 0.2),
           (0.3, 0)]],
    "1": [[(0.12, 0.22), (0.38, 0), (0.38, 1)]],
    "2": [[(0.03, 0.22), (0.18, 0.04), (0.38, 0), (0.56, 0.14), (0.55, 0.38), (0.02, 1), (0.6, 1)]],
    "3": [[(0.04, 0.1), (0.3, 0), (0.54, 0.1), (0.55, 0.34), (0.26, 0.48)],
          [(0.26, 0.48), (0.58, 0.62), (0.57, 0.88), (0.3, 1), (0.02, 0.9)]],
    "4": [[(0.46, 1), (0.46, 0), (0.02, 0.68), (0.62, 0.68)]],
    "5": [[(0.57, 0), (0.1, 0), (0.06, 0.44), (0.34, 0.38), (0.58, 0.54), (0.58, 0.84), (0.34, 1), (0.03, 0.92)]],
    "6": [[(0.52, 0.03), (0.22, 0.2), (0.04, 0.6), (0.12, 0.92), (0.32, 1), (0.54, 0.9), (0.58, 0.66),
           (0.42, 0.5), (0.2, 0.5), (0.05, 0.62)]],
    "7": [[(0.02, 0), (0.6, 0), (0.22, 1)]],
    "8": [[(0.3, 0.46), (0.07, 0.3), (0.1, 0.07), (0.3, 0), (0.5, 0.07), (0.53, 0.3), (0.3, 0.46), (0.04, 0.66),
           (0.08, 0.93), (0.3, 1), (0.52, 0.93), (0.56, 0.66), (0.3, 0.46)]],
    "9": [[(0.55, 0.4), (0.4, 0.5), (0.18, 0.5), (0.03, 0.34), (0.08, 0.08), (0.28, 0), (0.5, 0.08), (0.56, 0.34),
           (0.48, 0.72), (0.1, 0.98)]],
    "x": [[(0.05, 0.45), (0.5, 1)], [(0.5, 0.45), (0.05, 1)]],
}


def text_strokes(c, txt, x, y, height, r):
    """The distance to a string of stroke-font characters, top-left at (x, y)."""
    d = None
    pen = x
    for ch in txt:
        for stroke in DIGITS[ch]:
            pts = [(pen + px * height, y + py * height) for px, py in stroke]
            s = c.polyline(pts, r)
            d = s if d is None else np.minimum(d, s)
        pen += (0.62 if ch != "1" else 0.5) * height + r * 1.2
    return d


def text_width(txt, height, r):
    return sum((0.62 if ch != "1" else 0.5) * height + r * 1.2 for ch in txt) - r * 1.2 + 0.6 * height * 0


def draw_count(c, n):
    u = c.s
    txt = "x" + str(n)
    h = 74 * u
    r = 8 * u
    w = text_width(txt, h, r)
    d = text_strokes(c, txt, (c.w - w) / 2 + r, (c.h - h) / 2, h, r)
    c.shadow(d - 7 * u, 5, 3, 0.5)
    c.fill(d - 7 * u, INK)
    y0, y1 = c.bounds_y(d)
    c.over(c.vgrad(lighten(GOLD, 0.5), rgb("#FF8A1C"), y0, y1), c.cover(d))
    c.fill(np.maximum(d + 2 * u, -(c.y - (y0 + y1) * 0.42)), WHITE, 0.35)


KILL_WORDS = {
    "en": ["KILL", "DOUBLE KILL", "TRIPLE KILL", "QUADRA KILL", "PENTA KILL", "RAMPAGE", "LEGENDARY"],
    "zh": ["击杀", "双杀", "三杀", "四杀", "五杀", "大杀特杀", "超神"],
    "zh_tw": ["擊殺", "雙殺", "三殺", "四殺", "五殺", "大殺特殺", "超神"],
    "ko": ["처치", "더블 킬", "트리플 킬", "쿼드라 킬", "펜타 킬", "폭주", "전설"],
}


def paste(c, mask, cx, cy):
    """mask placed centred at (cx, cy) on a canvas-sized array."""
    out = np.zeros((c.h, c.w), np.float32)
    h, w = mask.shape
    x0, y0 = int(round(cx - w / 2)), int(round(cy - h / 2))
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    dx1, dy1 = min(c.w, x0 + w), min(c.h, y0 + h)
    if dx1 > dx0 and dy1 > dy0:
        out[dy0:dy1, dx0:dx1] = mask[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0]
    return out


def word_art(c, text, language, cx, cy, max_w, max_h):
    """A word in white-to-gold letters with a dark outline and a drop shadow."""
    import atlas_text
    px = int(max_h)
    mask = atlas_text.word_mask(text, language, px)
    if mask.shape[1] > max_w or mask.shape[0] > max_h:
        px = int(px * min(max_w / mask.shape[1], max_h / mask.shape[0]))
        mask = atlas_text.word_mask(text, language, px)
    ow = max(2.0, px * 0.1)
    grown = atlas_text.dilate(np.pad(mask, int(ow) + 1), ow)
    fill = paste(c, np.pad(mask, int(ow) + 1), cx, cy)
    rim = paste(c, grown, cx, cy)
    shade = paste(c, grown, cx, cy + 3 * c.s)
    c.over((0, 0, 0), shade * 0.45)
    c.over(INK, rim)
    ys = np.where(fill.any(axis=1))[0]
    y0, y1 = (float(ys[0]), float(ys[-1] + 1)) if len(ys) else (0.0, float(c.h))
    c.over(c.vgrad(WHITE, GOLD, y0, y1), fill)


def draw_killtip(c, n, language="en"):
    """The kill-streak banner: the streak's word on a ribbon that gets hotter the longer the streak."""
    u = c.s
    W, H = c.w, c.h
    heat = [rgb("#3D8BFF"), rgb("#34C26B"), rgb("#FFB82E"), rgb("#FF8A1C"), rgb("#F0443A"), rgb("#D93DBA"),
            rgb("#9B5CFF")][min(n, 7) - 1]
    for side in (-1, 1):
        tail = c.polygon([(W / 2 + side * (W / 2 - 50 * u), 30 * u), (W / 2 + side * (W / 2 - 4 * u), 36 * u),
                          (W / 2 + side * (W / 2 - 20 * u), 58 * u), (W / 2 + side * (W / 2 - 4 * u), 80 * u),
                          (W / 2 + side * (W / 2 - 50 * u), 80 * u)])
        c.blob(tail, darken(heat, 0.25), shine=False)
    band = c.polygon([(28 * u, 18 * u), (W / 2, 10 * u), (W - 28 * u, 18 * u), (W - 28 * u, 74 * u),
                      (W / 2, 66 * u), (28 * u, 74 * u)])
    c.blob(band, heat)
    skull(c, 52 * u, 42 * u, 13 * u)
    skull(c, W - 52 * u, 42 * u, 13 * u)
    words = KILL_WORDS.get(language, KILL_WORDS["en"])
    word_art(c, words[min(n, len(words)) - 1], language, W / 2, 42 * u, W - 150 * u, 44 * u)


def skull(c, cx, cy, r):
    head = np.minimum(c.circle(cx, cy - r * 0.15, r), c.box(cx, cy + r * 0.7, r * 0.55, r * 0.4, r * 0.2))
    c.fill(head - 2 * c.s, INK)
    c.fill(head, WHITE)
    c.fill(c.circle(cx - r * 0.38, cy, r * 0.28), INK)
    c.fill(c.circle(cx + r * 0.38, cy, r * 0.28), INK)
    c.fill(c.polygon([(cx, cy + r * 0.25), (cx - r * 0.14, cy + r * 0.5), (cx + r * 0.14, cy + r * 0.5)]), INK)


# ---- HUD pieces ------------------------------------------------------------------------

def draw_disc(c):
    """A plain white disc, tinted by the images that use it."""
    c.fill(c.circle(c.w / 2, c.h / 2, c.w / 2 - 2), WHITE)


def draw_arrow_up(c):
    u = c.s
    cx = c.w / 2
    arrow = c.polygon([(cx, 10 * u), (cx + 50 * u, 62 * u), (cx + 22 * u, 62 * u), (cx + 22 * u, 118 * u),
                       (cx - 22 * u, 118 * u), (cx - 22 * u, 62 * u), (cx - 50 * u, 62 * u)])
    c.blob(arrow, GREEN, outline=rgb("#1E5E14"), ow=4)


def draw_pointer(c):
    """The marker that swings over the multiplier track, pointing down."""
    u = c.s
    cx = c.w / 2
    d = np.minimum(c.box(cx, 36 * u, 30 * u, 30 * u, 12 * u),
                   c.polygon([(cx - 26 * u, 56 * u), (cx + 26 * u, 56 * u), (cx, 118 * u)]))
    c.blob(d, rgb("#FFFFFF"), outline=INK, ow=4, shine=False)
    c.fill(c.circle(cx, 36 * u, 14 * u), GREEN)


def draw_track(c):
    """The dark rounded groove under the multiplier zones (sliceable)."""
    u = c.s
    d = c.box(c.w / 2, c.h / 2, c.w / 2 - 3 * u, c.h / 2 - 3 * u, c.h / 2 - 3 * u)
    c.fill(d - 2 * u, rgb("#FFF3D6"))
    c.fill(d, rgb("#3A1E0C"))
    c.bevel(-d - 2 * u, 6 * u, 0.0, 0.5)
