"""A walker crossing the road."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Walker", [
    ((0, 0.45, 0), (0.4, 0.9, 0.3), "trousers"),
    ((0, 1.25, 0), (0.5, 0.7, 0.3), "shirt"),
    ((0, 1.8, 0), (0.3, 0.3, 0.3), "skin"),
])
