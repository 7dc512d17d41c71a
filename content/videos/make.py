#!/usr/bin/env python3
"""Makes the sample videos from the backdrops and the music. Needs ffmpeg and the Comfortaa font."""

import subprocess
from pathlib import Path

FOLDER = Path(__file__).resolve().parent
CONTENT = FOLDER.parent
RATE = 24
BLEND = 0.7
# The words are cream; a line of words has the dark outline of the game's subtitles, and stands on a band of the colour
# and cover of the game's own labels.
CREAM, OUTLINE = "fff3d9", "1d110b"
BAND, BAND_OPACITY = "3b2418", 0.78
# A caption this large is the film's name, which reads by its size and its own outline alone.
NAME_SIZE, NAME_OUTLINE = 128, "4a2f22"
FONT = subprocess.check_output(["fc-match", "--format=%{file}", "Comfortaa:bold"], text=True)


def shot(index, seconds, aim, caption, size):
    """A slow move in on `aim`, a point given in fractions of the picture, under a caption that fades in."""
    x, y = aim
    frames = round(seconds * RATE)
    # The move goes in whole pixels, so it is made on a large picture.
    moved = (f"[{index}]scale=3840:-1,crop=3840:2160,format=yuv444p,zoompan=z='1+0.0011*on':x='(iw-iw/zoom)*{x}'"
             f":y='(ih-ih/zoom)*{y}':d={frames}:s=1280x720:fps={RATE}")
    if not caption:
        return f"{moved}[shot{index}]"
    text = f"fontfile='{FONT}':text='{caption}':fontsize={size}:x=(w-tw)/2:y=h*0.24-th/2"
    fading = f"alpha='clip((t-{BLEND})*2,0,1)'"
    if size >= NAME_SIZE:
        name = f"drawtext={text}:fontcolor=0x{CREAM}:borderw={size // 20}:bordercolor=0x{NAME_OUTLINE}:{fading}"
        return f"{moved},{name}[shot{index}]"
    # A line of words stands on a band in the look of the game's own labels, so that it reads over light pictures
    # as well as dark ones. The band is the caption's box, its corners rounded by a blur, and fades in with the words.
    pad = size * 2 // 5
    band = (f"color=c=0x{BAND}@0:s=1280x720:r={RATE}:d={frames / RATE},format=yuva444p,"
            f"drawtext={text}:fontcolor=0x{BAND}:box=1:boxcolor=0x{BAND}:boxborderw={pad},"
            f"gblur=sigma={pad * 3 // 4}:planes=8,lut=a='clip((val-128)*12,0,255)*{BAND_OPACITY}',"
            f"fade=in:st={BLEND}:d=0.5:alpha=1[band{index}]")
    words = f"drawtext={text}:fontcolor=0x{CREAM}:borderw={size // 12}:bordercolor=0x{OUTLINE}:{fading}"
    return f"{band};{moved}[moved{index}];[moved{index}][band{index}]overlay=format=yuv444,{words}[shot{index}]"


def film(name, sound, shots):
    """Each shot is a backdrop, its seconds, its aim, a caption and the caption's size. The sound is a loop of
    `sounds/`, such as music/map."""
    inputs, filters, length = [], [], 0
    for i, (place, seconds, *rest) in enumerate(shots):
        inputs += ["-i", CONTENT / f"pictures/places/{place}.svg"]
        filters.append(shot(i, seconds, *rest))
        start = max(0, length - BLEND)
        filters.append(f"[film{i - 1}][shot{i}]xfade=duration={BLEND}:offset={start}[film{i}]" if i else "[shot0]null[film0]")
        length = start + seconds
    filters.append(f"[film{len(shots) - 1}]fade=in:d=0.5,fade=out:st={length - 0.6}:d=0.5,scale=1024:576,format=yuv420p[pictures]")
    filters.append(f"[{len(shots)}]atrim=0:{length},afade=in:d=0.05,afade=out:st={length - 1.5}:d=1.5[sound]")
    subprocess.run(["ffmpeg", "-v", "error", "-y", *inputs, "-i", CONTENT / f"sounds/{sound}.ogg",
                    "-filter_complex", ";".join(filters), "-map", "[pictures]", "-map", "[sound]", "-t", f"{length:.3f}",
                    "-c:v", "libtheora", "-q:v", "6", "-g", "64", "-c:a", "libvorbis", "-q:a", "2",
                    "-fflags", "+bitexact", FOLDER / f"{name}.ogv"], check=True)


if __name__ == "__main__":
    # The intro's words are subtitles, which the game translates.
    film("intro", "music/title", [
        ("night", 2.9, (0.8, 0.4), "", 0),
        ("pond", 2.7, (0.4, 0.8), "", 0),
        ("village", 3.8, (0.5, 0.55), "Larkhollow", 128),
    ])
    film("trailer", "music/map", [
        ("library", 3, (0.5, 0.3), "Find what was lost", 72),
        ("workshop", 3, (0.3, 0.5), "Mend what is broken", 72),
        ("garden", 3, (0.7, 0.6), "Make yourself at home", 72),
        ("village", 3.1, (0.5, 0.55), "Larkhollow", 128),
    ])
    # Two more for the extras' cutscenes.
    film("morning", "music/title", [
        ("garden", 2.8, (0.6, 0.4), "", 0),
        ("kitchen", 3, (0.5, 0.5), "A new day", 72),
    ])
    film("homecoming", "music/map", [
        ("pond", 2.8, (0.4, 0.7), "", 0),
        ("village", 3.2, (0.5, 0.55), "Home again", 72),
    ])
    # What the knothole in the orchard fence looks out on: the pond beyond, then the village up the hill.
    film("peek", "ambience/meadow", [
        ("pond", 3, (0.5, 0.6), "", 0),
        ("village", 3, (0.5, 0.7), "", 0),
    ])
