#!/usr/bin/env python3
"""Writes the particle effects and skid-mark lines of the race world.

    tools/effects/make_effects.py [assets]

Each effect is a small tree of particle systems (the root system plays and
stops its children with it). Sizes are in metres for a vehicle about 2 m
long. The output is deterministic; running it again changes nothing.

Where the game looks for them:
  Effect/ITO/<name>          spawned by name under an object (sprint flames,
                             tire dust, invincibility, shield, smoke, weapon
                             swings, muzzles, hits and tracers, speed lines)
  Effect/<name>/<name>       spawned by name at a place (explosion, light beam)
  Effect/trail_wheel         the wheel trail a vehicle row names by path
  TireTrace/<name>           skid-mark line a vehicle row names by path
"""
import json
import math
import os
import sys

import boss_effects

ALPHA = {"shader": "Particles/Alpha Blended"}


def system(**kw):
    """A particle system component; keys as in prefabs, defaults for a puff."""
    ps = {
        "type": "ParticleSystem",
        "duration": 1.0,
        "loop": True,
        "startLifetime": 0.5,
        "startLifetimeMax": 0.8,
        "startSpeed": 1.0,
        "startSpeedMax": 2.0,
        "startSize": 0.3,
        "startSizeMax": 0.5,
        "startColor": "#FFFFFFFF",
        "simulationSpace": "World",
        "rateOverTime": 10,
        "bursts": [],
        "shape": "Sphere",
        "radius": 0.2,
        "maxParticles": 200,
    }
    ps.update(kw)
    if "fade" in ps:  # colour at the end of a particle's life
        ps["colorOverLifetime"] = [ps["startColor"], ps.pop("fade")]
    return ps


def node(name, components, children=(), position=None, rotation=None, layer=None):
    n = {"name": name, "components": list(components)}
    if layer is not None:
        n["layer"] = layer
    t = {}
    if position is not None:
        t["position"] = list(position)
    if rotation is not None:
        t["rotation"] = list(rotation)
    if t:
        n["transform"] = t
    if children:
        n["children"] = list(children)
    return n


# ---- sprint flames: under each child of a vehicle's "accelerate" node, whose
# +z points out of the exhaust (backwards), so the flame blows along +z.

def flame(name, core, outer, smoke_color, length=1.0):
    return node(name, [system(
        loop=True, playOnAwake=False, simulationSpace="Local",
        startLifetime=0.12 * length, startLifetimeMax=0.2 * length,
        startSpeed=5.0, startSpeedMax=7.0, startSize=0.42, startSizeMax=0.52,
        startColor=core, fade=outer, rateOverTime=90, shape="Cone", angle=6, radius=0.05,
        sizeOverLifetime=[1.0, 0.35])], [
        node("glow", [system(
            loop=True, playOnAwake=False, simulationSpace="Local",
            startLifetime=0.08, startLifetimeMax=0.12, startSpeed=0.5, startSpeedMax=1.0,
            startSize=0.6, startSizeMax=0.7, startColor="#FFFFFFD0", fade="#FFFFFF00",
            rateOverTime=40, shape="Sphere", radius=0.03)]),
        node("smoke", [system(
            loop=True, playOnAwake=False, startLifetime=0.35, startLifetimeMax=0.55,
            startSpeed=2.0, startSpeedMax=3.0, startSize=0.25, startSizeMax=0.4,
            startColor=smoke_color, fade=smoke_color[:7] + "00", rateOverTime=25,
            shape="Cone", angle=12, radius=0.06, sizeOverLifetime=[0.6, 1.8],
            material=ALPHA)], position=[0, 0, 0.35 * length]),
    ])


def dust_cloud(name, color, rate=30, size=(0.35, 0.6), life=(0.5, 0.8), lift=-0.15, embers=None, clumps=None):
    """Tire dust: spawned at the vehicle's origin; the emitters sit behind the
    rear wheel at road level and leave puffs in the world."""
    children = [node("puffs", [system(
        playOnAwake=True, startLifetime=life[0], startLifetimeMax=life[1],
        startSpeed=0.6, startSpeedMax=1.6, startSize=size[0], startSizeMax=size[1],
        startColor=color, fade=color[:7] + "00", rateOverTime=rate, shape="Cone", angle=35,
        radius=0.2, gravityModifier=lift, sizeOverLifetime=[0.7, 2.2], material=ALPHA)],
        position=[0, 0.1, -0.75], rotation=[-20, 180, 0])]  # tilted up, blowing back
    if embers:
        children.append(node("embers", [system(
            startLifetime=0.4, startLifetimeMax=0.7, startSpeed=1.5, startSpeedMax=3.0,
            startSize=0.06, startSizeMax=0.1, startColor=embers, fade=embers[:7] + "00",
            rateOverTime=18, shape="Cone", angle=40, radius=0.15, gravityModifier=-0.3)],
            position=[0, 0.1, -0.75], rotation=[-20, 180, 0]))
    if clumps:
        children.append(node("clumps", [system(
            startLifetime=0.35, startLifetimeMax=0.5, startSpeed=2.5, startSpeedMax=4.0,
            startSize=0.09, startSizeMax=0.14, startColor=clumps, fade=clumps[:7] + "80",
            rateOverTime=20, shape="Cone", angle=30, radius=0.15, gravityModifier=1.2,
            material=ALPHA)], position=[0, 0.15, -0.75], rotation=[-45, 180, 0]))
    # The root holds only the children: it plays, stops and fades them together.
    return node(name, [system(rateOverTime=0, startLifetime=0.1, startLifetimeMax=0.1)], children)


def effects():
    out = {}
    ito = "Effect/ITO/"
    out[ito + "accelerate_flame"] = flame("accelerate_flame", "#FFD24AFF", "#FF3A1000", "#5A5A5A70")
    out[ito + "accelerate_flame_acc"] = flame("accelerate_flame_acc", "#9AF4FFFF", "#5A38FF00", "#4A4A8A70", 1.4)
    # The horse's sprint: hoof dust and bright streaks instead of fire.
    out[ito + "accelerate_dust"] = node("accelerate_dust", [system(
        loop=True, playOnAwake=False, simulationSpace="Local", startLifetime=0.18, startLifetimeMax=0.28,
        startSpeed=4.0, startSpeedMax=6.0, startSize=0.12, startSizeMax=0.18, startColor="#FFF6C8E0",
        fade="#FFE08A00", rateOverTime=50, shape="Cone", angle=10, radius=0.15)], [
        node("dust", [system(
            loop=True, playOnAwake=False, startLifetime=0.5, startLifetimeMax=0.8, startSpeed=1.0,
            startSpeedMax=2.0, startSize=0.35, startSizeMax=0.55, startColor="#C8B08AA0", fade="#C8B08A00",
            rateOverTime=30, shape="Cone", angle=30, radius=0.2, sizeOverLifetime=[0.7, 2.0],
            material=ALPHA)])])
    out[ito + "accelerate_dust_acc"] = out[ito + "accelerate_dust"] | {"name": "accelerate_dust_acc"}

    # Tire effects by surface (a theme's default, or a slow zone's).
    out[ito + "tire_asphalt"] = dust_cloud("tire_asphalt", "#D8D8DC90", rate=22)
    out[ito + "tire_sand"] = dust_cloud("tire_sand", "#E2C48AB0", rate=40, size=(0.45, 0.8), life=(0.7, 1.1))
    out[ito + "tire_snow"] = dust_cloud("tire_snow", "#F6FBFFC0", rate=40, size=(0.35, 0.6), embers="#FFFFFFFF")
    out[ito + "tire_dirt"] = dust_cloud("tire_dirt", "#9A7A52B0", rate=32, clumps="#5A3E22FF")
    out[ito + "tire_ash"] = dust_cloud("tire_ash", "#4A4448B0", rate=30, embers="#FF8A2AFF")
    out[ito + "tire_mud"] = dust_cloud("tire_mud", "#6A4A2A90", rate=18, size=(0.3, 0.5), clumps="#4A3018FF")

    # Invincibility: a golden aura with sparks rising around the rider.
    out[ito + "wudi"] = node("wudi", [system(
        simulationSpace="Local", startLifetime=0.5, startLifetimeMax=0.7, startSpeed=0.1, startSpeedMax=0.3,
        startSize=2.6, startSizeMax=3.0, startColor="#FFC83A50", fade="#FFC83A00", rateOverTime=8,
        shape="Sphere", radius=0.1)], [
        node("sparks", [system(
            simulationSpace="Local", startLifetime=0.6, startLifetimeMax=1.0, startSpeed=1.2, startSpeedMax=2.2,
            startSize=0.12, startSizeMax=0.2, startColor="#FFF2A0FF", fade="#FFB00000", rateOverTime=35,
            shape="Circle", radius=0.9, gravityModifier=-0.4)], position=[0, 0.2, 0],
            rotation=[-90, 0, 0]),
        node("stars", [system(
            simulationSpace="Local", startLifetime=0.3, startLifetimeMax=0.5, startSpeed=0.0, startSpeedMax=0.2,
            startSize=0.35, startSizeMax=0.5, startColor="#FFFFFFFF", fade="#FFE08A00", rateOverTime=10,
            shape="Sphere", radius=1.0)], position=[0, 1.0, 0]),
    ], position=[0, 0.8, 0])

    # The bought shield: a turning ring of light and a faint bubble.
    out[ito + "shieldrotating"] = node("shieldrotating", [system(
        simulationSpace="Local", startLifetime=0.6, startLifetimeMax=0.6, startSpeed=0.0, startSpeedMax=0.0,
        startSize=3.4, startSizeMax=3.4, startColor="#6FC8FF30", fade="#6FC8FF30", rateOverTime=4,
        shape="Sphere", radius=0.01)], [
        node("ring", [system(
            simulationSpace="Local", startLifetime=0.5, startLifetimeMax=0.8, startSpeed=0.0, startSpeedMax=0.1,
            startSize=0.22, startSizeMax=0.3, startColor="#BFEAFFFF", fade="#6FC8FF00", rateOverTime=60,
            shape="Circle", radius=1.4), {"type": "LoopMotion", "motion": "spin", "axis": [0, 0, 1], "speed": 240}],
            rotation=[-90, 0, 0]),
    ], position=[0, 0.9, 0])
    out[ito + "shieldbroken"] = node("shieldbroken", [system(
        loop=False, startLifetime=0.5, startLifetimeMax=0.9, startSpeed=4.0, startSpeedMax=7.0,
        startSize=0.15, startSizeMax=0.3, startColor="#BFEAFFFF", fade="#6FC8FF00", rateOverTime=0,
        bursts=[[0, 40]], shape="Sphere", radius=1.2, gravityModifier=0.6)], [
        node("flash", [system(
            loop=False, simulationSpace="Local", startLifetime=0.2, startLifetimeMax=0.25, startSpeed=0,
            startSpeedMax=0, startSize=3.5, startSizeMax=3.5, startColor="#DFF4FFC0", fade="#6FC8FF00",
            rateOverTime=0, bursts=[[0, 2]], shape="Sphere", radius=0.01, sizeOverLifetime=[0.6, 1.3])]),
    ], position=[0, 0.9, 0])

    # A badly damaged vehicle smokes from its engine.
    out[ito + "SmokeDarkSoftTrail"] = node("SmokeDarkSoftTrail", [system(
        startLifetime=0.9, startLifetimeMax=1.4, startSpeed=0.6, startSpeedMax=1.2, startSize=0.4,
        startSizeMax=0.7, startColor="#2A2A2AC0", fade="#4A4A4A00", rateOverTime=26, shape="Cone",
        angle=15, radius=0.12, gravityModifier=-0.25, sizeOverLifetime=[0.6, 2.4], material=ALPHA)], [
        node("sparks", [system(
            startLifetime=0.2, startLifetimeMax=0.35, startSpeed=1.5, startSpeedMax=3.0, startSize=0.05,
            startSizeMax=0.08, startColor="#FFB04AFF", fade="#FF4A0000", rateOverTime=6, shape="Cone",
            angle=30, radius=0.1)]),
    ], position=[0, 0.8, -0.3], rotation=[-90, 0, 0])

    # A bump against a rider or a prop: a flash and sparks.
    out[ito + "pengzhuang01"] = node("pengzhuang01", [system(
        loop=False, startLifetime=0.25, startLifetimeMax=0.45, startSpeed=4.0, startSpeedMax=8.0,
        startSize=0.08, startSizeMax=0.14, startColor="#FFF0A0FF", fade="#FF8A2000", rateOverTime=0,
        bursts=[[0, 24]], shape="Hemisphere", radius=0.1, gravityModifier=0.8)], [
        node("flash", [system(
            loop=False, simulationSpace="Local", startLifetime=0.12, startLifetimeMax=0.15, startSpeed=0,
            startSpeedMax=0, startSize=1.2, startSizeMax=1.4, startColor="#FFFFFFE0", fade="#FFE08A00",
            rateOverTime=0, bursts=[[0, 1]], shape="Sphere", radius=0.01)]),
    ])

    fireball = [
        node("flash", [system(
            loop=False, simulationSpace="Local", startLifetime=0.15, startLifetimeMax=0.2, startSpeed=0,
            startSpeedMax=0, startSize=4.0, startSizeMax=4.5, startColor="#FFF6D0FF", fade="#FFB04A00",
            rateOverTime=0, bursts=[[0, 2]], shape="Sphere", radius=0.01)]),
        node("smoke", [system(
            loop=False, startDelay=0.1, startLifetime=0.9, startLifetimeMax=1.4, startSpeed=1.0,
            startSpeedMax=2.5, startSize=0.9, startSizeMax=1.5, startColor="#3A3434C0", fade="#5A545400",
            rateOverTime=0, bursts=[[0, 14]], shape="Sphere", radius=0.6, gravityModifier=-0.2,
            sizeOverLifetime=[0.8, 2.0], material=ALPHA)]),
        node("debris", [system(
            loop=False, startLifetime=0.6, startLifetimeMax=1.0, startSpeed=6.0, startSpeedMax=10.0,
            startSize=0.1, startSizeMax=0.18, startColor="#FFD27AFF", fade="#FF5A1A00", rateOverTime=0,
            bursts=[[0, 30]], shape="Hemisphere", radius=0.3, gravityModifier=1.5)]),
    ]
    out[ito + "baozha"] = node("baozha", [system(
        loop=False, startLifetime=0.5, startLifetimeMax=0.8, startSpeed=3.0, startSpeedMax=6.0,
        startSize=1.0, startSizeMax=1.6, startColor="#FF8A2AFF", fade="#FF2A0A00", rateOverTime=0,
        bursts=[[0, 30]], shape="Sphere", radius=0.6, sizeOverLifetime=[1.0, 0.4])], fireball)
    out["Effect/Explode/Explode"] = node("Explode", [system(
        loop=False, startLifetime=0.4, startLifetimeMax=0.7, startSpeed=2.5, startSpeedMax=5.0,
        startSize=0.8, startSizeMax=1.3, startColor="#FF9A3AFF", fade="#FF3A0A00", rateOverTime=0,
        bursts=[[0, 24]], shape="Sphere", radius=0.4, sizeOverLifetime=[1.0, 0.4])], fireball)

    # Weapon hits, placed at the hit point (or the victim's head) for a second.
    def hit(name, spark, fade, count, speed, size, flash_size, extra=None, gravity=1.0, shape="Sphere"):
        children = [node("flash", [system(
            loop=False, simulationSpace="Local", startLifetime=0.1, startLifetimeMax=0.14, startSpeed=0,
            startSpeedMax=0, startSize=flash_size, startSizeMax=flash_size * 1.15, startColor="#FFFFFFE0",
            fade=fade, rateOverTime=0, bursts=[[0, 1]], shape="Sphere", radius=0.01)])]
        if extra:
            children.append(extra)
        return node(name, [system(
            loop=False, duration=0.5, startLifetime=0.2, startLifetimeMax=0.4, startSpeed=speed[0],
            startSpeedMax=speed[1], startSize=size[0], startSizeMax=size[1], startColor=spark, fade=fade,
            rateOverTime=0, bursts=[[0, count]], shape=shape, radius=0.1, gravityModifier=gravity)], children)

    out[ito + "hit_punch"] = hit("hit_punch", "#FFF2A0FF", "#FFB03000", 14, (3, 5), (0.08, 0.14), 0.9)
    out[ito + "hit_glass"] = hit("hit_glass", "#B8F0D8FF", "#6FD0A000", 22, (2, 5), (0.06, 0.12), 0.8,
                                 gravity=2.0)
    out[ito + "hit_heavy"] = hit("hit_heavy", "#FFC060FF", "#FF602000", 26, (4, 7), (0.1, 0.18), 1.4, node(
        "dust", [system(loop=False, startLifetime=0.4, startLifetimeMax=0.6, startSpeed=1.5, startSpeedMax=2.5,
                        startSize=0.4, startSizeMax=0.6, startColor="#D8D0C0A0", fade="#D8D0C000", rateOverTime=0,
                        bursts=[[0, 10]], shape="Circle", radius=0.2, sizeOverLifetime=[0.6, 1.8],
                        material=ALPHA)], rotation=[-90, 0, 0]))
    out[ito + "hit_slash"] = hit("hit_slash", "#FFD0D0FF", "#FF203000", 24, (1.5, 3), (0.07, 0.12), 0.7, node(
        "streak", [system(loop=False, simulationSpace="Local", startLifetime=0.15, startLifetimeMax=0.2,
                          startSpeed=0, startSpeedMax=0.1, startSize=0.12, startSizeMax=0.16,
                          startColor="#FFFFFFFF", fade="#FF406000", rateOverTime=0, bursts=[[0, 16]], shape="Box",
                          boxSize=[0.9, 0.05, 0.05])], rotation=[0, 0, 35]), gravity=0.3)
    out[ito + "hit_bullet"] = hit("hit_bullet", "#FFE8A0FF", "#FF802000", 10, (2, 4), (0.05, 0.08), 0.5, node(
        "puff", [system(loop=False, startLifetime=0.3, startLifetimeMax=0.5, startSpeed=0.3, startSpeedMax=0.8,
                        startSize=0.25, startSizeMax=0.35, startColor="#C8C8C890", fade="#C8C8C800",
                        rateOverTime=0, bursts=[[0, 4]], shape="Sphere", radius=0.05, material=ALPHA)]))
    out[ito + "hit_explosion"] = node("hit_explosion", [system(
        loop=False, startLifetime=0.35, startLifetimeMax=0.6, startSpeed=2.0, startSpeedMax=4.0,
        startSize=0.6, startSizeMax=1.0, startColor="#FF9A3AFF", fade="#FF3A0A00", rateOverTime=0,
        bursts=[[0, 18]], shape="Sphere", radius=0.3, sizeOverLifetime=[1.0, 0.4])], [
        fireball[0],
        node("smoke", [system(
            loop=False, startDelay=0.05, startLifetime=0.5, startLifetimeMax=0.8, startSpeed=0.8,
            startSpeedMax=1.6, startSize=0.6, startSizeMax=0.9, startColor="#3A3434B0", fade="#5A545400",
            rateOverTime=0, bursts=[[0, 8]], shape="Sphere", radius=0.3, gravityModifier=-0.2,
            sizeOverLifetime=[0.8, 1.8], material=ALPHA)])])

    # Weapon swings and muzzle blasts, spawned under the rider for two seconds.
    # The game scales the first child by the weapon's model size and mirrors it
    # when the target is on the left, so everything visible hangs below it.
    def swing(name, core, edge, glow):
        arc = []
        steps = 7
        for i in range(steps):  # a sweep on the right, from ahead of the rider to beside him
            a = math.radians(25 + 120 * i / (steps - 1))
            arc.append(node("arc%d" % i, [system(
                loop=False, duration=0.05, startDelay=0.025 * i, simulationSpace="Local",
                startLifetime=0.16, startLifetimeMax=0.22, startSpeed=0.0, startSpeedMax=0.3,
                startSize=0.32, startSizeMax=0.4, startColor=core, fade=edge, rateOverTime=0,
                bursts=[[0, 3]], shape="Sphere", radius=0.06, sizeOverLifetime=[1.0, 0.3])],
                position=[round(1.15 * math.sin(a), 3), round(1.25 - 0.25 * i / (steps - 1), 3),
                          round(1.15 * math.cos(a), 3)]))
        arc.append(node("glints", [system(
            loop=False, duration=0.2, startLifetime=0.2, startLifetimeMax=0.35, startSpeed=1.5,
            startSpeedMax=3.0, startSize=0.06, startSizeMax=0.1, startColor=glow, fade=edge,
            rateOverTime=0, bursts=[[0.05, 6], [0.12, 6]], shape="Sphere", radius=0.3, gravityModifier=0.6)],
            position=[1.0, 1.1, 0.3]))
        return node(name, [system(loop=False, duration=0.2, rateOverTime=0, startLifetime=0.1,
                                  startLifetimeMax=0.1)], [
            node("swing", [system(loop=False, duration=0.2, rateOverTime=0, startLifetime=0.1,
                                  startLifetimeMax=0.1, simulationSpace="Local")], arc)])

    out[ito + "trail_white"] = swing("trail_white", "#FFFFFFE0", "#C8E4FF00", "#FFFFFFFF")
    out[ito + "trail_red"] = swing("trail_red", "#FF6A5AE0", "#FF102000", "#FFD0C0FF")
    out[ito + "trail_blue"] = swing("trail_blue", "#7AD2FFE0", "#2A5AFF00", "#DFF4FFFF")
    out[ito + "trail_gold"] = swing("trail_gold", "#FFD24AE8", "#FF8A1000", "#FFF6C0FF")

    def muzzle(name, size, sparks, smoke):
        """A flash, sparks and a puff out of the gun at the rider's right, blowing along +x."""
        blast = [
            node("flash", [system(
                loop=False, duration=0.1, simulationSpace="Local", startLifetime=0.06, startLifetimeMax=0.09,
                startSpeed=0, startSpeedMax=0, startSize=0.7 * size, startSizeMax=0.85 * size,
                startColor="#FFF6C8FF", fade="#FFB04A00", rateOverTime=0, bursts=[[0, 2]], shape="Sphere",
                radius=0.01)]),
            node("cone", [system(
                loop=False, duration=0.1, simulationSpace="Local", startLifetime=0.08, startLifetimeMax=0.12,
                startSpeed=4.0 * size, startSpeedMax=6.0 * size, startSize=0.25 * size, startSizeMax=0.35 * size,
                startColor="#FFD27AFF", fade="#FF6A1A00", rateOverTime=0, bursts=[[0, 8]], shape="Cone",
                angle=10, radius=0.03, sizeOverLifetime=[1.0, 0.4])]),
            node("sparks", [system(
                loop=False, duration=0.1, startLifetime=0.15, startLifetimeMax=0.3, startSpeed=3.0,
                startSpeedMax=6.0, startSize=0.04, startSizeMax=0.07, startColor="#FFE8A0FF", fade="#FF802000",
                rateOverTime=0, bursts=[[0, sparks]], shape="Cone", angle=25, radius=0.03,
                gravityModifier=0.8)]),
            node("smoke", [system(
                loop=False, duration=0.1, startDelay=0.03, startLifetime=0.4, startLifetimeMax=0.7,
                startSpeed=0.6, startSpeedMax=1.2, startSize=0.25 * size, startSizeMax=0.4 * size,
                startColor="#D0D0D090", fade="#B0B0B000", rateOverTime=0, bursts=[[0, smoke]], shape="Cone",
                angle=20, radius=0.05, gravityModifier=-0.15, sizeOverLifetime=[0.6, 2.0], material=ALPHA)]),
        ]
        return node(name, [system(loop=False, duration=0.1, rateOverTime=0, startLifetime=0.1,
                                  startLifetimeMax=0.1)], [
            node("muzzle", [system(loop=False, duration=0.1, rateOverTime=0, startLifetime=0.1,
                                   startLifetimeMax=0.1, simulationSpace="Local")], [
                node("blast", [system(loop=False, duration=0.1, rateOverTime=0, startLifetime=0.1,
                                      startLifetimeMax=0.1, simulationSpace="Local")], blast,
                     position=[0.75, 1.15, 0.35], rotation=[0, 90, 0])])])  # the cones' +z points right

    out[ito + "muzzle_small"] = muzzle("muzzle_small", 0.8, 6, 2)
    out[ito + "muzzle_medium"] = muzzle("muzzle_medium", 1.0, 10, 3)
    out[ito + "muzzle_big"] = muzzle("muzzle_big", 1.5, 16, 5)

    # A gun's bullet: flown along its curve in 0.15 s, facing where it goes, so
    # the bright streak stretches back along -z and a few sparks fall behind.
    out[ito + "saoshedandao"] = node("saoshedandao", [system(
        simulationSpace="Local", startLifetime=0.05, startLifetimeMax=0.08, startSpeed=0, startSpeedMax=0,
        startSize=0.12, startSizeMax=0.16, startColor="#FFFFE0FF", fade="#FFD27A00", rateOverTime=240,
        bursts=[[0, 6]], shape="Box", boxSize=[0.02, 0.02, 0.9], maxParticles=60)], [
        node("head", [system(
            simulationSpace="Local", startLifetime=0.05, startLifetimeMax=0.06, startSpeed=0, startSpeedMax=0,
            startSize=0.3, startSizeMax=0.35, startColor="#FFF6C8E0", fade="#FFB04A00", rateOverTime=60,
            bursts=[[0, 1]], shape="Sphere", radius=0.01)]),
        node("sparks", [system(
            startLifetime=0.1, startLifetimeMax=0.2, startSpeed=0.2, startSpeedMax=0.6, startSize=0.04,
            startSizeMax=0.06, startColor="#FFE8A0FF", fade="#FF802000", rateOverTime=80, shape="Sphere",
            radius=0.03)], position=[0, 0, -0.2]),
    ])

    # Speed lines in front of the camera while the player sprints: streaks
    # from a ring around the view rush back past the lens.
    out[ito + "suduxian"] = node("suduxian", [system(
        playOnAwake=False, simulationSpace="Local", startLifetime=0.2, startLifetimeMax=0.3, startSpeed=14.0,
        startSpeedMax=18.0, startSize=0.05, startSizeMax=0.08, startColor="#FFFFFF00", fade="#FFFFFFB0",
        rateOverTime=70, shape="Circle", radius=2.6, maxParticles=120)], [
        node("streaks", [system(
            playOnAwake=False, simulationSpace="Local", startLifetime=0.15, startLifetimeMax=0.25,
            startSpeed=16.0, startSpeedMax=20.0, startSize=0.03, startSizeMax=0.05, startColor="#DFF4FFC0",
            fade="#DFF4FF00", rateOverTime=50, shape="Circle", radius=3.2, maxParticles=80)]),
    ], position=[0, 0, 5.0], rotation=[0, 180, 0])  # the ring faces the camera and blows towards it

    # The win: confetti bursting and drifting down in front of the camera.
    def confetti(name, color, x, delay):
        return node(name, [system(
            loop=False, duration=0.3, startDelay=delay, simulationSpace="Local", startLifetime=1.4,
            startLifetimeMax=2.2, startSpeed=3.0, startSpeedMax=5.0, startSize=0.08, startSizeMax=0.14,
            startColor=color, fade=color[:7] + "00", rateOverTime=0, bursts=[[0, 24]], shape="Cone", angle=35,
            radius=0.1, gravityModifier=0.5)], position=[x, -1.6, 0], rotation=[-70, 0, 0])

    out[ito + "victory"] = node("victory", [system(
        loop=False, simulationSpace="Local", startLifetime=0.3, startLifetimeMax=0.4, startSpeed=0,
        startSpeedMax=0, startSize=3.0, startSizeMax=3.4, startColor="#FFF2A060", fade="#FFD24A00",
        rateOverTime=0, bursts=[[0, 1]], shape="Sphere", radius=0.01, sizeOverLifetime=[0.6, 1.4])], [
        confetti("gold", "#FFD24AFF", -1.4, 0.0),
        confetti("red", "#FF5A6AFF", 1.4, 0.1),
        confetti("blue", "#6AC8FFFF", -0.5, 0.2),
        confetti("green", "#7CFF6BFF", 0.5, 0.3),
        node("stars", [system(
            loop=False, duration=0.6, simulationSpace="Local", startLifetime=0.4, startLifetimeMax=0.7,
            startSpeed=0.2, startSpeedMax=0.6, startSize=0.2, startSizeMax=0.3, startColor="#FFFFFFFF",
            fade="#FFE08A00", rateOverTime=0, bursts=[[0.1, 6], [0.35, 6]], shape="Sphere", radius=1.6)]),
    ], position=[0, 0, 6.0])

    # The rocket's warhead in flight: fire at the nozzle and a smoke line.
    out[ito + "trail"] = node("trail", [system(
        startLifetime=0.12, startLifetimeMax=0.2, startSpeed=0.5, startSpeedMax=1.0, startSize=0.3,
        startSizeMax=0.4, startColor="#FFE07AFF", fade="#FF4A1A00", rateOverTime=60, shape="Sphere",
        radius=0.05, sizeOverLifetime=[1.0, 0.3])], [
        node("smoke", [system(
            startLifetime=0.6, startLifetimeMax=0.9, startSpeed=0.1, startSpeedMax=0.3, startSize=0.22,
            startSizeMax=0.3, startColor="#E6E6E6A0", fade="#B0B0B000", rateOverTime=50, shape="Sphere",
            radius=0.05, sizeOverLifetime=[0.6, 2.0], material=ALPHA)]),
    ])

    # The beam that marks a rocket waiting on its jump platform.
    out["Effect/RayLight/RayLight"] = node("RayLight", [system(
        simulationSpace="Local", startLifetime=1.2, startLifetimeMax=1.6, startSpeed=3.5, startSpeedMax=4.5,
        startSize=0.9, startSizeMax=1.2, startColor="#FFF3B080", fade="#FFF3B000", rateOverTime=26,
        shape="Circle", radius=0.25)], [
        node("base", [system(
            simulationSpace="Local", startLifetime=0.6, startLifetimeMax=0.9, startSpeed=0.1, startSpeedMax=0.3,
            startSize=1.8, startSizeMax=2.2, startColor="#FFE07A60", fade="#FFE07A00", rateOverTime=6,
            shape="Sphere", radius=0.1)]),
        node("motes", [system(
            simulationSpace="Local", startLifetime=1.0, startLifetimeMax=1.8, startSpeed=1.0, startSpeedMax=2.0,
            startSize=0.1, startSizeMax=0.16, startColor="#FFFFFFFF", fade="#FFE07A00", rateOverTime=16,
            shape="Circle", radius=0.6)]),
    ], rotation=[-90, 0, 0])  # the circle's +z points up

    # Sparks and grit from a sliding wheel; moved to the wheel's contact point.
    out["Effect/trail_wheel"] = node("trail_wheel", [system(
        playOnAwake=False, startLifetime=0.25, startLifetimeMax=0.4, startSpeed=1.0, startSpeedMax=2.5,
        startSize=0.07, startSizeMax=0.11, startColor="#FFE6A0FF", fade="#FF7A2A00", rateOverTime=45,
        shape="Hemisphere", radius=0.08, gravityModifier=0.9)], [
        node("smoke", [system(
            playOnAwake=False, startLifetime=0.5, startLifetimeMax=0.8, startSpeed=0.2, startSpeedMax=0.6,
            startSize=0.3, startSizeMax=0.45, startColor="#E0E0E480", fade="#E0E0E400", rateOverTime=20,
            shape="Sphere", radius=0.1, gravityModifier=-0.1, sizeOverLifetime=[0.6, 2.0], material=ALPHA)]),
    ], rotation=[-90, 0, 0])

    # Skid marks: a line of world points the vehicle appends while it slides.
    out["TireTrace/default"] = node("default", [{
        "type": "LineRenderer", "startWidth": 0.16, "endWidth": 0.16, "widthMultiplier": 1.0,
        "startColor": "#1A1A1CB0", "endColor": "#1A1A1CB0", "useWorldSpace": True, "loop": False,
        "positions": [], "material": {"shader": "Unlit/Transparent"}}])
    out.update(boss_effects.effects(system, node, ALPHA))
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for path, tree in sorted(effects().items()):
        file = os.path.join(root, path + ".prefab")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")
        print("make_effects:", path)


if __name__ == "__main__":
    main()
