#!/usr/bin/env python3
"""Writes the track's assets that are plain data rather than models:

- the road segment prefabs of every theme (assets/MapSegments/<theme>/road_<piece>.prefab):
  the piece's model recoloured by the theme, a box collider named "road" on the
  road layer and the kerbs on the boundary layer, and a MapBlockBox;
- the theme skyboxes (assets/Skybox/sky_<theme>.mat.json);
- the three curve textures (assets/CurvedMaps/curve_*.png) and the default
  shadow map (assets/DefaultShadowMap.png).

    make_theme_assets.py [ASSETS_DIR]   (default: the repository's assets/)
"""
import json
import math
import os
import struct
import sys
import zlib

LAYER_BOUNDARY, LAYER_ROAD = 20, 10  # layer 9 is the wheel colliders
ROAD_PARTS = ["Road", "Stripe", "Kerb", "Ground", "SceneryA", "SceneryB"]
PIECES = {"straight": ("RoadStraight", 10.0), "narrow": ("RoadNarrow", 6.0),
          "wide": ("RoadWide", 14.0), "ramp": ("RoadRamp", 10.0)}
# road, stripe, kerb, ground, scenery A, scenery B; then the sky: top, horizon, ground.
THEMES = {
    "city": ["#3A3A40", "#F2F2E6", "#D93A2E", "#6E8C5A", "#9AA0AE", "#C8B89A", "#4A8CE6", "#CFE3F5", "#6E8C5A"],
    "desert": ["#6B5A48", "#F2E6C8", "#C8643C", "#E0C080", "#C89858", "#A87040", "#3C8CE0", "#F5E0B0", "#E0C080"],
    "snow": ["#50586A", "#FFFFFF", "#3C78C8", "#F0F4FA", "#2E6A4A", "#DCE6F0", "#8CB4E6", "#F0F4FA", "#F0F4FA"],
    "forest": ["#46463E", "#F0E8C0", "#E0B040", "#4E8A3A", "#2E6A2E", "#6A4A2E", "#5A9AD0", "#D8ECD0", "#4E8A3A"],
    "night": ["#20202A", "#F0E040", "#C040E0", "#1A2A20", "#2A2A48", "#F0D060", "#06081A", "#2A2050", "#1A2A20"],
    "canyon": ["#6A4030", "#F0E0C0", "#F0F0F0", "#C06A40", "#A04A2A", "#D08A50", "#5A8CD0", "#F0C8A0", "#C06A40"],
    "volcano": ["#2A2A2E", "#FF8020", "#FF4010", "#3A2A28", "#1E1A1C", "#FF5A1E", "#2A0E0E", "#A0401E", "#3A2A28"],
}
CURVES = {  # (sideways waves, vertical waves, strength) over the track
    "curve_gentle": (1.0, 0.5, 0.08),
    "curve_hills": (0.5, 2.0, 0.15),
    "curve_wave": (2.0, 1.0, 0.2),
}


STAMPED_PARTS = {"Road", "Ground"}  # the surfaces that show tyre tracks where a theme stamps them


def material(color, stamped=False):
    m = {"shader": "Default", "color": color + "FF"}
    if stamped:
        m["keywords"] = ["_STAMP"]
    return m


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def segment_prefab(theme, piece):
    model, width = PIECES[piece]
    colors = THEMES[theme]
    half = width / 2
    return {
        "name": f"road_{piece}",
        "components": [{"type": "MapBlockBox", "width": width, "height": 3.0, "length": 40.0}],
        "children": [
            {"name": "model", "prefab": f"Models/Track/{model}",
             "overrides": [{"path": part, "type": "MeshRenderer", "material": material(c, part in STAMPED_PARTS)}
                           for part, c in zip(ROAD_PARTS, colors[:6])]},
            {"name": "road", "layer": LAYER_ROAD, "transform": {"position": [0, -0.1, 20]},
             "components": [{"type": "BoxCollider", "size": [width + 1, 0.2, 40]}]},
            {"name": "kerbLeft", "layer": LAYER_BOUNDARY, "transform": {"position": [-(half + 0.25), 0.75, 20]},
             "components": [{"type": "BoxCollider", "size": [0.5, 1.5, 40]}]},
            {"name": "kerbRight", "layer": LAYER_BOUNDARY, "transform": {"position": [half + 0.25, 0.75, 20]},
             "components": [{"type": "BoxCollider", "size": [0.5, 1.5, 40]}]},
        ] + [lead_in(half, side) for side in (-1, 1)],
    }


# Where a wider piece runs into this one, its kerbs would meet a rider near
# the edge head-on and hold him there. Each kerb therefore starts with a
# slanted guide reaching back into the piece before and out past the widest
# road, so such a rider is turned in along it; behind a piece as narrow or
# narrower the guide lies beyond that piece's own kerb and is never touched.
LEAD_IN_BACK, LEAD_IN_OUT = 12.0, 4.5


def lead_in(half, side):
    length = math.hypot(LEAD_IN_BACK, LEAD_IN_OUT)
    ux, uz = LEAD_IN_OUT / length, LEAD_IN_BACK / length  # along the guide, pointing forward and in
    mid_x, mid_z = side * (half + LEAD_IN_OUT / 2), -LEAD_IN_BACK / 2
    # Centre the box half its thickness outside the inner face.
    cx, cz = mid_x + side * 0.25 * uz, mid_z + 0.25 * ux
    yaw = -side * math.degrees(math.atan2(LEAD_IN_OUT, LEAD_IN_BACK))  # turns the box's forward axis inwards
    return {"name": "kerbLeadInLeft" if side < 0 else "kerbLeadInRight", "layer": LAYER_BOUNDARY,
            "transform": {"position": [round(cx, 4), 0.75, round(cz, 4)], "rotation": [0, round(yaw, 4), 0]},
            "components": [{"type": "BoxCollider", "size": [0.5, 1.5, round(length, 4)]}]}


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) bytes."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def curve_rows(side_waves, up_waves, strength, rows=64):
    out = []
    for i in range(rows):
        v = i / (rows - 1)
        ease = min(1.0, v * 8)  # straight at the start grid
        r = 0.5 + strength * ease * math.sin(2 * math.pi * side_waves * v)
        g = 0.5 + strength * 0.5 * ease * math.sin(2 * math.pi * up_waves * v + 1.0)
        out.append([(round(r * 255), round(g * 255), 128, 255)] * 2)
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for theme in THEMES:
        for piece in PIECES:
            write_json(os.path.join(root, "MapSegments", theme, f"road_{piece}.prefab"), segment_prefab(theme, piece))
        top, horizon, ground = THEMES[theme][6:]
        write_json(os.path.join(root, "Skybox", f"sky_{theme}.mat.json"),
                   {"shader": "Default", "color": "#FFFFFFFF",
                    "colors": {"_SkyColor": top + "FF", "_HorizonColor": horizon + "FF", "_GroundColor": ground + "FF"}})
    # The map element prefabs are written by tools/unitgen/make_unit_assets.py.
    for name, (side, up, strength) in CURVES.items():
        png(os.path.join(root, "CurvedMaps", f"{name}.png"), 2, 64, curve_rows(side, up, strength))
    png(os.path.join(root, "DefaultShadowMap.png"), 4, 4, [[(255, 255, 255, 255)] * 4] * 4)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
