"""The parts of the traffic vehicles, shared by their model scripts and by
scripts/make-unit-prefabs.py (which gives every part a box collider, so a
wrecked vehicle falls apart into these pieces). Plain Python: no Blender.

Game terms: x right, y up, z forward; a part is (name, centre, size,
material). "frontlights" is the part the wreck switches off.
"""


def _wheels(x, z_front, z_rear, radius=0.35, width=0.3):
    parts = []
    for side, sx in (("L", -1), ("R", 1)):
        for end, z in (("F", z_front), ("R", z_rear)):
            parts.append(("wheel" + end + side, (sx * x, radius, z), (width, radius * 2, radius * 2), "dark"))
    return parts


def _lights(x, y, z_front, z_rear, size=0.3):
    return [
        ("frontlights", (0, y, z_front), (2 * x + size, size * 0.6, 0.06), "lamp"),
        ("taillights", (0, y, z_rear), (2 * x + size, size * 0.5, 0.06), "red"),
    ]


VEHICLES = {
    # A small family car.
    "Car": {
        "colour": "blue",
        "parts": [
            ("body", (0, 0.65, 0), (1.8, 0.7, 4.0), "paint"),
            ("cabin", (0, 1.3, -0.2), (1.6, 0.6, 2.0), "glass"),
            ("roof", (0, 1.63, -0.2), (1.5, 0.06, 1.8), "paint"),
        ] + _wheels(0.8, 1.3, -1.3) + _lights(0.65, 0.8, 2.03, -2.03),
        "mass": 900.0,
    },
    # A delivery van: tall box behind a short bonnet.
    "Van": {
        "colour": "white",
        "parts": [
            ("body", (0, 0.7, 1.55), (1.9, 0.8, 1.3), "paint"),
            ("cabin", (0, 1.4, 1.25), (1.8, 0.6, 0.7), "glass"),
            ("cargo", (0, 1.3, -0.6), (1.95, 2.0, 3.0), "paint"),
            ("stripe", (0, 1.1, -0.6), (1.97, 0.25, 3.02), "orange"),
        ] + _wheels(0.82, 1.5, -1.4, 0.38) + _lights(0.7, 0.85, 2.21, -2.11),
        "mass": 1400.0,
    },
    # A lorry: cab in front, a long box trailer.
    "Truck": {
        "colour": "red",
        "parts": [
            ("cab", (0, 1.25, 2.6), (2.2, 1.9, 1.6), "paint"),
            ("windscreen", (0, 1.7, 3.41), (2.0, 0.7, 0.04), "glass"),
            ("chassis", (0, 0.55, -0.4), (2.0, 0.3, 7.0), "dark"),
            ("trailer", (0, 1.9, -1.2), (2.4, 2.4, 5.4), "white"),
        ] + _wheels(0.95, 2.6, -3.0, 0.48, 0.4) + [
            ("wheelML", (-0.95, 0.48, -2.0), (0.4, 0.96, 0.96), "dark"),
            ("wheelMR", (0.95, 0.48, -2.0), (0.4, 0.96, 0.96), "dark"),
        ] + _lights(0.85, 0.9, 3.43, -3.93),
        "mass": 4000.0,
    },
    # A city bus: one long box with a band of windows.
    "Bus": {
        "colour": "yellow",
        "parts": [
            ("body", (0, 1.35, 0), (2.4, 2.1, 9.0), "paint"),
            ("windows", (0, 1.85, 0.2), (2.44, 0.8, 8.0), "glass"),
            ("windscreen", (0, 1.7, 4.52), (2.2, 1.2, 0.04), "glass"),
            ("roof", (0, 2.45, 0), (2.2, 0.1, 8.6), "white"),
        ] + _wheels(1.05, 3.2, -3.0, 0.5, 0.35) + _lights(0.9, 0.75, 4.52, -4.52),
        "mass": 5000.0,
    },
}

# Paint colours of each vehicle kind and the shared lamp colour.
PAINT = {
    "blue": (0.15, 0.45, 0.95, 1.0),
    "white": (0.92, 0.92, 0.90, 1.0),
    "red": (0.85, 0.18, 0.14, 1.0),
    "yellow": (0.98, 0.75, 0.12, 1.0),
}
LAMP = (1.0, 0.95, 0.6, 1.0)


def bounds(parts):
    """The box (centre, size) around the parts."""
    lo = [min(c[i] - s[i] / 2 for _, c, s, _ in parts) for i in range(3)]
    hi = [max(c[i] + s[i] / 2 for _, c, s, _ in parts) for i in range(3)]
    return [(lo[i] + hi[i]) / 2 for i in range(3)], [hi[i] - lo[i] for i in range(3)]
