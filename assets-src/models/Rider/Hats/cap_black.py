"""A black cap with its peak ahead."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import modelkit as mk  # noqa: E402
import riderkit as rk  # noqa: E402

mk.reset_scene()
rk.prop("cap_black", [
    ((0, 0, -0.04), (0.36, 0.36, 0.12), "black"),
    ((0, 0, 0.03), (0.28, 0.28, 0.04), "black"),
    ((0, -0.25, -0.09), (0.30, 0.18, 0.025), "black"),
    ((0, -0.181, -0.03), (0.10, 0.01, 0.06), "white"),
])
mk.export(mk.output_path())
