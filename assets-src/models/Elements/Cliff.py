"""A cliff edge marker: a broken kerb over the drop."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Cliff", [
    ((0, 0.2, 0), (0.6, 0.4, 6.0), "stone"),
    ((0, 0.5, -2.0), (0.6, 0.3, 1.0), "red"),
])
