"""The finish banners, one per language: "FINISH" in the language's words,
white on a chequered band. Rendered by Blender (Cycles on the processor):
    blender -b --factory-startup -P Terminal.py -- OUTPUT_DIR
writes OUTPUT_DIR/Terminal_<lang>.png (512 x 64)."""
import os
import sys

import bpy

WORDS = {
    "en": ("FINISH", "NotoSans-Bold"), "de": ("ZIEL", "NotoSans-Bold"), "fr": ("ARRIVÉE", "NotoSans-Bold"),
    "pt": ("CHEGADA", "NotoSans-Bold"), "ru": ("ФИНИШ", "NotoSans-Bold"),
    "zh": ("终点", "NotoSansCJK-Bold"), "zh_tw": ("終點", "NotoSansCJK-Bold"),
    "ja": ("ゴール", "NotoSansCJK-Bold"), "ko": ("결승선", "NotoSansCJK-Bold"),
    # Blender lays text out left to right without joining letters, so the
    # right-to-left words are written in their joined presentation forms, in
    # display order: "النهاية" and "پایان".
    "ar": ("\uFE94\uFEF3\uFE8E\uFEEC\uFEE8\uFEDF\uFE8D", "NotoSansArabic-Bold"),
    "fa": ("\uFEE5\uFE8E\uFBFE\uFE8E\uFB58", "NotoSansArabic-Bold"),
}
FONT_FILES = {
    "NotoSans-Bold": "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "NotoSansCJK-Bold": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "NotoSansArabic-Bold": "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
}
W, H = 512, 64
out_dir = sys.argv[sys.argv.index("--") + 1]


def emission(name, rgb):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    nodes.clear()
    em = nodes.new("ShaderNodeEmission")
    em.inputs["Color"].default_value = (*rgb, 1)
    outp = nodes.new("ShaderNodeOutputMaterial")
    mat.node_tree.links.new(em.outputs[0], outp.inputs[0])
    return mat


def scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    s = bpy.context.scene
    s.render.engine = "CYCLES"
    s.cycles.device = "CPU"
    s.cycles.samples = 4
    s.cycles.use_denoising = False
    s.render.resolution_x, s.render.resolution_y = W, H
    s.render.film_transparent = False
    s.view_settings.view_transform = "Standard"
    s.world = bpy.data.worlds.new("w")
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    cam.data.type = "ORTHO"
    cam.data.ortho_scale = 8.0
    cam.location = (0, 0, 10)
    s.collection.objects.link(cam)
    s.camera = cam
    red, white, dark = emission("red", (0.85, 0.1, 0.08)), emission("white", (1, 1, 1)), emission("dark", (0.05, 0.05, 0.06))
    bpy.ops.mesh.primitive_plane_add(size=1, location=(0, 0, 0))
    band = bpy.context.object
    band.scale = (8, 1, 1)
    band.data.materials.append(red)
    # Chequered ends: the finish flag's squares.
    for side in (-1, 1):
        for i in range(3):
            for j in range(4):
                bpy.ops.mesh.primitive_plane_add(size=0.25, location=(side * (3.875 - i * 0.25), -0.375 + j * 0.25, 0.01))
                bpy.context.object.data.materials.append(white if (i + j) % 2 == 0 else dark)
    return white


for lang, (word, font) in WORDS.items():
    white = scene()
    curve = bpy.data.curves.new("t", "FONT")
    curve.body = word
    curve.font = bpy.data.fonts.load(FONT_FILES[font])
    curve.align_x, curve.align_y = "CENTER", "CENTER"
    curve.size = 0.8
    text = bpy.data.objects.new("t", curve)
    text.location = (0, 0, 0.02)
    text.data.materials.append(white)
    bpy.context.scene.collection.objects.link(text)
    bpy.context.scene.render.filepath = os.path.join(out_dir, f"Terminal_{lang}.png")
    bpy.ops.render.render(write_still=True)
