"""Drawing kit for the UI atlas pictures: signed distance shapes on a numpy
pixel grid, soft anti-aliased coverage, gradients, outlines, bevels and
shines, composited source-over into an RGBA float picture.

Distances are in pixels, negative inside. Colours are RGB tuples in 0..1.
"""
import math

import numpy as np


def rgb(hex_code):
    h = hex_code.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def lighten(c, t):
    return tuple(v + (1.0 - v) * t for v in c)


def darken(c, t):
    return tuple(v * (1.0 - t) for v in c)


def gray(c):
    g = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
    return (g, g, g)


class Canvas:
    """One sprite's picture, w x h pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
        self.x = xs + 0.5
        self.y = ys + 0.5
        self.rgb = np.zeros((h, w, 3), np.float32)
        self.a = np.zeros((h, w), np.float32)
        self.s = min(w, h) / 128.0  # design unit: the pictures are laid out on a 128 grid

    # ---- compositing -------------------------------------------------------------
    def over(self, colour, alpha):
        alpha = np.clip(alpha, 0.0, 1.0).astype(np.float32)
        c = np.broadcast_to(np.asarray(colour, np.float32), (self.h, self.w, 3))
        out = alpha + self.a * (1.0 - alpha)
        num = c * alpha[..., None] + self.rgb * (self.a * (1.0 - alpha))[..., None]
        safe = np.maximum(out, 1e-6)[..., None]
        self.rgb = np.where(out[..., None] > 1e-6, num / safe, 0.0)
        self.a = out

    def pixels(self):
        """The picture as h x w x 4 bytes."""
        out = np.zeros((self.h, self.w, 4), np.uint8)
        out[..., :3] = np.clip(self.rgb * 255.0 + 0.5, 0, 255).astype(np.uint8)
        out[..., 3] = np.clip(self.a * 255.0 + 0.5, 0, 255).astype(np.uint8)
        return out

    # ---- shapes (signed distances) ------------------------------------------------
    def circle(self, cx, cy, r):
        return np.hypot(self.x - cx, self.y - cy) - r

    def ellipse(self, cx, cy, rx, ry):
        k = np.hypot((self.x - cx) / rx, (self.y - cy) / ry)
        return (k - 1.0) * min(rx, ry)

    def box(self, cx, cy, hw, hh, r=0.0):
        r = min(r, hw, hh)
        qx = np.abs(self.x - cx) - hw + r
        qy = np.abs(self.y - cy) - hh + r
        return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r

    def segment(self, ax, ay, bx, by, r):
        ex, ey = bx - ax, by - ay
        ll = ex * ex + ey * ey or 1e-6
        t = np.clip(((self.x - ax) * ex + (self.y - ay) * ey) / ll, 0.0, 1.0)
        return np.hypot(self.x - ax - ex * t, self.y - ay - ey * t) - r

    def polyline(self, pts, r):
        d = None
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            s = self.segment(ax, ay, bx, by, r)
            d = s if d is None else np.minimum(d, s)
        return d

    def polygon(self, pts):
        d = np.full((self.h, self.w), np.inf, np.float32)
        inside = np.zeros((self.h, self.w), bool)
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            ll = ex * ex + ey * ey or 1e-6
            t = np.clip(((self.x - ax) * ex + (self.y - ay) * ey) / ll, 0.0, 1.0)
            d = np.minimum(d, np.hypot(self.x - ax - ex * t, self.y - ay - ey * t))
            crosses = (ay > self.y) != (by > self.y)
            xi = ax + (self.y - ay) * ex / (ey if ey != 0 else 1e-6)
            inside ^= crosses & (self.x < xi)
        return np.where(inside, -d, d)

    def star(self, cx, cy, ro, ri, n=5, rot=-90.0):
        pts = []
        for i in range(2 * n):
            a = math.radians(rot + i * 180.0 / n)
            r = ro if i % 2 == 0 else ri
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return self.polygon(pts)

    def regular(self, cx, cy, r, n, rot=-90.0):
        return self.polygon([(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
                              cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)])

    # ---- painting ------------------------------------------------------------------
    @staticmethod
    def cover(d, soft=1.0):
        return np.clip(0.5 - d / soft, 0.0, 1.0)

    def vgrad(self, top, bottom, y0, y1):
        t = np.clip((self.y - y0) / max(y1 - y0, 1e-6), 0.0, 1.0)[..., None]
        return np.asarray(top, np.float32) * (1 - t) + np.asarray(bottom, np.float32) * t

    def fill(self, d, colour, alpha=1.0, soft=1.0):
        self.over(colour, self.cover(d, soft) * alpha)

    def shadow(self, d, dy=4.0, blur=4.0, alpha=0.35):
        k = int(round(dy * self.s))
        a = self.cover(d - blur * self.s * 0.5, blur * self.s) * alpha
        if k > 0:
            a = np.vstack([np.zeros((k, self.w), np.float32), a[:-k]])
        self.over((0.0, 0.0, 0.0), a)

    def bounds_y(self, d):
        rows = np.where((d < 0).any(axis=1))[0]
        if len(rows) == 0:
            return 0.0, float(self.h)
        return float(rows[0]), float(rows[-1] + 1)

    def blob(self, d, base, outline=None, ow=3.0, shine=True, bevel=True, drop=True, flat=False):
        """A glossy casual shape: drop shadow, dark outline, top-lit gradient
        body, a bevel lit from above and a soft highlight on the upper part."""
        ow *= self.s
        if outline is None:
            outline = darken(base, 0.55)
        if drop:
            self.shadow(d - ow)
        if ow > 0:
            self.fill(d - ow, outline)
        y0, y1 = self.bounds_y(d)
        if flat:
            self.fill(d, base)
        else:
            self.over(self.vgrad(lighten(base, 0.28), darken(base, 0.12), y0, y1), self.cover(d))
        if bevel:
            self.bevel(d, 5.0 * self.s)
        if shine:
            self.shine(d, y0, y1)

    def bevel(self, d, width, light=0.45, dark=0.3):
        gy, gx = np.gradient(d)
        n = np.hypot(gx, gy) + 1e-6
        ny = gy / n
        ring = self.cover(d) * np.clip(1.0 + d / width, 0.0, 1.0)
        self.over((1, 1, 1), ring * np.clip(-ny, 0, 1) * light)
        self.over((0, 0, 0), ring * np.clip(ny, 0, 1) * dark)

    def shine(self, d, y0, y1, alpha=0.45):
        inner = d + 6.0 * self.s
        top = self.y < y0 + (y1 - y0) * 0.45
        fade = np.clip(1.0 - (self.y - y0) / max((y1 - y0) * 0.45, 1e-6), 0.0, 1.0)
        self.over((1, 1, 1), self.cover(inner, 2.0 * self.s) * top * fade * alpha)

    def facets(self, polys, base, outline=None, ow=3.0):
        """A low-poly shape: each facet a flat shade of base (shade in -1..1),
        outlined as one piece."""
        outline = outline or darken(base, 0.55)
        whole = None
        for pts, _ in polys:
            d = self.polygon(pts)
            whole = d if whole is None else np.minimum(whole, d)
        self.shadow(whole - ow * self.s)
        self.fill(whole - ow * self.s, outline)
        for pts, shade in polys:
            c = lighten(base, shade) if shade >= 0 else darken(base, -shade)
            self.fill(self.polygon(pts) + 0.35, c)
        return whole
