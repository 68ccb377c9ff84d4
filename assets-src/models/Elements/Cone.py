"""A traffic cone."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Cone", [
    ((0, 0.05, 0), (0.6, 0.1, 0.6), "orange"),
    ((0, 0.4, 0), (0.35, 0.6, 0.35), "orange"),
    ((0, 0.45, 0), (0.37, 0.12, 0.37), "white"),
])
