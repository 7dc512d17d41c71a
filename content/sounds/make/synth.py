"""A small synthesiser. A sound is an array of samples; times are in seconds and pitches in hertz."""

import subprocess

import numpy as np

RATE = 44100
TAU = 2 * np.pi
rng = np.random.default_rng(7)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def pitch(name):
    """As in "A4", "F#5" or "Bb3"."""
    step = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((step - 9) / 12 + int(name[-1]) - 4)


def shaped(sound, attack=0.003, release=0.02):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def swell(sound):
    return sound * np.sin(np.linspace(0, np.pi, len(sound))) ** 2


def fading(sound, decay):
    return shaped(sound * np.exp(-np.arange(len(sound)) / RATE / decay), 0.001, 0.01)


def contour(seconds, *points):
    """Passes through the points at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(points)), points)


def glide(seconds, *pitches):
    return np.sin(TAU * np.cumsum(contour(seconds, *pitches)) / RATE)


def band(sound, centre, octaves):
    """Keeps a band of pitches. The filter wraps around, so a loop stays seamless."""
    pitches = np.fft.rfftfreq(len(sound), 1 / RATE) + 1
    kept = np.fft.irfft(np.fft.rfft(sound) * np.exp(-(np.log2(pitches / centre) / octaves) ** 2), len(sound))
    return kept / np.abs(kept).max()


def noise(seconds, centre, octaves=1):
    return band(rng.standard_normal(round(seconds * RATE)), centre, octaves)


def struck(hertz, partials, seconds):
    """Each partial is a ratio to the pitch, a level and a decay time."""
    t = clock(seconds)
    heard = [p for p in partials if p[0] * hertz < 14000]
    tone = sum(level * np.sin(TAU * hertz * ratio * t) * np.exp(-t / decay) for ratio, level, decay in heard)
    return shaped(tone, release=seconds / 4)


def bell(hertz, seconds=1.6):
    return struck(hertz, [(1, 1, seconds / 3.5), (2, 0.22, seconds / 6), (4.01, 0.1, 0.1), (6.2, 0.03, 0.04)], seconds)


def marimba(hertz, seconds=0.7):
    return struck(hertz, [(1, 1, seconds / 4), (4, 0.25, 0.035), (9.9, 0.04, 0.012)], seconds)


def harp(hertz, seconds=2):
    return struck(hertz, [(n, n**-2.0, seconds / 3 / n**0.7) for n in range(1, 8)], seconds)


def knock(hertz, seconds=0.12):
    wood = struck(hertz, [(1, 1, seconds / 5), (2.4, 0.45, seconds / 9), (4.1, 0.2, seconds / 16)], seconds)
    return wood + 0.25 * fading(noise(seconds, hertz * 4), 0.005)


def flute(hertz, seconds):
    t = clock(seconds)
    phase = TAU * hertz * t + 0.0007 * hertz * np.minimum(1, t / 0.6) * np.sin(TAU * 5 * t)
    return shaped(np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.05 * np.sin(3 * phase), 0.06, min(0.2, seconds / 2))


def pad(hertz, seconds):
    t = clock(seconds)
    tone = sum(np.sin(TAU * hertz * n * tune * t + n) / n**2 for n in (1, 2, 3) for tune in (1, 1.003))
    return shaped(tone, seconds / 3, seconds / 3)


def layered(*parts):
    """Each part is a start time and a sound."""
    out = np.zeros(max(round(start * RATE) + len(sound) for start, sound in parts))
    for start, sound in parts:
        out[round(start * RATE):][:len(sound)] += sound
    return out


def tune(instrument, notes, gap):
    return layered(*[(i * gap, instrument(pitch(note))) for i, note in enumerate(notes.split())])


class Loop:
    """A stereo loop: whatever rings past the end comes in again at the start."""

    def __init__(self, seconds):
        self.sides = np.zeros((2, round(seconds * RATE)))

    def add(self, start, sound, level=1, pan=0):
        places = (round(start * RATE) + np.arange(len(sound))) % self.sides.shape[1]
        self.sides[:, places] += np.outer(np.sqrt([1 - pan, 1 + pan]), sound * level)

    def in_room(self, wetness):
        count = self.sides.shape[1]
        echoes = np.array([fading(noise(2.5, 900, 2.2), 0.4) for _ in range(2)])
        wet = np.fft.irfft(np.fft.rfft(self.sides) * np.fft.rfft(echoes, count), count)
        return (self.sides + wet * wetness * self.sides.std() / wet.std()).T


def save(path, sound, peak):
    path.parent.mkdir(exist_ok=True)
    samples = (sound * peak / np.abs(sound).max()).astype("<f4")
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", str(sound.ndim), "-i", "-",
                    "-c:a", "libvorbis", "-q:a", "2", "-fflags", "+bitexact", path], input=samples.tobytes(), check=True)
