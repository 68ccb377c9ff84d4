"""A straight 10 m road piece, its kerbs, verges and roadside blocks."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.road("Road", 10, ramp=False)
