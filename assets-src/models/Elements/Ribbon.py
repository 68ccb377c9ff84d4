"""A speed ribbon: a flat glowing strip with a rim; its running arrows are an
animated texture on a quad in its prefab."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Ribbon", [
    ((0, 0.02, 0), (2.0, 0.04, 6.0), "cyan"),
    ((-0.95, 0.03, 0), (0.1, 0.05, 6.0), "blue"),
    ((0.95, 0.03, 0), (0.1, 0.05, 6.0), "blue"),
])
