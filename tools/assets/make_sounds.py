#!/usr/bin/python3
"""Writes content/resources/Sounds. Needs python3-numpy. Everything with a pitch is in D major, like the music."""

from pathlib import Path

import numpy as np

from synth import (TAU, bell, bubble, burst, clock, guitar, marimba, mix, noise, pitch, reed, reverberated, shaped,
                   struck, thump, write)

FOLDER = Path(__file__).resolve().parents[2] / "content/resources/Sounds"


def splinters(count, seconds, seed):
    """Planks breaking: dry knocks that thin out."""
    random = np.random.default_rng(seed)
    times = seconds * random.random(count) ** 2
    wood = [(1, 1, 0.022), (2.3, 0.6, 0.014), (3.9, 0.3, 0.008)]
    knocks = [(t, 1 - 0.8 * t / seconds, struck(random.uniform(280, 1100), 0.09, wood)) for t in times]
    return mix(seconds + 0.1, *knocks)


def bubbles(count, seconds, seed):
    random = np.random.default_rng(seed)
    times = seconds * random.random(count)
    return mix(seconds + 0.1, *[(t, 1 - 0.7 * t / seconds, bubble(random.uniform(250, 750) * (1 - 0.35 * t / seconds)))
                                for t in times])


def horn(notes, blasts, brightness):
    """Blasts are (start, length)."""
    parts = [(start, 1, reed(pitch(note), length, brightness, 0.04, min(0.18, length / 2), scoop=0.05))
             for note in notes for start, length in blasts]
    return mix(sum(blasts[-1]), *parts)


def start_path():
    return bubble(pitch("D5"), 0.11)


def good_path():
    return mix(0.5, (0, 0.8, marimba(pitch("A4"), 0.4)), (0.07, 1, marimba(pitch("D5"), 0.4)))


def boat_spawn():
    return mix(0.9, (0, 1, bell(pitch("A5"), 0.6)), (0.17, 0.7, bell(pitch("A5"), 0.7)))


def all_cargo_delivered():
    notes = ["D5", "F#5", "A5", "D6"]
    return mix(1.1, *[(0.065 * i, 0.7 + 0.1 * i, bell(pitch(note), 0.45 + 0.15 * i)) for i, note in enumerate(notes)])


def crash():
    hull = struck(138, 1.3, [(1, 1, 0.35), (1.58, 0.8, 0.3), (2.41, 0.7, 0.22), (3.77, 0.5, 0.16), (5.9, 0.3, 0.1)])
    return mix(1.9, (0, 1.3, thump(170, 48, 0.7)), (0, 0.5, hull), (0, 0.5, burst(0.45, 200, 2600, 1)),
               (0.02, 0.4, splinters(16, 0.6, 2)), (0.2, 0.2, burst(1.6, 700, 4500, 3, attack=0.12)))


def cannon_fire():
    return mix(0.9, (0, 1.2, thump(230, 58, 0.45)), (0, 0.5, burst(0.14, 400, 3200, 4)),
               (0, 0.4, burst(0.9, 90, 650, 5)))


def pirate_attack():
    steel = [(1, 1, 0.09), (1.47, 0.7, 0.07), (2.09, 0.5, 0.05), (2.76, 0.3, 0.04)]
    growl = [(start, 0.8, reed(pitch(note), length, 900, 0.02, 0.1, scoop=0.04))
             for start, note, length in [(0, "B2", 0.2), (0.2, "B2", 0.2), (0.4, "C3", 0.5), (0.4, "F#3", 0.5)]]
    drums = [(start, 0.8, thump(180, 85, 0.25)) for start in (0, 0.2, 0.4)]
    return mix(1.1, *growl, *drums, (0.42, 0.2, struck(1750, 0.3, steel)), (0.62, 0.16, struck(2100, 0.3, steel)))


def pirate_hit():
    return mix(0.5, (0, 1, thump(260, 105, 0.25)), (0, 0.5, splinters(7, 0.25, 6)), (0, 0.3, burst(0.2, 400, 2500, 7)))


def pirate_final_hit():
    return mix(1.2, (0, 1.1, thump(200, 52, 0.6)), (0, 0.5, burst(1.1, 110, 1300, 8)),
               (0.03, 0.4, splinters(14, 0.55, 9)))


def pirate_sink():
    return mix(2.5, (0.1, 0.22, burst(1.8, 300, 2200, 10, attack=0.3)), (0.4, 0.5, bubbles(34, 1.9, 11)))


# Name, sound and loudness in decibels: the more often a sound is heard, the quieter it is.
EFFECTS = [
    ("StartPath", start_path(), -24),
    ("GoodPath", good_path(), -21),
    ("BoatSpawn", boat_spawn(), -23),
    ("AllCargoDelivered", all_cargo_delivered(), -19),
    ("HornSmall", horn(["A4", "D5"], [(0, 0.16), (0.2, 0.24)], 1500), -20),
    ("HornMedium", horn(["A3", "D4"], [(0, 0.6)], 1100), -19),
    ("HornLarge", horn(["D2", "A2", "D3"], [(0, 1.0)], 750), -18),
    ("CannonFire", cannon_fire(), -17),
    ("PirateAttack", pirate_attack(), -17),
    ("PirateHit", pirate_hit(), -18),
    ("PirateFinalHit", pirate_final_hit(), -16),
    ("PirateSink", pirate_sink(), -20),
    ("Crash", crash(), -14),
]

# The music is a barcarolle: a chord and six beats of tune to each bar, "." holding the note before.
BEAT = 1 / 3
CHORDS = {
    "D": "D2 D3 A3 D4 F#4", "G": "G2 D3 G3 B3 D4", "A": "A2 E3 A3 C#4 E4",
    "Bm": "B2 F#3 B3 D4 F#4", "Em": "E2 E3 G3 B3 E4", "F#m": "F#2 F#3 A3 C#4 F#4",
}
SCORE = """
D   . . . . . .        | G   . . . . . .        | D  . . . . . .         | A  . . . . . A4
D   D5 . E5 F#5 . A5   | G   B5 . . A5 . G5     | D  F#5 . . D5 . F#5    | A  E5 . . . . A4
Bm  D5 . E5 F#5 . D5   | G   B4 . D5 G5 . F#5   | A  E5 . D5 C#5 . E5    | D  D5 . . . . .
G   B5 . . D6 . B5     | F#m A5 . . F#5 . .     | Em G5 . A5 B5 . G5     | D  F#5 . . . . A5
G   B5 . . D6 . B5     | Bm  A5 . F#5 D5 . .    | Em E5 . F#5 G5 . B4    | A  E5 . . . . A4
D   D5 . E5 F#5 . A5   | G   B5 . . A5 . G5     | D  F#5 . A5 D6 . A5    | A  E5 . . . . F#5
Bm  D5 . E5 F#5 . D5   | G   B4 . D5 G5 . F#5   | A  E5 . D5 C#5 . E5    | D  D5 . . . . .
Bm  . . . F#5 . .      | G   D5 . . . . .       | Em . . . B4 . .        | A  A4 . . . . .
"""


def music():
    """Left and right. Notes, surf and reverberation all wrap round, so the loop has no seam."""
    bars = [bar.split() for line in SCORE.strip().splitlines() for bar in line.split("|")]
    seconds = len(bars) * 6 * BEAT
    touch = np.random.default_rng(12)
    bass, strings, pad, tune = [], [], [], []
    for index, (chord, *beats) in enumerate(bars):
        start = index * 6 * BEAT
        root, *voices = map(pitch, CHORDS[chord].split())
        bass.append((start, 0.5, struck(root, 2.2, [(1, 1, 0.9), (2, 0.5, 0.5), (3, 0.15, 0.3)])))
        pad += [(start - 0.3, 0.07, reed(voice, 2.8, 600, 0.9, 0.9)) for voice in voices[1:]]
        for beat, (voice, note) in enumerate(zip([0, 1, 2, 3, 2, 1], beats)):
            time = start + beat * BEAT + touch.uniform(0, 0.012)
            accent = (1 if beat % 3 == 0 else 0.75) * touch.uniform(0.88, 1)
            strings.append((time, 0.42 * accent, guitar(voices[voice])))
            if note != ".":
                tune.append((time, 0.4 * accent, marimba(pitch(note), 1.7)))

    def channel(side):
        swell = (0.5 - 0.5 * np.cos(TAU * clock(seconds) / 8 + 0.3 * side)) ** 2
        surf = 0.016 * noise(seconds, 250, 1500, 14 + side) * (0.2 + swell)
        band = (mix(seconds, *bass, *pad) + (1 - 0.25 * side) * mix(seconds, *strings)
                + (1 + 0.2 * side) * mix(seconds, *tune))
        return reverberated(band, 2.2, 0.35, 17 + side) + surf

    return [channel(-1), channel(1)]


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, sound, level in EFFECTS:
        room = 0.4
        with_room = reverberated(np.concatenate([sound, 0 * clock(room)]), room, 0.2)
        write(FOLDER / f"{name}.wav", [shaped(with_room, attack=0.001, release=0.1)], level)
    write(FOLDER / "Music.wav", music(), -22)


if __name__ == "__main__":
    main()
