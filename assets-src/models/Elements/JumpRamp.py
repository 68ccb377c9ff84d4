"""A jump platform: a yellow ramp rising 1.4 m over 3.6 m, its deck striped dark."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import trackkit  # noqa: E402
import modelkit as mk  # noqa: E402

mk.reset_scene()
parts = trackkit.Parts()
trackkit.wedge(parts, -1.5, 1.5, -1.8, 1.8, 1.4, "gold")
trackkit.box(parts, (-1.45, 0.7, 1.75), (0.1, 1.4, 0.1), "dark")
trackkit.box(parts, (1.45, 0.7, 1.75), (0.1, 1.4, 0.1), "dark")
parts.build({"gold": "JumpRampDeck", "dark": "JumpRampPosts"})
mk.export(mk.output_path())
