#!/usr/bin/env python3
"""Makes the bundle "wallpaper" of the extras: four backdrops, each at 1024, 1366 and 1920 pixels across."""

import io
import re
import tarfile
from pathlib import Path

FOLDER = Path(__file__).resolve().parent
PLACES = FOLDER.parent / "pictures" / "places"
SIZES = [(1024, 576), (1366, 768), (1920, 1080)]
WALLPAPERS = ["village", "pond", "garden", "night"]


def wallpaper(place, width, height):
    """The backdrop drawn at the size of a screen, cut to fill it."""
    svg = (PLACES / f"{place}.svg").read_text()
    head = re.match(r"<svg [^>]*>", svg).group(0)
    sized = re.sub(r'width="\d+"', f'width="{width}"', head)
    sized = re.sub(r'height="\d+"', f'height="{height}"', sized)
    sized = sized.replace("<svg ", '<svg preserveAspectRatio="xMidYMid slice" ', 1)
    return svg.replace(head, sized, 1).encode()


def main():
    # The same pictures give the same bytes: no dates, owners or modes of this machine go in.
    with tarfile.open(FOLDER / "wallpaper", "w", format=tarfile.USTAR_FORMAT) as bundle:
        for place in WALLPAPERS:
            for width, height in SIZES:
                data = wallpaper(place, width, height)
                entry = tarfile.TarInfo(f"pictures/{place}{width}.svg")
                entry.size, entry.mtime, entry.mode = len(data), 0, 0o644
                bundle.addfile(entry, io.BytesIO(data))


if __name__ == "__main__":
    main()
