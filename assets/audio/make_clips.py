#!/usr/bin/env python3
"""Writes the game's five sound clips and the overlay's background music as small WAV files (mono, 8 kHz, 8-bit).

The tunes are simple square-wave melodies, so the files stay small and anyone can regenerate
them: python3 assets/audio/make_clips.py
"""
import math
import os
import struct

RATE = 8000


def tone(freq, seconds, volume=0.35):
    n = int(RATE * seconds)
    if freq == 0:
        return [128] * n
    out = []
    for i in range(n):
        phase = (i * freq / RATE) % 1.0
        # A short fade at both ends keeps the notes from clicking.
        fade = min(1.0, i / 80.0, (n - i) / 80.0)
        out.append(int(128 + 127 * volume * fade * (1 if phase < 0.5 else -1)))
    return out


def melody(notes, beat):
    samples = []
    for note, beats in notes:
        freq = 0 if note is None else 440.0 * 2 ** ((note - 69) / 12.0)
        samples += tone(freq, beats * beat)
    return samples


def write(name, samples):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".wav")
    data = bytes(samples)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


write("button", tone(1200, 0.08, 0.5))
write("MainMenu", melody([(60, 1), (64, 1), (67, 1), (72, 1), (67, 1), (64, 1), (62, 1), (None, 1)], 0.25))
write("GamePlay", melody([(57, 1), (57, 0.5), (60, 0.5), (62, 1), (64, 1), (62, 1), (60, 1), (57, 2)], 0.2))
write("LevelComplete", melody([(72, 1), (76, 1), (79, 1), (84, 3)], 0.15))
write("LevelFail", melody([(67, 1), (63, 1), (60, 1), (55, 3)], 0.2))
# The advertising overlay's own looping music, quieter than the game's.
write("Tavi_BGM", [128 + (v - 128) // 2 for v in melody([(65, 1), (69, 1), (72, 2), (70, 1), (69, 1), (67, 2)], 0.25)])
