"""Helpers for the track's models: road pieces and the map elements.

A road piece runs 40 m along the game's +z (Blender's -Y) from its origin.
It is six objects of one material each, which every theme recolours in its
segment prefabs: Road, Stripe, Kerb, Ground, SceneryA and SceneryB.
"""
import bmesh
import modelkit as mk

PIECE_LENGTH = 40.0

mk.PALETTE.update({
    "road": (0.22, 0.22, 0.25, 1.0),
    "stripe": (0.95, 0.95, 0.90, 1.0),
    "kerb": (0.85, 0.20, 0.18, 1.0),
    "ground": (0.35, 0.55, 0.30, 1.0),
    "sceneryA": (0.60, 0.62, 0.68, 1.0),
    "sceneryB": (0.45, 0.48, 0.55, 1.0),
    "red": (0.90, 0.18, 0.12, 1.0),
    "orange": (1.00, 0.55, 0.10, 1.0),
    "blue": (0.15, 0.55, 1.00, 1.0),
    "cyan": (0.20, 0.90, 0.95, 1.0),
    "green": (0.25, 0.80, 0.30, 1.0),
    "mud": (0.40, 0.28, 0.16, 1.0),
    "dark": (0.10, 0.10, 0.12, 1.0),
    "glass": (0.55, 0.75, 0.90, 1.0),
})
ROAD_MATERIALS = ["road", "stripe", "kerb", "ground", "sceneryA", "sceneryB"]


class Parts:
    """One bmesh per material; each becomes an object named after it."""

    def __init__(self):
        self.meshes = {}

    def __getitem__(self, mat):
        if mat not in self.meshes:
            self.meshes[mat] = bmesh.new()
        return self.meshes[mat]

    def build(self, names=None):
        for mat, bm in self.meshes.items():
            name = names[mat] if names else mat[0].upper() + mat[1:]
            mk.mesh_object(name, bm, [mat])


def box(parts, center_xyz, size, mat):
    """A box in game terms: x right, y up, z forward."""
    x, y, z = center_xyz
    sx, sy, sz = size
    mk.add_box(parts[mat], (x, -z, y), (sx, sz, sy), 0)


def wedge(parts, x0, x1, z0, z1, height, mat):
    """A ramp rising from z0 (flat) to z1 (height), across x0..x1."""
    bm = parts[mat]
    v = [bm.verts.new(p) for p in (
        (x0, -z0, 0), (x1, -z0, 0), (x1, -z1, 0), (x0, -z1, 0),
        (x0, -z1, height), (x1, -z1, height))]
    faces = [(0, 1, 2, 3), (0, 3, 4), (1, 5, 2), (0, 4, 5, 1), (3, 2, 5, 4)]
    for f in faces:
        face = bm.faces.new([v[i] for i in f])
        face.material_index = 0


def road(name, width, ramp=False):
    mk.reset_scene()
    bm = Parts()
    half = width / 2
    L = PIECE_LENGTH
    box(bm, (0, -0.1, L / 2), (width, 0.2, L), "road")
    for i in range(5):  # dashed lane lines
        for lane_x in ([-half / 2, half / 2] if width > 8 else [0.0]):
            box(bm, (lane_x, 0.01, 4 + i * 8), (0.15, 0.02, 3.0), "stripe")
    for side in (-1, 1):
        box(bm, (side * (half + 0.25), 0.15, L / 2), (0.5, 0.3, L), "kerb")
        box(bm, (side * (half + 20.5), -0.15, L / 2), (40, 0.1, L), "ground")
        # Scenery blocks: houses, trees or rocks, as the theme's colours say.
        for k, (off, depth, h) in enumerate(((7, 6, 9), (12, 8, 14), (9, 5, 6), (16, 7, 11))):
            z = 5 + k * 10
            x = side * (half + off)
            box(bm, (x, h / 2, z), (5, h, depth), "sceneryA" if (k + (side > 0)) % 2 == 0 else "sceneryB")
    if ramp:
        wedge(bm, -half, half, 16, 22, 1.2, "road")
        box(bm, (0, 0.6, 22.5), (width, 1.2, 1.0), "kerb")
    bm.build()
    mk.export(mk.output_path())


def element(name, parts):
    """parts: list of (center, size, material) boxes in game terms; one
    object per material, named `name` + the material."""
    mk.reset_scene()
    objects = Parts()
    for center, size, mat in parts:
        box(objects, center, size, mat)
    objects.build({mat: name + mat[0].upper() + mat[1:] for mat in objects.meshes})
    mk.export(mk.output_path())
