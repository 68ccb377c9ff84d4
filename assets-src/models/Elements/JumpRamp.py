"""A jump platform: a short yellow ramp."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("JumpRamp", [
    ((0, 0.3, -1.0), (3.0, 0.6, 2.0), "gold"),
    ((0, 0.7, 0.8), (3.0, 1.4, 1.6), "gold"),
    ((0, 1.42, 0.8), (3.0, 0.05, 1.6), "dark"),
])
