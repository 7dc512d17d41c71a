#!/usr/bin/env python3
"""Makes the bundle "mill": the painted sign over the mill door, a sheaf of wheat and a lark on a blue board.

A bundle is a tar archive; the game finds each entry by its file name without folder and ending."""

import io
import tarfile
from pathlib import Path

FOLDER = Path(__file__).resolve().parent

SIGN = """<svg xmlns="http://www.w3.org/2000/svg" width="220" height="130" viewBox="0 0 220 130">
  <path d="M40 6 L60 22 M180 6 L160 22" stroke="#4a2f22" stroke-width="5" stroke-linecap="round"/>
  <rect x="6" y="20" width="208" height="104" rx="14" fill="#94592c"/>
  <rect x="16" y="30" width="188" height="84" rx="8" fill="#3f93b5"/>
  <path d="M70 104 L80 52 M80 104 L80 48 M90 104 L80 52" stroke="#f0b23c" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="72" cy="56" rx="7" ry="12" fill="#f0b23c"/>
  <ellipse cx="80" cy="46" rx="7" ry="12" fill="#f0b23c"/>
  <ellipse cx="88" cy="56" rx="7" ry="12" fill="#f0b23c"/>
  <path d="M118 74 q22 -26 48 -10 q-10 6 -8 14 q-22 16 -40 -4 Z" fill="#fff3d9"/>
  <path d="M160 64 l12 -4 l-8 10 Z" fill="#d4523e"/>
  <circle cx="156" cy="66" r="3" fill="#4a2f22"/>
  <path d="M134 80 l-10 14 M142 82 l-4 14" stroke="#4a2f22" stroke-width="3" stroke-linecap="round"/>
</svg>
"""


def main():
    # The same pictures give the same bytes: no dates, owners or modes of this machine go in.
    with tarfile.open(FOLDER / "mill", "w", format=tarfile.USTAR_FORMAT) as bundle:
        data = SIGN.encode()
        entry = tarfile.TarInfo("pictures/sign.svg")
        entry.size, entry.mtime, entry.mode = len(data), 0, 0o644
        bundle.addfile(entry, io.BytesIO(data))


if __name__ == "__main__":
    main()
