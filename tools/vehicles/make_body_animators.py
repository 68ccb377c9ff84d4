#!/usr/bin/env python3
"""Writes the body animators of the ridden animals and the planes, with
their clips.

    tools/vehicles/make_body_animators.py [assets]

Animals (the animator on the vehicle's root; clips move chassis/torso,
chassis/torso/neck and chassis/leg*): "idle" and "run" by the bool
"Running", "run" blends trot to gallop by the float "Speed" (forward speed
in m/s), "jump" while "Jumping" holds, and a second layer turns the head by
"TurnValue" (-1: steering right, 1: left).
Planes (the animator on the chassis; clips move propeller, wingL, wingR):
"ground" and "fly" by the bool "Jumping".
The output is deterministic.
"""
import json
import math
import os
import sys

CLIPS = "Models/Vehicles/Clips/"
LEGS = ("legFL", "legFR", "legRL", "legRR")


def wave(period, amplitude, phase=0.0, bias=0.0, samples=8, cycles=1):
    """Keys [t, value] of a sine over `cycles` periods."""
    n = samples * cycles
    return [(period * cycles * i / n, bias + amplitude * math.sin(2 * math.pi * (i / samples + phase)))
            for i in range(n + 1)]


def euler_curve(path, keys_x=None, keys_y=None, keys_z=None):
    """An euler curve from per-axis keys sharing the same times."""
    base = keys_x or keys_y or keys_z
    keys = []
    for i, (t, _) in enumerate(base):
        keys.append([round(t, 4)] + [round(k[i][1], 3) if k else 0.0 for k in (keys_x, keys_y, keys_z)])
    return {"path": path, "property": "euler", "interpolation": "linear", "keys": keys}


def bob_curve(path, keys):
    return {"path": path, "property": "position", "interpolation": "linear",
            "keys": [[round(t, 4), 0.0, round(y, 4), 0.0] for t, y in keys]}


def clip(name, length, curves, wrap="Loop"):
    return {"name": name, "wrapMode": wrap, "length": round(length, 4), "curves": curves}


def animal_gait(name, period, amplitude, phases, bob, pitch=0.0):
    curves = [euler_curve("chassis/" + leg, keys_x=wave(period, amplitude, phases[i])) for i, leg in
              enumerate(LEGS)]
    curves.append(bob_curve("chassis/torso", wave(period / 2, bob, 0.25, bob, samples=4, cycles=2)))
    if pitch:
        curves.append(euler_curve("chassis/torso", keys_x=wave(period, pitch, 0.1)))
    return clip(name, period, curves)


def animal_clips():
    return {
        "animal_idle": clip("animal_idle", 2.0, [
            bob_curve("chassis/torso", wave(2.0, 0.008, 0.25, 0.0)),
            *[euler_curve("chassis/" + leg, keys_x=[(0, 0.0), (2.0, 0.0)]) for leg in LEGS]]),
        # Diagonal pairs together.
        "animal_trot": animal_gait("animal_trot", 0.6, 24, (0.0, 0.5, 0.5, 0.0), 0.025),
        # Hind legs push, then the fore legs reach: a rocking gallop.
        "animal_gallop": animal_gait("animal_gallop", 0.45, 38, (0.5, 0.62, 0.0, 0.12), 0.04, pitch=4),
        "animal_jump": clip("animal_jump", 0.3, [
            euler_curve("chassis/legFL", keys_x=[(0, -70.0), (0.3, -70.0)]),
            euler_curve("chassis/legFR", keys_x=[(0, -62.0), (0.3, -62.0)]),
            euler_curve("chassis/legRL", keys_x=[(0, 45.0), (0.3, 45.0)]),
            euler_curve("chassis/legRR", keys_x=[(0, 40.0), (0.3, 40.0)]),
            euler_curve("chassis/torso", keys_x=[(0, -8.0), (0.3, -8.0)])], wrap="ClampForever"),
        # Head turns: steering right makes TurnValue negative.
        "animal_head_right": clip("animal_head_right", 0.5, [
            euler_curve("chassis/torso/neck", keys_x=[(0, 0.0), (0.5, 0.0)], keys_y=[(0, 25.0), (0.5, 25.0)],
                        keys_z=[(0, -6.0), (0.5, -6.0)])]),
        "animal_head_centre": clip("animal_head_centre", 0.5, [
            euler_curve("chassis/torso/neck", keys_x=[(0, 0.0), (0.5, 0.0)])]),
        "animal_head_left": clip("animal_head_left", 0.5, [
            euler_curve("chassis/torso/neck", keys_x=[(0, 0.0), (0.5, 0.0)], keys_y=[(0, -25.0), (0.5, -25.0)],
                        keys_z=[(0, 6.0), (0.5, 6.0)])]),
    }


def spin(path, period, revolutions):
    steps = 3 * revolutions
    return euler_curve(path, keys_z=[(period * revolutions * i / steps, 120.0 * i) for i in range(steps + 1)])


def plane_clips():
    return {
        "plane_ground": clip("plane_ground", 1.0, [
            spin("propeller", 0.5, 2),
            euler_curve("wingL", keys_z=[(0, 0.0), (1.0, 0.0)]),
            euler_curve("wingR", keys_z=[(0, 0.0), (1.0, 0.0)])]),
        "plane_fly": clip("plane_fly", 0.6, [
            spin("propeller", 0.1, 6),
            euler_curve("wingL", keys_z=wave(0.6, 8, 0.0, -10)),
            euler_curve("wingR", keys_z=[(t, -v) for t, v in wave(0.6, 8, 0.0, -10)])]),
    }


def bool_is(name, value):
    return {"parameter": name, "mode": "If" if value else "IfNot"}


def animal_controller():
    return {
        "parameters": [{"name": "TurnValue", "type": "float"}, {"name": "Running", "type": "bool"},
                       {"name": "Jumping", "type": "bool"}, {"name": "Speed", "type": "float"}],
        "layers": [
            {"name": "Base Layer", "defaultState": "idle", "states": [
                {"name": "idle", "clip": CLIPS + "animal_idle", "loop": True, "transitions": [
                    {"to": "run", "duration": 0.2, "conditions": [bool_is("Running", True)]}]},
                {"name": "run", "loop": True, "blendTree": {"parameter": "Speed", "children": [
                    {"clip": CLIPS + "animal_trot", "threshold": 0},
                    {"clip": CLIPS + "animal_gallop", "threshold": 12},
                    {"clip": CLIPS + "animal_gallop", "threshold": 30, "timeScale": 1.6}]},
                 "transitions": [{"to": "idle", "duration": 0.3, "conditions": [bool_is("Running", False)]}]},
                {"name": "jump", "clip": CLIPS + "animal_jump", "loop": False, "transitions": [
                    {"to": "run", "duration": 0.15,
                     "conditions": [bool_is("Jumping", False), bool_is("Running", True)]},
                    {"to": "idle", "duration": 0.2,
                     "conditions": [bool_is("Jumping", False), bool_is("Running", False)]}]}],
             "anyState": [{"to": "jump", "duration": 0.1, "canTransitionToSelf": False,
                           "conditions": [bool_is("Jumping", True)]}]},
            {"name": "Head", "weight": 1, "defaultState": "turn", "states": [
                {"name": "turn", "loop": True, "blendTree": {"parameter": "TurnValue", "children": [
                    {"clip": CLIPS + "animal_head_right", "threshold": -1},
                    {"clip": CLIPS + "animal_head_centre", "threshold": 0},
                    {"clip": CLIPS + "animal_head_left", "threshold": 1}]}}]},
        ],
    }


def plane_controller():
    return {
        "parameters": [{"name": "Jumping", "type": "bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "ground", "states": [
            {"name": "ground", "clip": CLIPS + "plane_ground", "loop": True, "transitions": [
                {"to": "fly", "duration": 0.25, "conditions": [bool_is("Jumping", True)]}]},
            {"name": "fly", "clip": CLIPS + "plane_fly", "loop": True, "transitions": [
                {"to": "ground", "duration": 0.3, "conditions": [bool_is("Jumping", False)]}]}]}],
    }


def write(root, path, doc):
    file = os.path.join(root, path)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("make_body_animators:", path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for name, doc in sorted({**animal_clips(), **plane_clips()}.items()):
        write(root, CLIPS + name + ".anim.json", doc)
    write(root, "Animators/horse_body.controller.json", animal_controller())
    write(root, "Animators/plane_body.controller.json", plane_controller())


if __name__ == "__main__":
    main()
