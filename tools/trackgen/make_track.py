#!/usr/bin/env python3
"""Builds a track document from a level recipe (assets-src/tracks/*.track).

    make_track.py RECIPE OUTPUT        write the document
    make_track.py --check RECIPE FILE  exit 1 when FILE differs from what RECIPE makes
    make_track.py --check-all RECIPES MAPS
                                       the same for every RECIPES/level_N.track and MAPS/level_N.txt

A recipe is "key = value" lines ("#" starts a comment):
    theme        city, desert, snow, forest, night, canyon or volcano
    kind         normal, bonus or boss
    segments     number of road pieces after the start straight
    pieces       the theme's pieces with weights: "straight:6 wide:2 narrow:1 ramp:1"
    gems, obstacles, accelerators, ramps, traffic, walkers, airblocks,
    slowzones, cliffs, deathzones
                 how many of each per road piece (a fraction is a chance)
    terminal     yes or no: a finish line after the last piece
    seed         the random seed; the same recipe always gives the same bytes
"""
import json
import random
import sys

PIECE_LENGTH = 40.0
START_PIECES = 2          # wide straights holding the start grid, kept clear
PIECES = {"straight": 10.0, "narrow": 6.0, "wide": 14.0, "ramp": 10.0}
ELEMENTS = {
    "gems": "Entities/MapElement/Treasure/gem",
    "obstacles": ["Entities/MapElement/Obstacle/barrier", "Entities/MapElement/Obstacle/cone"],
    "accelerators": "Entities/MapElement/Accelerator/accelerator02",
    "ramps": "Entities/MapElement/Accelerator/jump01",
    "traffic": "Entities/MapElement/Vehicle/car",
    "walkers": "Entities/MapElement/Walker/walker",
    "airblocks": "Entities/MapElement/AirBlock/airblock",
    "slowzones": "Entities/MapElement/SlowZone/mud",
    "cliffs": "Entities/MapElement/Cliff/cliff",
    "deathzones": "Entities/MapElement/DeathZone/deathzone",
}
TERMINAL = "Entities/MapElement/Terminal/terminal"


class RecipeError(Exception):
    pass


def read_recipe(path):
    recipe = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if "=" not in line:
                raise RecipeError(f"{path}:{number}: expected 'key = value'")
            key, value = (part.strip() for part in line.split("=", 1))
            recipe[key] = value
    for key in ("theme", "kind", "segments", "pieces", "seed"):
        if key not in recipe:
            raise RecipeError(f"{path}: '{key}' is missing")
    return recipe


def real(value):
    """A float as the game stores it: 32 bits, three decimals."""
    return float(round(value * 1000) / 1000)


def count(rng, rate):
    whole = int(rate)
    return whole + (1 if rng.random() < rate - whole else 0)


def pick_pieces(rng, recipe):
    weights = []
    for item in recipe["pieces"].split():
        name, _, weight = item.partition(":")
        if name not in PIECES:
            raise RecipeError(f"unknown piece '{name}'")
        weights.append((name, int(weight or "1")))
    names = [n for n, w in weights for _ in range(w)]
    return [rng.choice(names) for _ in range(int(recipe["segments"]))]


def unit(path, x, y, z, extra=None):
    entry = {"path": path, "px": real(x), "pz": real(z), "py": real(y)}
    if path.endswith("/gem"):
        entry = {"path": path, "px": real(x), "py": real(y), "pz": real(z)}
    if extra:
        entry.update(extra)
    return entry


def place(rng, kind, width, z0):
    half = width / 2 - 1.0
    z = z0 + rng.uniform(4, PIECE_LENGTH - 4)
    path = ELEMENTS[kind]
    if kind == "gems":
        x = rng.uniform(-half, half)
        return [unit(path, x, 1.0, z + 2.0 * i) for i in range(5)]
    if kind == "obstacles":
        return [unit(rng.choice(path), rng.uniform(-half, half), 0.0, z)]
    if kind in ("traffic", "walkers"):
        ry = 0 if kind == "traffic" else rng.choice([90, -90])
        return [unit(path, rng.uniform(-half, half), 0.0, z, {"ry": ry})]
    if kind == "airblocks":
        return [unit(path, rng.uniform(-half, half), 2.5, z, {"sx": 2.0, "sy": 1.0, "sz": 1.0})]
    if kind in ("cliffs", "deathzones"):
        side = rng.choice([-1, 1])
        return [unit(path, side * (width / 2 + 1.5), 0.0, z)]
    return [unit(path, rng.uniform(-half + 1, half - 1), 0.0, z)]


def build(recipe):
    rng = random.Random(int(recipe["seed"]))
    theme = recipe["theme"]
    segments, elements = [], []
    z = 0.0
    pieces = ["wide"] * START_PIECES + pick_pieces(rng, recipe)
    for i, piece in enumerate(pieces):
        segments.append({"path": f"MapSegments/{theme}/road_{piece}", "posZ": real(z), "posX": 0.0,
                         "posY": 0.0, "length": PIECE_LENGTH})
        if i >= START_PIECES:
            for kind in ELEMENTS:
                if kind == "ramps" and piece == "narrow":
                    continue
                for _ in range(count(rng, float(recipe.get(kind, "0")))):
                    elements.extend(place(rng, kind, PIECES[piece], z))
        z += PIECE_LENGTH
    if recipe.get("terminal", "no") == "yes":
        elements.append(unit(TERMINAL, 0.0, 0.0, z - 10.0))
    elements.sort(key=lambda e: (e["pz"], e["px"], e["py"]))
    return {"MapSegments": segments, "MapElements": elements}


def render(recipe):
    """One entry a line, so that a change to a recipe reads well in a diff."""
    doc = build(recipe)
    parts = []
    for key in ("MapSegments", "MapElements"):
        rows = ",\n".join("  " + json.dumps(e, ensure_ascii=False, separators=(", ", ": ")) for e in doc[key])
        parts.append(f' "{key}": [\n{rows}\n ]' if rows else f' "{key}": []')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def check_all(recipes, maps):
    import os
    names = sorted(n for n in os.listdir(recipes) if n.endswith(".track"))
    bad = [n for n in names
           if main(["make_track.py", "--check", os.path.join(recipes, n),
                    os.path.join(maps, n[: -len(".track")] + ".txt")]) != 0]
    print(f"make_track: {len(names) - len(bad)} of {len(names)} tracks match their recipes")
    return 1 if bad or not names else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "--check-all":
        return check_all(argv[2], argv[3])
    check = len(argv) == 4 and argv[1] == "--check"
    if len(argv) != 3 and not check:
        print(__doc__, file=sys.stderr)
        return 2
    recipe_path, out_path = argv[-2], argv[-1]
    try:
        text = render(read_recipe(recipe_path))
    except (RecipeError, ValueError) as e:
        print(f"make_track: {e}", file=sys.stderr)
        return 1
    if check:
        try:
            with open(out_path, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            print(f"make_track: {out_path} is not what {recipe_path} makes", file=sys.stderr)
            return 1
        return 0
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
