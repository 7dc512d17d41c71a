#!/usr/bin/env python3
"""Makes every sample sound. Needs NumPy and ffmpeg."""

from pathlib import Path

import numpy as np

from synth import (RATE, TAU, Loop, band, bell, clock, contour, fading, flute, glide, harp, knock, layered, marimba,
                   noise, pad, pitch, rng, save, shaped, struck, swell, tune)

FOLDER = Path(__file__).resolve().parent.parent

CHORDS = {
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E3 B3 E4 G4", "F": "F2 F3 A3 C4", "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4", "Bb": "Bb2 F3 Bb3 D4", "D": "D3 A3 D4 F#4",
}


def song(tempo, beats, chords, melody, lead, backing, figure):
    """The melody has two steps to the beat, where "-" holds a note and "." rests. So has the figure, which picks the
    chord's notes."""
    step = 30 / tempo
    bar = 2 * beats * step
    chords = chords.split()
    loop = Loop(bar * len(chords))
    for i, chord in enumerate(chords):
        notes = [pitch(note) for note in CHORDS[chord].split()]
        loop.add(i * bar, harp(notes[0], bar * 1.2), 0.5)
        for note, pan in zip(notes[1:], (-0.6, 0, 0.6)):
            loop.add((i - 0.15) * bar, pad(note, bar * 1.3), 0.035, pan)
        for j, pick in enumerate(figure):
            if pick != ".":
                loop.add(i * bar + j * step, backing(notes[int(pick)]), rng.uniform(0.2, 0.28), -0.35)
    steps = melody.replace("|", " ").split()
    assert len(steps) == 2 * beats * len(chords), "the melody does not fill its bars"
    for i, note in enumerate(steps):
        if note not in "-.":
            held = next(n for n, later in enumerate(steps[i + 1:] + ["."], 1) if later != "-")
            loop.add(i * step, lead(pitch(note), held * step), rng.uniform(0.42, 0.5), 0.2)
    return loop.in_room(0.4)


def music():
    yield "title", song(92, 3, "F C Dm Bb F Am Bb C Dm Am Bb F Bb C F F", """
        A4 - C5 - F5 - | E5 - - D5 C5 - | D5 - F5 - A5 - | F5 - - - - - |
        A5 - - G5 F5 - | E5 - C5 - A4 - | Bb4 - D5 - F5 - | G5 - - - - - |
        A5 - - G5 F5 - | E5 - A5 - E5 - | D5 - F5 - Bb5 - | A5 - - G5 F5 - |
        D5 - F5 - D5 - | C5 - E5 - G5 - | F5 - - - - - | . . . . C5 Bb4""",
                        lambda hertz, held: bell(hertz, 1.6 + held / 2), harp, ".12321")
    yield "map", song(104, 4, "G Em C D G Em Am D C G Am Em C D G G", """
        D5 - B4 - D5 - G5 - | E5 - - D5 B4 - . . | C5 - E5 - G5 - E5 - | D5 - - - - - . . |
        D5 - B4 - D5 - G5 - | B5 - - A5 G5 - E5 - | A5 - - G5 E5 - C5 - | D5 - - - - - . . |
        E5 - G5 - E5 D5 C5 - | D5 - - - B4 - . . | C5 - E5 - C5 B4 A4 - | B4 - - - G4 - . . |
        E5 - - G5 E5 - C5 - | A4 - D5 - F#5 - A5 - | G5 - - - - - . . | . . . . . . B4 C5""",
                      lambda hertz, held: 0.42 * flute(hertz, held + 0.08), marimba, "..23.132")
    yield "puzzle", song(76, 4, "Am F C G Am F Dm Em F C Dm G", """
        E5 . . . C5 . D5 . | A4 . . . . . . . | G4 . C5 . E5 . . . | D5 . . . . . . . |
        E5 . . . A5 . G5 . | F5 . . . C5 . . . | D5 . F5 . A5 . . . | G5 . . . . . . . |
        A5 . . G5 F5 . . . | E5 . . . G5 . . . | F5 . . E5 D5 . . . | B4 . . . D5 . . .""",
                         lambda hertz, held: 0.7 * bell(hertz, 2.4), lambda hertz: marimba(hertz, 1.2), ".1.23.2.")


def breeze(seconds, centre, level):
    loop = Loop(seconds)
    for pan in (-0.8, 0.8):
        gusts = 1 + 0.45 * np.sin(TAU * clock(seconds) * 2 / seconds + pan)
        loop.add(0, noise(seconds, centre, 1.3) * gusts, level, pan)
    return loop


def birdsong():
    high = rng.uniform(2400, 3800)
    bends = rng.uniform(0.8, 1.25, 3)
    return layered(*[(i * 0.13, swell(glide(0.09, *(high * bends * 0.98**i)))) for i in range(rng.integers(2, 6))])


def ambiences():
    meadow = breeze(16, 450, 0.25)
    for start in np.arange(0, 16, 1.6):
        meadow.add(start + rng.uniform(0, 1), birdsong(), rng.uniform(0.15, 0.45), rng.uniform(-0.9, 0.9))
    yield "meadow", meadow.in_room(0.3)

    night = breeze(16, 260, 0.25)
    for hertz, gap, pan in ((3900, 0.8, -0.7), (4400, 16 / 13, 0.6)):
        chirp = layered(*[(i * 0.045, swell(glide(0.035, hertz, hertz))) for i in range(3)])
        for start in np.arange(0, 15.9, gap):
            night.add(start, chirp, rng.uniform(0.04, 0.1), pan)
    for start, seconds in ((5, 0.35), (5.6, 0.2), (5.85, 0.6)):
        night.add(start, swell(glide(seconds, 370, 400, 350)), 0.3, 0.4)
    yield "night", night.in_room(0.4)

    hearth = breeze(12, 170, 0.45)
    for start in rng.uniform(0, 12, 130):
        crackle = fading(noise(0.03, rng.uniform(1200, 4500)), 0.004)
        hearth.add(start, crackle, 0.1 + rng.uniform(0, 0.9) ** 4, rng.uniform(-0.5, 0.5))
    yield "hearth", hearth.in_room(0.1)


def rush(seconds, *centres):
    """Air, moving through the bands in turn."""
    fades = np.eye(len(centres))
    return swell(sum(noise(seconds, centre, 0.7) * contour(seconds, *fade) for centre, fade in zip(centres, fades)))


def bubble(hertz):
    return fading(glide(0.09, hertz, hertz * 1.5, hertz * 2.4), 0.025)


def buzz(pitches):
    """A tone with many overtones, for filters to shape."""
    phase = TAU * np.cumsum(pitches) / RATE
    return sum(np.sin(n * phase) / n for n in range(1, 30))


def rattle(count, gap, hertz):
    return layered(*[(i * gap, knock(hertz * rng.uniform(0.88, 1.12), 0.06)) for i in range(count)])


def clink(hertz, seconds=0.35):
    return struck(hertz, [(1, 1, seconds / 5), (2.76, 0.4, seconds / 8), (5.4, 0.12, seconds / 14)], seconds)


def effects():
    """Each with its peak level."""
    def short_bell(hertz):
        return bell(hertz, 0.7)

    creak = swell(band(buzz(contour(0.7, 55, 90, 75, 130, 105)), 850, 0.7))
    return {
        "tap": (0.45, knock(620)),
        "click": (0.4, layered((0, knock(1100, 0.05)), (0.035, 0.6 * knock(1500, 0.05)))),
        "hover": (0.15, marimba(1175, 0.12)),
        "tick": (0.3, knock(1800, 0.04)),
        "pick": (0.5, tune(lambda hertz: marimba(hertz, 0.35), "G5 D6", 0.06)),
        "place": (0.55, layered((0, knock(260, 0.2)), (0.02, 0.4 * marimba(523, 0.25)))),
        "drop": (0.5, layered((0, knock(190, 0.2)), (0.13, 0.4 * knock(210)), (0.21, 0.2 * knock(230)))),
        "slide": (0.35, layered((0, rush(0.26, 500, 800)), (0.22, 0.5 * knock(340)))),
        "turn": (0.4, rattle(4, 0.055, 800)),
        "flip": (0.35, layered((0, rush(0.12, 1200, 3000)), (0.1, 0.5 * knock(900, 0.05)))),
        "swap": (0.35, layered((0, swell(glide(0.13, 420, 700))), (0.1, swell(glide(0.13, 780, 520))))),
        "shuffle": (0.4, rattle(12, 0.045, 1000)),
        "pop": (0.5, bubble(380)),
        "bubbles": (0.4, layered(*[(i * 0.08, bubble(rng.uniform(300, 750))) for i in range(8)])),
        "chime": (0.45, tune(bell, "C6 G6", 0.02)),
        "sparkle": (0.3, tune(short_bell, "G6 C7 E6 A6 E7", 0.05)),
        "correct": (0.5, tune(short_bell, "C5 E5 G5", 0.08)),
        "wrong": (0.45, tune(lambda hertz: harp(hertz, 0.45), "Eb4 C4", 0.15)),
        "win": (0.65, layered((0, tune(bell, "C5 E5 G5 C6 G5", 0.12)), (0.66, tune(bell, "C6 E6", 0.01)),
                              (0.66, 0.7 * tune(harp, "C3 G3 E4 C5", 0.025)))),
        "lose": (0.5, tune(lambda hertz: harp(hertz, 1.2), "G4 Eb4 D4 C4", 0.22)),
        "reward": (0.55, layered((0, tune(harp, "F4 A4 C5 F5 A5", 0.07)), (0.35, tune(bell, "C6 F6", 0.12)))),
        "notice": (0.4, tune(short_bell, "E6 C6", 0.14)),
        "coin": (0.4, layered((0, clink(1760)), (0.07, clink(2349, 0.5)))),
        "hint": (0.45, tune(lambda hertz: bell(hertz, 1), "C5 D5 E5 G5 A5 C6 D6 E6", 0.05)),
        "open": (0.4, tune(lambda hertz: marimba(hertz, 0.4), "C5 E5 A5", 0.045)),
        "close": (0.35, tune(lambda hertz: marimba(hertz, 0.4), "A5 E5 C5", 0.045)),
        "whoosh": (0.4, rush(0.5, 300, 900, 2000, 700)),
        "unlock": (0.5, layered((0, 0.6 * rattle(3, 0.05, 1500)), (0.22, knock(300)), (0.24, 0.5 * clink(1320, 0.6)))),
        "locked": (0.45, layered((0, rattle(2, 0.06, 420)), (0.2, rattle(2, 0.06, 380)))),
        "page": (0.3, layered((0, rush(0.22, 1800, 4200)), (0.16, 0.6 * rush(0.14, 3000, 1200)))),
        "splash": (0.45, layered((0, fading(noise(0.7, 1700, 1.4), 0.14)),
                                 *[(i * 0.07, 0.5 * 0.75**i * bubble(rng.uniform(350, 900))) for i in range(6)])),
        "creak": (0.35, creak),
        "door": (0.5, layered((0, 0.5 * creak), (0.62, knock(130, 0.35)))),
        "step": (0.3, layered((0, knock(140)), (0, 0.7 * fading(noise(0.14, 1100), 0.035)))),
        "cut": (0.4, layered((0, rush(0.1, 3000, 5500)), (0.08, 0.6 * clink(2100, 0.1)))),
        "hammer": (0.55, layered(*[(i * 0.24, knock(240, 0.18) + 0.3 * clink(1500, 0.18)) for i in range(3)])),
        "clink": (0.4, clink(1980)),
        "blast": (0.55, layered((0, fading(glide(0.5, 150, 60, 45), 0.12)), (0, fading(noise(0.6, 600, 1.6), 0.12)))),
        "spin": (0.3, np.concatenate([knock(hertz, 0.08) for hertz in (900, 780, 840, 760) * 3])),
        **{f"note{i}": (0.45, bell(pitch(note), 1)) for i, note in enumerate("C5 D5 E5 F5 G5 A5 B5 C6".split(), 1)},
    }


VOWELS = ((800, 1200), (500, 1900), (330, 2300), (500, 900), (360, 800))


def babble(hertz, gap):
    """A friendly sentence without words."""
    syllables, start = [], 0
    for i, tone in enumerate((1, 1.19, 1.12, 1, 1.26, 1.12, 1.06, 0.89)):
        seconds = gap * (1.9 if i in (3, 7) else rng.uniform(0.85, 1.15))
        throat = buzz(contour(seconds, hertz * tone * 0.96, hertz * tone * 1.03, hertz * tone * 0.97))
        low, high = VOWELS[rng.integers(len(VOWELS))]
        vowel = band(throat, low, 0.5) + 0.35 * band(throat, high, 0.3) + 0.5 * band(throat, hertz, 0.6)
        syllables.append((start, shaped(vowel, 0.025, 0.05)))
        start += seconds + (gap if i == 3 else 0.01)
    return layered(*syllables)


def speech(hertz, gap, sentences):
    """Sentences without words, with a breath between them: long enough to read a line of text by."""
    parts, start = [], 0
    for _ in range(sentences):
        sentence = babble(hertz, gap)
        parts.append((start, sentence))
        start += len(sentence) / RATE + 0.35
    return layered(*parts)


# The voiced opening of the desktop story: Vessa and Tibba by turns.
INTRO = ((250, 0.12, 2), (340, 0.1, 3), (250, 0.12, 2), (340, 0.1, 3), (250, 0.12, 3))


if __name__ == "__main__":
    for name, sound in music():
        save(FOLDER / f"music/{name}.ogg", sound, 0.5)
    for name, sound in ambiences():
        save(FOLDER / f"ambience/{name}.ogg", sound, 0.18)
    for name, (peak, sound) in effects().items():
        save(FOLDER / f"effects/{name}.ogg", sound, peak)
    for name, hertz, gap in (("high", 330, 0.1), ("middle", 220, 0.12), ("low", 130, 0.14)):
        save(FOLDER / f"voices/{name}.ogg", babble(hertz, gap), 0.4)
    # Last, so that the sounds above come out as they always have.
    for i, (hertz, gap, sentences) in enumerate(INTRO):
        save(FOLDER / f"voices/intro/line{i}.ogg", speech(hertz, gap, sentences), 0.4)
