"""Ambient loop recipes: the background sound of each area, under the music.

Each entry of AMBIENCES: output name -> Ambience(render, seconds, level). The pipeline calls
render(rate, seconds + TAIL, rng), which returns (left, right) sample lists that long, and crossfades
the part past the loop's end into its start, so the file loops without a seam.
Everything is built from seeded noise and oscillators of sunreef_assets.synth: a murmuring crowd with
clinking glasses in the night club, lapping water, splashes and songbirds at the pool, rolling waves,
wind and distant gulls on the beach. Levels sit well under the music (peaks at -6 dBFS).
"""

import math

from sunreef_assets import synth as s


TAIL = 3.0       # seconds every recipe renders past the loop's end, for the pipeline's crossfade


class Ambience:
    def __init__(self, render, seconds, level=-6.0):
        self.render = render
        self.seconds = seconds
        self.level = level


class Stereo:
    """A stereo buffer that mono sounds are placed into with a pan (-1 left .. 1 right)."""

    def __init__(self, n):
        self.left = [0.0] * n
        self.right = [0.0] * n

    def add(self, sig, at, pan=0.0, gain=1.0):
        angle = (pan + 1) * math.pi / 4
        for channel, k in ((self.left, math.cos(angle) * gain), (self.right, math.sin(angle) * gain)):
            end = min(len(channel), at + len(sig))
            if end > at:
                channel[at:end] = [x + k * y for x, y in zip(channel[at:end], sig)]

    def add_pair(self, left, right, gain=1.0):
        """Two independent signals, one per side: a wide bed of sound."""
        self.left = [x + gain * y for x, y in zip(self.left, left)]
        self.right = [x + gain * y for x, y in zip(self.right, right)]


def _slow_wobble(n, rate, rng, speeds=(0.13, 0.31, 0.57), depth=0.5):
    """A slowly drifting gain between 1 - depth and 1: sums of slow sines with random phases."""
    phases = [rng.random() * 2 * math.pi for _ in speeds]
    w = [2 * math.pi * f / rate for f in speeds]
    return [1 - depth * (0.5 + 0.5 * sum(math.sin(wk * i + p) for wk, p in zip(w, phases)) / len(speeds))
            for i in range(n)]


def _bed(n, rate, rng, low, high, wobble_depth=0.4):
    bed = s.bandpass(s.noise(n, rng), rate, low, high)
    return s.mul(bed, _slow_wobble(n, rate, rng, depth=wobble_depth))


# ------------------------------------------------------------------------------ night club

VOWELS = [(730, 1090), (530, 1840), (270, 2290), (570, 840), (300, 870), (660, 1720), (440, 1020)]


def _resonator(sig, rate, centres, q):
    """A band-pass state-variable filter whose centre follows a per-sample list."""
    low = band = 0.0
    out = []
    damp = 1.0 / q
    for x, c in zip(sig, centres):
        f = 2 * math.sin(math.pi * c / rate)
        low += f * band
        high = x - low - damp * band
        band += f * high
        out.append(band)
    return out


def _voice_phrase(rate, rng, seconds, pitch):
    """One person saying a few words far away: a buzzing voice through two moving vowel formants."""
    n = int(seconds * rate)
    syllables = []
    t = 0.0
    while t < seconds - 0.1:
        length = 0.11 + rng.random() * 0.16
        syllables.append((t, min(length, seconds - t), VOWELS[rng.randrange(len(VOWELS))]))
        t += length + (rng.random() * 0.05 if rng.random() < 0.8 else 0.15)
    f1 = [500.0] * n
    f2 = [1500.0] * n
    env = [0.0] * n
    for start, length, (a, b) in syllables:
        i0, i1 = int(start * rate), min(n, int((start + length) * rate))
        for i in range(i0, i1):
            x = (i - i0) / max(1, i1 - i0)
            env[i] = math.sin(math.pi * x) ** 0.8
            f1[i], f2[i] = a, b
    f1 = s.lowpass(f1, rate, 25)           # glide between vowels
    f2 = s.lowpass(f2, rate, 25)
    out = []
    phase = 0.0
    glide = rng.choice((-1, 1)) * 0.1
    for i in range(n):
        f = pitch * (1 + glide * i / n + 0.04 * math.sin(2 * math.pi * 3.1 * i / rate))
        phase = (phase + f / rate) % 1.0
        out.append(2 * phase - 1)
    voiced = s.mix(s.scale(_resonator(out, rate, f1, 6), 1.0), s.scale(_resonator(out, rate, f2, 8), 0.5))
    return s.mul(voiced, env)


def _glass_clink(rate, rng):
    f = 2300 + rng.random() * 1400
    n = int(0.5 * rate)
    parts = [s.mul(s.osc("sine", f * r, n, rate), s.exp_decay(n, rate, d, attack=0.0005)) for r, d in
             ((1.0, 0.12), (2.41, 0.06), (3.9, 0.03))]
    return s.mix(parts[0], s.scale(parts[1], 0.4), s.scale(parts[2], 0.2))


def club(rate, seconds, rng):
    """A friendly crowd talking over each other, now and then a laugh-like lilt and clinking glasses."""
    n = int(seconds * rate)
    out = Stereo(n)
    for v in range(12):
        pitch = rng.choice((105, 120, 135, 190, 210, 230)) * (0.95 + rng.random() * 0.1)
        pan = rng.random() * 1.6 - 0.8
        t = rng.random() * 2
        while t < seconds - 0.5:
            length = min(1.2 + rng.random() * 2.5, seconds - t)
            out.add(_voice_phrase(rate, rng, length, pitch), int(t * rate), pan, 0.22 + rng.random() * 0.1)
            t += length + 0.3 + rng.random() * 2.2
    # the room: talk blurs into a soft noise of many far-away voices
    out.add_pair(_bed(n, rate, rng, 250, 1400), _bed(n, rate, rng, 250, 1400), 0.25)
    muffled_left = s.lowpass(out.left, rate, 2600)
    muffled_right = s.lowpass(out.right, rate, 2600)
    out.left, out.right = muffled_left, muffled_right
    t = 1.0 + rng.random()
    while t < seconds - 0.6:
        out.add(_glass_clink(rate, rng), int(t * rate), rng.random() * 1.4 - 0.7, 0.12 + rng.random() * 0.1)
        t += 1.5 + rng.random() * 4
    return out.left, out.right


# ------------------------------------------------------------------------------ pool

def _chirp_phrase(rate, rng):
    """A small songbird: a handful of quick whistled notes that sweep and warble."""
    out = []
    base = 2600 + rng.random() * 1600
    at = 0
    for k in range(rng.randrange(3, 7)):
        m = int((0.05 + rng.random() * 0.07) * rate)
        f0 = base * (0.85 + rng.random() * 0.3)
        f1 = f0 * (1.15 + rng.random() * 0.3) if rng.random() < 0.6 else f0 * 0.8
        note = s.mul(s.sweep("sine", f0, f1, m, rate), [math.sin(math.pi * i / m) ** 2 for i in range(m)])
        s.add_into(out, note, at)
        at += m + int((0.02 + rng.random() * 0.07) * rate)
    return out


def _lap(rate, rng):
    """Water lapping against the pool's edge: a short, soft, low slosh."""
    m = int((0.3 + rng.random() * 0.3) * rate)
    slosh = s.lowpass(s.bandpass(s.noise(m, rng), rate, 200, 1500), rate, 900)
    return s.mul(slosh, [math.sin(math.pi * i / m) ** 3 for i in range(m)])


def _far_splash(rate, rng):
    n = int(0.8 * rate)
    cutoff = [400 + 3500 * math.exp(-i / (0.1 * rate)) for i in range(n)]
    burst = s.lowpass(s.lowpass(s.noise(n, rng), rate, cutoff), rate, 5000)
    return s.mul(burst, s.exp_decay(n, rate, 0.15, attack=0.005))


def pool(rate, seconds, rng):
    """Lapping water, a swimmer's splash now and then, the filter's trickle and birds in the palms."""
    n = int(seconds * rate)
    out = Stereo(n)
    out.add_pair(s.lowpass(_bed(n, rate, rng, 120, 700, 0.6), rate, 800),
                 s.lowpass(_bed(n, rate, rng, 120, 700, 0.6), rate, 800), 0.55)
    t = 0.2
    while t < seconds - 0.7:
        out.add(_lap(rate, rng), int(t * rate), rng.random() * 1.6 - 0.8, 0.5 + rng.random() * 0.4)
        t += 0.25 + rng.random() * 0.6
    t = 0.5
    while t < seconds - 0.3:       # the filter's trickle: tiny high bubbles
        m = int(0.03 * rate)
        f0 = 900 + rng.random() * 1200
        blip = s.mul(s.sweep("sine", f0, f0 * 1.5, m, rate), s.exp_decay(m, rate, 0.01))
        out.add(blip, int(t * rate), 0.6, 0.04 + rng.random() * 0.03)
        t += 0.05 + rng.random() * 0.25
    t = 3 + rng.random() * 3
    while t < seconds - 1:
        out.add(_far_splash(rate, rng), int(t * rate), rng.random() * 1.2 - 0.6, 0.35 + rng.random() * 0.25)
        t += 7 + rng.random() * 8
    t = 1 + rng.random() * 2
    while t < seconds - 1:
        out.add(_chirp_phrase(rate, rng), int(t * rate), rng.random() * 1.6 - 0.8, 0.1 + rng.random() * 0.08)
        t += 2.5 + rng.random() * 6
    return out.left, out.right


# ------------------------------------------------------------------------------ beach

def _wave(rate, rng, seconds):
    """One wave: a swell that brightens, breaks, then washes back up the sand as a fizz."""
    n = int(seconds * rate)
    peak = 0.35 * seconds
    t = [i / rate for i in range(n)]
    shape = [(x / peak) ** 2 if x < peak else math.exp(-(x - peak) / (0.3 * seconds)) for x in t]
    rush = s.lowpass(s.lowpass(s.noise(n, rng), rate, [180 + 2200 * v for v in shape]), rate, 4000)
    fizz = s.mul(s.bandpass(s.noise(n, rng), rate, 2500, 8000),
                 [0.0 if x < peak else math.exp(-(x - peak) / (0.18 * seconds)) for x in t])
    return s.mix(s.mul(rush, shape), s.scale(fizz, 0.1))


def _gull(rate, rng):
    """A gull far away: two or three falling 'kyow' calls."""
    out = []
    at = 0
    for k in range(rng.randrange(2, 4)):
        m = int((0.22 + rng.random() * 0.1) * rate)
        f0 = 1250 + rng.random() * 300
        call = s.sweep("saw", f0, f0 * 0.62, m, rate)
        call = s.bandpass(call, rate, 900, 3200)
        call = s.mul(call, s.adsr(m, rate, a=0.02, d=0.05, s=0.7, r=0.08))
        s.add_into(out, call, at)
        at += m + int((0.08 + rng.random() * 0.1) * rate)
    return s.lowpass(out, rate, 3000)


def beach(rate, seconds, rng):
    """Waves rolling in every few seconds over a low surf, a light wind and a gull now and then."""
    loop = seconds - TAIL
    n = int(seconds * rate)
    out = Stereo(n)
    out.add_pair(s.lowpass(_bed(n, rate, rng, 60, 600, 0.5), rate, 400),
                 s.lowpass(_bed(n, rate, rng, 60, 600, 0.5), rate, 400), 0.9)
    out.add_pair(_bed(n, rate, rng, 500, 2500, 0.8), _bed(n, rate, rng, 500, 2500, 0.8), 0.05)
    # The waves tile the loop exactly, so the last one washes out where the first one starts to swell.
    count = max(1, round(loop / 8))
    lengths = [6.5 + rng.random() * 3 for _ in range(count)]
    lengths = [x * loop / sum(lengths) for x in lengths]
    t = 0.0
    for length in lengths:
        out.add(_wave(rate, rng, length + 2), int(t * rate), rng.random() * 0.8 - 0.4, 0.7 + rng.random() * 0.3)
        t += length
    t = 4 + rng.random() * 4
    while t < seconds - 1.5:
        out.add(_gull(rate, rng), int(t * rate), rng.random() * 1.4 - 0.7, 0.06 + rng.random() * 0.04)
        t += 9 + rng.random() * 9
    return out.left, out.right


AMBIENCES = {
    "audio/bg/sr_ambient_nightclub.ogg": Ambience(club, 48.0),
    "audio/bg/sr_ambient_poolside.ogg": Ambience(pool, 48.0),
    "audio/bg/sr_ambient_beachbum.ogg": Ambience(beach, 48.0),
}
