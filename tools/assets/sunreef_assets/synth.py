"""Sound synthesis with the Python standard library: oscillators, envelopes, filters and instruments.

Signals are plain lists of floats (mono, -1..1) at a given sample rate. Everything random takes an
explicit random.Random, so a sound is the same on every run. Inner loops are written as list
comprehensions or simple loops; they are fast enough because the music renders each distinct note
once and reuses it.
"""

import math
import random

TABLE_SIZE = 4096
_TABLES = {}


def note_freq(name):
    """'A4' -> 440.0; accepts sharps (#) and flats (b): 'F#3', 'Bb2'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    base = names[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + base
    return 440.0 * 2 ** ((midi - 69) / 12)


# ------------------------------------------------------------------------------ wavetables

def _table(kind, harmonics):
    key = (kind, harmonics)
    if key in _TABLES:
        return _TABLES[key]
    t = [0.0] * TABLE_SIZE
    if kind == "sine":
        t = [math.sin(2 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE)]
    else:
        for h in range(1, harmonics + 1):
            if kind == "saw":
                amp = 1.0 / h
            elif kind == "square":
                amp = 1.0 / h if h % 2 else 0.0
            elif kind == "triangle":
                amp = (1.0 / (h * h)) * (1 if (h // 2) % 2 == 0 else -1) if h % 2 else 0.0
            else:
                raise ValueError(kind)
            if amp:
                w = 2 * math.pi * h / TABLE_SIZE
                for i in range(TABLE_SIZE):
                    t[i] += amp * math.sin(w * i)
        peak = max(abs(v) for v in t) or 1.0
        t = [v / peak for v in t]
    _TABLES[key] = t
    return t


def osc(kind, freq, n, rate, phase=0.0, vibrato=None):
    """n samples of a band-limited waveform; vibrato = (rate Hz, depth in semitones, delay s)."""
    harmonics = max(1, int((rate / 2) / max(freq, 1.0)) - 1)
    harmonics = min(harmonics, 40)
    table = _table(kind, harmonics if kind != "sine" else 0)
    mask = TABLE_SIZE - 1
    if vibrato is None:
        inc = freq * TABLE_SIZE / rate
        start = phase * TABLE_SIZE
        return [table[int(start + i * inc) & mask] for i in range(n)]
    vr, depth, delay = vibrato
    out = []
    pos = phase * TABLE_SIZE
    two_pi_vr = 2 * math.pi * vr / rate
    d0 = int(delay * rate)
    for i in range(n):
        k = 0.0 if i < d0 else min(1.0, (i - d0) / (0.2 * rate))
        f = freq * 2 ** (depth * k * math.sin(two_pi_vr * i) / 12)
        pos += f * TABLE_SIZE / rate
        out.append(table[int(pos) & mask])
    return out


def sweep(kind, f0, f1, n, rate, curve="exp"):
    """A waveform whose pitch glides from f0 to f1 over n samples."""
    table = _table(kind, 0 if kind == "sine" else 12)
    mask = TABLE_SIZE - 1
    out = []
    pos = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        pos += f * TABLE_SIZE / rate
        out.append(table[int(pos) & mask])
    return out


def pitch_env_sine(n, rate, f_start, f_end, time_const):
    """Sine whose frequency falls exponentially from f_start to f_end (drums)."""
    out = []
    phase = 0.0
    k = 1.0 / (time_const * rate)
    for i in range(n):
        f = f_end + (f_start - f_end) * math.exp(-i * k)
        phase += 2 * math.pi * f / rate
        out.append(math.sin(phase))
    return out


def noise(n, rng):
    return [rng.random() * 2 - 1 for _ in range(n)]


# ------------------------------------------------------------------------------ envelopes

def adsr(n, rate, a=0.005, d=0.1, s=0.7, r=0.05, gate=None):
    """Attack, decay, sustain level, release; the release starts at gate samples (default: n - release)."""
    an, dn, rn = max(1, int(a * rate)), max(1, int(d * rate)), max(1, int(r * rate))
    gate = n - rn if gate is None else min(gate, n)
    env = []
    for i in range(n):
        if i < an:
            v = i / an
        elif i < an + dn:
            v = 1 - (1 - s) * (i - an) / dn
        else:
            v = s
        if i >= gate:
            v *= max(0.0, 1 - (i - gate) / rn)
        env.append(v)
    return env


def exp_decay(n, rate, time, attack=0.002):
    """Fast attack, exponential decay with the given time constant (seconds)."""
    an = max(1, int(attack * rate))
    k = 1.0 / (time * rate)
    return [(i / an if i < an else 1.0) * math.exp(-max(0, i - an) * k) for i in range(n)]


def fade_tail(sig, rate, time=0.01):
    """Ramps the last samples to zero so a cut never clicks."""
    m = min(len(sig), max(1, int(time * rate)))
    for i in range(m):
        sig[len(sig) - m + i] *= 1 - (i + 1) / m
    return sig


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, k):
    return [x * k for x in a]


def add_into(dest, src, offset=0, gain=1.0):
    """dest[offset:] += src * gain, growing dest when needed."""
    end = offset + len(src)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    if gain != 1.0:
        src = [x * gain for x in src]
    dest[offset:end] = [x + y for x, y in zip(dest[offset:end], src)]
    return dest


def mix(*layers):
    out = []
    for layer in layers:
        if isinstance(layer, tuple):
            sig, offset = layer
        else:
            sig, offset = layer, 0
        add_into(out, sig, offset)
    return out


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


# ------------------------------------------------------------------------------ filters

def lowpass(sig, rate, cutoff):
    """One-pole low-pass; cutoff may be a number or a list (per sample)."""
    out = []
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1 - math.exp(-2 * math.pi * cutoff / rate)
        for x in sig:
            y += a * (x - y)
            out.append(y)
        return out
    for x, c in zip(sig, cutoff):
        a = 1 - math.exp(-2 * math.pi * c / rate)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, rate, cutoff):
    low = lowpass(sig, rate, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, rate, low_cut, high_cut):
    return lowpass(highpass(sig, rate, low_cut), rate, high_cut)


def resonant_lowpass(sig, rate, cutoff, q=0.7):
    """A state-variable filter (12 dB/octave) with resonance; cutoff number or list."""
    low = band = 0.0
    out = []
    damp = 1.0 / max(q, 0.5)
    cut = cutoff if not isinstance(cutoff, (int, float)) else None
    f_const = 2 * math.sin(math.pi * min(cutoff, rate / 6) / rate) if cut is None else 0.0
    for i, x in enumerate(sig):
        f = f_const if cut is None else 2 * math.sin(math.pi * min(cut[i], rate / 6) / rate)
        low += f * band
        high = x - low - damp * band
        band += f * high
        out.append(low)
    return out


def soft_clip(sig, drive=1.0):
    return [math.tanh(x * drive) for x in sig]


def normalise(sig, peak=0.9):
    m = max((abs(x) for x in sig), default=0.0)
    if m <= 0:
        return sig
    k = peak / m
    return [x * k for x in sig]


# ------------------------------------------------------------------------------ instruments
# Each instrument: (freq, seconds, velocity, rate, rng) -> samples. The note sounds for `seconds`
# (the gate); instruments add their own release after it.

def inst_kick(freq, seconds, vel, rate, rng):
    n = int(0.42 * rate)
    body = pitch_env_sine(n, rate, 165, 48, 0.035)
    env = exp_decay(n, rate, 0.16, attack=0.001)
    click = highpass(noise(int(0.004 * rate), rng), rate, 2000)
    out = mix(mul(body, env), scale(click, 0.35))
    return fade_tail(soft_clip(scale(out, 1.2 * vel), 1.1), rate)


def inst_snare(freq, seconds, vel, rate, rng):
    n = int(0.28 * rate)
    tone = mix(scale(pitch_env_sine(n, rate, 240, 180, 0.02), 0.6), scale(osc("sine", 330, n, rate), 0.25))
    tone = mul(tone, exp_decay(n, rate, 0.05))
    rattle = bandpass(noise(n, rng), rate, 1200, 7000)
    rattle = mul(rattle, exp_decay(n, rate, 0.09))
    return fade_tail(scale(mix(tone, scale(rattle, 1.4)), vel), rate)


def inst_clap(freq, seconds, vel, rate, rng):
    n = int(0.3 * rate)
    src = bandpass(noise(n, rng), rate, 900, 3800)
    env = [0.0] * n
    for k, start in enumerate((0.0, 0.011, 0.022)):
        s = int(start * rate)
        for i in range(s, min(n, s + int(0.01 * rate))):
            env[i] = max(env[i], 1 - (i - s) / (0.01 * rate))
    tail_start = int(0.03 * rate)
    for i in range(tail_start, n):
        env[i] = max(env[i], math.exp(-(i - tail_start) / (0.08 * rate)))
    return fade_tail(scale(mul(src, env), 1.8 * vel), rate)


def inst_hat(freq, seconds, vel, rate, rng, decay=0.035):
    n = int((decay * 5 + 0.01) * rate)
    src = highpass(highpass(noise(n, rng), rate, 6500), rate, 6500)
    metal = mix(*[scale(osc("square", f, n, rate), 0.08) for f in (3200, 4730, 5900)])
    src = mix(src, highpass(metal, rate, 5000))
    return fade_tail(scale(mul(src, exp_decay(n, rate, decay, attack=0.0005)), 1.3 * vel), rate)


def inst_open_hat(freq, seconds, vel, rate, rng):
    return inst_hat(freq, seconds, vel, rate, rng, decay=0.16)


def inst_shaker(freq, seconds, vel, rate, rng):
    n = int(0.09 * rate)
    src = bandpass(noise(n, rng), rate, 4500, 11000)
    env = adsr(n, rate, a=0.012, d=0.03, s=0.25, r=0.04)
    return scale(mul(src, env), 1.6 * vel)


def inst_conga(freq, seconds, vel, rate, rng):
    """Hand drum: a sine that drops a little in pitch plus a slap of filtered noise."""
    n = int(0.35 * rate)
    body = pitch_env_sine(n, rate, freq * 1.5, freq, 0.012)
    env = exp_decay(n, rate, 0.11, attack=0.001)
    overtone = mul(osc("sine", freq * 2.3, n, rate), exp_decay(n, rate, 0.03))
    slap = mul(bandpass(noise(n, rng), rate, 800, 5000), exp_decay(n, rate, 0.012))
    out = mix(mul(body, env), scale(overtone, 0.25), scale(slap, 0.5))
    return fade_tail(scale(out, vel), rate)


def inst_cowbell(freq, seconds, vel, rate, rng):
    n = int(0.3 * rate)
    tone = mix(osc("square", 587, n, rate), osc("square", 845, n, rate))
    tone = bandpass(tone, rate, 500, 3000)
    return fade_tail(scale(mul(tone, exp_decay(n, rate, 0.07)), 0.5 * vel), rate)


def inst_rim(freq, seconds, vel, rate, rng):
    n = int(0.08 * rate)
    tone = mix(osc("triangle", 1700, n, rate), scale(osc("sine", 520, n, rate), 0.6))
    click = highpass(noise(n, rng), rate, 3000)
    out = mix(mul(tone, exp_decay(n, rate, 0.012)), scale(mul(click, exp_decay(n, rate, 0.004)), 0.6))
    return scale(out, 0.8 * vel)


def inst_bass(freq, seconds, vel, rate, rng):
    """Round plucked bass: saw and sine under a closing low-pass."""
    rel = 0.06
    n = int((seconds + rel) * rate)
    saw = osc("saw", freq, n, rate)
    sine = osc("sine", freq, n, rate)
    cutoff = [freq * 2 + 900 * math.exp(-i / (0.08 * rate)) for i in range(n)]
    tone = mix(scale(resonant_lowpass(saw, rate, cutoff, 1.2), 0.7), scale(sine, 0.6))
    env = adsr(n, rate, a=0.004, d=0.25, s=0.65, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel)


def inst_sub(freq, seconds, vel, rate, rng):
    """Deep house bass: sine with a touch of second harmonic."""
    rel = 0.05
    n = int((seconds + rel) * rate)
    tone = mix(osc("sine", freq, n, rate), scale(osc("sine", freq * 2, n, rate), 0.25))
    env = adsr(n, rate, a=0.005, d=0.1, s=0.85, r=rel, gate=int(seconds * rate))
    return scale(soft_clip(mul(tone, env), 1.3), vel)


def inst_epiano(freq, seconds, vel, rate, rng):
    """FM electric piano: a bell-like attack that mellows, with a soft tine."""
    rel = 0.35
    n = int((seconds + rel) * rate)
    out = []
    w = 2 * math.pi * freq / rate
    k_idx = 1.0 / (0.25 * rate)
    for i in range(n):
        idx = 0.4 + 1.6 * vel * math.exp(-i * k_idx)
        out.append(math.sin(w * i + idx * math.sin(w * i)))
    tine = mul(osc("sine", freq * 7.0, n, rate), exp_decay(n, rate, 0.03))
    env = mul(exp_decay(n, rate, 1.4, attack=0.003), adsr(n, rate, a=0.001, d=0.01, s=1.0, r=rel, gate=int(seconds * rate)))
    return scale(mul(mix(out, scale(tine, 0.12 * vel)), env), vel)


def inst_steel(freq, seconds, vel, rate, rng):
    """Steel drum: a strong fundamental, a bright octave and a soft twelfth, each fading at its own pace."""
    rel = 0.2
    n = int((max(seconds, 0.25) + rel) * rate)
    parts = [
        mul(osc("sine", freq, n, rate), exp_decay(n, rate, 0.7, attack=0.003)),
        scale(mul(osc("sine", freq * 2.0, n, rate), exp_decay(n, rate, 0.35, attack=0.002)), 0.55),
        scale(mul(osc("sine", freq * 3.01, n, rate), exp_decay(n, rate, 0.15, attack=0.002)), 0.22),
        scale(mul(osc("sine", freq * 4.2, n, rate), exp_decay(n, rate, 0.05)), 0.1),
    ]
    env = adsr(n, rate, a=0.001, d=0.01, s=1.0, r=rel, gate=int(max(seconds, 0.25) * rate))
    return scale(mul(mix(*parts), env), vel * 0.8)


def inst_marimba(freq, seconds, vel, rate, rng):
    n = int(0.8 * rate)
    parts = [
        mul(osc("sine", freq, n, rate), exp_decay(n, rate, 0.32, attack=0.002)),
        scale(mul(osc("sine", freq * 4.0, n, rate), exp_decay(n, rate, 0.04, attack=0.001)), 0.35),
        scale(mul(osc("sine", freq * 9.9, n, rate), exp_decay(n, rate, 0.012, attack=0.0005)), 0.12),
    ]
    return fade_tail(scale(mix(*parts), vel), rate)


def inst_pluck(freq, seconds, vel, rate, rng, brightness=0.5, decay=0.996):
    """Karplus-Strong string (nylon guitar, ukulele)."""
    rel = 0.08
    n = int((seconds + rel) * rate)
    period = max(2, int(round(rate / freq)))
    buf = lowpass(noise(period, rng), rate, 1500 + 5000 * brightness)
    m = max(abs(v) for v in buf) or 1.0
    buf = [v / m for v in buf]
    out = []
    idx = 0
    prev = 0.0
    for i in range(n):
        cur = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = decay * 0.5 * (cur + nxt)
        out.append(cur)
        idx = (idx + 1) % period
    env = adsr(n, rate, a=0.001, d=0.01, s=1.0, r=rel, gate=int(seconds * rate))
    return scale(mul(out, env), vel)


def inst_uke(freq, seconds, vel, rate, rng):
    return inst_pluck(freq, seconds, vel, rate, rng, brightness=0.8, decay=0.993)


def inst_nylon(freq, seconds, vel, rate, rng):
    return inst_pluck(freq, seconds, vel, rate, rng, brightness=0.35, decay=0.997)


def inst_pad(freq, seconds, vel, rate, rng):
    """Warm pad: three detuned saws under a soft low-pass, slow attack and release."""
    rel = 0.6
    n = int((seconds + rel) * rate)
    tone = mix(osc("saw", freq * 0.996, n, rate, phase=0.1), osc("saw", freq * 1.004, n, rate, phase=0.6),
               scale(osc("saw", freq * 0.5, n, rate, phase=0.3), 0.5))
    tone = lowpass(lowpass(tone, rate, min(2400, freq * 5)), rate, min(3000, freq * 6))
    env = adsr(n, rate, a=0.35, d=0.3, s=0.8, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel * 0.45)


def inst_organ(freq, seconds, vel, rate, rng):
    """Short drawbar organ chop (reggae skank, lounge stabs)."""
    rel = 0.03
    n = int((seconds + rel) * rate)
    tone = mix(osc("sine", freq, n, rate), scale(osc("sine", freq * 2, n, rate), 0.6),
               scale(osc("sine", freq * 3, n, rate), 0.35), scale(osc("sine", freq * 4, n, rate), 0.2))
    env = adsr(n, rate, a=0.003, d=0.05, s=0.8, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel * 0.5)


def inst_lead(freq, seconds, vel, rate, rng):
    """Square lead with delayed vibrato and a gently closing filter (synth horn)."""
    rel = 0.08
    n = int((seconds + rel) * rate)
    tone = osc("square", freq, n, rate, vibrato=(5.5, 0.18, 0.18))
    cutoff = [freq * 3 + 2500 * math.exp(-i / (0.2 * rate)) for i in range(n)]
    tone = resonant_lowpass(tone, rate, cutoff, 0.9)
    env = adsr(n, rate, a=0.015, d=0.15, s=0.75, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel * 0.7)


def inst_brass(freq, seconds, vel, rate, rng):
    """Saw brass stab: the filter opens with the attack."""
    rel = 0.1
    n = int((seconds + rel) * rate)
    tone = mix(osc("saw", freq, n, rate), scale(osc("saw", freq * 1.005, n, rate), 0.7))
    cutoff = [freq * 1.5 + 3500 * (1 - math.exp(-i / (0.04 * rate))) * math.exp(-i / (0.5 * rate)) for i in range(n)]
    tone = resonant_lowpass(tone, rate, cutoff, 1.0)
    env = adsr(n, rate, a=0.02, d=0.2, s=0.6, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel * 0.45)


def inst_bell(freq, seconds, vel, rate, rng):
    """FM bell for sparkles and chimes."""
    n = int(1.2 * rate)
    out = []
    w = 2 * math.pi * freq / rate
    wm = w * 3.5
    k = 1.0 / (0.4 * rate)
    for i in range(n):
        idx = 2.2 * math.exp(-i * k)
        out.append(math.sin(w * i + idx * math.sin(wm * i)))
    return fade_tail(scale(mul(out, exp_decay(n, rate, 0.45, attack=0.001)), vel * 0.6), rate)


def inst_tom(freq, seconds, vel, rate, rng):
    """Tom for fills: a tuned skin whose pitch sags after the stroke, with a soft stick noise."""
    n = int(0.45 * rate)
    body = mul(pitch_env_sine(n, rate, freq * 1.45, freq, 0.03), exp_decay(n, rate, 0.16, attack=0.001))
    second = mul(osc("sine", freq * 1.6, n, rate), exp_decay(n, rate, 0.05))
    stick = mul(bandpass(noise(n, rng), rate, 400, 4000), exp_decay(n, rate, 0.01, attack=0.0005))
    return fade_tail(scale(mix(body, scale(second, 0.2), scale(stick, 0.3)), vel), rate)


def _metal(n, rate, partials, decay):
    """Inharmonic sine partials with their own decays: the ring of a cymbal or a bell plate."""
    out = [0.0] * n
    for f, amp, d in partials:
        add_into(out, mul(osc("sine", f, n, rate), exp_decay(n, rate, decay * d, attack=0.001)), 0, amp)
    return out


def inst_crash(freq, seconds, vel, rate, rng):
    """A soft, dark crash for section starts: filtered noise over a metallic ring, no glassy top."""
    n = int(1.6 * rate)
    wash = lowpass(highpass(noise(n, rng), rate, 2500), rate, 7000)
    wash = mul(wash, exp_decay(n, rate, 0.45, attack=0.004))
    ring = _metal(n, rate, [(2870, 0.3, 1.0), (3960, 0.25, 0.8), (5230, 0.2, 0.6), (1630, 0.2, 0.9)], 0.5)
    return fade_tail(scale(mix(wash, scale(ring, 0.5)), 0.7 * vel), rate, 0.2)


def inst_ride(freq, seconds, vel, rate, rng):
    """Ride bell 'ping': a short metallic tone with a little hiss."""
    n = int(0.5 * rate)
    ring = _metal(n, rate, [(3150, 0.35, 1.0), (4420, 0.25, 0.7), (5380, 0.15, 0.5), (2210, 0.2, 0.8)], 0.18)
    hiss = mul(highpass(noise(n, rng), rate, 5000), exp_decay(n, rate, 0.06))
    return fade_tail(scale(lowpass(mix(ring, scale(hiss, 0.3)), rate, 9000), 0.8 * vel), rate)


def inst_clave(freq, seconds, vel, rate, rng):
    """Wooden clave: two damped sine partials."""
    n = int(0.12 * rate)
    out = mix(mul(osc("sine", 2490, n, rate), exp_decay(n, rate, 0.025, attack=0.0005)),
              scale(mul(osc("sine", 1720, n, rate), exp_decay(n, rate, 0.012, attack=0.0005)), 0.4))
    return fade_tail(scale(out, 0.8 * vel), rate)


def inst_guiro(freq, seconds, vel, rate, rng):
    """Scraped gourd: a train of tiny band-passed clicks (about 60 a second) over 0.12 s."""
    n = int(0.16 * rate)
    src = bandpass(noise(n, rng), rate, 1800, 6000)
    period = int(rate / 62)
    env = [(1 - (i % period) / period) ** 3 * (1 if i < int(0.12 * rate) else 0) for i in range(n)]
    return fade_tail(scale(mul(src, env), 1.2 * vel), rate)


def inst_vibes(freq, seconds, vel, rate, rng):
    """Vibraphone: a sine bar with its fourth-harmonic partial and a slow tremolo, released by the damper."""
    rel = 0.25
    n = int((max(seconds, 0.3) + rel) * rate)
    bar = mul(osc("sine", freq, n, rate), exp_decay(n, rate, 1.6, attack=0.002))
    upper = mul(osc("sine", freq * 4.0, n, rate), exp_decay(n, rate, 0.12, attack=0.001))
    trem = [1 - 0.22 * (1 - math.cos(2 * math.pi * 5.2 * i / rate)) / 2 for i in range(n)]
    env = adsr(n, rate, a=0.001, d=0.01, s=1.0, r=rel, gate=int(max(seconds, 0.3) * rate))
    return scale(mul(mul(mix(bar, scale(upper, 0.3)), trem), env), 0.8 * vel)


def inst_flute(freq, seconds, vel, rate, rng):
    """Soft flute: a nearly pure tone with a little breath, a gentle attack and delayed vibrato."""
    rel = 0.09
    n = int((seconds + rel) * rate)
    tone = mix(osc("sine", freq, n, rate, vibrato=(5.0, 0.12, 0.25)),
               scale(osc("sine", freq * 2, n, rate, phase=0.25), 0.18),
               scale(osc("sine", freq * 3, n, rate, phase=0.5), 0.06))
    breath = bandpass(noise(n, rng), rate, freq * 1.2, freq * 4)
    breath = mul(breath, adsr(n, rate, a=0.02, d=0.12, s=0.3, r=rel, gate=int(seconds * rate)))
    env = adsr(n, rate, a=0.05, d=0.1, s=0.85, r=rel, gate=int(seconds * rate))
    return scale(mix(mul(tone, env), scale(breath, 0.12)), 0.8 * vel)


def inst_strings(freq, seconds, vel, rate, rng):
    """String section: detuned saws, darker than the pad, with a swelling attack and a slow vibrato."""
    rel = 0.45
    n = int((seconds + rel) * rate)
    tone = mix(osc("saw", freq * 0.997, n, rate, phase=0.2, vibrato=(4.6, 0.06, 0.3)),
               osc("saw", freq * 1.003, n, rate, phase=0.7, vibrato=(5.1, 0.06, 0.35)))
    tone = lowpass(lowpass(tone, rate, min(2000, freq * 4)), rate, min(2600, freq * 5))
    env = adsr(n, rate, a=0.18, d=0.2, s=0.85, r=rel, gate=int(seconds * rate))
    return scale(mul(tone, env), vel * 0.5)


INSTRUMENTS = {
    "kick": inst_kick, "snare": inst_snare, "clap": inst_clap, "hat": inst_hat, "open_hat": inst_open_hat,
    "shaker": inst_shaker, "conga": inst_conga, "cowbell": inst_cowbell, "rim": inst_rim,
    "bass": inst_bass, "sub": inst_sub, "epiano": inst_epiano, "steel": inst_steel, "marimba": inst_marimba,
    "uke": inst_uke, "nylon": inst_nylon, "pad": inst_pad, "organ": inst_organ, "lead": inst_lead,
    "brass": inst_brass, "bell": inst_bell, "tom": inst_tom, "crash": inst_crash, "ride": inst_ride,
    "clave": inst_clave, "guiro": inst_guiro, "vibes": inst_vibes, "flute": inst_flute, "strings": inst_strings,
}

# One-shot instruments always sound in full, whatever the written length (the tuned ones still take
# the note's pitch: marimba, bell, tom).
ONE_SHOT = {"kick", "snare", "clap", "hat", "open_hat", "shaker", "cowbell", "rim", "marimba", "bell", "tom", "crash",
            "ride", "clave", "guiro"}
