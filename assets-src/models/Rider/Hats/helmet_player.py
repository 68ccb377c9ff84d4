"""The player's blue open-face helmet with a yellow stripe and a visor."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.prop("helmet_player", [
    ((0, 0, -0.08), (0.42, 0.42, 0.20), "blue"),
    ((0, 0.0, 0.045), (0.34, 0.34, 0.07), "blue"),
    ((0, 0, 0.0), (0.08, 0.44, 0.16), "gold"),
    ((0, 0.02, -0.22), (0.43, 0.34, 0.10), "blue"),
    ((0, -0.222, -0.04), (0.34, 0.04, 0.05), "visor"),
])
mk.export(mk.output_path())
