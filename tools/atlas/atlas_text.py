"""Word art for the atlas: a string rendered with FreeType (the system's
libfreetype6, through ctypes) into a coverage mask, from the same Noto fonts
the game draws its texts with (fonts-noto-core, fonts-noto-cjk)."""
import ctypes
import ctypes.util

import numpy as np

LATIN_BOLD = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
# Faces inside the CJK collection.
CJK_FACE = {"ja": 0, "ko": 1, "zh": 2, "zh_tw": 3}

FT_LOAD_RENDER = 1 << 2


class _Generic(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("finalizer", ctypes.c_void_p)]


class _BBox(ctypes.Structure):
    _fields_ = [("xMin", ctypes.c_long), ("yMin", ctypes.c_long), ("xMax", ctypes.c_long), ("yMax", ctypes.c_long)]


class _Bitmap(ctypes.Structure):
    _fields_ = [("rows", ctypes.c_uint), ("width", ctypes.c_uint), ("pitch", ctypes.c_int),
                ("buffer", ctypes.POINTER(ctypes.c_ubyte)), ("num_grays", ctypes.c_ushort),
                ("pixel_mode", ctypes.c_ubyte), ("palette_mode", ctypes.c_ubyte), ("palette", ctypes.c_void_p)]


class _Metrics(ctypes.Structure):
    _fields_ = [(n, ctypes.c_long) for n in ("width", "height", "horiBearingX", "horiBearingY", "horiAdvance",
                                             "vertBearingX", "vertBearingY", "vertAdvance")]


class _Vector(ctypes.Structure):
    _fields_ = [("x", ctypes.c_long), ("y", ctypes.c_long)]


class _GlyphSlot(ctypes.Structure):
    _fields_ = [("library", ctypes.c_void_p), ("face", ctypes.c_void_p), ("next", ctypes.c_void_p),
                ("glyph_index", ctypes.c_uint), ("generic", _Generic), ("metrics", _Metrics),
                ("linearHoriAdvance", ctypes.c_long), ("linearVertAdvance", ctypes.c_long), ("advance", _Vector),
                ("format", ctypes.c_uint), ("bitmap", _Bitmap), ("bitmap_left", ctypes.c_int),
                ("bitmap_top", ctypes.c_int)]


class _Face(ctypes.Structure):
    _fields_ = [("num_faces", ctypes.c_long), ("face_index", ctypes.c_long), ("face_flags", ctypes.c_long),
                ("style_flags", ctypes.c_long), ("num_glyphs", ctypes.c_long), ("family_name", ctypes.c_char_p),
                ("style_name", ctypes.c_char_p), ("num_fixed_sizes", ctypes.c_int),
                ("available_sizes", ctypes.c_void_p), ("num_charmaps", ctypes.c_int), ("charmaps", ctypes.c_void_p),
                ("generic", _Generic), ("bbox", _BBox), ("units_per_EM", ctypes.c_ushort),
                ("ascender", ctypes.c_short), ("descender", ctypes.c_short), ("height", ctypes.c_short),
                ("max_advance_width", ctypes.c_short), ("max_advance_height", ctypes.c_short),
                ("underline_position", ctypes.c_short), ("underline_thickness", ctypes.c_short),
                ("glyph", ctypes.POINTER(_GlyphSlot))]


_lib = None


def _freetype():
    global _lib
    if _lib is None:
        _lib = ctypes.CDLL(ctypes.util.find_library("freetype") or "libfreetype.so.6")
        _lib.FT_Init_FreeType.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
        _lib.FT_New_Face.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_long,
                                     ctypes.POINTER(ctypes.POINTER(_Face))]
        _lib.FT_Set_Pixel_Sizes.argtypes = [ctypes.POINTER(_Face), ctypes.c_uint, ctypes.c_uint]
        _lib.FT_Load_Char.argtypes = [ctypes.POINTER(_Face), ctypes.c_ulong, ctypes.c_int32]
        _lib.FT_Done_Face.argtypes = [ctypes.POINTER(_Face)]
        handle = ctypes.c_void_p()
        if _lib.FT_Init_FreeType(ctypes.byref(handle)) != 0:
            raise RuntimeError("FreeType did not start")
        _lib.handle = handle
    return _lib


def font_for(language):
    return (CJK_BOLD, CJK_FACE[language]) if language in CJK_FACE else (LATIN_BOLD, 0)


def word_mask(text, language, px):
    """The coverage (0..1) of `text` at px pixels, tight around its ink, one line."""
    lib = _freetype()
    path, index = font_for(language)
    face = ctypes.POINTER(_Face)()
    if lib.FT_New_Face(lib.handle, path.encode(), index, ctypes.byref(face)) != 0:
        raise RuntimeError("cannot open " + path)
    try:
        lib.FT_Set_Pixel_Sizes(face, 0, px)
        pieces = []
        pen = 0
        for ch in text:
            if lib.FT_Load_Char(face, ord(ch), FT_LOAD_RENDER) != 0:
                continue
            slot = face.contents.glyph.contents
            bm = slot.bitmap
            rows = np.zeros((bm.rows, bm.width), np.float32)
            for y in range(bm.rows):
                line = ctypes.string_at(ctypes.addressof(bm.buffer.contents) + y * bm.pitch, bm.width) if bm.rows else b""
                rows[y] = np.frombuffer(line, np.uint8) / 255.0
            pieces.append((pen + slot.bitmap_left, slot.bitmap_top, rows))
            pen += slot.advance.x // 64
    finally:
        lib.FT_Done_Face(face)
    if not pieces:
        return np.zeros((1, 1), np.float32)
    top = max(t for _, t, _ in pieces)
    bottom = min(t - r.shape[0] for _, t, r in pieces)
    left = min(x for x, _, _ in pieces)
    right = max(x + r.shape[1] for x, _, r in pieces)
    mask = np.zeros((top - bottom, right - left), np.float32)
    for x, t, r in pieces:
        y0, x0 = top - t, x - left
        mask[y0:y0 + r.shape[0], x0:x0 + r.shape[1]] = np.maximum(mask[y0:y0 + r.shape[0], x0:x0 + r.shape[1]], r)
    return mask


def dilate(mask, radius):
    """The mask grown by radius pixels (a disc), for outlines."""
    out = mask.copy()
    r = int(np.ceil(radius))
    h, w = mask.shape
    padded = np.pad(mask, r)
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= radius * radius:
                out = np.maximum(out, padded[r + dy:r + dy + h, r + dx:r + dx + w])
    return out
