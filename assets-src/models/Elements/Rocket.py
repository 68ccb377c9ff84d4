"""The rocket a jump platform carries: a body with fins and a red "warhead"
(its own object: the rider fires it at the treasure box)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import modelkit as mk  # noqa: E402
import trackkit  # noqa: E402

mk.reset_scene()
objects = {
    "RocketBody": [((0, 0, 0), (0.3, 0.3, 1.1), "white")],
    "RocketBand": [((0, 0, -0.2), (0.32, 0.32, 0.12), "orange")],
    "RocketFins": [((0, 0, -0.45), (0.8, 0.05, 0.25), "orange"), ((0, 0, -0.45), (0.05, 0.8, 0.25), "orange")],
    "warhead": [((0, 0, 0.65), (0.24, 0.24, 0.2), "red"), ((0, 0, 0.8), (0.14, 0.14, 0.12), "red")],
}
for name, boxes in objects.items():
    parts = trackkit.Parts()
    for centre, size, mat in boxes:
        trackkit.box(parts, centre, size, mat)
    for mat, bm in parts.meshes.items():
        mk.mesh_object(name, bm, [mat])
mk.export(mk.output_path())
