"""A gem: a blue crystal floating over the road."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Gem", [
    ((0, 0, 0), (0.5, 0.7, 0.5), "blue"),
    ((0, 0, 0), (0.7, 0.3, 0.7), "cyan"),
])
