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


def splash(rate, rng):
    """A guest jumps into the pool: a bright splash falling off into bubbles."""
    n = _at(0.9, rate)
    burst = s.noise(n, rng)
    cutoff = [600 + 7000 * math.exp(-i / (0.12 * rate)) for i in range(n)]
    burst = s.lowpass(s.lowpass(burst, rate, cutoff), rate, 9000)
    burst = s.mul(burst, s.exp_decay(n, rate, 0.18, attack=0.004))
    out = s.scale(burst, 1.4)
    for k in range(9):
        start = _at(0.12 + rng.random() * 0.55, rate)
        f0 = 500 + rng.random() * 700
        m = _at(0.05 + rng.random() * 0.04, rate)
        blip = s.mul(s.sweep("sine", f0, f0 * 1.8, m, rate), s.exp_decay(m, rate, 0.02))
        s.add_into(out, s.scale(blip, 0.25 + rng.random() * 0.2), start)
    return s.fade_tail(out, rate, 0.1)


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


# ------------------------------------------------------------------------------ rhythm drums

def drum(note, slap=0.5):
    def render(rate, rng):
        f = s.note_freq(note)
        hit = s.inst_conga(f, 0, 1.0, rate, rng)
        ring = s.scale(s.inst_steel(f * 2, 0.15, 0.5, rate, rng)[:len(hit)], 0.25)
        return s.fade_tail(s.mix(hit, ring), rate, 0.05)
    return render


def drum_miss(rate, rng):
    """A missed beat: a dull, slightly out-of-tune thud with a rattle."""
    n = _at(0.3, rate)
    thud = s.mul(s.pitch_env_sine(n, rate, 160, 92, 0.02), s.exp_decay(n, rate, 0.08))
    rattle = s.mul(s.bandpass(s.noise(n, rng), rate, 300, 1800), s.exp_decay(n, rate, 0.05))
    detune = s.scale(s.mul(s.osc("triangle", 131, n, rate), s.exp_decay(n, rate, 0.06)), 0.3)
    return s.fade_tail(s.mix(thud, s.scale(rattle, 0.45), detune), rate)


# ------------------------------------------------------------------------------ the table

SOUNDS = {
    "audio/fx/sr_ui_click.ogg": Recipe(ui_click, ROOM, -3),
    "audio/fx/sr_ui_hover.ogg": Recipe(ui_hover, [], -12),
    "audio/fx/sr_ui_sample.ogg": Recipe(volume_sample, ROOM, -3),
    "audio/fx/sr_station_click.ogg": Recipe(station_click, ROOM, -4),
    "audio/fx/sr_customer_tip.ogg": Recipe(coin, ROOM, -2),
    "audio/fx/sr_item_deliver.ogg": Recipe(star, HALL, -3),
    "audio/fx/sr_customer_show.ogg": Recipe(guest_arrives, HALL, -4),
    "audio/fx/sr_customer_angry.ogg": Recipe(guest_angry, ROOM, -3),
    "audio/fx/sr_customer_serve.ogg": Recipe(serve, ROOM, -3),
    "audio/fx/sr_customer_gooddroppool.ogg": Recipe(splash, ROOM, -2),
    "audio/fx/sr_station_upgrade.ogg": Recipe(upgrade, HALL, -2),
    "audio/fx/sr_activity_ready.ogg": Recipe(activity_ready, HALL, -3),
    "audio/fx/sr_level_win.ogg": Recipe(level_win, HALL, -2),
    "audio/fx/sr_losecond_complete.ogg": Recipe(level_lost, HALL, -2),
    "audio/fx/sr_minigame_correct.ogg": Recipe(minigame_right, ROOM, -3),
    "audio/fx/sr_minigame_incorrect.ogg": Recipe(minigame_wrong, ROOM, -3),
    # Rhythm drums, one per pad colour (red, blue, yellow, green), tuned to a C major chord.
    "audio/fx/sr_dance_hit_correct_1.ogg": Recipe(drum("G3"), ROOM, -2),
    "audio/fx/sr_dance_hit_correct_2.ogg": Recipe(drum("C4"), ROOM, -2),
    "audio/fx/sr_dance_hit_correct_3.ogg": Recipe(drum("E4"), ROOM, -2),
    "audio/fx/sr_dance_hit_correct_4.ogg": Recipe(drum("G4"), ROOM, -2),
    "audio/fx/sr_dance_hit_incorrect.ogg": Recipe(drum_miss, ROOM, -3),
}
