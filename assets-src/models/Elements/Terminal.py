"""The finish arch across the road."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Terminal", [
    ((-7.5, 3.5, 0), (0.8, 7.0, 0.8), "white"),
    ((7.5, 3.5, 0), (0.8, 7.0, 0.8), "white"),
    ((0, 6.5, 0), (16.0, 1.6, 0.4), "red"),
    ((0, 0.02, 0), (15.0, 0.04, 1.0), "white"),
])
