#!/usr/bin/python3
"""Builds the game's UI sprite atlas "UI/game": assets/UI/game.png and
assets/UI/game.atlas.json.

Every sprite is drawn here (atlas_pictures.py, atlas_icons.py) in one
glossy, low-poly casual style: coins and gems, flags, buttons and the panel
frame (with slicing borders), the close sign, stars, grade badges, finger,
kill-streak banners (their words set in the Noto fonts through FreeType) and
counters, and the item, boss, task and theme icons.
The names are the fixed ones the screens ask for plus every "icon" and
"numbericon" column of the design tables. The output is the same on every
run (no randomness, names packed in a fixed order).

    /usr/bin/python3 tools/atlas/make_game_atlas.py [repo root]      (Debian python3 with python3-numpy)
"""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

import atlas_icons as icons  # noqa: E402
import atlas_pictures as pics  # noqa: E402
from atlas_draw import Canvas  # noqa: E402

FIXED = [
    "game_coin", "game_coin1", "game_coin3", "game_coin3_gray", "game_coin5",
    "game_diamond", "game_diamond1", "game_diamond3", "game_diamond3_gray", "game_diamond5", "game_diamond10",
    "home_flag1", "home_flag2", "remind_dom", "remind_coin", "game_version", "white", "btn_green", "btn_yellow",
    "btn_gray", "panel_frame", "icon_close", "grade_star", "guide_finger",
    "hud_disc", "hud_arrow_up", "hud_pointer", "hud_track",
]
# The grade badge: one picture and one background per tier.
GRADE_TIERS = pics.TIER_ORDER
FIXED += ["T_" + t for t in GRADE_TIERS] + ["T_" + t + "_底图" for t in GRADE_TIERS]
ICON_COLUMNS = ("icon", "numbericon")
ATLAS_WIDTH = 2048
PAD = 2
# Sliced sprites: the border (left, bottom, right, top) holds their rounded corners.
BORDERS = {"btn_green": 36, "btn_yellow": 36, "btn_gray": 36, "panel_frame": 44, "hud_track": 22}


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


def size_of(name):
    if name == "white":
        return 32, 32
    if name.startswith("killtip_"):
        return 288, 96
    if name.startswith("killcount_"):
        return 144, 112
    if name.startswith("btn_"):
        return 96, 96
    if name == "hud_track":
        return 96, 48
    if name in ("game_coin5", "game_diamond10"):
        return 160, 128
    return 128, 128


def draw(name, c):
    """Draws the sprite `name`; False for a name no picture knows."""
    simple = {
        "white": pics.draw_white, "game_coin": pics.draw_coin, "game_coin1": lambda c: pics.draw_coin_stack(c, 1),
        "game_coin3": lambda c: pics.draw_coin_stack(c, 3),
        "game_coin3_gray": lambda c: pics.draw_coin_stack(c, 3, True),
        "game_coin5": lambda c: pics.draw_coin_stack(c, 5), "game_diamond": pics.draw_gem,
        "game_diamond1": pics.draw_gem, "game_diamond3": lambda c: pics.draw_gem(c, 3),
        "game_diamond3_gray": lambda c: pics.draw_gem(c, 3, True), "game_diamond5": lambda c: pics.draw_gem(c, 5),
        "game_diamond10": lambda c: pics.draw_gem(c, 10), "home_flag1": lambda c: pics.draw_flag(c, True),
        "home_flag2": lambda c: pics.draw_flag(c, False), "remind_dom": lambda c: pics.draw_gem(c, 5),
        "remind_coin": lambda c: pics.draw_coin_stack(c, 5), "game_version": pics.draw_label,
        "btn_green": lambda c: pics.draw_button(c, pics.GREEN),
        "btn_yellow": lambda c: pics.draw_button(c, pics.YELLOW),
        "btn_gray": lambda c: pics.draw_button(c, pics.GRAY), "panel_frame": pics.draw_panel,
        "icon_close": pics.draw_close, "grade_star": pics.draw_star, "guide_finger": pics.draw_finger,
        "hud_disc": pics.draw_disc, "hud_arrow_up": pics.draw_arrow_up, "hud_pointer": pics.draw_pointer,
        "hud_track": pics.draw_track,
    }
    if name in simple:
        simple[name](c)
        return True
    family, _, rest = name.partition("_")
    if family == "T":
        tier, plate = (rest[:-3], True) if rest.endswith("_底图") else (rest, False)
        if tier in pics.TIER_COLOURS:
            (pics.draw_tier_plate if plate else pics.draw_tier)(c, tier)
            return True
    if name.startswith("killcount_") and rest.split("_")[-1].isdigit():
        pics.draw_count(c, int(rest.split("_")[-1]))
        return True
    if name.startswith("killtip_") and rest.split("_")[0].isdigit():
        pics.draw_killtip(c, int(rest.split("_")[0]), rest.partition("_")[2])
        return True
    if name.startswith("boss_icon_") and name[10:] in icons.BOSSES:
        icons.draw_boss(c, name[10:])
        return True
    if name.startswith("icon_urgent_"):
        icons.draw_urgent(c, name[12:])
        return True
    if family == "motor" and rest in icons.MOTORS:
        icons.draw_motor(c, rest)
        return True
    if family == "weapon":
        icons.draw_weapon(c, rest)
        return True
    if family == "signin":
        icons.draw_signin(c, rest)
        return True
    if name.startswith("theme_icon_") and name[11:] in icons.THEMES:
        icons.draw_theme(c, name[11:])
        return True
    return False


def fallback(name, c):
    """A name no picture knows yet: a neutral glossy tile, so it still reads as a button-like icon."""
    u = c.s
    c.blob(c.box(c.w / 2, c.h / 2, 54 * u, 54 * u, 18 * u), pics.hue_of(name, [pics.BLUE, pics.GREEN, pics.PURPLE]))
    c.fill(c.star(c.w / 2, c.h / 2, 26 * u, 11 * u), pics.WHITE, 0.85)
    print(f"UI/game: no picture for \"{name}\", drawn as a plain tile", file=sys.stderr)


def pack(names):
    """Shelf packing, tallest first, then by name: (name -> x, y), height."""
    order = sorted(names, key=lambda n: (-size_of(n)[1], n))
    places = {}
    x = y = shelf = 0
    for name in order:
        w, h = size_of(name)
        if x + w > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + PAD, 0
        places[name] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return places, y + shelf


def write_png(path, pixels):
    height, width = pixels.shape[:2]
    raw = b"".join(b"\x00" + pixels[y].tobytes() for y in range(height))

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
    places, height = pack(names)
    height = (height + 3) // 4 * 4
    atlas = np.zeros((height, ATLAS_WIDTH, 4), np.uint8)
    sprites = []
    for name in names:
        w, h = size_of(name)
        x, y = places[name]
        c = Canvas(w, h)
        if not draw(name, c):
            fallback(name, c)
        atlas[y:y + h, x:x + w] = c.pixels()
        # The flat white is cut from inside its picture, so stretched edges never fade.
        sprite = {"name": name, "rect": [x + 4, y + 4, w - 8, h - 8] if name == "white" else [x, y, w, h]}
        if name in BORDERS:
            sprite["border"] = [BORDERS[name]] * 4
        sprites.append(sprite)
    out_dir = os.path.join(root, "assets", "UI")
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "game.png"), atlas)
    with open(os.path.join(out_dir, "game.atlas.json"), "w", encoding="utf-8") as f:
        json.dump({"origin": "top-left", "pixelsPerUnit": 100, "sprites": sprites}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"UI/game: {len(sprites)} sprites, {ATLAS_WIDTH}x{height}")


if __name__ == "__main__":
    main()
