#!/usr/bin/env python3
"""Draws the splash and start-page pictures of the game into assets/UI/Textures:
the framework, publisher, partner and account-service logos, the start page's
backdrop (dusk sky, sun and a road running into the distance) and the
age-rating badge. Shapes are drawn from distance functions with soft edges.

    python3 tools/splash/draw_splash_pictures.py [repo root]
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def cover(d, soft=1.2):
    """Coverage of a shape whose signed distance (pixels, negative inside) is d."""
    return clamp(0.5 - d / soft)


def over(dst, colour, alpha):
    """Source-over blend of an RGB colour with alpha onto an RGBA float pixel."""
    a = alpha + dst[3] * (1 - alpha)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = tuple((colour[i] * alpha + dst[i] * dst[3] * (1 - alpha)) / a for i in range(3))
    return rgb + (a,)


def render(width, height, shade):
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            p = shade(x + 0.5, y + 0.5)
            row += bytes(int(clamp(c) * 255 + 0.5) for c in p)
        rows.append(row)
    return rows


def d_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def d_round_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def d_polygon(x, y, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        t = clamp(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey))
        d = min(d, math.hypot(x - ax - ex * t, y - ay - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return -d if inside else d


def regular(cx, cy, r, sides, turn=0.0):
    return [(cx + r * math.cos(turn + 2 * math.pi * i / sides), cy + r * math.sin(turn + 2 * math.pi * i / sides))
            for i in range(sides)]


def nimbra_logo(size=320):
    """The engine's mark: a blue hexagon with a white ring and a bolt."""
    c = size / 2
    hexagon = regular(c, c, size * 0.46, 6, math.pi / 6)
    bolt = [(c + 18, c - 92), (c - 46, c + 12), (c - 4, c + 12), (c - 20, c + 92), (c + 46, c - 14), (c + 4, c - 14)]

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        t = clamp(y / size)
        p = over(p, mix((0.22, 0.62, 1.0), (0.12, 0.28, 0.78), t), cover(d_polygon(x, y, hexagon)))
        ring = abs(d_circle(x, y, c, c, size * 0.33)) - 7
        p = over(p, (1.0, 1.0, 1.0), 0.9 * cover(ring))
        p = over(p, (1.0, 0.86, 0.25), cover(d_polygon(x, y, bolt)))
        return p

    return size, size, render(size, size, shade)


def lumetta_logo(size=320):
    """The publisher's mark: a warm moon over a wave on a round tile."""
    c = size / 2

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, mix((0.98, 0.55, 0.3), (0.85, 0.25, 0.45), clamp(y / size)), cover(d_circle(x, y, c, c, size * 0.46)))
        moon = max(d_circle(x, y, c, c - 20, 70), -d_circle(x, y, c + 34, c - 48, 62))
        p = over(p, (1.0, 0.97, 0.86), cover(moon))
        wave = y - (c + 70 + 12 * math.sin(x / 22.0))
        p = over(p, (0.35, 0.12, 0.4), 0.85 * cover(max(-wave, d_circle(x, y, c, c, size * 0.46))))
        return p

    return size, size, render(size, size, shade)


def kandor_logo(size=320):
    """The partner's mark: a green diamond with a white star."""
    c = size / 2
    diamond = [(c, c - 148), (c + 148, c), (c, c + 148), (c - 148, c)]
    star = []
    for i in range(10):
        r = 70 if i % 2 == 0 else 30
        a = -math.pi / 2 + math.pi * i / 5
        star.append((c + r * math.cos(a), c + r * math.sin(a)))

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, mix((0.2, 0.82, 0.55), (0.05, 0.5, 0.42), clamp(y / size)), cover(d_polygon(x, y, diamond)))
        p = over(p, (1.0, 1.0, 1.0), cover(d_polygon(x, y, star)))
        return p

    return size, size, render(size, size, shade)


def account_logo(size=320):
    """The account service's mark: a teal rounded tile with two round eyes."""
    c = size / 2

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, mix((0.1, 0.85, 0.85), (0.0, 0.6, 0.7), clamp(y / size)), cover(d_round_box(x, y, c, c, 146, 146, 56)))
        for ex in (c - 52, c + 52):
            p = over(p, (1.0, 1.0, 1.0), cover(d_circle(x, y, ex, c - 10, 38)))
            p = over(p, (0.08, 0.2, 0.3), cover(d_circle(x, y, ex + 8, c - 6, 18)))
        return p

    return size, size, render(size, size, shade)


def age_badge(w=120, h=150):
    """A green age-rating badge frame (the number is text on top)."""

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, (0.12, 0.62, 0.28), cover(d_round_box(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 16)))
        p = over(p, (1.0, 1.0, 1.0), cover(abs(d_round_box(x, y, w / 2, h / 2, w / 2 - 10, h / 2 - 10, 10)) - 3))
        return p

    return w, h, render(w, h, shade)


def start_backdrop(w=360, h=640):
    """Dusk sky, a low sun with stripes, hills and a road to the horizon."""
    horizon = h * 0.58
    sun_x, sun_y, sun_r = w * 0.5, horizon - 40, 92

    def shade(x, y):
        if y < horizon:
            t = y / horizon
            sky = mix((0.16, 0.1, 0.36), (1.0, 0.45, 0.38), t ** 1.4)
            p = sky + (1.0,)
            glow = clamp(1 - d_circle(x, y, sun_x, sun_y, sun_r) / 140) ** 2
            p = over(p, (1.0, 0.7, 0.45), 0.45 * glow)
            stripe = (y - (sun_y - sun_r)) / (2 * sun_r)
            cut = stripe > 0.55 and int((y - sun_y) / 9) % 2 == 0
            if not cut:
                p = over(p, mix((1.0, 0.93, 0.45), (1.0, 0.42, 0.5), clamp(stripe)), cover(d_circle(x, y, sun_x, sun_y, sun_r)))
            hill = horizon - (26 + 18 * math.sin(x / 37.0) + 10 * math.sin(x / 13.0 + 1.3))
            p = over(p, (0.24, 0.12, 0.36), cover(hill - y))
            return p
        # Ground: a road narrowing to the horizon with dashed centre line.
        t = (y - horizon) / (h - horizon)
        half = 6 + t * w * 0.62
        edge = abs(x - w / 2) - half
        ground = mix((0.2, 0.1, 0.3), (0.08, 0.05, 0.14), t)
        p = ground + (1.0,)
        road = mix((0.3, 0.22, 0.38), (0.16, 0.14, 0.22), t)
        p = over(p, road, cover(edge, 1.0 + t))
        p = over(p, (1.0, 0.55, 0.6), cover(abs(edge + 2 + 6 * t) - (1 + 3 * t), 1.0 + t))
        depth = 1.0 / (t + 0.04)
        if int(depth * 2.2) % 2 == 0:
            p = over(p, (1.0, 0.9, 0.55), cover(abs(x - w / 2) - (1 + 5 * t), 1.0 + t))
        return p

    return w, h, render(w, h, shade)


def pill_button(top, bottom, rim, w=200, h=96):
    """A glossy rounded button (nine-sliced by its .sprite.json border)."""

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, rim, cover(d_round_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 34)))
        p = over(p, mix(top, bottom, clamp(y / h)), cover(d_round_box(x, y, w / 2, h / 2 - 4, w / 2 - 6, h / 2 - 9, 28)))
        gloss = d_round_box(x, y, w / 2, h * 0.3, w / 2 - 18, h * 0.12, 14)
        p = over(p, (1.0, 1.0, 1.0), 0.28 * cover(gloss, 3.0))
        return p

    return w, h, render(w, h, shade)


def dialog_frame(w=160, h=160):
    """A cream panel with a warm rim (nine-sliced)."""

    def shade(x, y):
        p = (0.0, 0.0, 0.0, 0.0)
        p = over(p, (0.85, 0.45, 0.2), cover(d_round_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 40)))
        p = over(p, mix((1.0, 0.97, 0.9), (0.98, 0.9, 0.78), clamp(y / h)),
                 cover(d_round_box(x, y, w / 2, h / 2, w / 2 - 8, h / 2 - 8, 32)))
        return p

    return w, h, render(w, h, shade)


def write_sprite_settings(path, border):
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"border": [%d, %d, %d, %d]}\n' % tuple(border))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "assets", "UI", "Textures")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "nimbraLogo": nimbra_logo, "lumettaLogo": lumetta_logo, "kandorLogo": kandor_logo,
        "taptapLogo": account_logo, "ageBadge": age_badge, "startBackdrop": start_backdrop,
        "buttonYellow": lambda: pill_button((1.0, 0.86, 0.3), (1.0, 0.58, 0.12), (0.6, 0.28, 0.05)),
        "buttonGreen": lambda: pill_button((0.45, 0.88, 0.4), (0.15, 0.62, 0.25), (0.06, 0.35, 0.12)),
        "buttonGray": lambda: pill_button((0.78, 0.78, 0.8), (0.55, 0.56, 0.6), (0.3, 0.3, 0.34)),
        "dialogFrame": dialog_frame,
    }
    sliced = {"buttonYellow": (40, 40, 40, 40), "buttonGreen": (40, 40, 40, 40), "buttonGray": (40, 40, 40, 40),
              "dialogFrame": (48, 48, 48, 48)}
    for name, draw in pictures.items():
        w, h, rows = draw()
        write_png(os.path.join(out, name + ".png"), w, h, rows)
        if name in sliced:
            write_sprite_settings(os.path.join(out, name + ".sprite.json"), sliced[name])
        print(f"UI/Textures/{name}: {w}x{h}")


if __name__ == "__main__":
    main()
