#!/usr/bin/env python3
"""Makes the sample bundle "keepsakes": a painting, a music box's tune and a vase of flowers. Needs NumPy and ffmpeg.

A bundle is a tar archive. The game finds each entry by its file name without folder and ending."""

import io
import sys
import tarfile
import tempfile
from pathlib import Path

FOLDER = Path(__file__).resolve().parent
sys.path.insert(0, str(FOLDER.parent / "sounds" / "make"))

from synth import bell, save, tune  # noqa: E402

# Grandmother's painting of the hills above the village, with two larks: 3 by 2.2 units in a gilt frame.
PAINTING = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 220">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f6c98a"/><stop offset="1" stop-color="#fff3d9"/>
    </linearGradient>
    <linearGradient id="gilt" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f7d27a"/><stop offset="0.5" stop-color="#c98a2e"/><stop offset="1" stop-color="#f0b23c"/>
    </linearGradient>
  </defs>
  <rect width="300" height="220" rx="10" fill="url(#gilt)"/>
  <rect x="14" y="14" width="272" height="192" rx="4" fill="#7a4a22"/>
  <rect x="20" y="20" width="260" height="180" fill="url(#sky)"/>
  <circle cx="214" cy="78" r="22" fill="#ffe7a8"/>
  <path d="M20 150 C70 112 118 118 160 140 C200 120 246 108 280 128 L280 200 L20 200 Z" fill="#8fbf5a"/>
  <path d="M20 176 C80 150 150 158 200 174 C236 164 262 160 280 166 L280 200 L20 200 Z" fill="#5fa83c"/>
  <path d="M98 188 L98 160 L118 146 L138 160 L138 188 Z" fill="#fff3d9"/>
  <path d="M92 162 L118 140 L144 162 Z" fill="#d4523e"/>
  <rect x="112" y="170" width="12" height="18" fill="#94592c"/>
  <path d="M70 70 q10 -9 20 0 q10 -9 20 0" fill="none" stroke="#4a2f22" stroke-width="3" stroke-linecap="round"/>
  <path d="M128 52 q7 -6 14 0 q7 -6 14 0" fill="none" stroke="#4a2f22" stroke-width="2.5" stroke-linecap="round"/>
</svg>
"""

# An object is written like a template.
FLOWERS = """# A bunch of flowers, from the bundle.
SpriteRenderer: {sprite: emoji/💐, order: 3}
ClipPlayer: {clip: clips/sway, playOnEnable: true, speed: 0.6}
"""


def musicbox():
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "musicbox.ogg"
        save(path, tune(lambda hertz: bell(hertz, 1.4), "E5 G5 C6 B5 G5 A5 F5 D5 E5 C5", 0.3), 0.45)
        return path.read_bytes()


def bundle(name, files):
    """Always the same bytes for the same files."""
    with tarfile.open(FOLDER / name, "w", format=tarfile.USTAR_FORMAT) as archive:
        for path, data in sorted(files.items()):
            entry = tarfile.TarInfo(path)
            entry.size, entry.mode, entry.mtime = len(data), 0o644, 0
            archive.addfile(entry, io.BytesIO(data))


if __name__ == "__main__":
    bundle("keepsakes", {
        "pictures/painting.svg": PAINTING.encode(),
        "sounds/musicbox.ogg": musicbox(),
        "objects/flowers.yaml": FLOWERS.encode(),
    })
