"""A striped road barrier."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Barrier", [
    ((0, 0.5, 0), (2.4, 0.6, 0.3), "red"),
    ((0, 0.5, 0), (0.8, 0.62, 0.32), "white"),
    ((-1.0, 0.2, 0), (0.2, 0.4, 0.4), "dark"),
    ((1.0, 0.2, 0), (0.2, 0.4, 0.4), "dark"),
])
