#!/usr/bin/env python3
"""Makes the game's sounds: nine short effects and one looping tune.

usage: tools/sound/generate.py [--out ASSETS_DIR]

Writes 44.1 kHz 16-bit mono .wav effects into Music/Sound/ of the assets folder and the tune
as Music/BGM/BGM.mp3 (through lame or ffmpeg; without either it stays BGM.wav, which the game
also plays). Everything is
synthesised here from sine partials and seeded noise, so the files come out the same on
every run.

Every note has an envelope (no clicks), every file is scaled to a peak below full scale
(no clipping), and the tune is rendered on a circle: tails that run past its end are
folded back into its start, so it repeats without a gap or a bump.
"""
import argparse
import array
import math
import random
import shutil
import subprocess
import wave
from pathlib import Path

RATE = 44100
TAU = 2 * math.pi


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def db(decibels):
    return 10 ** (decibels / 20)


class Track:
    """A mono buffer of floats; notes are added at a time in seconds."""

    def __init__(self, seconds, circular=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.circular = circular

    def add(self, start_seconds, voice, gain=1.0):
        n = len(self.samples)
        first = int(round(start_seconds * RATE))
        for i, value in enumerate(voice):
            j = first + i
            if self.circular:
                j %= n
            elif j >= n:
                break
            self.samples[j] += value * gain

    def peak(self):
        return max(abs(s) for s in self.samples)

    def normalise(self, peak_db):
        top = self.peak()
        if top > 0:
            scale = db(peak_db) / top
            self.samples = [s * scale for s in self.samples]


# ---------------------------------------------------------------- envelopes and filters

def envelope(n, attack, release, decay=0.0, sustain=1.0, hold_to_end=False):
    """Linear attack, exponential decay towards sustain, and a release to zero at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        if i < a:
            level = i / a
        else:
            level = sustain + (1 - sustain) * (math.exp(-(t - attack) / decay) if decay > 0 else 1.0)
        if i >= n - r and not hold_to_end:
            level *= (n - i) / r
        out.append(level)
    return out


def lowpass(samples, cutoff, circular=False):
    """One-pole low-pass; on a circle it is run twice so the start matches the end."""
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    passes = 2 if circular else 1
    out = list(samples)
    for p in range(passes):
        for i, x in enumerate(samples):
            y += k * (x - y)
            if p == passes - 1:
                out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def echo(samples, delay_seconds, feedback, mix):
    """A feedback delay on a circle (the tune): two turns so the echo wraps round."""
    n = len(samples)
    d = int(delay_seconds * RATE)
    wet = [0.0] * n
    for _ in range(2):
        for i in range(n):  # a negative index wraps round the circle
            wet[i] = samples[i - d] + wet[i - d] * feedback
    return [x + mix * w for x, w in zip(samples, wet)]


# ---------------------------------------------------------------- voices

def partials(freq, seconds, harmonics, attack=0.004, release=0.03, decay=0.3, sustain=0.0,
             vibrato=0.0, glide_to=None):
    """A tone from (ratio, level, decay factor) partials; higher partials die sooner."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release, decay, sustain)
    out = [0.0] * n
    for ratio, level, speed in harmonics:
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq
            if glide_to is not None:
                f = freq * (glide_to / freq) ** min(1.0, t / seconds)
            if vibrato:
                f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
            phase += TAU * f * ratio / RATE
            out[i] += level * math.sin(phase) * math.exp(-t * speed)
    return [o * e for o, e in zip(out, env)]


def marimba(freq, seconds, decay=0.25):
    # Wooden bars ring at 1, 3.9 and 9.2 times their pitch; the high ones fade fast.
    return partials(freq, seconds, [(1, 1.0, 0), (3.93, 0.25, 18), (9.2, 0.06, 40)],
                    attack=0.003, release=0.04, decay=decay)


def bell(freq, seconds, decay=0.5):
    # High notes drop the partials that would ring above 10 kHz: they only sting.
    ring = [(1, 1.0, 0), (2.0, 0.35, 3), (2.76, 0.18, 6), (5.4, 0.06, 12)]
    return partials(freq, seconds, [p for p in ring if freq * p[0] < 10000],
                    attack=0.002, release=0.05, decay=decay)


def soft_lead(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0), (2, 0.3, 2), (3, 0.12, 4)],
                    attack=0.012, release=0.06, decay=0.35, sustain=0.35, vibrato=0.003)


def pad(freq, seconds):
    # Two slightly detuned voices give a slow, soft shimmer.
    n = int(seconds * RATE)
    env = envelope(n, 0.12, 0.25, 0.8, 0.7)
    out = []
    for i in range(n):
        t = i / RATE
        s = (math.sin(TAU * freq * t) + math.sin(TAU * freq * 1.004 * t)
             + 0.25 * math.sin(TAU * 2 * freq * t))
        out.append(s * env[i])
    return out


def bass(freq, seconds):
    return partials(freq, seconds, [(1, 1.0, 0), (2, 0.35, 3), (3, 0.1, 6)],
                    attack=0.006, release=0.05, decay=0.25, sustain=0.55)


def kick(rng):
    n = int(0.28 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 48 + 90 * math.exp(-t * 30)
        phase += TAU * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 14))
    env = envelope(n, 0.002, 0.03, 0, 1)
    return [o * e for o, e in zip(out, env)]


def noise(rng, seconds):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def hat(rng):
    raw = highpass(noise(rng, 0.06), 6000)
    env = envelope(len(raw), 0.001, 0.01, 0.012, 0)
    return lowpass([r * e for r, e in zip(raw, env)], 11000)


def snare(rng):
    body = partials(190, 0.16, [(1, 1.0, 25), (1.5, 0.4, 35)], attack=0.001, release=0.02, decay=0.05)
    raw = highpass(noise(rng, 0.16), 1500)
    env = envelope(len(raw), 0.001, 0.02, 0.045, 0)
    snap = lowpass([r * e for r, e in zip(raw, env)], 8000)
    return [0.5 * b + 0.8 * s for b, s in zip(body, snap)]


def shaker(rng):
    raw = highpass(noise(rng, 0.09), 4000)
    env = envelope(len(raw), 0.015, 0.03, 0.03, 0)
    return lowpass([r * e for r, e in zip(raw, env)], 9000)


# ---------------------------------------------------------------- the tune

BPM = 120
BEAT = 60 / BPM
BAR = 4 * BEAT

# C major, one chord a bar. Triads as MIDI notes, the bass root below.
CHORDS = {
    "C": [60, 64, 67], "G": [59, 62, 67], "Am": [57, 60, 64], "F": [57, 60, 65],
    "Em": [59, 64, 67], "Dm": [57, 62, 65], "G7": [59, 62, 65],
}
ROOTS = {"C": 36, "G": 43, "Am": 45, "F": 41, "Em": 40, "Dm": 38, "G7": 43}
PROGRESSION = ["C", "G", "Am", "F", "C", "G", "F", "G",
               "F", "G", "Em", "Am", "Dm", "G", "C", "C",
               "Am", "F", "C", "G", "Am", "F", "G", "G7"]

# The melody, bar by bar: (MIDI note or None for a rest, length in beats).
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5, C6, D6, E6 = 72, 74, 76, 77, 79, 81, 83, 84, 86, 88
MELODY = [
    [(E5, 1), (G5, .5), (E5, .5), (C5, 1), (D5, .5), (E5, .5)],
    [(D5, 1), (B4, .5), (D5, .5), (G5, 1.5), (None, .5)],
    [(C5, 1), (E5, .5), (A5, .5), (G5, 1), (E5, 1)],
    [(F5, 1), (E5, .5), (D5, .5), (C5, 1.5), (None, .5)],
    [(E5, .5), (E5, .5), (G5, 1), (C6, 1), (B5, .5), (A5, .5)],
    [(G5, 1), (D5, 1), (B4, 1), (D5, 1)],
    [(A5, 1), (G5, .5), (F5, .5), (E5, 1), (C5, 1)],
    [(D5, 1.5), (E5, .5), (D5, 1), (B4, 1)],
    [(A4, 1), (C5, 1), (F5, 1.5), (E5, .5)],
    [(D5, 1), (B4, 1), (G4, 1), (B4, 1)],
    [(E5, 1.5), (G5, .5), (B5, 1), (G5, 1)],
    [(A5, 2), (E5, 1), (C5, 1)],
    [(D5, 1), (F5, 1), (A5, 1), (F5, 1)],
    [(G5, 1), (F5, .5), (E5, .5), (D5, 2)],
    [(E5, 1), (G5, 1), (C6, 2)],
    [(None, .5), (G5, .5), (E5, .5), (C5, .5), (D5, 1), (E5, 1)],
    [(C6, 1), (B5, .5), (A5, .5), (E5, 2)],
    [(F5, 1), (A5, 1), (C6, 1), (A5, 1)],
    [(G5, 1.5), (E5, .5), (C5, 1), (E5, 1)],
    [(D5, 1), (G5, 1), (B5, 1), (D6, 1)],
    [(C6, 1), (A5, 1), (E5, 1), (A5, 1)],
    [(C6, 1.5), (A5, .5), (F5, 1), (A5, 1)],
    [(G5, 1), (A5, .5), (G5, .5), (F5, 1), (D5, 1)],
    [(B4, 1), (D5, 1), (F5, 1), (G5, .5), (None, .5)],
]
assert len(MELODY) == len(PROGRESSION)
for bar in MELODY:
    assert abs(sum(length for _, length in bar) - 4) < 1e-9, bar


def tune():
    seconds = len(PROGRESSION) * BAR
    rng = random.Random(20240611)
    lead, harmony, low, drums = (Track(seconds, circular=True) for _ in range(4))
    kick_voice, snare_voice, hat_voice, shaker_voice = kick(rng), snare(rng), hat(rng), shaker(rng)

    for index, (chord, line) in enumerate(zip(PROGRESSION, MELODY)):
        start = index * BAR
        section = index // 8  # 0: theme, 1: the quieter middle, 2: the lift

        # Melody: a soft lead doubled an octave up by a quiet marimba for sparkle.
        at = start
        for note, length in line:
            if note is not None:
                lead.add(at, soft_lead(midi(note), length * BEAT * 0.95 + 0.05), 0.9)
                lead.add(at, marimba(midi(note + 12), 0.35), 0.12)
            at += length * BEAT

        # Chords: a held pad, plus plucked eighth-note arpeggios outside the theme.
        for note in CHORDS[chord]:
            harmony.add(start, pad(midi(note), BAR), 0.07)
        if section > 0:
            pattern = CHORDS[chord] + [CHORDS[chord][1]]
            for step in range(8):
                note = pattern[step % 4] + (12 if step >= 4 else 0)
                harmony.add(start + step * BEAT / 2, marimba(midi(note), 0.3, decay=0.12), 0.16)

        # Bass: root on one, fifth on the and of two, root on three, octave on four.
        root = ROOTS[chord]
        for beat, offset, length in ((0, 0, 1), (1.5, 7, .5), (2, 0, 1), (3, 12, 1)):
            low.add(start + beat * BEAT, bass(midi(root + offset), length * BEAT * 0.9), 0.5)

        # Drums: kick on one and three, snare on two and four, hats on the eighths.
        for beat in range(4):
            t = start + beat * BEAT
            if beat in (0, 2) and not (section == 1 and beat == 2):
                drums.add(t, kick_voice, 0.75)
            if beat in (1, 3):
                drums.add(t, snare_voice, 0.22 if section != 1 else 0.16)
            drums.add(t, hat_voice, 0.13)
            drums.add(t + BEAT / 2, hat_voice, 0.2)
            if section == 2:
                drums.add(t + BEAT / 4, shaker_voice, 0.06)
                drums.add(t + 3 * BEAT / 4, shaker_voice, 0.06)
        if index % 8 == 7:  # a small fill into the next section
            for k in range(4):
                drums.add(start + 3 * BEAT + k * BEAT / 4, snare_voice, 0.07 + 0.03 * k)

    wet_lead = echo(lead.samples, 0.75 * BEAT, 0.28, 0.22)
    mix = [l * 0.55 + h * 0.55 + b * 0.6 + d * 0.5
           for l, h, b, d in zip(wet_lead, harmony.samples, low.samples, drums.samples)]
    out = Track(seconds, circular=True)
    out.samples = lowpass(mix, 12000, circular=True)
    out.normalise(-3.0)
    return out


# ---------------------------------------------------------------- the effects

def effect(seconds, notes, peak_db):
    """Notes are (start seconds, voice, gain); the result fades out to silence."""
    track = Track(seconds)
    for start, voice, gain in notes:
        track.add(start, voice, gain)
    tail = int(0.02 * RATE)
    n = len(track.samples)
    for i in range(tail):
        track.samples[n - 1 - i] *= i / tail
    track.normalise(peak_db)
    return track


# A coin: a round tone with a faint metallic ring that is gone within a few milliseconds.
COIN = [(1, 1.0, 0), (2, 0.12, 20), (2.76, 0.08, 45)]


def effects():
    rng = random.Random(7)
    swish = lowpass(lowpass(lowpass(highpass(noise(rng, 0.25), 1000), 3500), 3500), 3500)
    swish_env = envelope(len(swish), 0.06, 0.15, 0.08, 0)
    swish = [s * e for s, e in zip(swish, swish_env)]

    def sparkle(note, at, gain):
        return (at, bell(midi(note), 0.5, decay=0.18), gain)

    return {
        # Confirm: two wooden notes up a fourth.
        "ButtonYes": effect(0.28, [(0, marimba(midi(G5), 0.22, 0.12), 1.0),
                                   (0.06, marimba(midi(C6), 0.22, 0.14), 0.9)], -9),
        # Close: the same wood, down and darker.
        "ButtonNo": effect(0.3, [(0, partials(midi(E5), 0.2, [(1, 1, 0), (2, .15, 8)], decay=0.1), 1.0),
                                 (0.07, partials(midi(A4), 0.23, [(1, 1, 0), (2, .15, 8)], decay=0.12), 0.9)], -10),
        # A switch: tick and tock of a little woodblock. A 1 ms attack at this pitch is a
        # bare click; 3 ms still sounds like wood.
        "ButtonSwitch": effect(0.13, [(0, partials(1320, 0.05, [(1, 1, 0), (2.41, .35, 30)], 0.003, 0.01, 0.012), 1.0),
                                      (0.045, partials(990, 0.06, [(1, 1, 0), (2.41, .3, 30)], 0.003, 0.01, 0.015), 0.8)],
                               -11),
        # A reward arrives: a bright arpeggio settling on a held chord.
        "AdsFinish": effect(1.1, [sparkle(C5, 0.00, 0.8), sparkle(E5, 0.07, 0.8), sparkle(G5, 0.14, 0.8),
                                  (0.21, bell(midi(C6), 0.85, 0.35), 0.9),
                                  (0.21, pad(midi(E5), 0.85), 0.12), (0.21, pad(midi(G4), 0.85), 0.12)], -6),
        # Money spent: a soft swish and two notes going down.
        "MoneyCost": effect(0.45, [(0, swish, 0.25), (0.02, bell(midi(A5), 0.3, 0.1), 0.8),
                                   (0.1, bell(midi(E5), 0.33, 0.12), 0.7)], -9),
        # The coin: two short, round tones with nothing sharp in them. It plays many times
        # a second in a busy park, so it is the softest and shortest of all.
        "GainMoney": effect(0.2, [(0, partials(midi(B5), 0.12, COIN, 0.003, 0.03, 0.04), 1.0),
                                  (0.045, partials(midi(E6), 0.15, COIN, 0.003, 0.04, 0.05), 0.85)], -15),
        # Gems: a quick glassy run upwards.
        "GainGem": effect(0.7, [sparkle(E6, 0.00, 0.7), sparkle(E6 + 4, 0.05, 0.7), sparkle(E6 + 7, 0.10, 0.7),
                                (0.15, bell(midi(100), 0.5, 0.2), 0.6)], -9),
        # A level up: a rising glide that lands on a ring.
        "PowerUp": effect(0.75, [(0, partials(midi(C5), 0.36, [(1, 1, 0), (2, .3, 2), (3, .1, 4)], 0.01, 0.05, 0.5,
                                              0.6, vibrato=0.01, glide_to=midi(C6)), 0.7),
                                 (0.33, bell(midi(C6), 0.42, 0.2), 0.9), (0.33, bell(midi(G5 + 12), 0.42, 0.2), 0.35)],
                          -8),
        # Renovation: a warm chord swells under a rising run.
        "Renovate": effect(1.9, [(0, pad(midi(n), 1.9), 0.2) for n in (C4, E4, G4, C5)]
                           + [sparkle(n, 0.15 + 0.09 * k, 0.55) for k, n in enumerate((C5, E5, G5, C6, E5 + 12))]
                           + [(0.7, bell(midi(G5 + 12), 1.1, 0.5), 0.4)], -6),
    }


# ---------------------------------------------------------------- files

def write_wav(path, track):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in track.samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
    print(f"{path}: {len(track.samples) / RATE:.2f} s, peak {20 * math.log10(track.peak()):.1f} dBFS")


def write_mp3(wav_path):
    mp3 = wav_path.with_suffix(".mp3")
    if shutil.which("lame"):
        command = ["lame", "--quiet", "-V", "2", str(wav_path), str(mp3)]
    elif shutil.which("ffmpeg"):
        command = ["ffmpeg", "-loglevel", "error", "-y", "-i", str(wav_path), "-q:a", "2", str(mp3)]
    else:
        print(f"{mp3}: not written, neither lame nor ffmpeg is installed")
        return
    subprocess.run(command, check=True)
    wav_path.unlink()  # the game loads the music by name; one file of it is enough
    print(f"{mp3}: written")


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[2] / "assets")
    args = parser.parse_args()
    for name, track in effects().items():
        write_wav(args.out / "Music" / "Sound" / f"{name}.wav", track)
    music = args.out / "Music" / "BGM" / "BGM.wav"
    write_wav(music, tune())
    write_mp3(music)


if __name__ == "__main__":
    main()
