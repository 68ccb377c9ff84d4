"""A traffic car."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Car", [
    ((0, 0.6, 0), (1.8, 0.8, 4.0), "blue"),
    ((0, 1.3, -0.2), (1.6, 0.6, 2.0), "glass"),
    ((-0.8, 0.3, 1.3), (0.3, 0.6, 0.6), "dark"),
    ((0.8, 0.3, 1.3), (0.3, 0.6, 0.6), "dark"),
    ((-0.8, 0.3, -1.3), (0.3, 0.6, 0.6), "dark"),
    ((0.8, 0.3, -1.3), (0.3, 0.6, 0.6), "dark"),
])
