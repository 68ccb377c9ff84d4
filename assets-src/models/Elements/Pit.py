"""A death zone: a low black block striped with hazard orange; whatever rides
into it is lost."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402

trackkit.element("Pit", [((0, 0.3, 0), (3.0, 0.6, 6.0), "dark")] +
                 [((0, 0.61, z * 1.0), (3.02, 0.03, 0.45), "orange") for z in range(-2, 3)])
