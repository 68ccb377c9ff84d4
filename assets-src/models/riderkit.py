"""Helpers for the rider and what it carries: the palette texture every
rider skin and suit shares, boxes along bones, poses by bone direction, and
the small props (hats, weapons, the crown).

The rider is one skinned mesh whose faces all sample one cell of a 4 x 4
palette texture, so a skin or suit is only another palette image of the same
layout (see CELLS). Game axes: +y up, +z ahead, +x the rider's right; in
Blender that is +Z up, -Y ahead, -X right.
"""
import math
import os
import struct
import tempfile
import zlib

import bmesh
import bpy
from mathutils import Matrix, Quaternion, Vector

import modelkit as mk

# Palette cells, row by row from the image's top.
CELLS = ["skin", "jacket", "accent", "trousers",
         "boots", "gloves", "hair", "dark",
         "white", "sole", "belt", "pad",
         "metal", "wood", "glass", "gold"]
CELL_PX = 8
GRID = 4


def palette_pixels(colours):
    """Rows of RGBA bytes (top row first) for a palette; `colours` maps cell
    names to (r, g, b) in 0-1."""
    size = CELL_PX * GRID
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            name = CELLS[(y // CELL_PX) * GRID + x // CELL_PX]
            r, g, b = colours.get(name, (1, 0, 1))
            row += bytes((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), 255))
        rows.append(bytes(row))
    return size, rows


def write_png(path, colours):
    size, rows = palette_pixels(colours)
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def cell_uv(name):
    i = CELLS.index(name)
    col, row = i % GRID, i // GRID
    return ((col + 0.5) / GRID, 1.0 - (row + 0.5) / GRID)


def palette_material(name, colours):
    """A material whose base colour is the palette image (embedded on export)."""
    path = os.path.join(tempfile.mkdtemp(), name + ".png")
    write_png(path, colours)
    img = bpy.data.images.load(path)
    img.name = name
    img.pack()
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = 0.9
    tex = nodes.new("ShaderNodeTexImage")
    tex.image = img
    tex.interpolation = "Closest"
    mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    return mat


class Builder:
    """Boxes into one bmesh, each face on one palette cell, each box bound
    rigidly to one vertex group."""

    def __init__(self, groups=()):
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.verify()
        self.deform = self.bm.verts.layers.deform.verify()
        self.groups = list(groups)

    def box(self, center, axes, half, cell, group=None):
        """An oriented box: `axes` are three unit vectors, `half` its half sizes."""
        c = Vector(center)
        ax = [Vector(a) * h for a, h in zip(axes, half)]
        verts = []
        for sx, sy, sz in ((-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1),
                           (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)):
            verts.append(self.bm.verts.new(c + ax[0] * sx + ax[1] * sy + ax[2] * sz))
        quads = ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (2, 3, 7, 6), (1, 2, 6, 5), (3, 0, 4, 7))
        u = cell_uv(cell)
        for q in quads:
            f = self.bm.faces.new([verts[i] for i in q])
            for loop in f.loops:
                loop[self.uv].uv = u
        if group is not None:
            gi = self.groups.index(group)
            for v in verts:
                v[self.deform][gi] = 1.0
        return verts

    def abox(self, center, size, cell, group=None):
        """An axis-aligned box."""
        return self.box(center, ((1, 0, 0), (0, 1, 0), (0, 0, 1)), [s * 0.5 for s in size], cell, group)

    def seg(self, a, b, width, depth, cell, group=None, grow=(0.0, 0.0), side=(1, 0, 0)):
        """A box from point a to point b (grown by `grow` at each end), `width`
        across `side` and `depth` across the third axis."""
        a, b = Vector(a), Vector(b)
        along = (b - a).normalized()
        s = Vector(side)
        s = (s - along * s.dot(along)).normalized()
        t = along.cross(s).normalized()
        a2 = a - along * grow[0]
        b2 = b + along * grow[1]
        center = (a2 + b2) * 0.5
        return self.box(center, (s, along, t), (width * 0.5, (b2 - a2).length * 0.5, depth * 0.5), cell, group)

    def finish(self, name, mat):
        bmesh.ops.recalc_face_normals(self.bm, faces=self.bm.faces)
        me = bpy.data.meshes.new(name)
        self.bm.to_mesh(me)
        self.bm.free()
        me.materials.append(mat)
        obj = bpy.data.objects.new(name, me)
        bpy.context.scene.collection.objects.link(obj)
        for g in self.groups:
            obj.vertex_groups.new(name=g)
        return obj


def empty(name, location=(0, 0, 0), parent=None, rotation=None):
    obj = bpy.data.objects.new(name, None)
    obj.location = location
    if rotation is not None:
        obj.rotation_mode = "XYZ"
        obj.rotation_euler = rotation
    bpy.context.scene.collection.objects.link(obj)
    if parent is not None:
        obj.parent = parent
    return obj


# ---------------------------------------------------------------- posing ---

def rot(*pairs):
    """A rotation from (axis, degrees) pairs in Blender's armature axes,
    the first applied first."""
    q = Quaternion()
    for axis, deg in pairs:
        q = Quaternion(Vector(axis).normalized(), math.radians(deg)) @ q
    return q


class Aim:
    """A bone pointed along a direction (armature axes), then twisted."""

    def __init__(self, direction, twist=0.0):
        self.direction = Vector(direction).normalized()
        self.twist = twist


def mirror_quaternion(q):
    return Quaternion((q.w, q.x, -q.y, -q.z))


MOUNT_PAIRS = {"weaponL": "weaponR", "weaponR": "weaponL", "weaponGunL": "weaponGunR", "weaponGunR": "weaponGunL"}


def mirror_name(name):
    if name in MOUNT_PAIRS:
        return MOUNT_PAIRS[name]
    if " L " in name:
        return name.replace(" L ", " R ")
    if " R " in name:
        return name.replace(" R ", " L ")
    return name


def resolve(rig, wanted):
    """Armature-space rotations from rest of every bone for one key: bones the
    key names take theirs (a rotation or an Aim), the others follow their
    parent rigidly."""
    deltas = {}
    for bone in rig.data.bones:  # parents come before children
        s = wanted.get(bone.name)
        parent = deltas.get(bone.parent.name) if bone.parent else Quaternion()
        if s is None:
            deltas[bone.name] = parent.copy()
        elif isinstance(s, Aim):
            rest_dir = bone.matrix_local.to_quaternion() @ Vector((0, 1, 0))
            q = rest_dir.rotation_difference(s.direction)
            deltas[bone.name] = Quaternion(s.direction, math.radians(s.twist)) @ q
        else:
            deltas[bone.name] = s.copy()
    return deltas


def mirror_deltas(deltas):
    return {mirror_name(n): mirror_quaternion(q) for n, q in deltas.items()}


def clip(rig, name, keys, mirrored=False):
    """keys: [(frame, {bone: rotation | Aim})], frames ascending. Every bone
    is keyed at every key frame, so clips never leave a bone where an earlier
    one put it."""
    act = bpy.data.actions.new(name)
    rig.animation_data_create()
    rig.animation_data.action = act
    bases = []
    for frame, wanted in keys:
        deltas = resolve(rig, wanted)
        if mirrored:
            deltas = mirror_deltas(deltas)
        key = {}
        for bone in rig.data.bones:
            rc = bone.matrix_local.to_quaternion()
            dp = deltas[bone.parent.name] if bone.parent else Quaternion()
            basis = rc.inverted() @ dp.inverted() @ deltas[bone.name] @ rc
            basis.normalize()
            key[bone.name] = basis
        bases.append((frame, key))
    # Bones that stay at rest through the clip get no channel: the animator
    # puts undriven bones back to rest anyway.
    moving = [bone.name for bone in rig.data.bones
              if any(abs(k[bone.name].dot(Quaternion())) < 0.99999 for _, k in bases)]
    last = {}
    for frame, key in bases:
        for name_ in moving:
            basis = key[name_]
            prev = last.get(name_)
            if prev is not None and prev.dot(basis) < 0:
                basis.negate()
            last[name_] = basis
            pb = rig.pose.bones[name_]
            pb.rotation_mode = "QUATERNION"
            pb.rotation_quaternion = basis
            pb.keyframe_insert("rotation_quaternion", frame=frame, group=name_)
    for fc in act.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, int(keys[0][0]), act)
    rig.animation_data.action = None
    for pb in rig.pose.bones:
        pb.rotation_quaternion = (1, 0, 0, 0)
    return act


# ------------------------------------------------------------ glb tidy-up ---

def _read_glb(path):
    import json
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + length])
    rest = data[20 + length:]
    blob = rest[8:8 + struct.unpack("<I", rest[0:4])[0]] if rest else b""
    return doc, blob


def _write_glb(path, doc, blob):
    import json
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    blob += b"\x00" * (-len(blob) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + blob
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


def _pack_animation_data(doc, blob):
    """Animation keys: identical arrays become one accessor and all of them
    share one buffer view (the exporter writes a view per array)."""
    by_bytes = {}
    packed = bytearray()
    remap = {}
    anim = sorted({i for a in doc.get("animations", []) for s in a["samplers"] for i in (s["input"], s["output"])})
    for i in anim:
        a = doc["accessors"][i]
        v = doc["bufferViews"][a["bufferView"]]
        start = v.get("byteOffset", 0) + a.get("byteOffset", 0)
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[a["type"]] * 4
        data = blob[start:start + width * a["count"]]
        key = (a["type"], data)
        if key not in by_bytes:
            by_bytes[key] = (len(packed), i)
            packed += data
        remap[i] = by_bytes[key]
    view = len(doc["bufferViews"])
    doc["bufferViews"].append({"buffer": 0, "byteOffset": len(blob) + (-len(blob) % 4), "byteLength": len(packed)})
    doc["_blob"] = blob + b"\x00" * (-len(blob) % 4) + bytes(packed)
    keep = {}
    for i in anim:
        offset, first = remap[i]
        a = doc["accessors"][first]
        a["bufferView"] = view
        a["byteOffset"] = offset
        keep[i] = first
    for a in doc.get("animations", []):
        for s in a["samplers"]:
            s["input"], s["output"] = keep[s["input"]], keep[s["output"]]


def share_mesh(path, source, twins):
    """Points the nodes named in `twins` at the mesh of node `source` and
    drops what no longer has a user, so look-alike skins cost nothing."""
    doc, blob = _read_glb(path)
    _pack_animation_data(doc, blob)
    blob = doc.pop("_blob")
    nodes = {n.get("name"): n for n in doc["nodes"]}
    mesh = nodes[source]["mesh"]
    for t in twins:
        nodes[t]["mesh"] = mesh
    used_meshes = sorted({n["mesh"] for n in doc["nodes"] if "mesh" in n})
    mesh_map = {old: new for new, old in enumerate(used_meshes)}
    doc["meshes"] = [doc["meshes"][i] for i in used_meshes]
    for n in doc["nodes"]:
        if "mesh" in n:
            n["mesh"] = mesh_map[n["mesh"]]
    used_acc = set()
    for m in doc["meshes"]:
        for p in m["primitives"]:
            used_acc.update(p["attributes"].values())
            if "indices" in p:
                used_acc.add(p["indices"])
    for s in doc.get("skins", []):
        if "inverseBindMatrices" in s:
            used_acc.add(s["inverseBindMatrices"])
    for a in doc.get("animations", []):
        for s in a["samplers"]:
            used_acc.update((s["input"], s["output"]))
    acc_list = sorted(used_acc)
    acc_map = {old: new for new, old in enumerate(acc_list)}
    doc["accessors"] = [doc["accessors"][i] for i in acc_list]
    for m in doc["meshes"]:
        for p in m["primitives"]:
            p["attributes"] = {k: acc_map[v] for k, v in p["attributes"].items()}
            if "indices" in p:
                p["indices"] = acc_map[p["indices"]]
    for s in doc.get("skins", []):
        if "inverseBindMatrices" in s:
            s["inverseBindMatrices"] = acc_map[s["inverseBindMatrices"]]
    for a in doc.get("animations", []):
        for s in a["samplers"]:
            s["input"], s["output"] = acc_map[s["input"]], acc_map[s["output"]]
    used_views = sorted({a["bufferView"] for a in doc["accessors"] if "bufferView" in a}
                        | {i["bufferView"] for i in doc.get("images", []) if "bufferView" in i})
    out = bytearray()
    view_map = {}
    views = []
    for new, old in enumerate(used_views):
        v = dict(doc["bufferViews"][old])
        chunk = blob[v.get("byteOffset", 0):v.get("byteOffset", 0) + v["byteLength"]]
        out += b"\x00" * (-len(out) % 4)
        v["byteOffset"] = len(out)
        out += chunk
        views.append(v)
        view_map[old] = new
    doc["bufferViews"] = views
    for a in doc["accessors"]:
        if "bufferView" in a:
            a["bufferView"] = view_map[a["bufferView"]]
    for i in doc.get("images", []):
        if "bufferView" in i:
            i["bufferView"] = view_map[i["bufferView"]]
    out += b"\x00" * (-len(out) % 4)
    doc["buffers"] = [{"byteLength": len(out)}]
    _write_glb(path, doc, bytes(out))


# ------------------------------------------------------------------ props ---

mk.PALETTE.update({
    "wood": (0.62, 0.40, 0.20, 1.0), "darkwood": (0.38, 0.22, 0.10, 1.0),
    "metal": (0.78, 0.80, 0.84, 1.0), "darkmetal": (0.25, 0.26, 0.30, 1.0),
    "glass": (0.25, 0.62, 0.30, 1.0), "label": (0.95, 0.88, 0.60, 1.0),
    "bone": (0.96, 0.93, 0.82, 1.0), "meat": (0.80, 0.36, 0.30, 1.0),
    "black": (0.08, 0.08, 0.10, 1.0), "blue": (0.15, 0.42, 0.95, 1.0),
    "red": (0.90, 0.15, 0.12, 1.0), "rust": (0.70, 0.36, 0.14, 1.0),
    "visor": (0.10, 0.14, 0.22, 1.0), "gem": (0.85, 0.10, 0.35, 1.0),
    "green": (0.20, 0.65, 0.25, 1.0), "grey": (0.55, 0.56, 0.60, 1.0),
})


def prop(name, parts, empties=()):
    """A rigid model: `parts` are (center, size, material[, (rx, ry, rz) degrees])
    boxes in Blender axes; `empties` are (name, location, parent name or None)."""
    mats = []
    bm = bmesh.new()
    for part in parts:
        center, size, mat = part[0], part[1], part[2]
        if mat not in mats:
            mats.append(mat)
        before = set(bm.verts)
        mk.add_box(bm, center, size, mats.index(mat))
        if len(part) > 3:
            rx, ry, rz = (math.radians(a) for a in part[3])
            m = Matrix.Translation(center) @ (Matrix.Rotation(rz, 4, "Z") @ Matrix.Rotation(ry, 4, "Y")
                                              @ Matrix.Rotation(rx, 4, "X")) @ Matrix.Translation(-Vector(center))
            for v in set(bm.verts) - before:
                v.co = m @ v.co
    obj = mk.mesh_object(name, bm, mats)
    made = {}
    for ename, loc, parent in empties:
        made[ename] = empty(ename, loc, made.get(parent) if parent else None)
        if parent:
            made[ename].location = Vector(loc) - Vector(made[parent].location)
    return obj


def stick(name, parts, base, tip):
    """A melee weapon held at the origin, its length up: a "trail" node with
    the blade's two ends "base" and "tip" for the swing ribbon."""
    prop(name, parts, [("trail", (0, 0, 0), None), ("base", (0, 0, base), "trail"), ("tip", (0, 0, tip), "trail")])


def gun(name, parts, muzzle):
    """A gun held at the origin, its barrel ahead: a "fire" node at the muzzle
    (the flash) with "saoshe" under it, facing along the barrel."""
    prop(name, parts, [("fire", muzzle, None), ("saoshe", muzzle, "fire")])
