#!/usr/bin/env python3
"""Writes the placeholder sound effects and music loops to resources/Audio/<Id>.wav.

Every sound is synthesised from tones, chirps and noise with a fixed random seed, so running the
script again gives the same files. Mono, 22050 Hz, 16-bit keeps them small until real sounds come.

    tools/make_placeholder_sounds.py [output folder]
"""

import math
import random
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.8  # every clip is normalised to this, leaving headroom for the mixer


def frames(seconds):
    return int(round(seconds * RATE))


def oscillator(shape, phase):
    """One sample of a periodic wave; phase counts cycles."""
    t = phase % 1.0
    if shape == "sine":
        return math.sin(2.0 * math.pi * t)
    if shape == "square":
        return 1.0 if t < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * t - 1.0 if t < 0.5 else 3.0 - 4.0 * t
    return 2.0 * t - 1.0  # saw


def envelope(i, count, attack, release):
    """Linear attack and release in seconds, so notes start and end without clicks."""
    a = frames(attack)
    r = frames(release)
    gain = 1.0
    if a > 0 and i < a:
        gain = i / a
    if r > 0 and i >= count - r:
        gain = min(gain, (count - i) / r)
    return gain


def chirp(start_hz, end_hz, seconds, shape="sine", attack=0.005, release=0.03, curve=1.0):
    """A tone gliding from start_hz to end_hz; curve > 1 keeps it near the start longer."""
    count = frames(seconds)
    out = []
    phase = 0.0
    for i in range(count):
        progress = (i / count) ** curve
        phase += (start_hz + (end_hz - start_hz) * progress) / RATE
        out.append(oscillator(shape, phase) * envelope(i, count, attack, release))
    return out


def tone(hz, seconds, shape="sine", attack=0.005, release=0.03):
    return chirp(hz, hz, seconds, shape, attack, release)


def decaying(samples, half_life):
    """Exponential fade; half_life in seconds."""
    k = math.log(2.0) / frames(half_life)
    return [s * math.exp(-k * i) for i, s in enumerate(samples)]


def noise(seconds, rng, smoothing=0.0, attack=0.002, release=0.02):
    """White noise through a one-pole low-pass; smoothing in [0, 1) darkens it."""
    count = frames(seconds)
    out = []
    level = 0.0
    for i in range(count):
        level = smoothing * level + (1.0 - smoothing) * rng.uniform(-1.0, 1.0)
        out.append(level * envelope(i, count, attack, release))
    return out


def mix(*layers):
    """Sums (gain, samples) layers of any length."""
    length = max(len(samples) for _, samples in layers)
    out = [0.0] * length
    for gain, samples in layers:
        for i, s in enumerate(samples):
            out[i] += gain * s
    return out


def concat(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def silence(seconds):
    return [0.0] * frames(seconds)


def notes(pitches, seconds_each, shape="triangle", release=0.04):
    return concat(*(tone(hz, seconds_each, shape, release=release) for hz in pitches))


def tremolo(samples, hz, depth):
    return [s * (1.0 - depth * 0.5 * (1.0 + math.sin(2.0 * math.pi * hz * i / RATE))) for i, s in enumerate(samples)]


def crackles(rng, count, seconds):
    out = silence(seconds)
    for _ in range(count):
        start = rng.randrange(0, len(out) - frames(0.03))
        for i, s in enumerate(decaying(noise(0.03, rng, 0.3), 0.006)):
            out[start + i] += s
    return out


def music_loop(melody, bass, beat_seconds, lead_shape, rng, hats):
    """Melody notes (0 = rest) over a bass note every two beats; ends on the beat so it loops."""
    lead = concat(*(silence(beat_seconds) if hz == 0 else tone(hz, beat_seconds, lead_shape, 0.01, 0.06)
                    for hz in melody))
    low = concat(*(tone(hz, beat_seconds * 2, "sine", 0.01, 0.08) for hz in bass))
    layers = [(0.45, lead), (0.55, low)]
    if hats:
        hat = concat(*(decaying(noise(beat_seconds, rng), 0.015) for _ in melody))
        layers.append((0.12, hat))
    return mix(*layers)


def build_sounds():
    rng = random.Random(20240611)
    c5, d5, e5, f5, g5, a5, b5, c6 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5
    return {
        "ButtonClick": decaying(mix((1.0, tone(1800, 0.04, "square", 0.001, 0.01)), (0.3, noise(0.01, rng))), 0.01),
        "MenuOpen": chirp(400, 900, 0.15),
        "MenuClose": chirp(900, 400, 0.15),
        "BuyUnit": notes([660, 990], 0.08),
        "MergeUnit": mix((1.0, notes([c5, e5, g5, c6], 0.06)), (0.25, tremolo(tone(2093, 0.24), 18, 0.8))),
        "UnitPlace": mix((1.0, decaying(tone(160, 0.12), 0.04)), (0.4, noise(0.02, rng, 0.5))),
        "UnitPickUp": chirp(300, 600, 0.08, "triangle"),
        "MeleeHit": mix((0.8, decaying(noise(0.1, rng, 0.6), 0.03)), (0.7, decaying(tone(120, 0.1), 0.03))),
        "RangedShot": decaying(chirp(1200, 300, 0.15, "square", curve=0.5), 0.06),
        "ProjectileHit": mix((0.8, decaying(noise(0.08, rng, 0.4), 0.02)), (0.6, decaying(tone(200, 0.08), 0.02))),
        "UnitDeath": decaying(chirp(500, 80, 0.35, "saw"), 0.15),
        "BossRoar": mix((0.6, tremolo(chirp(110, 70, 0.45, "saw", 0.03, 0.1), 11, 0.5)),
                        (0.5, noise(0.45, rng, 0.85, 0.03, 0.1))),
        "BattleStart": concat(notes([392, c5, e5], 0.1, "square"), tone(g5, 0.2, "square", release=0.08)),
        "Victory": concat(notes([c5, e5, g5], 0.12), tone(c6, 0.44, release=0.2)),
        "Defeat": concat(notes([392, 370, 349], 0.16), decaying(tone(262, 0.32, release=0.15), 0.15)),
        "CoinCollect": concat(tone(b5, 0.05, "square", release=0.005), decaying(tone(1318.5, 0.15, "square"), 0.05)),
        "CrystalCollect": tremolo(mix((0.7, tone(1568, 0.25)), (0.5, tone(2093, 0.25))), 24, 0.6),
        "RewardWheelTick": decaying(tone(2500, 0.02, "square", 0.0, 0.005), 0.004),
        "RewardClaim": concat(notes([g5, b5, 1174.7], 0.06), decaying(tone(1568, 0.2), 0.08)),
        "LevelUp": concat(chirp(400, 1200, 0.3, "triangle"), tone(c6, 0.15, "triangle", release=0.08)),
        "UpgradeBuy": notes([d5, a5], 0.1),
        "ChallengeComplete": concat(notes([e5, g5, c6], 0.1), tone(c6, 0.15, release=0.1)),
        "Error": concat(tone(180, 0.1, "square"), silence(0.05), tone(180, 0.1, "square")),
        "Whoosh": tremolo(noise(0.3, rng, 0.7, 0.12, 0.15), 3.3, 0.5),
        "EggCrack": crackles(rng, 5, 0.25),
        "Balloon": mix((1.0, decaying(noise(0.06, rng, 0.2), 0.012)), (0.5, decaying(chirp(600, 200, 0.06), 0.02))),
        "Notification": concat(tone(a5, 0.12), tone(1318.5, 0.12, release=0.06)),
        # Music: 16 beats each, in C major for the map and A minor for the arena.
        "MusicWorld": music_loop([c5, e5, g5, e5, f5, a5, g5, 0, e5, d5, c5, d5, e5, g5, c5, 0],
                                 [130.81, 174.61, 164.81, 196.0, 130.81, 174.61, 196.0, 130.81],
                                 0.25, "triangle", rng, hats=False),
        "MusicArena": music_loop([a5 / 2, c5, e5, a5, g5, e5, d5, e5, f5, e5, d5, c5, b5 / 2, c5, d5, e5],
                                 [110.0, 110.0, 87.31, 98.0, 110.0, 87.31, 98.0, 82.41],
                                 0.1875, "square", rng, hats=True),
    }


def write_wav(path, samples):
    peak = max((abs(s) for s in samples), default=0.0) or 1.0
    scale = PEAK / peak * 32767.0
    data = bytearray()
    for s in samples:
        data += int(round(s * scale)).to_bytes(2, "little", signed=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(data))


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "Audio"
    target.mkdir(parents=True, exist_ok=True)
    for sound_id, samples in build_sounds().items():
        write_wav(target / f"{sound_id}.wav", samples)
        print(f"{sound_id}.wav  {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
