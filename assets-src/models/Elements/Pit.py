"""A death zone: a glowing pit beside the road."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Pit", [
    ((0, -0.5, 0), (3.0, 1.0, 6.0), "dark"),
    ((0, 0.02, 0), (2.6, 0.02, 5.6), "orange"),
])
