#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own layer.

    scripts/check-layers.py [repository root]

Game layers, bottom to top (a file may include its own folder and the
folders below it, never one above):

    engine/*  ->  data/config  ->  base  ->  framework  ->  data/state
      ->  world, hud, garage, activities, dialogs, services, devtools (peers)
      ->  app (the composition root; only main.cpp includes it)

Engine code never includes game code; an engine area may include only the
areas its library links (the DEPS of moto_area_library in CMakeLists.txt,
followed transitively). Game code never includes a third-party library's
headers: only the engine wraps them.
"""
import os
import re
import sys

GAME_LAYERS = [
    ["data/config"],
    ["base"],
    ["framework"],
    ["data/state"],
    ["world", "hud", "garage", "activities", "dialogs", "services", "devtools"],
    ["app"],
]
# main.cpp sits above everything.
MAIN_RANK = len(GAME_LAYERS) + 1
ENGINE_RANK = 0

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
AREA_LIBRARY = re.compile(r"moto_area_library\(\s*engine_(\w+)\s+engine/\w+(?:\s+DEPS([^)]*))?\)", re.S)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# Headers of the libraries the engine wraps (matched on the include's start).
THIRD_PARTY = ("SDL", "GL/", "bullet/", "btBullet", "BulletCollision", "BulletDynamics", "LinearMath",
               "nlohmann/", "sqlite3", "curl/", "openssl/", "fribidi", "ft2build", "freetype",
               "tiny_gltf", "httplib", "png.h", "jpeglib", "gtest/", "benchmark/")


def game_folder(path):
    """The layer folder of a path relative to game/, or None."""
    for rank, folders in enumerate(GAME_LAYERS, start=1):
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                return folder, rank
    return None


def engine_dependencies(root):
    """Engine area -> the set of areas it may include (itself included)."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    direct = {}
    for area, deps in AREA_LIBRARY.findall(text):
        direct[area] = set(re.findall(r"\bengine_(\w+)", deps or ""))

    def closure(area, seen):
        for dep in direct.get(area, ()):
            if dep not in seen:
                seen.add(dep)
                closure(dep, seen)
        return seen

    return {area: closure(area, {area}) for area in direct}


def classify_include(target):
    """('engine', area) or ('game', folder, rank) for an include, else None."""
    target = target[len("game/"):] if target.startswith("game/") else target
    if target.startswith("engine/"):
        parts = target.split("/")
        return ("engine", parts[1]) if len(parts) > 2 else None
    found = game_folder(target)
    if found and "/" in target[len(found[0]):]:
        return ("game", found[0], found[1])
    if target.startswith("app/"):
        return ("game", "app", len(GAME_LAYERS))
    return None


def check_file(root, rel, engine_deps):
    problems = []
    parts = rel.split("/")
    if parts[0] == "engine":
        own_area = parts[1] if len(parts) > 2 else None
    else:
        inner = "/".join(parts[1:])
        own = game_folder(inner)
        own_rank = MAIN_RANK if inner == "main.cpp" else (own[1] if own else None)
        own_name = "main.cpp" if inner == "main.cpp" else (own[0] if own else inner)
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, start=1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if parts[0] == "game" and target.startswith(THIRD_PARTY):
                problems.append((rel, number, target, "game code includes a third-party header"))
                continue
            kind = classify_include(target)
            if kind is None:
                continue
            if parts[0] == "engine":
                if kind[0] == "game":
                    problems.append((rel, number, target, "engine code includes game code"))
                elif own_area and own_area in engine_deps and kind[1] not in engine_deps[own_area]:
                    problems.append((rel, number, target,
                                     f"engine/{own_area} does not link engine_{kind[1]}"))
                continue
            if own_rank is None or kind[0] == "engine":
                continue
            _, folder, rank = kind
            if rank > own_rank:
                problems.append((rel, number, target, f"{own_name} includes {folder}, a layer above it"))
            elif folder == "app" and own_name not in ("app", "main.cpp"):
                problems.append((rel, number, target, f"{own_name} includes the composition root"))
    return problems


def source_files(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    engine_deps = engine_dependencies(root)
    problems = []
    for top in ("engine", "game"):
        for rel in sorted(source_files(root, top)):
            problems.extend(check_file(root, rel, engine_deps))
    for rel, number, target, why in problems:
        print(f'{rel}:{number}: #include "{target}": {why}')
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layer order", file=sys.stderr)
        return 1
    print("check-layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
