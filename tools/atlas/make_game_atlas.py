#!/usr/bin/env python3
"""Builds the game's UI sprite atlas "UI/game": assets/UI/game.png and
assets/UI/game.atlas.json.

Every sprite is a flat stand-in picture (a rounded tile in a colour picked
from its name, with a darker rim) until the artists' pictures replace it.
The names are the fixed ones the screens ask for plus every "icon" and
"numbericon" column of the design tables.

    python3 tools/atlas/make_game_atlas.py [repo root]
"""
import hashlib
import json
import os
import struct
import sys
import zlib

FIXED = [
    "game_coin", "game_coin1", "game_coin3", "game_coin3_gray", "game_coin5",
    "game_diamond", "game_diamond1", "game_diamond3", "game_diamond3_gray", "game_diamond5", "game_diamond10",
    "home_flag1", "home_flag2", "remind_dom", "remind_coin", "game_version", "white", "btn_green", "btn_yellow",
    "btn_gray", "panel_frame", "icon_close", "grade_star", "guide_finger",
]
# The grade badge: one picture and one background per tier.
GRADE_TIERS = ["青铜", "白银", "黄金", "铂金", "钻石", "大师", "巅峰"]
FIXED += ["T_" + t for t in GRADE_TIERS] + ["T_" + t + "_底图" for t in GRADE_TIERS]
ICON_COLUMNS = ("icon", "numbericon")
CELL = 64
COLUMNS = 16


def table_icons(tables_dir):
    names = set()
    for file in sorted(os.listdir(tables_dir)):
        if not file.endswith(".tsv"):
            continue
        header = None
        with open(os.path.join(tables_dir, file), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if header is None:
                    header = fields
                    continue
                for column in ICON_COLUMNS:
                    if column in header:
                        i = header.index(column)
                        if i < len(fields) and fields[i].strip():
                            names.add(fields[i].strip())
    return names


def colour_of(name):
    h = hashlib.md5(name.encode("utf-8")).digest()
    return 80 + h[0] % 160, 80 + h[1] % 160, 80 + h[2] % 160


def write_png(path, width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    names = sorted(set(FIXED) | table_icons(os.path.join(root, "assets-src", "tables")))
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    pixels = bytearray(width * height * 4)
    sprites = []
    for index, name in enumerate(names):
        cx, cy = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        r, g, b = (255, 255, 255) if name == "white" else colour_of(name)
        for y in range(CELL):
            for x in range(CELL):
                # Rounded corners of radius 8 and a 3-pixel rim.
                dx, dy = min(x, CELL - 1 - x), min(y, CELL - 1 - y)
                if dx < 8 and dy < 8 and (8 - dx) ** 2 + (8 - dy) ** 2 > 64:
                    continue
                rim = dx < 3 or dy < 3
                o = ((cy + y) * width + cx + x) * 4
                k = 0.6 if rim and name != "white" else 1.0
                pixels[o:o + 4] = bytes((int(r * k), int(g * k), int(b * k), 255))
        sprite = {"name": name, "rect": [cx, cy, CELL, CELL]}
        if name.startswith(("btn_", "panel_")):
            sprite["border"] = [12, 12, 12, 12]
        sprites.append(sprite)
    out_dir = os.path.join(root, "assets", "UI")
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "game.png"), width, height, pixels)
    with open(os.path.join(out_dir, "game.atlas.json"), "w", encoding="utf-8") as f:
        json.dump({"origin": "top-left", "pixelsPerUnit": 100, "sprites": sprites}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"UI/game: {len(sprites)} sprites, {width}x{height}")


if __name__ == "__main__":
    main()
