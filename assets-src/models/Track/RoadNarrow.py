"""A narrow 6 m road piece, its kerbs, verges and roadside blocks."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.road("Road", 6, ramp=False)
