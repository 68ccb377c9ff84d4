#!/usr/bin/env python3
"""Synthesises the game's sounds: one WAV per row of the sound table.

    tools/sounds/make_sounds.py [assets-src/tables/SoundTemplate.tsv] [assets/Sounds]

Every key gets assets/Sounds/<key>.wav, 22.05 kHz mono 16-bit. Music keys
(2xxx) are a few seconds of tune that loops seamlessly; effects are short.
The output is deterministic, so running it again changes nothing.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


def note_hz(semitone):  # 0 = A4
    return 440.0 * 2.0 ** (semitone / 12.0)


def env(t, length, attack=0.005, release=0.05):
    if t < 0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r


def tone(buf, start, length, freq, volume, shape="sine", slide=0.0, decay=0.0, attack=0.005, release=0.05):
    """Adds a note to buf (a list of floats) from `start` seconds."""
    phase = 0.0
    n0 = int(start * RATE)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + slide * t / max(length, 1e-6))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            s = math.sin(TAU * p)
        elif shape == "square":
            s = 0.6 if p < 0.5 else -0.6
        elif shape == "triangle":
            s = 4.0 * abs(p - 0.5) - 1.0
        else:  # saw
            s = 2.0 * p - 1.0
        g = env(t, length, attack, release) * (math.exp(-decay * t) if decay else 1.0)
        k = n0 + i
        if k < len(buf):
            buf[k] += s * g * volume


def noise(buf, start, length, volume, rng, decay=8.0, lowpass=0.2):
    n0 = int(start * RATE)
    y = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        y += (rng.uniform(-1.0, 1.0) - y) * lowpass
        k = n0 + i
        if k < len(buf):
            buf[k] += y * volume * math.exp(-decay * t) * env(t, length, 0.002, 0.03)


def sweep_noise(buf, start, length, volume, rng, lp_from, lp_to, attack=0.01, release=0.1):
    """Noise whose low-pass opens or closes over its length (a whoosh)."""
    n0 = int(start * RATE)
    y = 0.0
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        lp = lp_from + (lp_to - lp_from) * i / max(n - 1, 1)
        y += (rng.uniform(-1.0, 1.0) - y) * lp
        k = n0 + i
        if k < len(buf):
            buf[k] += y * volume * env(t, length, attack, release)


def effect(key, rng):
    k = int(key)
    length = 0.35
    buf = [0.0] * int(RATE * 1.2)
    if k == 1003:  # explosion
        noise(buf, 0, 0.9, 0.9, rng, decay=4.0, lowpass=0.12)
        tone(buf, 0, 0.5, 70, 0.5, "sine", slide=-0.5, decay=5)
        length = 0.9
    elif k == 1007:  # a rider takes a hit: a punchy thud with a crack on top
        noise(buf, 0, 0.05, 0.8, rng, decay=40, lowpass=0.7)
        tone(buf, 0, 0.22, 120, 0.7, "sine", slide=-0.6, decay=14)
        noise(buf, 0.01, 0.25, 0.45, rng, decay=12, lowpass=0.15)
        length = 0.3
    elif k == 1008:  # a vehicle is wrecked: boom, crunch and rattling metal
        noise(buf, 0, 1.0, 0.9, rng, decay=3.5, lowpass=0.1)
        tone(buf, 0, 0.7, 60, 0.6, "sine", slide=-0.5, decay=4)
        for i, f in enumerate((820, 1130, 640, 1470, 930)):
            tone(buf, 0.08 + i * 0.09, 0.12, f, 0.12, "square", decay=25)
        length = 1.0
    elif k == 1004:  # bumping another rider aside: a short rubbery thump
        tone(buf, 0, 0.14, 150, 0.7, "sine", slide=-0.5, decay=18)
        noise(buf, 0, 0.08, 0.3, rng, decay=35, lowpass=0.25)
        length = 0.16
    elif k == 1005:  # ramming a car: a crash of metal and glass
        noise(buf, 0, 0.6, 0.8, rng, decay=5, lowpass=0.3)
        tone(buf, 0, 0.35, 90, 0.5, "sine", slide=-0.4, decay=8)
        for i in range(8):
            tone(buf, 0.05 + i * 0.04, 0.06, 2200 + rng.uniform(-600, 900), 0.1, "triangle", decay=40)
        length = 0.6
    elif k == 1027:  # a sprint: the engine roars up with a rush of air
        sweep_noise(buf, 0, 0.8, 0.6, rng, 0.05, 0.6, attack=0.05, release=0.3)
        tone(buf, 0, 0.8, 90, 0.35, "saw", slide=1.6, attack=0.03, release=0.3)
        tone(buf, 0, 0.8, 135, 0.2, "square", slide=1.6, attack=0.03, release=0.3)
        length = 0.8
    elif k == 1032:  # a pickup (rocket, heal pack): a bright rising chime
        for i, s in enumerate((0, 4, 7, 12)):
            tone(buf, i * 0.05, 0.18, note_hz(s + 3), 0.3, "triangle", decay=8)
        tone(buf, 0.2, 0.25, note_hz(27), 0.15, "sine", decay=10)
        length = 0.45
    elif k == 1033:  # the shield goes up: a shimmering upward sweep
        tone(buf, 0, 0.5, 330, 0.3, "sine", slide=1.0, attack=0.02, release=0.15)
        tone(buf, 0, 0.5, 495, 0.15, "triangle", slide=1.0, attack=0.02, release=0.15)
        for i in range(6):
            tone(buf, 0.1 + i * 0.06, 0.08, note_hz(19 + 2 * i), 0.1, "sine", decay=20)
        length = 0.55
    elif k == 1034:  # the shield breaks: shattering glass and falling tinkles
        noise(buf, 0, 0.25, 0.6, rng, decay=12, lowpass=0.9)
        for i in range(10):
            tone(buf, 0.03 + i * 0.035, 0.1, 3200 - i * 180 + rng.uniform(-150, 150), 0.12, "triangle", decay=30)
        length = 0.5
    elif k == 1013:  # a vehicle appears or levels up: a poof and a sparkle
        sweep_noise(buf, 0, 0.3, 0.5, rng, 0.6, 0.05, attack=0.005, release=0.2)
        for i, s in enumerate((12, 16, 19, 24)):
            tone(buf, 0.08 + i * 0.05, 0.15, note_hz(s), 0.18, "sine", decay=12)
        length = 0.45
    elif k == 1010:  # coin
        tone(buf, 0, 0.08, note_hz(15), 0.35, "square", decay=10)
        tone(buf, 0.07, 0.25, note_hz(22), 0.35, "square", decay=9)
        length = 0.33
    elif k in (1012, 1001):  # clicks and taps
        tone(buf, 0, 0.06, 1400 if k == 1012 else 900, 0.4, "triangle", decay=40, release=0.02)
        length = 0.08
    elif 1020 <= k <= 1026:  # kill-streak banners: rising arpeggios, longer the higher the streak
        steps = 3 + (k - 1020) // 2
        base = [0, 4, 7, 12, 16, 19, 24][: steps + 1]
        for i, s in enumerate(base):
            tone(buf, i * 0.07, 0.18, note_hz(s + (k - 1020)), 0.28, "square", decay=6)
        length = len(base) * 0.07 + 0.2
    elif k == 1028:  # shot / launch
        noise(buf, 0, 0.25, 0.6, rng, decay=14, lowpass=0.35)
        tone(buf, 0, 0.2, 300, 0.35, "saw", slide=-0.7, decay=10)
        length = 0.28
    elif k == 1029:  # rotor drone, loops: whole number of beats
        length = 1.0
        for i in range(4):
            noise(buf, i * 0.25, 0.25, 0.35, rng, decay=10, lowpass=0.08)
        tone(buf, 0, 1.0, 55, 0.25, "saw", attack=0, release=0)
    elif k == 1036:  # a melee weapon strikes a boss: a swish, then a heavy clang of armour
        sweep_noise(buf, 0, 0.12, 0.35, rng, 0.1, 0.7, attack=0.01, release=0.03)
        noise(buf, 0.1, 0.08, 0.7, rng, decay=30, lowpass=0.6)
        tone(buf, 0.1, 0.35, 180, 0.5, "sine", slide=-0.3, decay=9)
        for f in (610, 1170, 1730):
            tone(buf, 0.1, 0.4, f, 0.12, "triangle", decay=11)
        length = 0.5
    elif k == 1030:  # humming beam, loops
        length = 1.0
        tone(buf, 0, 1.0, 110, 0.25, "saw", attack=0, release=0)
        tone(buf, 0, 1.0, 165, 0.15, "sine", attack=0, release=0)
    else:  # other effects: short pleasant blips, each key its own pitch and shape
        shapes = ["sine", "triangle", "square"]
        pitch = (k * 7) % 24 - 6
        tone(buf, 0, 0.12, note_hz(pitch), 0.35, shapes[k % 3], slide=0.3 if k % 2 else -0.3, decay=8)
        tone(buf, 0.06, 0.2, note_hz(pitch + 7), 0.25, shapes[(k + 1) % 3], decay=9)
        noise(buf, 0, 0.05, 0.1, rng, decay=30)
        length = 0.28
    return buf[: int(length * RATE)]


def music(key, rng):
    """Two bars at 120 bpm (4 s): bass, chords and a melody that ends before the loop point."""
    k = int(key)
    beats, bpm = 8, 120
    beat = 60.0 / bpm
    length = beats * beat
    buf = [0.0] * int(length * RATE)
    root = [-9, -7, -4, -5, -2, -11][(k - 2001) % 6]  # a different key per track
    minor = k % 2 == 0
    third = 3 if minor else 4
    progression = [0, 5, 7, 0] if k == 2001 else [0, 8 if minor else 9, 3 if minor else 5, 7]
    scale = [0, 2, third, 5, 7, 8 if minor else 9, 10 if minor else 11]
    for bar_half in range(4):
        chord = root + progression[bar_half]
        t0 = bar_half * 2 * beat
        for b in range(2):  # bass on every beat
            tone(buf, t0 + b * beat, beat * 0.9, note_hz(chord - 24), 0.22, "triangle", decay=2)
        for s in (0, third, 7):  # soft pad
            tone(buf, t0, 2 * beat * 0.95, note_hz(chord + s - 12), 0.05, "sine", attack=0.05, release=0.2)
        if k != 2001:  # race tracks get a hi-hat
            for e in range(4):
                noise(buf, t0 + e * beat * 0.5, 0.05, 0.08, rng, decay=60, lowpass=0.9)
    for i in range(beats * 2):  # melody in eighths
        if rng.random() < 0.3:
            continue
        deg = rng.choice(scale) + (12 if rng.random() < 0.3 else 0)
        tone(buf, i * beat * 0.5, beat * 0.45, note_hz(root + deg), 0.12, "square" if k != 2001 else "sine", decay=4)
    return buf


def write(path, samples):
    peak = max(0.001, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    table = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets-src", "tables", "SoundTemplate.tsv")
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "assets", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    keys = []
    with open(table, encoding="utf-8") as f:
        header_seen = False
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if not header_seen:
                header_seen = True
                continue
            keys.append(cols[0].strip())
    for key in keys:
        if not key.isdigit():
            print(f"make_sounds: skipping key {key!r} (not a number)", file=sys.stderr)
            continue
        rng = random.Random(int(key))
        samples = music(key, rng) if key.startswith("2") else effect(key, rng)
        write(os.path.join(out_dir, key + ".wav"), samples)
    print(f"make_sounds: {len(keys)} sounds in {out_dir}")


if __name__ == "__main__":
    main()
