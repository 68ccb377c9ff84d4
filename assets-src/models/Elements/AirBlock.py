"""A block hanging over the road (scaled by its track entry)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("AirBlock", [
    ((0, 0, 0), (1.0, 1.0, 1.0), "stone"),
    ((0, 0, 0), (1.02, 0.2, 1.02), "gold"),
])
