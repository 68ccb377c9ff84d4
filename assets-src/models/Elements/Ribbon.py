"""A speed ribbon: a flat glowing strip with arrows."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Ribbon", [
    ((0, 0.02, 0), (2.0, 0.04, 6.0), "cyan"),
    ((0, 0.05, -1.5), (1.2, 0.02, 0.4), "white"),
    ((0, 0.05, 0.5), (1.2, 0.02, 0.4), "white"),
    ((0, 0.05, 2.5), (1.2, 0.02, 0.4), "white"),
])
