#!/usr/bin/env python3
"""Draws the small race marks of the game as PNG files with their prefabs:

- ground stamp brushes (assets/Brush/Brushes/*.png), white premultiplied by
  their coverage; the left half is the cap behind a track, the middle column
  is stretched along it, the right half is the cap ahead;
- rank badges (assets/Model/RankBadge/RankBadge_<lang>.prefab and textures):
  a grid of two columns and eight rows, cell n (row-major from the top left)
  shows position n + 1; the cell is 0.36 of the width and 0.125 of the height,
  and the badge quad's texture coordinates cover the top-left cell;
- the emoji sheet (assets/Entities/Information/emoji.prefab): a four by four
  grid, the top two rows unhappy faces, the bottom two happy ones;
- the revenge mark (assets/Entities/Information/revenged.prefab);
- the AI riders' HP bar (assets/UI/Prefabs/GameScene/HPBar.prefab): a small
  world-space canvas with a dark frame and a red fill as its first child.

    make_race_marks.py [ASSETS_DIR]   (default: the repository's assets/)
"""
import json
import math
import os
import struct
import sys
import zlib


def png(path, width, height, pixels):
    """pixels: rows (top first) of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + bytes(max(0, min(255, int(round(c)))) for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def canvas(w, h, fill=(0, 0, 0, 0)):
    return [[fill for _ in range(w)] for _ in range(h)]


def smooth_edge(d, width=1.0):
    """Coverage of a shape at signed distance d (negative inside)."""
    return max(0.0, min(1.0, 0.5 - d / width))


# ---- brushes ------------------------------------------------------------------

def brush(size, shape):
    img = canvas(size, size)
    for y in range(size):
        for x in range(size):
            u = (x + 0.5) / size
            v = (y + 0.5) / size
            a = shape(u, v)
            g = round(255 * a)
            img[y][x] = (g, g, g, g)
    return img


def tyre(u, v, half_width=0.42, grooves=3):
    # A tread across the track: round caps, grooves along it.
    r = math.hypot((u - 0.5) * 2, (v - 0.5) * 2)
    cover = smooth_edge((r - 0.92) * 16)
    across = abs(v - 0.5) / half_width
    if across > 1:
        cover *= smooth_edge((across - 1) * 12)
    groove = 0.5 + 0.5 * math.cos(2 * math.pi * grooves * v)
    return cover * (0.65 + 0.35 * groove)


def tyre_wide(u, v):
    # A flatter, wider tread for karts and tractors: square-ish caps, more grooves.
    dx = max(abs(u - 0.5) * 2 - 0.5, 0)
    dy = max(abs(v - 0.5) * 2 - 0.6, 0)
    cover = smooth_edge((math.hypot(dx, dy) - 0.35) * 20)
    groove = 0.5 + 0.5 * math.cos(2 * math.pi * 5 * v)
    return cover * (0.6 + 0.4 * groove)


def hoof(u, v):
    # A U-shaped print, open toward the front (up in the picture).
    x, y = (u - 0.5) * 2, (v - 0.55) * 2
    r = math.hypot(x, y * 1.15)
    ring = smooth_edge((abs(r - 0.62) - 0.2) * 14)
    if y < -0.15:  # the open end of the shoe
        ring *= smooth_edge((-0.15 - y) * 10)
    frog = smooth_edge((math.hypot(x * 1.6, (y - 0.15) * 1.2) - 0.22) * 14) * 0.7
    return max(ring, frog)


# ---- a tiny pixel font ------------------------------------------------------------

GLYPHS = {  # 3 x 5, top row first
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
    "n": ["000", "110", "101", "101", "101"], "d": ["001", "001", "111", "101", "111"],
    "r": ["000", "101", "110", "100", "100"], "t": ["010", "111", "010", "010", "011"],
    "h": ["100", "100", "111", "101", "101"], "s": ["000", "011", "110", "011", "110"],
    "#": ["101", "111", "101", "111", "101"],
}


def text_width(text, scale):
    return sum((3 + 1) * scale for _ in text) - scale


def draw_text(img, text, cx, cy, scale, color):
    x0 = int(cx - text_width(text, scale) / 2)
    y0 = int(cy - 5 * scale / 2)
    for i, ch in enumerate(text):
        rows = GLYPHS[ch]
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        x = x0 + i * 4 * scale + gx * scale + sx
                        y = y0 + gy * scale + sy
                        if 0 <= y < len(img) and 0 <= x < len(img[0]):
                            img[y][x] = color


def ordinal(n):
    if n % 100 in (11, 12, 13):
        return f"{n}th"
    return f"{n}" + {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")


# ---- badges -------------------------------------------------------------------------

BADGE_CELL_W, BADGE_CELL_H = 72, 32  # two cells fill 0.72 of the 200-pixel width
BADGE_W, BADGE_H = 200, 8 * BADGE_CELL_H
BADGE_COLOURS = [(255, 196, 40), (200, 210, 225), (214, 140, 80)]  # the first three places, then blue


def badge_sheet(label):
    img = canvas(BADGE_W, BADGE_H)
    for cell in range(16):
        col, row = cell % 2, cell // 2
        x0, y0 = col * BADGE_CELL_W, row * BADGE_CELL_H
        place = cell + 1
        base = BADGE_COLOURS[place - 1] if place <= 3 else (70, 130, 230)
        for y in range(BADGE_CELL_H):
            for x in range(BADGE_CELL_W):
                # A rounded plate with a dark rim.
                dx = max(abs(x + 0.5 - BADGE_CELL_W / 2) - (BADGE_CELL_W / 2 - 10), 0)
                dy = max(abs(y + 0.5 - BADGE_CELL_H / 2) - (BADGE_CELL_H / 2 - 10), 0)
                d = math.hypot(dx, dy) - 8
                a = smooth_edge(d)
                rim = smooth_edge(-(d + 2.5))
                c = tuple(b * (0.55 + 0.45 * rim) for b in base)
                img[y0 + y][x0 + x] = (c[0] * a, c[1] * a, c[2] * a, 255 * a) if a > 0 else (0, 0, 0, 0)
        text = label(place)
        scale = 4 if text_width(text, 4) <= BADGE_CELL_W - 14 else 3
        draw_text(img, text, x0 + BADGE_CELL_W / 2, y0 + BADGE_CELL_H / 2, scale, (255, 255, 255, 255))
    # Straight (not premultiplied) colour for the blended shader.
    return [[(r / a * 255, g / a * 255, b / a * 255, a) if a > 0 else (0, 0, 0, 0) for (r, g, b, a) in row] for row in img]


def quad_mesh(u0, u1, v0, v1, w, h):
    """A quad facing -z (toward the camera behind the rider), centred on its origin."""
    return {
        "vertices": [-w / 2, -h / 2, 0, w / 2, -h / 2, 0, w / 2, h / 2, 0, -w / 2, h / 2, 0],
        "normals": [0, 0, -1] * 4,
        "uv": [u0, v0, u1, v0, u1, v1, u0, v1],
        "triangles": [0, 2, 1, 0, 3, 2],
    }


def marker_prefab(name, mesh, texture, position, scale=(1, 1, 1)):
    return {
        "name": name,
        "transform": {"type": "Transform", "position": list(position), "scale": list(scale)},
        "components": [
            {"type": "MeshFilter", "mesh": mesh},
            {"type": "MeshRenderer", "castShadows": False,
             "material": {"shader": "Unlit/Transparent", "texture": texture, "color": "#FFFFFFFF"}},
        ],
    }


BADGE_LANGUAGES = ["en", "zh", "zh_tw", "ja", "ko", "de", "fr", "pt", "ru", "ar", "fa"]


# ---- emoji and the revenge mark -------------------------------------------------------------

EMOJI_CELL = 64


def face(img, x0, y0, happy, variant):
    s = EMOJI_CELL
    hue = [(255, 205, 60), (255, 180, 70), (250, 220, 90), (255, 160, 90)][variant % 4] if happy else \
        [(120, 170, 255), (160, 140, 230), (255, 120, 100), (140, 200, 200)][variant % 4]
    for y in range(s):
        for x in range(s):
            px, py = (x + 0.5 - s / 2) / (s / 2), (y + 0.5 - s / 2) / (s / 2)
            r = math.hypot(px, py)
            a = smooth_edge((r - 0.9) * s / 2)
            if a <= 0:
                continue
            c = hue
            if r > 0.82:
                c = tuple(v * 0.6 for v in hue)
            # Eyes.
            for ex in (-0.32, 0.32):
                ey = -0.2 - (0.05 if variant % 2 else 0)
                if math.hypot(px - ex, (py - ey) * (0.8 if happy else 1.2)) < 0.11:
                    c = (40, 30, 30)
            # Mouth: a smile or a frown; odd variants open it.
            mouth_y = 0.3 if happy else 0.45
            curve = -0.9 if happy else 0.9  # picture rows run downward
            my = mouth_y + curve * 0.5 * (px * px - 0.2)
            width = 0.5 if variant < 2 else 0.36
            if abs(px) < width and abs(py - my) < (0.09 if variant % 2 == 0 else 0.14):
                c = (110, 30, 30)
            img[y0 + y][x0 + x] = (*c, 255 * a)


def emoji_sheet():
    img = canvas(4 * EMOJI_CELL, 4 * EMOJI_CELL)
    for row in range(4):
        for col in range(4):
            face(img, col * EMOJI_CELL, row * EMOJI_CELL, happy=row >= 2, variant=col + 4 * (row % 2))
    return img


def revenge_mark():
    s = 64
    img = canvas(s, s)
    for y in range(s):
        for x in range(s):
            px, py = (x + 0.5 - s / 2) / (s / 2), (y + 0.5 - s / 2) / (s / 2)
            # A red target: two rings and a cross.
            r = math.hypot(px, py)
            ring = max(smooth_edge((abs(r - 0.78) - 0.1) * 24), smooth_edge((abs(r - 0.4) - 0.08) * 24))
            cross = smooth_edge((min(abs(px), abs(py)) - 0.05) * 24) * smooth_edge((r - 0.98) * 24)
            a = max(ring, cross)
            if a > 0:
                img[y][x] = (230, 40, 40, 255 * a)
    return img


def bar_frame(w, h):
    img = canvas(w, h)
    for y in range(h):
        for x in range(w):
            dx = max(abs(x + 0.5 - w / 2) - (w / 2 - h / 2), 0)
            d = math.hypot(dx, y + 0.5 - h / 2) - (h / 2 - 0.5)
            a = smooth_edge(d)
            if a > 0:
                img[y][x] = (25, 20, 30, 220 * a)
    return img


def bar_fill(w, h):
    img = canvas(w, h)
    for y in range(h):
        shade = 1.0 - 0.35 * (y / (h - 1))  # lighter along the top
        for x in range(w):
            img[y][x] = (235 * shade, 60 * shade, 50 * shade, 255)
    return img


def rect(name, size, position=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def hp_bar_prefab():
    return {
        "name": "HPBar",
        "layer": 5,
        "transform": dict(rect("HPBar", (110, 16)), scale=[0.01, 0.01, 0.01]),
        "components": [
            {"type": "Canvas", "renderMode": "WorldSpace"},
            {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
            {"type": "Image", "sprite": "UI/Textures/GameScene/hpbar_frame", "raycastTarget": False},
            {"type": "AIHPBar"},
        ],
        "children": [
            {"name": "fill", "layer": 5, "transform": rect("fill", (104, 10)),
             "components": [{"type": "Image", "sprite": "UI/Textures/GameScene/hpbar_fill", "imageType": "Filled",
                             "fillMethod": "Horizontal", "fillOrigin": 0, "raycastTarget": False}]},
        ],
    }


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for name, shape in (("tyre", tyre), ("tyre_wide", tyre_wide), ("hoof", hoof)):
        png(os.path.join(root, "Brush", "Brushes", f"{name}.png"), 32, 32, brush(32, shape))

    badge_dir = os.path.join(root, "Model", "RankBadge")
    png(os.path.join(badge_dir, "RankBadge_ordinal.png"), BADGE_W, BADGE_H, badge_sheet(ordinal))
    png(os.path.join(badge_dir, "RankBadge_number.png"), BADGE_W, BADGE_H, badge_sheet(lambda n: f"#{n}"))
    cell_u, cell_v = BADGE_CELL_W / BADGE_W, BADGE_CELL_H / BADGE_H
    write_json(os.path.join(badge_dir, "RankBadgeQuad.mesh.json"), quad_mesh(0, cell_u, 1 - cell_v, 1, 0.9, 0.4))
    for lang in BADGE_LANGUAGES:
        sheet = "RankBadge_ordinal" if lang == "en" else "RankBadge_number"
        write_json(os.path.join(badge_dir, f"RankBadge_{lang}.prefab"),
                   marker_prefab(f"RankBadge_{lang}", "Model/RankBadge/RankBadgeQuad", f"Model/RankBadge/{sheet}",
                                 (0, 2.3, 0)))

    info_dir = os.path.join(root, "Entities", "Information")
    png(os.path.join(info_dir, "emoji.png"), 4 * EMOJI_CELL, 4 * EMOJI_CELL, emoji_sheet())
    write_json(os.path.join(info_dir, "EmojiQuad.mesh.json"), quad_mesh(0, 0.25, 0.75, 1, 0.8, 0.8))
    write_json(os.path.join(info_dir, "emoji.prefab"),
               marker_prefab("emoji", "Entities/Information/EmojiQuad", "Entities/Information/emoji", (0.7, 2.9, 0)))
    png(os.path.join(info_dir, "revenged.png"), 64, 64, revenge_mark())
    write_json(os.path.join(info_dir, "revenged.prefab"),
               marker_prefab("revenged", "Quad", "Entities/Information/revenged", (0, 3.0, 0), (0.8, 0.8, 0.8)))

    tex_dir = os.path.join(root, "UI", "Textures", "GameScene")
    png(os.path.join(tex_dir, "hpbar_frame.png"), 110, 16, bar_frame(110, 16))
    png(os.path.join(tex_dir, "hpbar_fill.png"), 104, 10, bar_fill(104, 10))
    write_json(os.path.join(root, "UI", "Prefabs", "GameScene", "HPBar.prefab"), hp_bar_prefab())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
