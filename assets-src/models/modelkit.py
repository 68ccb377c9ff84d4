"""Shared helpers for the model scripts: a clean scene, flat-colour
materials, boxes, rigging and export.

Every model of the game is a script that imports this module, builds its
objects and calls export(). Run through scripts/make-models.sh:
    blender -b --factory-startup -P <script>.py -- <output.glb>
Blender's axes: +Z up, the model looks along -Y, its left side is +X.
"""
import math
import sys

import bpy
import bmesh
from mathutils import Matrix, Vector

# The studio palette: flat colours that read at a phone's size.
PALETTE = {
    "skin": (0.96, 0.76, 0.60, 1.0),
    "shirt": (0.20, 0.45, 0.85, 1.0),
    "trousers": (0.18, 0.18, 0.24, 1.0),
    "left": (0.15, 0.35, 0.95, 1.0),
    "right": (0.90, 0.15, 0.12, 1.0),
    "gold": (0.98, 0.78, 0.15, 1.0),
    "stone": (0.55, 0.55, 0.58, 1.0),
    "white": (0.95, 0.95, 0.95, 1.0),
}


def output_path():
    argv = sys.argv
    if "--" not in argv or argv.index("--") + 1 >= len(argv):
        raise SystemExit("usage: blender -b --factory-startup -P script.py -- output.glb")
    return argv[argv.index("--") + 1]


def reset_scene(fps=30):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = fps
    scene.frame_start = 0
    return scene


def material(name):
    """A flat base-colour material, shared by name."""
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = PALETTE[name]
    bsdf.inputs["Roughness"].default_value = 0.9
    mat.diffuse_color = PALETTE[name]
    return mat


def add_box(bm, center, size, mat_index, weights=None, deform=None, segments=1):
    """Adds a box to `bm`; its vertices get `weights` ({group index: weight}).
    `segments` cuts the box along its longest axis."""
    cx, cy, cz = center
    sx, sy, sz = (s * 0.5 for s in size)
    axis = max(range(3), key=lambda i: size[i])
    rings = []
    for k in range(segments + 1):
        t = k / segments
        ring = []
        for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = [0.0, 0.0, 0.0]
            others = [i for i in range(3) if i != axis]
            p[axis] = -1 + 2 * t
            p[others[0]] = a
            p[others[1]] = b
            ring.append(bm.verts.new((cx + p[0] * sx, cy + p[1] * sy, cz + p[2] * sz)))
        rings.append(ring)
    faces = []
    for k in range(segments):
        r0, r1 = rings[k], rings[k + 1]
        for i in range(4):
            j = (i + 1) % 4
            faces.append(bm.faces.new((r0[i], r0[j], r1[j], r1[i])))
    faces.append(bm.faces.new(list(reversed(rings[0]))))
    faces.append(bm.faces.new(rings[-1]))
    for f in faces:
        f.material_index = mat_index
    if weights and deform is not None:
        for ring in rings:
            for v in ring:
                for group, w in weights.items():
                    v[deform][group] = w
    return rings


def mesh_object(name, bm, materials):
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    for m in materials:
        me.materials.append(material(m))
    obj = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def armature(name, bones):
    """bones: list of (name, parent, head, tail)."""
    data = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, parent, head, tail in bones:
        b = data.edit_bones.new(bone_name)
        b.head = head
        b.tail = tail
        if parent:
            b.parent = data.edit_bones[parent]
            b.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return obj


def action(obj, name, frames, keys):
    """keys: {bone: [(frame, (w, x, y, z) rotation or None, location or None)]}."""
    act = bpy.data.actions.new(name)
    obj.animation_data_create()
    obj.animation_data.action = act
    for bone_name, track in keys.items():
        pb = obj.pose.bones[bone_name]
        pb.rotation_mode = "QUATERNION"
        for frame, rot, loc in track:
            if rot is not None:
                pb.rotation_quaternion = rot
                pb.keyframe_insert("rotation_quaternion", frame=frame, group=bone_name)
            if loc is not None:
                pb.location = loc
                pb.keyframe_insert("location", frame=frame, group=bone_name)
    for fc in act.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    # Every action goes on its own track so the exporter writes each one.
    track = obj.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, int(frames[0]), act)
    obj.animation_data.action = None
    for pb in obj.pose.bones:
        pb.rotation_quaternion = (1, 0, 0, 0)
        pb.location = (0, 0, 0)
    return act


def axis_angle(axis, degrees):
    from mathutils import Quaternion
    q = Quaternion(Vector(axis).normalized(), math.radians(degrees))
    return (q.w, q.x, q.y, q.z)


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_yup=True,
        export_apply=False,
        export_animations=True,
        export_nla_strips=True,
        export_force_sampling=False,
        export_skins=True,
        export_all_influences=False,
        export_colors=True,
        export_extras=False,
        export_cameras=False,
        export_lights=False,
    )
    print("exported", path)
