"""Helpers for the bosses: a model of named nodes, its prefab and, for the
animated kinds, their animation clips and controller.

A boss script describes its nodes in game terms (x right, y up, z forward,
metres, the origin under the middle of the boss at its drive height) with
the vehicle helpers (vehiclekit.Node), then calls build(). That exports the
model to the .glb path make-models.sh gives and writes
assets/Entities/Boss/boss_<kind>.prefab:

  boss_<kind>            the model's root; the game adds the boss component
    <model nodes>        body, wheel, cannon, lunch, ... as the kind looks them up
    attackTarget         where weapons and rockets aim (the middle of the body)
    flyTextTarget        where damage numbers float (over the boss)
    trail                parent of the effect of the boss's rage phases

Every part is its own mesh (one per node and material): when the boss
dies each one flies off as a piece. Turning parts (wheels, rotors) are
empty spinner nodes with the parts under them, so a piece that flies off
stops turning.

Which way a boss faces: ground vehicles drive away from the player (their
cannon starts turned back at him); the flying kinds and the dragon face the
player (their nose is at -z); the beast's body root is turned round.
"""
import json
import math
import os

import bpy

import modelkit as mk
import vehiclekit as vk

mk.PALETTE.update({
    "gunmetal": (0.20, 0.22, 0.26, 1.0),
    "armor": (0.32, 0.34, 0.38, 1.0),
    "hazard": (1.00, 0.72, 0.05, 1.0),
    "bossred": (0.72, 0.07, 0.07, 1.0),
    "darkred": (0.38, 0.04, 0.05, 1.0),
    "glow": (1.00, 0.30, 0.08, 1.0),
    "eyeglow": (1.00, 0.92, 0.25, 1.0),
    "olive": (0.30, 0.36, 0.16, 1.0),
    "camo": (0.44, 0.46, 0.24, 1.0),
    "fur": (0.50, 0.38, 0.58, 1.0),
    "furdark": (0.26, 0.19, 0.32, 1.0),
    "horn": (0.92, 0.86, 0.70, 1.0),
    "flesh": (0.62, 0.34, 0.36, 1.0),
    "scales": (0.40, 0.12, 0.42, 1.0),
    "belly": (0.88, 0.62, 0.28, 1.0),
    "wing": (0.55, 0.10, 0.16, 1.0),
    "jet": (0.52, 0.57, 0.64, 1.0),
    "jetdark": (0.26, 0.29, 0.35, 1.0),
    "plasma": (0.35, 0.80, 1.00, 1.0),
})

ROOT = vk.ROOT
Node = vk.Node


class Boss(vk.Model):
    """The nodes of one boss plus what its prefab adds to them."""

    def __init__(self, kind):
        super().__init__()
        self.kind = kind
        self.spins = []      # (node path, axis, degrees a second)
        self.rotations = []  # (node path, euler degrees in game terms)

    def path(self, node):
        names = []
        while node is not None:
            names.append(node.name)
            node = node.parent
        return "/".join(reversed(names))

    def spinner(self, name, position, axis, speed, parent=None):
        """An empty node that turns about its local `axis`; put the parts under it."""
        n = self.node(name, position, parent)
        self.spins.append((self.path(n), axis, speed))
        return n

    def turn(self, node, euler):
        """A node's rest rotation, in game Euler degrees (set by the prefab)."""
        self.rotations.append((self.path(node), list(euler)))
        return node


def marker(name, position, rotation=None):
    t = {"position": [round(v, 3) for v in position]}
    if rotation is not None:
        t["rotation"] = list(rotation)
    return {"name": name, "transform": t}


def prefab(boss, model, attack_target, fly_text, trail, animator=None):
    components = []
    if animator:
        components.append({"type": "Animator", "controller": animator})
    overrides = [{"path": p, "transform": {"rotation": r}} for p, r in boss.rotations]
    overrides += [{"path": p, "components": [{"type": "LoopMotion", "motion": "spin", "axis": list(axis),
                                              "speed": speed}]} for p, axis, speed in boss.spins]
    node = {"name": "boss_" + boss.kind, "prefab": "Models/Bosses/" + model}
    if components:
        node["components"] = components
    node["overrides"] = overrides
    node["children"] = [marker("attackTarget", attack_target), marker("flyTextTarget", fly_text),
                        marker("trail", trail)]
    return node


def write_json(rel, doc):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", path)


def build(boss, model, attack_target, fly_text, trail, animator=None):
    mk.reset_scene()
    boss.build()
    for path, (ex, ey, ez) in boss.rotations:
        # Half turns are the model's own rest pose too (the prefab sets every
        # rest rotation again, in game terms).
        if (ex, ey, ez) == (0, 180, 0):
            bpy.data.objects[path.split("/")[-1]].rotation_euler[2] = math.pi
    mk.export(mk.output_path())
    write_json("Entities/Boss/boss_%s.prefab" % boss.kind,
               prefab(boss, model, attack_target, fly_text, trail, animator))


# ---- animation clips and controllers (JSON, read by the engine's animator)

CLIPS = "Models/Bosses/Clips/"


def wave(period, amplitude, phase=0.0, bias=0.0, samples=8):
    """Keys (t, value) of one period of a sine."""
    return [(period * i / samples, bias + amplitude * math.sin(2 * math.pi * (i / samples + phase)))
            for i in range(samples + 1)]


def ramp(length, start, end, samples=4):
    return [(length * i / samples, start + (end - start) * i / samples) for i in range(samples + 1)]


def euler(path, x=None, y=None, z=None):
    """An euler curve from per-axis keys sharing their times (None: 0)."""
    base = x or y or z
    keys = []
    for i, (t, _) in enumerate(base):
        keys.append([round(t, 4)] + [round(k[i][1], 3) if k else 0.0 for k in (x, y, z)])
    return {"path": path, "property": "euler", "interpolation": "linear", "keys": keys}


def position(path, rest, y=None, z=None):
    """A position curve moving a node from its rest position by per-axis keys."""
    base = y or z
    keys = []
    for i, (t, _) in enumerate(base):
        keys.append([round(t, 4), round(rest[0], 4), round(rest[1] + (y[i][1] if y else 0.0), 4),
                     round(rest[2] + (z[i][1] if z else 0.0), 4)])
    return {"path": path, "property": "position", "interpolation": "linear", "keys": keys}


def clip(name, length, curves, wrap="Loop"):
    return {"name": name, "wrapMode": wrap, "length": round(length, 4), "curves": curves}


def write_clips(clips):
    for name, doc in sorted(clips.items()):
        write_json(CLIPS + name + ".anim.json", doc)
