#!/usr/bin/env python3
"""Writes the boss levels' plain-data assets:

- the pickups a boss drops on the road (assets/Entities/Boss/):
  rocket  a trigger on the rocket-pickup layer around a standing rocket,
          the direct child "weaponRocket" (the rider takes it along and
          fires its "warhead" at the boss); the pickup turns slowly;
  XueBao  a heal pack: a trigger around a first-aid case that bobs and
          turns (the boss adds the heal component with its phase's share);
- the physics materials of the boss projectiles (assets/Physic Material/):
  slippy   grenades: no bounce and no friction, so a spinning grenade
           that the game has stopped on the road does not roll on;
  bounce   bouncing bombs: springy, bouncing as high as they can;
  fireball fireballs: no friction and a little bounce, so one sent along
           the road keeps its speed.

    make_boss_props.py [ASSETS_DIR]   (default: the repository's assets/)

The output is deterministic.
"""
import json
import os
import sys

L_ROCKET = 16


def rocket():
    return {
        "name": "rocket", "layer": L_ROCKET,
        "components": [
            {"type": "SphereCollider", "radius": 1.4, "center": [0, 1.2, 0], "isTrigger": True},
            {"type": "LoopMotion", "motion": "spin", "axis": [0, 1, 0], "speed": 120},
        ],
        "children": [{
            # Nose up, so that it reads as a rocket from the rider's seat.
            "name": "weaponRocket", "layer": L_ROCKET, "prefab": "Models/Elements/Rocket",
            "transform": {"position": [0, 1.3, 0], "rotation": [-60, 0, 0], "scale": [1.6, 1.6, 1.6]},
        }],
    }


def heal_pack():
    return {
        "name": "XueBao",
        "components": [{"type": "BoxCollider", "size": [2.2, 2.2, 2.2], "center": [0, 1.1, 0], "isTrigger": True}],
        "children": [{
            "name": "model", "prefab": "Models/Bosses/HealPack",
            "transform": {"position": [0, 1.1, 0], "scale": [1.3, 1.3, 1.3]},
            "components": [
                {"type": "LoopMotion", "motion": "spin", "axis": [0, 1, 0], "speed": 90},
                {"type": "LoopMotion", "motion": "bob", "axis": [0, 1, 0], "amplitude": 0.2, "frequency": 0.8},
            ],
        }],
    }


MATERIALS = {
    "slippy": {"dynamicFriction": 0.0, "staticFriction": 0.0, "bounciness": 0.0,
               "frictionCombine": "Minimum", "bounceCombine": "Minimum"},
    "bounce": {"dynamicFriction": 0.3, "staticFriction": 0.3, "bounciness": 0.85,
               "frictionCombine": "Average", "bounceCombine": "Maximum"},
    "fireball": {"dynamicFriction": 0.0, "staticFriction": 0.0, "bounciness": 0.2,
                 "frictionCombine": "Minimum", "bounceCombine": "Average"},
}


def write(root, rel, doc):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("make_boss_props:", rel)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    write(root, "Entities/Boss/rocket.prefab", rocket())
    write(root, "Entities/Boss/XueBao.prefab", heal_pack())
    for name, doc in sorted(MATERIALS.items()):
        write(root, "Physic Material/%s.json" % name, doc)


if __name__ == "__main__":
    main()
