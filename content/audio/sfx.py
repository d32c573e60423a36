"""Sound effect recipes. Each entry: output name -> Recipe(render, effects, level).

render(rate, rng) returns mono samples built from sunreef_assets.synth; effects are sox effects
applied afterwards (reverb, fades); level is the final peak in dBFS (the loudest effects sit at -1,
quiet interface ticks lower). Everything is seeded, so the files come out the same on every run.
The palette of sounds: bright, round and short; bells and marimbas for rewards, soft pops for the
interface, nothing harsh.
"""

import math

from sunreef_assets import synth as s


class Recipe:
    def __init__(self, render, effects=(), level=-1.0):
        self.render = render
        self.effects = list(effects)
        self.level = level


ROOM = ["pad", "0", "0.25", "reverb", "20", "50", "40", "100", "0"]      # a small bright room (with room for its tail)
HALL = ["pad", "0", "0.7", "reverb", "45", "40", "70", "100", "8"]


def _tone(kind, freq, seconds, rate, decay, attack=0.002, vel=1.0):
    n = int(seconds * rate)
    return s.scale(s.mul(s.osc(kind, freq, n, rate), s.exp_decay(n, rate, decay, attack)), vel)


def _at(seconds, rate):
    return int(seconds * rate)


# ------------------------------------------------------------------------------ interface

def ui_click(rate, rng):
    """A round wooden 'pop': a quick downward blip with a soft knock under it."""
    n = int(0.09 * rate)
    blip = s.mul(s.sweep("sine", 1250, 520, n, rate), s.exp_decay(n, rate, 0.025, attack=0.001))
    knock = s.mul(s.pitch_env_sine(n, rate, 420, 190, 0.01), s.exp_decay(n, rate, 0.02, attack=0.0005))
    click = s.mul(s.highpass(s.noise(n, rng), rate, 3000), s.exp_decay(n, rate, 0.002, attack=0.0002))
    return s.fade_tail(s.mix(blip, s.scale(knock, 0.7), s.scale(click, 0.25)), rate)


def ui_hover(rate, rng):
    """A tiny glassy tick for rolling over a button."""
    n = int(0.05 * rate)
    tick = s.mix(_tone("sine", 2350, 0.05, rate, 0.012, 0.0008), s.scale(_tone("sine", 3520, 0.05, rate, 0.006, 0.0005), 0.4))
    return s.fade_tail(tick, rate)


def volume_sample(rate, rng):
    """Played while the effects slider moves: a short, pleasant marimba-and-bell 'ping'."""
    out = s.inst_marimba(s.note_freq("E5"), 0.1, 0.9, rate, rng)
    s.add_into(out, s.scale(s.inst_bell(s.note_freq("E6"), 0.1, 0.5, rate, rng), 0.4))
    return s.fade_tail(out[:_at(0.5, rate)], rate, 0.08)


def station_click(rate, rng):
    """Choosing a station: a two-step wooden tock, friendlier than a plain click."""
    a = s.mul(s.pitch_env_sine(_at(0.08, rate), rate, 900, 640, 0.01), s.exp_decay(_at(0.08, rate), rate, 0.03))
    b = s.mul(s.pitch_env_sine(_at(0.1, rate), rate, 1300, 960, 0.01), s.exp_decay(_at(0.1, rate), rate, 0.04))
    return s.fade_tail(s.mix(a, (b, _at(0.055, rate))), rate)


# ------------------------------------------------------------------------------ money and rewards

def coin(rate, rng):
    """Cash: a bright two-note coin ring (B5 then E6) with a little metallic shimmer."""
    def ring(freq, vel):
        n = _at(0.6, rate)
        body = s.mix(_tone("square", freq, 0.6, rate, 0.12, 0.001, 0.35), _tone("sine", freq, 0.6, rate, 0.3, 0.001, 0.6),
                     _tone("sine", freq * 2.76, 0.6, rate, 0.05, 0.001, 0.25))
        return s.scale(s.lowpass(body, rate, 7000), vel)
    shimmer = s.mul(s.bandpass(s.noise(_at(0.25, rate), rng), rate, 6000, 12000), s.exp_decay(_at(0.25, rate), rate, 0.06))
    out = s.mix(ring(s.note_freq("B5"), 0.8), (ring(s.note_freq("E6"), 1.0), _at(0.075, rate)), (s.scale(shimmer, 0.15), _at(0.075, rate)))
    return s.fade_tail(out, rate, 0.05)


def star(rate, rng):
    """A star flies off a happy guest: a rising four-note bell sparkle."""
    out = []
    for k, note in enumerate(("C6", "E6", "G6", "C7")):
        bell = s.inst_bell(s.note_freq(note), 0.2, 0.55 + k * 0.12, rate, rng)
        s.add_into(out, bell[:_at(0.7, rate)], _at(0.045 * k, rate))
    sparkle = s.mul(s.highpass(s.noise(_at(0.4, rate), rng), rate, 8000), s.exp_decay(_at(0.4, rate), rate, 0.1))
    s.add_into(out, s.scale(sparkle, 0.08), _at(0.12, rate))
    return s.fade_tail(out, rate, 0.08)


def level_win(rate, rng):
    """Level won: a sunny marimba run up to a steel-drum chord with bells on top (about 2.4 s)."""
    out = []
    run = ["C5", "E5", "G5", "C6", "E6", "G6"]
    for k, note in enumerate(run):
        s.add_into(out, s.inst_marimba(s.note_freq(note), 0.1, 0.7 + 0.05 * k, rate, rng), _at(0.07 * k, rate))
    chord_at = _at(0.07 * len(run) + 0.05, rate)
    for note in ("C5", "E5", "G5", "C6"):
        s.add_into(out, s.inst_steel(s.note_freq(note), 1.2, 0.8, rate, rng), chord_at)
    for note in ("C4", "G4"):
        s.add_into(out, s.inst_pad(s.note_freq(note), 1.0, 0.9, rate, rng), chord_at)
    for k, note in enumerate(("G6", "C7", "E7")):
        s.add_into(out, s.inst_bell(s.note_freq(note), 0.2, 0.5, rate, rng), chord_at + _at(0.12 + 0.1 * k, rate))
    kick = s.inst_kick(0, 0, 0.8, rate, rng)
    s.add_into(out, s.scale(kick, 0.6), chord_at)
    return s.fade_tail(out, rate, 0.3)


def level_lost(rate, rng):
    """Level lost: a kindly 'wah-wah-wah-waaah' on a muted horn, sad but smiling (about 2.2 s)."""
    out = []
    notes = [("G4", 0.0, 0.28), ("F#4", 0.34, 0.28), ("F4", 0.68, 0.28), ("E4", 1.02, 0.95)]
    for note, start, length in notes:
        f = s.note_freq(note)
        n = _at(length + 0.15, rate)
        tone = s.osc("saw", f, n, rate, vibrato=(5.0, 0.25 if length > 0.5 else 0.08, 0.25))
        # The mute opens and closes: a low-pass that swells on every note ("wah").
        cutoff = [500 + 1400 * math.sin(math.pi * min(1.0, i / (0.6 * n))) for i in range(n)]
        tone = s.resonant_lowpass(tone, rate, cutoff, 2.0)
        env = s.adsr(n, rate, a=0.03, d=0.1, s=0.8, r=0.15, gate=_at(length, rate))
        s.add_into(out, s.mul(tone, env), _at(start, rate))
    thud = s.inst_conga(s.note_freq("C3"), 0, 0.6, rate, rng)
    s.add_into(out, thud, _at(1.02, rate))
    return s.fade_tail(out, rate, 0.2)


# ------------------------------------------------------------------------------ guests and staff

def guest_arrives(rate, rng):
    """A new guest: a light two-note door chime (E6 then C6)."""
    out = []
    s.add_into(out, s.inst_bell(s.note_freq("E6"), 0.2, 0.7, rate, rng)[:_at(0.9, rate)])
    s.add_into(out, s.inst_bell(s.note_freq("C6"), 0.2, 0.6, rate, rng)[:_at(0.9, rate)], _at(0.16, rate))
    return s.fade_tail(out, rate, 0.2)


def guest_angry(rate, rng):
    """An impatient guest: a short grumbling 'hmph', a buzzy voice sliding down."""
    n = _at(0.42, rate)
    voice = s.sweep("saw", 330, 190, n, rate)
    wobble = [1 + 0.3 * math.sin(2 * math.pi * 16 * i / rate) for i in range(n)]
    voice = s.resonant_lowpass(s.mul(voice, wobble), rate, 1300, 1.8)
    env = s.adsr(n, rate, a=0.02, d=0.1, s=0.8, r=0.12)
    puff = s.mul(s.bandpass(s.noise(_at(0.12, rate), rng), rate, 400, 2500), s.exp_decay(_at(0.12, rate), rate, 0.04))
    return s.fade_tail(s.mix(s.mul(voice, env), (s.scale(puff, 0.3), 0)), rate)


def serve(rate, rng):
    """Serving a drink: a glass clink with a soft whoosh of the tray."""
    n = _at(0.5, rate)
    glass = s.mix(*[_tone("sine", f, 0.5, rate, d, 0.0005, v) for f, d, v in
                    ((2210, 0.16, 0.6), (3320, 0.1, 0.4), (4730, 0.06, 0.3), (6100, 0.03, 0.2))])
    whoosh = s.bandpass(s.noise(_at(0.16, rate), rng), rate, 700, 2600)
    whoosh = s.mul(whoosh, s.adsr(len(whoosh), rate, a=0.08, d=0.03, s=0.5, r=0.05))
    return s.fade_tail(s.mix((s.scale(whoosh, 0.35), 0), (glass, _at(0.09, rate))), rate, 0.05)


def upgrade(rate, rng):
    """A station is upgraded: a rising whoosh into a bright chord of bells."""
    n = _at(0.45, rate)
    rise = s.mul(s.bandpass(s.noise(n, rng), rate, 900, 5000), [i / n for i in range(n)])
    out = s.scale(rise, 0.5)
    for k, note in enumerate(("G5", "C6", "E6", "G6")):
        s.add_into(out, s.inst_bell(s.note_freq(note), 0.2, 0.55, rate, rng)[:_at(0.9, rate)], n - _at(0.02, rate) + _at(0.03 * k, rate))
    return s.fade_tail(out, rate, 0.1)


def activity_ready(rate, rng):
    """An activity can start: a steel-drum 'ding-ding'."""
    out = []
    s.add_into(out, s.inst_steel(s.note_freq("G5"), 0.25, 0.8, rate, rng))
    s.add_into(out, s.inst_steel(s.note_freq("D6"), 0.4, 0.9, rate, rng), _at(0.12, rate))
    return s.fade_tail(out, rate, 0.1)


def minigame_right(rate, rng):
    """Right move in a mini-game: a quick marimba third going up."""
    out = []
    s.add_into(out, s.inst_marimba(s.note_freq("E5"), 0.1, 0.8, rate, rng))
    s.add_into(out, s.inst_marimba(s.note_freq("G5"), 0.1, 0.9, rate, rng), _at(0.07, rate))
    s.add_into(out, s.inst_marimba(s.note_freq("C6"), 0.1, 1.0, rate, rng), _at(0.14, rate))
    return s.fade_tail(out[:_at(0.6, rate)], rate, 0.1)


def minigame_wrong(rate, rng):
    """Wrong move: a soft low 'bonk' and a short downward wobble, never harsh."""
    n = _at(0.35, rate)
    bonk = s.mul(s.pitch_env_sine(n, rate, 300, 110, 0.04), s.exp_decay(n, rate, 0.09))
    wob = s.resonant_lowpass(s.sweep("square", 220, 150, n, rate), rate, 900, 1.2)
    wob = s.mul(wob, s.adsr(n, rate, a=0.01, d=0.1, s=0.5, r=0.1))
    return s.fade_tail(s.mix(bonk, s.scale(wob, 0.35)), rate)


# ------------------------------------------------------------------------------ placing guests

def _splash(rate, rng, seconds=0.9, bright=7000, body=600, bubbles=9, decay=0.18):
    """Water: a noise burst whose low-pass closes from bright to body, then rising bubble blips."""
    n = _at(seconds, rate)
    cutoff = [body + bright * math.exp(-i / (0.12 * rate)) for i in range(n)]
    burst = s.lowpass(s.lowpass(s.noise(n, rng), rate, cutoff), rate, 9000)
    out = s.scale(s.mul(burst, s.exp_decay(n, rate, decay, attack=0.004)), 1.4)
    for k in range(bubbles):
        start = _at(0.12 + rng.random() * (seconds - 0.35), rate)
        f0 = 500 + rng.random() * 700
        m = _at(0.05 + rng.random() * 0.04, rate)
        blip = s.mul(s.sweep("sine", f0, f0 * 1.8, m, rate), s.exp_decay(m, rate, 0.02))
        s.add_into(out, s.scale(blip, 0.25 + rng.random() * 0.2), start)
    return out


def splash(rate, rng):
    """A guest jumps into the pool: a bright splash falling off into bubbles."""
    return s.fade_tail(_splash(rate, rng), rate, 0.1)


def belly_flop(rate, rng):
    """A bad place in the pool: a dull, low 'flump' and a few slow bubbles going down, more funny than sad."""
    out = _splash(rate, rng, seconds=0.8, bright=1600, body=250, bubbles=0, decay=0.12)
    for k, (f0, at) in enumerate(((520, 0.18), (430, 0.3), (350, 0.44))):
        m = _at(0.09, rate)
        blip = s.mul(s.sweep("sine", f0, f0 * 0.7, m, rate), s.exp_decay(m, rate, 0.03))
        s.add_into(out, s.scale(blip, 0.4), _at(at, rate))
    return s.fade_tail(out, rate, 0.1)


def _steel_notes(notes, rate, rng, gap=0.1, vel=0.8, length=0.3):
    out = []
    for k, note in enumerate(notes):
        s.add_into(out, s.inst_steel(s.note_freq(note), length, vel, rate, rng), _at(gap * k, rate))
    return out


def beach_good(rate, rng):
    """A good place on the beach or the sea: a wave laps in and a steel drum answers, rising."""
    lap = _splash(rate, rng, seconds=0.7, bright=3000, body=500, bubbles=3, decay=0.2)
    out = s.scale(lap, 0.6)
    s.add_into(out, _steel_notes(("D5", "G5", "B5"), rate, rng, gap=0.08), _at(0.06, rate))
    return s.fade_tail(out, rate, 0.12)


def beach_bad(rate, rng):
    """A bad place on the beach: a soft thud in the sand and a steel drum sighing down a third."""
    n = _at(0.3, rate)
    thud = s.mul(s.pitch_env_sine(n, rate, 180, 80, 0.03), s.exp_decay(n, rate, 0.07))
    sand = s.mul(s.bandpass(s.noise(n, rng), rate, 300, 2500), s.exp_decay(n, rate, 0.05))
    out = s.mix(thud, s.scale(sand, 0.35))
    s.add_into(out, _steel_notes(("A4", "F4"), rate, rng, gap=0.16, vel=0.6, length=0.35), _at(0.05, rate))
    return s.fade_tail(out, rate, 0.12)


def dance_good(rate, rng):
    """A good place on the dance floor: a clap and a bright disco chord that jumps up an octave."""
    out = []
    for k, root in enumerate(("C4", "C5")):
        chord = []
        for semis in (0, 4, 7):
            f = s.note_freq(root) * 2 ** (semis / 12)
            s.add_into(chord, s.inst_brass(f, 0.12 if k == 0 else 0.3, 0.9, rate, rng))
        s.add_into(out, s.scale(chord, 0.5), _at(0.11 * k, rate))
    s.add_into(out, s.scale(s.inst_clap(0, 0, 0.9, rate, rng), 0.6))
    for k, note in enumerate(("G6", "C7")):
        s.add_into(out, s.scale(s.inst_bell(s.note_freq(note), 0.1, 0.5, rate, rng)[:_at(0.6, rate)], 0.35),
                   _at(0.14 + 0.06 * k, rate))
    return s.fade_tail(out, rate, 0.1)


def dance_bad(rate, rng):
    """A bad place on the dance floor: the groove stumbles, a muted two-note 'bwow' going down."""
    out = []
    for k, (f0, f1) in enumerate(((330, 300), (262, 196))):
        n = _at(0.2 if k == 0 else 0.34, rate)
        tone = s.resonant_lowpass(s.sweep("square", f0, f1, n, rate), rate,
                                  [300 + 1200 * math.sin(math.pi * i / n) for i in range(n)], 1.6)
        s.add_into(out, s.mul(tone, s.adsr(n, rate, a=0.01, d=0.05, s=0.8, r=0.08)), _at(0.17 * k, rate))
    s.add_into(out, s.scale(s.inst_kick(0, 0, 0.5, rate, rng), 0.4), _at(0.17, rate))
    return s.fade_tail(out, rate, 0.08)


def area_starts(rate, rng):
    """A guest is lifted over an activity area: a soft airy swell and two bell notes a fifth apart."""
    n = _at(0.35, rate)
    swell = s.mul(s.bandpass(s.noise(n, rng), rate, 1200, 5000), [math.sin(math.pi * i / n) ** 2 for i in range(n)])
    out = s.scale(swell, 0.25)
    s.add_into(out, s.scale(s.inst_bell(s.note_freq("C6"), 0.1, 0.5, rate, rng)[:_at(0.7, rate)], 0.6), _at(0.05, rate))
    s.add_into(out, s.scale(s.inst_bell(s.note_freq("G6"), 0.1, 0.5, rate, rng)[:_at(0.7, rate)], 0.5), _at(0.12, rate))
    return s.fade_tail(out, rate, 0.15)


def guest_picked(rate, rng):
    """A guest is picked up for an activity: a quick upward 'whoop' and a marimba tap."""
    n = _at(0.16, rate)
    whoop = s.mul(s.sweep("sine", 520, 1250, n, rate), s.adsr(n, rate, a=0.01, d=0.05, s=0.7, r=0.05))
    out = s.scale(whoop, 0.6)
    s.add_into(out, s.inst_marimba(s.note_freq("G5"), 0.1, 0.8, rate, rng)[:_at(0.4, rate)], _at(0.13, rate))
    return s.fade_tail(out, rate, 0.08)


def jet_bike(rate, rng):
    """A water bike zooms past: a rounded engine buzz that rises and falls (Doppler) over spray."""
    seconds = 2.4
    n = _at(seconds, rate)
    pitch = [1 + 0.12 * math.tanh((0.9 - i / rate) * 3) for i in range(n)]          # higher coming, lower going
    loud = [math.exp(-((i / rate - 0.9) / 0.55) ** 2) for i in range(n)]
    out = []
    phase = 0.0
    for i in range(n):
        f = 95 * pitch[i] * (1 + 0.02 * math.sin(2 * math.pi * 7 * i / rate))
        phase += f / rate
        x = phase % 1.0
        out.append((2 * x - 1) * 0.6 + math.sin(2 * math.pi * phase * 2) * 0.4)
    out = s.lowpass(s.lowpass(out, rate, [500 + 1300 * l for l in loud]), rate, 2500)
    spray = s.mul(s.bandpass(s.noise(n, rng), rate, 1500, 6000), loud)
    return s.fade_tail(s.mul(s.mix(out, s.scale(spray, 0.25)), loud), rate, 0.1)


# ------------------------------------------------------------------------------ staff at work

def employee_click(rate, rng):
    """A staff member is chosen (or empties a tray into the bin): a short, friendly two-note pluck."""
    out = []
    s.add_into(out, s.inst_pluck(s.note_freq("C5"), 0.08, 0.9, rate, rng, brightness=0.6, decay=0.99))
    s.add_into(out, s.inst_pluck(s.note_freq("G5"), 0.12, 0.9, rate, rng, brightness=0.6, decay=0.99), _at(0.06, rate))
    return s.fade_tail(out, rate, 0.05)


def table_cleanup(rate, rng):
    """A table is cleared: a cloth wipes twice and the empty glasses clink together on the tray."""
    out = []
    for k in range(2):
        n = _at(0.18, rate)
        wipe = s.bandpass(s.noise(n, rng), rate, 1500 + 1000 * k, 6000)
        wipe = s.mul(wipe, [math.sin(math.pi * i / n) ** 1.5 for i in range(n)])
        s.add_into(out, s.scale(wipe, 0.35), _at(0.2 * k, rate))
    for k, (f, at) in enumerate(((2480, 0.42), (3170, 0.5), (2790, 0.56))):
        glass = s.mix(*[_tone("sine", f * r, 0.4, rate, d, 0.0005, v) for r, d, v in ((1, 0.12, 0.6), (2.32, 0.06, 0.3))])
        s.add_into(out, s.scale(glass, 0.7), _at(at, rate))
    return s.fade_tail(out, rate, 0.08)


def wave_wash(rate, rng, seconds=2.6):
    """A wave rolls up the sand and washes over: the swell brightens, breaks and fizzes away."""
    n = _at(seconds, rate)
    peak = 0.9
    shape = [min(1.0, (i / rate) / peak) ** 2 if i / rate < peak else math.exp(-(i / rate - peak) / 0.6)
             for i in range(n)]
    rush = s.lowpass(s.noise(n, rng), rate, [250 + 3500 * v for v in shape])
    fizz = s.mul(s.highpass(s.noise(n, rng), rate, 3000),
                 [0 if i / rate < peak else math.exp(-(i / rate - peak) / 0.35) for i in range(n)])
    out = s.mix(s.scale(s.mul(rush, shape), 2.0), s.scale(fizz, 0.12))
    return s.fade_tail(out, rate, 0.2)


# ------------------------------------------------------------------------------ rhythm drums
# Five drums that cannot be mistaken for each other, tuned to the dance track's C major: a deep floor
# tom, a conga, a bongo, a timbale with its metal shell, and a dead, damped box for a miss.

def floor_tom(rate, rng):
    f = s.note_freq("G2")
    n = _at(0.55, rate)
    body = s.mul(s.pitch_env_sine(n, rate, f * 1.8, f, 0.025), s.exp_decay(n, rate, 0.22, attack=0.001))
    skin = s.mul(s.osc("sine", f * 1.5, n, rate), s.exp_decay(n, rate, 0.08))
    stick = s.mul(s.bandpass(s.noise(n, rng), rate, 300, 3000), s.exp_decay(n, rate, 0.012, attack=0.0005))
    return s.fade_tail(s.mix(body, s.scale(skin, 0.25), s.scale(stick, 0.35)), rate, 0.05)


def conga(rate, rng):
    return s.fade_tail(s.inst_conga(s.note_freq("C4"), 0, 1.0, rate, rng), rate, 0.05)


def bongo(rate, rng):
    """Small and dry: a high skin with a sharp slap and almost no ring."""
    f = s.note_freq("E4")
    n = _at(0.22, rate)
    body = s.mul(s.pitch_env_sine(n, rate, f * 1.3, f, 0.006), s.exp_decay(n, rate, 0.05, attack=0.0005))
    slap = s.mul(s.bandpass(s.noise(n, rng), rate, 1500, 8000), s.exp_decay(n, rate, 0.008, attack=0.0003))
    over = s.mul(s.osc("sine", f * 2.7, n, rate), s.exp_decay(n, rate, 0.02))
    return s.fade_tail(s.mix(body, s.scale(slap, 0.55), s.scale(over, 0.3)), rate, 0.03)


def timbale(rate, rng):
    """A bright shell drum: a tuned head plus the ring of its metal shell."""
    f = s.note_freq("G4")
    n = _at(0.6, rate)
    head = s.mul(s.pitch_env_sine(n, rate, f * 1.2, f, 0.008), s.exp_decay(n, rate, 0.09, attack=0.0005))
    shell = s.mix(*[s.scale(s.mul(s.osc("sine", f * r, n, rate), s.exp_decay(n, rate, d)), v)
                    for r, d, v in ((2.0, 0.25, 0.35), (3.01, 0.18, 0.2), (4.17, 0.1, 0.12))])
    stick = s.mul(s.highpass(s.noise(n, rng), rate, 2500), s.exp_decay(n, rate, 0.006, attack=0.0003))
    return s.fade_tail(s.mix(head, shell, s.scale(stick, 0.4)), rate, 0.08)


def drum_miss(rate, rng):
    """A missed beat: a dull, damped thud on a box, a little flat, with a soft rattle."""
    n = _at(0.3, rate)
    thud = s.mul(s.pitch_env_sine(n, rate, 160, 92, 0.02), s.exp_decay(n, rate, 0.06))
    rattle = s.mul(s.bandpass(s.noise(n, rng), rate, 300, 1800), s.exp_decay(n, rate, 0.05))
    detune = s.scale(s.mul(s.osc("triangle", 131, n, rate), s.exp_decay(n, rate, 0.05)), 0.3)
    return s.fade_tail(s.lowpass(s.mix(thud, s.scale(rattle, 0.45), detune), rate, 2500), rate)


# ------------------------------------------------------------------------------ panic instruments
# The band plays a short lively phrase when the player starts the bonus with an instrument.

def panic_marimba(rate, rng):
    """A sunny two-bar marimba run in C, ending on a rolled high C."""
    out = []
    phrase = [("C5", 0), ("E5", 1), ("G5", 2), ("A5", 3), ("G5", 4), ("E5", 5), ("G5", 6), ("C6", 8),
              ("D6", 9), ("E6", 10), ("D6", 11), ("C6", 12), ("G5", 13), ("E6", 14), ("G6", 16)]
    step = 0.11
    for note, at in phrase:
        s.add_into(out, s.inst_marimba(s.note_freq(note), 0.1, 0.85, rate, rng), _at(at * step, rate))
    for k in range(6):     # the roll on the last note
        s.add_into(out, s.inst_marimba(s.note_freq("C6"), 0.1, 0.5 + 0.05 * k, rate, rng), _at((16 + 0.5 * k) * step, rate))
    bass = s.inst_marimba(s.note_freq("C4"), 0.1, 0.9, rate, rng)
    for at in (0, 8, 16):
        s.add_into(out, s.scale(bass, 0.6), _at(at * step, rate))
    return s.fade_tail(out, rate, 0.25)


def panic_drums(rate, rng):
    """A quick conga-and-tom groove with a fill and a final hit (about 2 s)."""
    out = []
    step = 0.105
    hits = [("conga", "C4", 0), ("conga", "G3", 2), ("conga", "C4", 3), ("conga", "C4", 4), ("conga", "G3", 6),
            ("conga", "E4", 7), ("conga", "C4", 8), ("conga", "G3", 10), ("conga", "C4", 11),
            ("tom", "C4", 12), ("tom", "A3", 13), ("tom", "F3", 14), ("tom", "C3", 15), ("kick", "C2", 16)]
    for kind, note, at in hits:
        fn = {"conga": s.inst_conga, "tom": s.inst_tom, "kick": s.inst_kick}[kind]
        s.add_into(out, fn(s.note_freq(note), 0.1, 0.9, rate, rng), _at(at * step, rate))
    for at in range(0, 16, 2):
        s.add_into(out, s.scale(s.inst_shaker(0, 0, 0.7, rate, rng), 0.35), _at(at * step, rate))
    s.add_into(out, s.scale(s.inst_crash(0, 0, 0.7, rate, rng), 0.5), _at(16 * step, rate))
    return s.fade_tail(out, rate, 0.3)


def panic_cymbals(rate, rng):
    """A soft mallet roll on a cymbal that swells into a crash, with two bright ride pings after it."""
    n = _at(1.0, rate)
    roll = s.lowpass(s.highpass(s.noise(n, rng), rate, 2000), rate, 6500)
    roll = s.mul(roll, [(i / n) ** 2 * (1 + 0.35 * math.sin(2 * math.pi * 18 * i / rate)) for i in range(n)])
    out = s.scale(roll, 0.5)
    s.add_into(out, s.inst_crash(0, 0, 1.0, rate, rng), n)
    s.add_into(out, s.scale(s.inst_kick(0, 0, 0.8, rate, rng), 0.5), n)
    for k in range(2):
        s.add_into(out, s.scale(s.inst_ride(0, 0, 0.8, rate, rng), 0.5), n + _at(0.32 + 0.21 * k, rate))
    return s.fade_tail(out, rate, 0.3)


# ------------------------------------------------------------------------------ events, stars, chains

def event_ready(rate, rng):
    """An event's meter is full: a steel drum arpeggio up to a ringing chord."""
    out = _steel_notes(("C5", "E5", "G5", "C6"), rate, rng, gap=0.085, vel=0.8, length=0.25)
    for note in ("E5", "G5", "C6"):
        s.add_into(out, s.inst_steel(s.note_freq(note), 0.6, 0.55, rate, rng), _at(0.36, rate))
    return s.fade_tail(out, rate, 0.15)


def event_start(rate, rng):
    """An event begins and the guests are invited: a little brass 'ta-da-da-daa' with a clap."""
    out = []
    notes = [("G4", 0.0, 0.1), ("C5", 0.14, 0.1), ("E5", 0.28, 0.1), ("G5", 0.42, 0.55)]
    for note, at, length in notes:
        chord = []
        for semis in ((0, -5) if length < 0.3 else (0, -5, -8)):
            s.add_into(chord, s.inst_brass(s.note_freq(note) * 2 ** (semis / 12), length, 0.9, rate, rng))
        s.add_into(out, s.scale(chord, 0.5), _at(at, rate))
    for at in (0.42, 0.56):
        s.add_into(out, s.scale(s.inst_clap(0, 0, 0.8, rate, rng), 0.5), _at(at, rate))
    s.add_into(out, s.scale(s.inst_crash(0, 0, 0.6, rate, rng), 0.3), _at(0.42, rate))
    return s.fade_tail(out, rate, 0.2)


def event_end(rate, rng):
    """An event is over: a short round of applause from a happy crowd."""
    out = [0.0] * _at(1.9, rate)
    for k in range(90):
        at = rng.random() * 1.5
        clap = s.inst_clap(0, 0, 0.3 + 0.5 * rng.random(), rate, rng)
        clap = s.bandpass(clap, rate, 600 + 900 * rng.random(), 3000 + 2000 * rng.random())
        gain = 0.35 * (1 - at / 1.6) * (0.5 + 0.5 * rng.random())
        s.add_into(out, s.scale(clap, gain), _at(at, rate))
    return s.fade_tail(out, rate, 0.4)


def star_collected(rate, rng):
    """A star reaches the score: one clear 'ting' with a quick upward shimmer."""
    out = s.inst_bell(s.note_freq("E6"), 0.2, 0.8, rate, rng)[:_at(0.8, rate)]
    for k, note in enumerate(("B6", "E7")):
        s.add_into(out, s.scale(s.inst_bell(s.note_freq(note), 0.1, 0.5, rate, rng)[:_at(0.5, rate)], 0.4),
                   _at(0.05 + 0.05 * k, rate))
    return s.fade_tail(out, rate, 0.15)


def chain(step):
    """A chain continues: a marimba-and-bell pair, one step up a C major pentatonic scale per link."""
    scale_notes = ["C5", "D5", "E5", "G5", "A5", "C6"]

    def render(rate, rng):
        low, high = scale_notes[step - 1], scale_notes[step]
        out = s.inst_marimba(s.note_freq(low), 0.1, 0.8, rate, rng)
        s.add_into(out, s.inst_marimba(s.note_freq(high), 0.1, 0.9, rate, rng), _at(0.07, rate))
        bell = s.inst_bell(s.note_freq(high) * 2, 0.1, 0.4 + 0.05 * step, rate, rng)[:_at(0.6, rate)]
        s.add_into(out, s.scale(bell, 0.4), _at(0.07, rate))
        return s.fade_tail(out[:_at(0.75, rate)], rate, 0.15)
    return render


def upgrade_fanfare(rate, rng):
    """An upgrade is bought: a short brass-and-steel fanfare in C with a cymbal."""
    out = []
    line = [("C5", 0.0, 0.12), ("C5", 0.15, 0.08), ("C5", 0.25, 0.08), ("G5", 0.36, 0.25), ("E5", 0.64, 0.1),
            ("G5", 0.76, 0.1), ("C6", 0.9, 0.7)]
    for note, at, length in line:
        chord = []
        for semis in (0, -8) if length < 0.5 else (0, -5, -8, -12):
            s.add_into(chord, s.inst_brass(s.note_freq(note) * 2 ** (semis / 12), length, 0.9, rate, rng))
        s.add_into(out, s.scale(chord, 0.45), _at(at, rate))
    s.add_into(out, _steel_notes(("C6", "E6", "G6"), rate, rng, gap=0.05, vel=0.6, length=0.5), _at(0.9, rate))
    s.add_into(out, s.scale(s.inst_crash(0, 0, 0.7, rate, rng), 0.35), _at(0.9, rate))
    s.add_into(out, s.scale(s.inst_kick(0, 0, 0.8, rate, rng), 0.4), _at(0.9, rate))
    return s.fade_tail(out, rate, 0.3)


def page_turn(rate, rng):
    """A comic page turns: a papery swish that flutters and lands with a soft flap."""
    n = _at(0.42, rate)
    paper = s.bandpass(s.noise(n, rng), rate, 900, 7000)
    env = [math.sin(math.pi * min(1.0, i / (0.85 * n))) ** 1.5 * (1 + 0.4 * math.sin(2 * math.pi * 26 * i / rate))
           for i in range(n)]
    out = s.scale(s.mul(paper, env), 0.6)
    m = _at(0.08, rate)
    flap = s.mul(s.lowpass(s.noise(m, rng), rate, 1200), s.exp_decay(m, rate, 0.02, attack=0.002))
    s.add_into(out, s.scale(flap, 0.9), _at(0.33, rate))
    return s.fade_tail(out, rate, 0.05)


# ------------------------------------------------------------------------------ the table

SOUNDS = {
    # interface
    "audio/fx/sr_ui_click.ogg": Recipe(ui_click, ROOM, -3),
    "audio/fx/sr_ui_hover.ogg": Recipe(ui_hover, [], -12),
    "audio/fx/sr_ui_sample.ogg": Recipe(volume_sample, ROOM, -3),
    "audio/fx/sr_comic_page.ogg": Recipe(page_turn, ROOM, -6),
    # stations and staff
    "audio/fx/sr_station_click.ogg": Recipe(station_click, ROOM, -4),
    "audio/fx/sr_employee_click.ogg": Recipe(employee_click, ROOM, -4),
    "audio/fx/sr_station_upgrade.ogg": Recipe(upgrade, HALL, -2),
    "audio/fx/sr_upgrade_fanfare.ogg": Recipe(upgrade_fanfare, HALL, -2),
    "audio/fx/sr_activity_ready.ogg": Recipe(activity_ready, HALL, -3),
    "audio/fx/sr_nightclub_deliver_cleanup.ogg": Recipe(table_cleanup, ROOM, -4),
    # guests
    "audio/fx/sr_customer_show.ogg": Recipe(guest_arrives, HALL, -4),
    "audio/fx/sr_customer_serve.ogg": Recipe(serve, ROOM, -3),
    "audio/fx/sr_customer_tip.ogg": Recipe(coin, ROOM, -2),
    "audio/fx/sr_item_deliver.ogg": Recipe(star, HALL, -3),
    "audio/fx/sr_star_collected.ogg": Recipe(star_collected, HALL, -4),
    "audio/fx/sr_customer_angry.ogg": Recipe(guest_angry, ROOM, -3),
    "audio/fx/sr_customer_pick.ogg": Recipe(guest_picked, ROOM, -3),
    "audio/fx/sr_customer_area.ogg": Recipe(area_starts, HALL, -4),
    # placing guests on the activity areas: good and bad, per area
    "audio/fx/sr_customer_gooddroppool.ogg": Recipe(splash, ROOM, -2),
    "audio/fx/sr_customer_baddroppool.ogg": Recipe(belly_flop, ROOM, -3),
    "audio/fx/sr_customer_gooddropdance.ogg": Recipe(dance_good, ROOM, -2),
    "audio/fx/sr_customer_baddropdance.ogg": Recipe(dance_bad, ROOM, -3),
    "audio/fx/sr_customer_gooddropbeach.ogg": Recipe(beach_good, ROOM, -2),
    "audio/fx/sr_customer_baddropbeach.ogg": Recipe(beach_bad, ROOM, -3),
    "audio/fx/sr_beachbum_sea_jetbike.ogg": Recipe(jet_bike, ROOM, -3),
    # chains of the same service: one file per link, capped at five
    "audio/fx/sr_chain_1.ogg": Recipe(chain(1), ROOM, -4),
    "audio/fx/sr_chain_2.ogg": Recipe(chain(2), ROOM, -4),
    "audio/fx/sr_chain_3.ogg": Recipe(chain(3), ROOM, -3),
    "audio/fx/sr_chain_4.ogg": Recipe(chain(4), ROOM, -3),
    "audio/fx/sr_chain_5.ogg": Recipe(chain(5), ROOM, -2),
    # events and the panic instruments
    "audio/fx/sr_event_ready.ogg": Recipe(event_ready, HALL, -3),
    "audio/fx/sr_event_start.ogg": Recipe(event_start, HALL, -2),
    "audio/fx/sr_event_end.ogg": Recipe(event_end, HALL, -4),
    "audio/fx/sr_panic_marimba.ogg": Recipe(panic_marimba, HALL, -2),
    "audio/fx/sr_panic_drums.ogg": Recipe(panic_drums, ROOM, -2),
    "audio/fx/sr_panic_cymbals.ogg": Recipe(panic_cymbals, HALL, -3),
    # level end
    "audio/fx/sr_level_win.ogg": Recipe(level_win, HALL, -2),
    "audio/fx/sr_losecond_complete.ogg": Recipe(level_lost, HALL, -2),
    # mini-games
    "audio/fx/sr_minigame_correct.ogg": Recipe(minigame_right, ROOM, -3),
    "audio/fx/sr_minigame_incorrect.ogg": Recipe(minigame_wrong, ROOM, -3),
    "audio/fx/sr_sandcastle_cleanup.ogg": Recipe(wave_wash, HALL, -3),
    # rhythm drums, one per pad colour (red, blue, yellow, green), and the miss
    "audio/fx/sr_dance_hit_correct_1.ogg": Recipe(floor_tom, ROOM, -2),
    "audio/fx/sr_dance_hit_correct_2.ogg": Recipe(conga, ROOM, -2),
    "audio/fx/sr_dance_hit_correct_3.ogg": Recipe(bongo, ROOM, -2),
    "audio/fx/sr_dance_hit_correct_4.ogg": Recipe(timbale, ROOM, -2),
    "audio/fx/sr_dance_hit_incorrect.ogg": Recipe(drum_miss, ROOM, -3),
}
