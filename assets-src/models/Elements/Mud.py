"""A mud patch that slows the riders down."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Mud", [
    ((0, 0.02, 0), (4.0, 0.04, 6.0), "mud"),
    ((0.8, 0.05, 1.0), (1.2, 0.03, 1.5), "dark"),
])
