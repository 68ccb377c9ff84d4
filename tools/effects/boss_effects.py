"""The boss levels' effects, written by make_effects.py under Effect/ITO/:

  daoju, daoju_xuebao      the glow over a rocket pickup and a heal pack
  boss03_fire              the beast's breath of fire as it throws (1 s)
  weapon11, weapon15       a boss cannon's blast (0.5 to 1 s), the fighter's
                           plasma flash (0.5 s)
  grenade01, grenade       a grenade and a bouncing bomb in flight: a shell
                           with a burning fuse and a smoke trail
  fireball                 the dragon's fireball: a ball of fire with a trail
  HuanPi/bulletBlue/...    the fighter's plasma bullets (their own collider
                           is what hits) and their hits
  baozha02                 a grenade, bomb or fireball going off (5 s)
  saoshedibiao, hit        where a strafe strikes the road (1 s) and a rider (1 s)
  Effect/boss_rage_1, _2   a boss's rage in its later phases, kept under it

Projectile trails simulate in world space: the game moves them into the
space of the boss's road-following node, so they stream behind the shot.
"""


def effects(system, node, alpha):
    out = {}
    ito = "Effect/ITO/"

    def once(**kw):
        return system(loop=False, rateOverTime=0, **kw)

    def body(name, scale, color, shader="Unlit/Color"):
        return {"name": name, "transform": {"scale": [scale, scale, scale]},
                "components": [{"type": "MeshFilter", "mesh": "sphere"},
                               {"type": "MeshRenderer", "material": {"shader": shader, "color": color}}]}

    # ---- pickups: a halo, a ring of glints turning round it and motes rising.
    def pickup(name, glow, glint, mote):
        return node(name, [system(
            simulationSpace="Local", startLifetime=0.8, startLifetimeMax=1.0, startSpeed=0, startSpeedMax=0.1,
            startSize=3.4, startSizeMax=3.8, startColor=glow, fade=glow[:7] + "00", rateOverTime=5,
            shape="Sphere", radius=0.05)], [
            node("ring", [system(
                simulationSpace="Local", startLifetime=0.5, startLifetimeMax=0.8, startSpeed=0.0,
                startSpeedMax=0.2, startSize=0.25, startSizeMax=0.35, startColor=glint, fade=glint[:7] + "00",
                rateOverTime=40, shape="Circle", radius=1.5),
                {"type": "LoopMotion", "motion": "spin", "axis": [0, 0, 1], "speed": 180}],
                position=[0, -0.9, 0], rotation=[-90, 0, 0]),
            node("motes", [system(
                simulationSpace="Local", startLifetime=1.0, startLifetimeMax=1.6, startSpeed=1.2,
                startSpeedMax=2.2, startSize=0.12, startSizeMax=0.2, startColor=mote, fade=mote[:7] + "00",
                rateOverTime=14, shape="Circle", radius=1.1)], position=[0, -0.9, 0], rotation=[-90, 0, 0]),
        ], position=[0, 1.2, 0])

    out[ito + "daoju"] = pickup("daoju", "#FFC83A50", "#FFF2A0FF", "#FFFFFFFF")
    out[ito + "daoju_xuebao"] = pickup("daoju_xuebao", "#5AFF7A50", "#C8FFD0FF", "#FF6A6AFF")

    # ---- blasts at a cannon's mouth, blowing along +z.
    def blast(name, size, core, fade, smoke=True):
        parts = [
            node("flash", [once(
                duration=0.1, simulationSpace="Local", startLifetime=0.07, startLifetimeMax=0.1, startSpeed=0,
                startSpeedMax=0, startSize=1.4 * size, startSizeMax=1.7 * size, startColor="#FFFFFFF0",
                fade=fade, bursts=[[0, 2]], shape="Sphere", radius=0.01)]),
            node("sparks", [once(
                duration=0.1, startLifetime=0.15, startLifetimeMax=0.3, startSpeed=5.0 * size,
                startSpeedMax=9.0 * size, startSize=0.06 * size, startSizeMax=0.12 * size, startColor=core,
                fade=fade, bursts=[[0, 14]], shape="Cone", angle=25, radius=0.05, gravityModifier=0.6)]),
        ]
        if smoke:
            parts.append(node("smoke", [once(
                duration=0.1, startDelay=0.02, startLifetime=0.3, startLifetimeMax=0.42, startSpeed=1.0 * size,
                startSpeedMax=2.0 * size, startSize=0.5 * size, startSizeMax=0.8 * size, startColor="#C8C8C890",
                fade="#A0A0A000", bursts=[[0, 6]], shape="Cone", angle=20, radius=0.1,
                sizeOverLifetime=[0.6, 2.0], material=alpha)]))
        return node(name, [once(
            duration=0.12, simulationSpace="Local", startLifetime=0.1, startLifetimeMax=0.15,
            startSpeed=6.0 * size, startSpeedMax=9.0 * size, startSize=0.5 * size, startSizeMax=0.7 * size,
            startColor=core, fade=fade, bursts=[[0, 10]], shape="Cone", angle=10, radius=0.05,
            sizeOverLifetime=[1.0, 0.3])], parts)

    out[ito + "weapon11"] = blast("weapon11", 1.6, "#FFD27AFF", "#FF5A1A00")
    out[ito + "weapon15"] = blast("weapon15", 1.2, "#9AE8FFFF", "#3A6AFF00", smoke=False)

    # ---- the beast's breath, along +z of its look-at node.
    out[ito + "boss03_fire"] = node("boss03_fire", [system(
        loop=False, duration=0.35, startLifetime=0.25, startLifetimeMax=0.4, startSpeed=8.0, startSpeedMax=12.0,
        startSize=0.7, startSizeMax=1.1, startColor="#FFD24AFF", fade="#FF2A0A00", rateOverTime=90,
        shape="Cone", angle=14, radius=0.2, sizeOverLifetime=[0.6, 1.6])], [
        node("smoke", [system(
            loop=False, duration=0.35, startDelay=0.1, startLifetime=0.35, startLifetimeMax=0.5, startSpeed=4.0,
            startSpeedMax=6.0, startSize=0.8, startSizeMax=1.2, startColor="#3A3434A0", fade="#5A545400",
            rateOverTime=30, shape="Cone", angle=20, radius=0.3, sizeOverLifetime=[0.8, 2.0], material=alpha)]),
    ])

    # ---- projectiles in flight (removed by the game after 5 s).
    def shell(name, shell_color, glow, spark, smoke_color, scale):
        return node(name, [system(
            simulationSpace="Local", startLifetime=0.12, startLifetimeMax=0.2, startSpeed=0, startSpeedMax=0.2,
            startSize=1.1 * scale, startSizeMax=1.3 * scale, startColor=glow, fade=glow[:7] + "00",
            rateOverTime=30, shape="Sphere", radius=0.05)], [
            body("shell", 0.85 * scale, shell_color, "Standard"),
            node("sparks", [system(
                startLifetime=0.2, startLifetimeMax=0.4, startSpeed=0.5, startSpeedMax=2.0, startSize=0.08,
                startSizeMax=0.14, startColor=spark, fade="#FF4A1A00", rateOverTime=60, shape="Sphere",
                radius=0.2, gravityModifier=0.4)], position=[0, 0.45 * scale, 0]),
            node("smoke", [system(
                startLifetime=0.5, startLifetimeMax=0.8, startSpeed=0.1, startSpeedMax=0.4, startSize=0.4,
                startSizeMax=0.6, startColor=smoke_color, fade=smoke_color[:7] + "00", rateOverTime=40,
                shape="Sphere", radius=0.2, sizeOverLifetime=[0.6, 2.0], material=alpha)]),
        ])

    out[ito + "grenade01"] = shell("grenade01", "#3A3F2AFF", "#FF6A2A90", "#FFE07AFF", "#6A6A6AA0", 1.0)
    out[ito + "grenade"] = shell("grenade", "#1A1A1EFF", "#FF3A2A90", "#FFF2A0FF", "#4A4A4AA0", 1.1)

    out[ito + "fireball"] = node("fireball", [system(
        simulationSpace="Local", startLifetime=0.2, startLifetimeMax=0.35, startSpeed=0.5, startSpeedMax=1.5,
        startSize=1.6, startSizeMax=2.1, startColor="#FFB03AE0", fade="#FF2A0A00", rateOverTime=45,
        shape="Sphere", radius=0.35, sizeOverLifetime=[1.0, 0.5])], [
        body("core", 1.1, "#FFE08AFF"),
        node("flames", [system(
            startLifetime=0.3, startLifetimeMax=0.5, startSpeed=0.3, startSpeedMax=1.0, startSize=0.9,
            startSizeMax=1.3, startColor="#FF8A2AE0", fade="#FF2A0A00", rateOverTime=50, shape="Sphere",
            radius=0.5, gravityModifier=-0.3, sizeOverLifetime=[1.0, 0.3])]),
        node("smoke", [system(
            startDelay=0.1, startLifetime=0.6, startLifetimeMax=0.9, startSpeed=0.2, startSpeedMax=0.6,
            startSize=0.7, startSizeMax=1.0, startColor="#3A3030A0", fade="#5A505000", rateOverTime=20,
            shape="Sphere", radius=0.5, gravityModifier=-0.2, sizeOverLifetime=[0.8, 2.0], material=alpha)]),
    ])

    def plasma(name, core, glow, tail):
        tree = node(name, [system(
            simulationSpace="Local", startLifetime=0.15, startLifetimeMax=0.25, startSpeed=0, startSpeedMax=0.2,
            startSize=1.5, startSizeMax=1.8, startColor=glow, fade=glow[:7] + "00", rateOverTime=30,
            shape="Sphere", radius=0.05),
            {"type": "SphereCollider", "radius": 0.55, "isTrigger": False}], [
            body("core", 0.7, core),
            node("tail", [system(
                startLifetime=0.25, startLifetimeMax=0.4, startSpeed=0, startSpeedMax=0.3, startSize=0.35,
                startSizeMax=0.5, startColor=tail, fade=tail[:7] + "00", rateOverTime=60, shape="Sphere",
                radius=0.2, sizeOverLifetime=[1.0, 0.2])]),
        ])
        return tree

    hb = ito + "HuanPi/bulletBlue/"
    out[hb + "PlasmaRed_Big_Projectile"] = plasma("PlasmaRed_Big_Projectile", "#FFD0D8FF", "#FF2A4AB0",
                                                  "#FF5A7AE0")
    out[hb + "PlasmaOceanBlue_Big_Projectile"] = plasma("PlasmaOceanBlue_Big_Projectile", "#D8F4FFFF",
                                                        "#2A8AFFB0", "#5AC8FFE0")

    def plasma_hit(name, core, fade):
        return node(name, [once(
            duration=0.2, startLifetime=0.2, startLifetimeMax=0.4, startSpeed=3.0, startSpeedMax=7.0,
            startSize=0.1, startSizeMax=0.18, startColor=core, fade=fade, bursts=[[0, 30]], shape="Sphere",
            radius=0.2, gravityModifier=0.3)], [
            node("flash", [once(
                duration=0.2, simulationSpace="Local", startLifetime=0.12, startLifetimeMax=0.18, startSpeed=0,
                startSpeedMax=0, startSize=2.2, startSizeMax=2.6, startColor="#FFFFFFE0", fade=fade,
                bursts=[[0, 2]], shape="Sphere", radius=0.01, sizeOverLifetime=[0.6, 1.4])]),
            node("ring", [once(
                duration=0.2, simulationSpace="Local", startLifetime=0.25, startLifetimeMax=0.3, startSpeed=4.0,
                startSpeedMax=4.5, startSize=0.25, startSizeMax=0.3, startColor=core, fade=fade,
                bursts=[[0, 24]], shape="Circle", radius=0.2)], rotation=[-90, 0, 0]),
        ])

    out[hb + "hit/blue_Hit"] = plasma_hit("blue_Hit", "#9AE8FFFF", "#2A6AFF00")
    out[hb + "hit/red_Hit"] = plasma_hit("red_Hit", "#FF9AAAFF", "#FF1A3A00")

    # ---- explosions and strikes.
    out[ito + "baozha02"] = node("baozha02", [once(
        startLifetime=0.35, startLifetimeMax=0.6, startSpeed=3.0, startSpeedMax=6.0, startSize=1.2,
        startSizeMax=1.8, startColor="#FF9A3AFF", fade="#FF2A0A00", bursts=[[0, 26]], shape="Sphere", radius=0.5,
        sizeOverLifetime=[1.0, 0.4])], [
        node("flash", [once(
            simulationSpace="Local", startLifetime=0.15, startLifetimeMax=0.2, startSpeed=0, startSpeedMax=0,
            startSize=4.5, startSizeMax=5.0, startColor="#FFF6D0FF", fade="#FFB04A00", bursts=[[0, 2]],
            shape="Sphere", radius=0.01)]),
        node("smoke", [once(
            startDelay=0.1, startLifetime=0.9, startLifetimeMax=1.4, startSpeed=1.0, startSpeedMax=2.5,
            startSize=1.0, startSizeMax=1.6, startColor="#3A3434C0", fade="#5A545400", bursts=[[0, 12]],
            shape="Sphere", radius=0.6, gravityModifier=-0.2, sizeOverLifetime=[0.8, 2.0], material=alpha)]),
        node("debris", [once(
            startLifetime=0.6, startLifetimeMax=1.0, startSpeed=6.0, startSpeedMax=10.0, startSize=0.1,
            startSizeMax=0.18, startColor="#FFD27AFF", fade="#FF5A1A00", bursts=[[0, 30]], shape="Hemisphere",
            radius=0.3, gravityModifier=1.5)]),
    ])
    out[ito + "saoshedibiao"] = node("saoshedibiao", [once(
        duration=0.2, startLifetime=0.3, startLifetimeMax=0.5, startSpeed=1.5, startSpeedMax=3.0, startSize=0.5,
        startSizeMax=0.8, startColor="#C8B89AB0", fade="#C8B89A00", bursts=[[0, 8]], shape="Circle", radius=0.3,
        sizeOverLifetime=[0.6, 1.8], material=alpha)], [
        node("sparks", [once(
            duration=0.2, startLifetime=0.2, startLifetimeMax=0.4, startSpeed=3.0, startSpeedMax=6.0,
            startSize=0.06, startSizeMax=0.1, startColor="#FFE8A0FF", fade="#FF802000", bursts=[[0, 16]],
            shape="Cone", angle=35, radius=0.1, gravityModifier=1.2)]),
        node("flash", [once(
            duration=0.2, simulationSpace="Local", startLifetime=0.1, startLifetimeMax=0.14, startSpeed=0,
            startSpeedMax=0, startSize=1.2, startSizeMax=1.4, startColor="#FFF2C0E0", fade="#FFB04A00",
            bursts=[[0, 1]], shape="Sphere", radius=0.01)]),
    ], position=[0, 0.05, 0], rotation=[-90, 0, 0])  # the cone's +z points up off the road
    out[ito + "hit"] = node("hit", [once(
        duration=0.3, startLifetime=0.2, startLifetimeMax=0.4, startSpeed=3.0, startSpeedMax=6.0, startSize=0.08,
        startSizeMax=0.14, startColor="#FFE8A0FF", fade="#FF802000", bursts=[[0, 18]], shape="Sphere",
        radius=0.2, gravityModifier=1.0)], [
        node("flash", [once(
            duration=0.3, simulationSpace="Local", startLifetime=0.1, startLifetimeMax=0.14, startSpeed=0,
            startSpeedMax=0, startSize=1.6, startSizeMax=1.8, startColor="#FFFFFFE0", fade="#FF802000",
            bursts=[[0, 1], [0.12, 1]], shape="Sphere", radius=0.01)]),
        node("puff", [once(
            duration=0.3, startLifetime=0.3, startLifetimeMax=0.5, startSpeed=0.4, startSpeedMax=1.0,
            startSize=0.4, startSizeMax=0.6, startColor="#B0B0B090", fade="#B0B0B000", bursts=[[0, 5]],
            shape="Sphere", radius=0.2, material=alpha)]),
    ])

    # ---- rage: a red glow round the boss with embers (phase 1), then
    # flames and black smoke as well (phase 2). Kept until the phase ends.
    def rage(name, glow, embers, flames):
        children = [node("embers", [system(
            simulationSpace="Local", startLifetime=0.8, startLifetimeMax=1.2, startSpeed=1.5, startSpeedMax=3.0,
            startSize=0.12, startSizeMax=0.22, startColor=embers, fade="#FF2A0A00", rateOverTime=30,
            shape="Sphere", radius=1.6, gravityModifier=-0.4)])]
        if flames:
            children.append(node("flames", [system(
                simulationSpace="Local", startLifetime=0.35, startLifetimeMax=0.55, startSpeed=2.0,
                startSpeedMax=3.5, startSize=0.8, startSizeMax=1.2, startColor="#FF8A2AD0", fade="#FF1A0A00",
                rateOverTime=40, shape="Circle", radius=1.4, sizeOverLifetime=[1.0, 0.3])],
                rotation=[-90, 0, 0]))
            children.append(node("smoke", [system(
                startLifetime=0.6, startLifetimeMax=0.9, startSpeed=1.0, startSpeedMax=2.0, startSize=1.0,
                startSizeMax=1.5, startColor="#1A1414B0", fade="#3A303000", rateOverTime=18, shape="Sphere",
                radius=1.0, gravityModifier=-0.3, sizeOverLifetime=[0.8, 2.2], material=alpha)],
                position=[0, 0.8, 0]))
        return node(name, [system(
            simulationSpace="Local", startLifetime=0.6, startLifetimeMax=0.8, startSpeed=0, startSpeedMax=0.1,
            startSize=5.0, startSizeMax=5.6, startColor=glow, fade=glow[:7] + "00", rateOverTime=8,
            bursts=[[0, 3]], shape="Sphere", radius=0.2)], children)

    out[ito + "Effect/boss_rage_1"] = rage("boss_rage_1", "#FF3A1A60", "#FFB04AFF", False)
    out[ito + "Effect/boss_rage_2"] = rage("boss_rage_2", "#FF1A1A90", "#FFD27AFF", True)
    return out
