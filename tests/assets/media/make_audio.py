#!/usr/bin/env python3
"""Writes the demo clips of audio/ (8 kHz, 8-bit mono tones, a few kilobytes each).

The engine reads only their headers (the length); a window front end plays them.
Run from anywhere: python3 tests/assets/media/make_audio.py
"""
import math
import pathlib
import struct

RATE = 8000  # frames per second

# name: (seconds, hertz)
CLIPS = {
    "click": (0.1, 1000),
    "menu": (1.0, 440),
    "gameplay": (1.0, 330),
    "jingle": (0.5, 660),
    "bgm": (2.0, 220),
}


def wav(seconds, hertz):
    frames = round(seconds * RATE)
    data = bytes(128 + round(40 * math.sin(2 * math.pi * hertz * i / RATE)) for i in range(frames))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)  # PCM, mono, rate, bytes/s, frame size, bits
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    folder = pathlib.Path(__file__).resolve().parent / "audio"
    folder.mkdir(exist_ok=True)
    for name, (seconds, hertz) in CLIPS.items():
        (folder / f"{name}.wav").write_bytes(wav(seconds, hertz))


if __name__ == "__main__":
    main()
