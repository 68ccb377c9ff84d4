"""A small propeller plane that crosses over the road (an animated scenery unit)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Plane", [
    ((0, 0, 0), (0.8, 0.8, 4.0), "white"),
    ((0, 0.1, 0.3), (6.0, 0.12, 1.0), "red"),
    ((0, 0.5, -1.8), (0.12, 0.8, 0.6), "red"),
    ((0, 0.1, -1.8), (2.0, 0.1, 0.5), "red"),
    ((0, 0.25, 0.8), (0.6, 0.3, 0.8), "glass"),
    ((0, 0, 2.05), (0.3, 1.4, 0.08), "dark"),
])
