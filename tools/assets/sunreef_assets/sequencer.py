"""A small step sequencer: turns a .score text into a seamlessly looping Ogg Vorbis track.

Score format (one statement per line; '#' at the start of a line or after a space starts a comment):

    title     Sunny Welcome
    output    audio/bg/sr_music_dance.ogg
    tempo     146.34            beats per minute
    steps     4                 steps per beat (4 = sixteenth notes)
    beats     4                 beats per bar
    rate      32000             sample rate of the result
    swing     0.1               delay of every second step, as a fraction of a step
    reverb    50 50 80          sox reverb: reverberance, HF damping, room scale (percent)
    master    -1.5              peak level of the result in dBFS

    instrument NAME SYNTH [gain=1] [pan=0] [send=0] [gate=1] [note=C4] [humanize=0] [strum=0]
        SYNTH is one of synth.INSTRUMENTS; pan -1 (left) .. 1 (right); send = reverb amount;
        gate = fraction of each written note that sounds; note = pitch of hits written as x;
        humanize = random velocity spread (seeded, so it is the same every run);
        strum = seconds between the notes of a chord, low to high (a guitar's strum).

    pattern NAME BARS
    NAME-OF-INSTRUMENT  tokens...      (several lines for one instrument are joined; a line that
                                        starts with a token continues the instrument above)

    section NAME BARS PATTERN [PATTERN ...]   patterns repeat to fill the section; PATTERN@+N
                                              (or @-N) plays it N semitones higher (lower)
    song SECTION [SECTION ...]                the loop, in order

Tokens, one per step: '.' rest, '-' hold the previous note, 'x' hit, 'X' accent, 'o' ghost;
a note 'C4', 'F#3', 'Bb2'; a chord 'C3:maj7' (qualities in CHORDS) or 'C4+E4+G4'; a note or
chord may end in '!' (accent) or '?' (soft).

The loop is rendered once with enough tail for the last notes and the reverb, and the tail is
folded back onto the start, so the file loops without a seam. The song's first step is the file's
first sample: a track whose beat a game follows starts its grid at 0 ms.
"""

import array
import itertools
import math
import operator
import os
import random
import re
import zlib

from . import synth
from .audio import write_wav, sox, encode_at_peak, finish_loop

CHORDS = {
    "maj": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
    "9": [0, 4, 7, 10, 14], "m9": [0, 3, 7, 10, 14], "maj9": [0, 4, 7, 11, 14], "sus2": [0, 2, 7],
    "sus4": [0, 5, 7], "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "add9": [0, 4, 7, 14], "dim": [0, 3, 6],
    "5": [0, 7], "6/9": [0, 4, 9, 14],
}
VELOCITY = {"x": 0.8, "X": 1.0, "o": 0.5}
TAIL_SECONDS = 4.0
COMMENT = re.compile(r"(?:^|\s)#")     # '#' after a space starts a comment; F#4 is a note


class ScoreError(Exception):
    pass


class Score:
    def __init__(self):
        self.meta = {"title": "", "output": "", "tempo": 120.0, "steps": 4, "beats": 4, "rate": 32000,
                     "swing": 0.0, "reverb": [40, 50, 70], "master": -1.5}
        self.instruments = {}       # name -> dict
        self.patterns = {}          # name -> (bars, {instrument: [tokens]})
        self.sections = {}          # name -> (bars, [patterns])
        self.song = []


def parse(text, source="score"):
    score = Score()
    current = None
    lane = None
    line_counts = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.split(raw, 1)[0].strip()
        if not line:
            continue
        words = line.split()
        key = words[0]
        where = f"{source}:{number}"
        if key in ("title", "output"):
            score.meta[key] = " ".join(words[1:])
        elif key in ("tempo", "swing", "master"):
            score.meta[key] = float(words[1])
        elif key in ("steps", "beats", "rate"):
            score.meta[key] = int(words[1])
        elif key == "reverb":
            score.meta["reverb"] = [float(w) for w in words[1:4]]
        elif key == "instrument":
            if len(words) < 3 or words[2] not in synth.INSTRUMENTS:
                raise ScoreError(f"{where}: instrument NAME SYNTH, SYNTH one of {sorted(synth.INSTRUMENTS)}")
            options = {"gain": 1.0, "pan": 0.0, "send": 0.0, "gate": 1.0, "note": "C4", "humanize": 0.0,
                       "strum": 0.0}
            for opt in words[3:]:
                k, _, v = opt.partition("=")
                if k not in options:
                    raise ScoreError(f"{where}: unknown option '{k}'")
                options[k] = v if k == "note" else float(v)
            options["synth"] = words[2]
            score.instruments[words[1]] = options
            current = None
        elif key == "pattern":
            name, bars = words[1], int(words[2])
            current = {}
            lane = None
            score.patterns[name] = (bars, current)
        elif key == "section":
            name, bars = words[1], int(words[2])
            refs = []
            for word in words[3:]:
                p, _, shift = word.partition("@")
                if p not in score.patterns:
                    raise ScoreError(f"{where}: unknown pattern '{p}'")
                try:
                    refs.append((p, int(shift) if shift else 0))
                except ValueError:
                    raise ScoreError(f"{where}: '{word}': a transposition is @+N or @-N semitones") from None
            score.sections[name] = (bars, refs)
            current = None
        elif key == "song":
            for s in words[1:]:
                if s not in score.sections:
                    raise ScoreError(f"{where}: unknown section '{s}'")
            score.song = words[1:]
            current = None
        elif current is not None:
            if key in score.instruments:
                lane = key
                current.setdefault(lane, []).extend(words[1:])
                line_counts.append((number, len(words) - 1))
            elif lane is not None:
                current[lane].extend(words)       # a continuation line of the same instrument
                line_counts.append((number, len(words)))
            else:
                raise ScoreError(f"{where}: unknown instrument '{key}'")
        else:
            raise ScoreError(f"{where}: unexpected '{key}'")
    steps_per_bar = score.meta["steps"] * score.meta["beats"]
    for name, (bars, lanes) in score.patterns.items():
        for inst, tokens in lanes.items():
            if len(tokens) != bars * steps_per_bar:
                odd = [str(n) for n, c in line_counts if c % steps_per_bar]
                hint = f" (lines with an incomplete bar: {', '.join(odd)})" if odd else ""
                raise ScoreError(f"{source}: pattern {name}, {inst}: {len(tokens)} steps, expected "
                                 f"{bars * steps_per_bar}{hint}")
    for name, (bars, pats) in score.sections.items():
        for p, _ in pats:
            if bars % score.patterns[p][0]:
                raise ScoreError(f"{source}: section {name}: pattern {p} does not divide {bars} bars")
    if not score.song:
        raise ScoreError(f"{source}: no song line")
    return score


def parse_token(token, default_note, shift=0):
    """-> (list of frequencies, velocity), every pitch moved by shift semitones."""
    vel = 0.8
    if token in VELOCITY:
        return [synth.note_freq(default_note) * 2 ** (shift / 12)], VELOCITY[token]
    if token.endswith("!"):
        vel, token = 1.0, token[:-1]
    elif token.endswith("?"):
        vel, token = 0.5, token[:-1]
    freqs = []
    for part in token.split("+"):
        root, _, quality = part.partition(":")
        base = synth.note_freq(root)
        if quality:
            if quality not in CHORDS:
                raise ScoreError(f"unknown chord quality '{quality}'")
            freqs += [base * 2 ** (i / 12) for i in CHORDS[quality]]
        else:
            freqs.append(base)
    return [f * 2 ** (shift / 12) for f in freqs], vel


def events(score):
    """[(instrument, start step, length in steps, [freqs], velocity)] over one pass of the song."""
    out = []
    steps_per_bar = score.meta["steps"] * score.meta["beats"]
    bar = 0
    for section in score.song:
        bars, pats = score.sections[section]
        for p, shift in pats:
            pbars, lanes = score.patterns[p]
            for rep in range(bars // pbars):
                origin = (bar + rep * pbars) * steps_per_bar
                for inst, tokens in lanes.items():
                    default_note = score.instruments[inst]["note"]
                    i = 0
                    while i < len(tokens):
                        tok = tokens[i]
                        if tok in (".", "-"):
                            i += 1
                            continue
                        length = 1
                        while i + length < len(tokens) and tokens[i + length] == "-":
                            length += 1
                        freqs, vel = parse_token(tok, default_note, shift)
                        out.append((inst, origin + i, length, freqs, vel))
                        i += length
        bar += bars
    return out, bar * steps_per_bar


def _add(buf, offset, src):
    end = min(len(buf), offset + len(src))
    if end <= offset:
        return
    buf[offset:end] = array.array("f", map(operator.add, buf[offset:end], src[:end - offset]))


def render_stem(score, inst_name, evs, total_samples, step_seconds, cache):
    inst = score.instruments[inst_name]
    rate = score.meta["rate"]
    fn = synth.INSTRUMENTS[inst["synth"]]
    one_shot = inst["synth"] in synth.ONE_SHOT
    human = random.Random(zlib.crc32(inst_name.encode()))
    buf = array.array("f", bytes(4 * total_samples))       # single precision is plenty for a stem
    swing = score.meta["swing"]
    for name, start, length, freqs, vel in evs:
        if name != inst_name:
            continue
        t = (start + (swing if start % 2 else 0.0)) * step_seconds
        if inst["humanize"]:
            vel = max(0.05, min(1.0, vel * (1 + (human.random() * 2 - 1) * inst["humanize"])))
        vel = round(vel, 2)
        seconds = length * step_seconds * inst["gate"]
        for k, f in enumerate(sorted(freqs)):
            key = (inst["synth"], round(f, 3), 0 if one_shot else round(seconds, 4), vel)
            if key not in cache:
                rng = random.Random(zlib.crc32(repr(key).encode()))
                cache[key] = fn(f, seconds, vel, rate, rng)
            _add(buf, int(round((t + k * inst["strum"]) * rate)), cache[key])
    return buf


def read_float_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    pos = 12
    channels = rate = None
    fmt_float = False
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            tag = int.from_bytes(body[0:2], "little")
            channels = int.from_bytes(body[2:4], "little")
            rate = int.from_bytes(body[4:8], "little")
            bits = int.from_bytes(body[14:16], "little")
            if tag == 0xFFFE:
                tag = int.from_bytes(body[24:26], "little")
            fmt_float = tag == 3 and bits == 32
        elif cid == b"data":
            if not fmt_float:
                raise ScoreError(f"{path}: expected 32-bit float samples")
            samples = array.array("f")
            samples.frombytes(body[: len(body) // 4 * 4])
            return samples, channels, rate
        pos += 8 + size + (size & 1)
    raise ScoreError(f"{path}: no data chunk")


def build_score(path, out_dir, work_dir):
    with open(path, encoding="utf-8") as f:
        score = parse(f.read(), os.path.basename(path))
    meta = score.meta
    rate = meta["rate"]
    step_seconds = 60.0 / meta["tempo"] / meta["steps"]
    evs, total_steps = events(score)
    loop_samples = int(round(total_steps * step_seconds * rate))
    total = loop_samples + int(TAIL_SECONDS * rate)
    base = os.path.splitext(os.path.basename(path))[0]
    folder = os.path.join(work_dir, "music_" + base)
    os.makedirs(folder, exist_ok=True)

    stems, dry_spec, send_spec = [], ([], []), ([], [])
    cache = {}
    bound_dry = bound_send = 0.0
    for index, name in enumerate(score.instruments):
        buf = render_stem(score, name, evs, total, step_seconds, cache)
        peak = max(max(buf, default=0.0), -min(buf, default=0.0))
        if peak <= 0:
            continue
        if os.environ.get("SUNREEF_AUDIO_DEBUG"):
            rms = math.sqrt(math.fsum(x * x for x in buf) / len(buf)) * score.instruments[name]["gain"]
            print(f"{base}: {name:10s} peak {20 * math.log10(peak * score.instruments[name]['gain']):6.1f} dB"
                  f"  rms {20 * math.log10(max(rms, 1e-9)):6.1f} dB")
        stem = os.path.join(folder, f"stem{index:02d}.wav")
        write_wav(stem, [array.array("f", map(operator.mul, buf, itertools.repeat(1.0 / peak)))], rate)
        del buf
        inst = score.instruments[name]
        left = math.cos((inst["pan"] + 1) * math.pi / 4)
        right = math.sin((inst["pan"] + 1) * math.pi / 4)
        level = inst["gain"] * peak
        stems.append((stem, level * left, level * right, level * inst["send"] * left, level * inst["send"] * right))
        bound_dry += level
        bound_send += level * inst["send"]

    def remix_args(columns, bound):
        k = 0.95 / max(bound, 0.95)
        specs = []
        for col in columns:
            specs.append(",".join(f"{i + 1}v{s[col] * k:.6f}" for i, s in enumerate(stems)))
        return specs

    inputs = [s[0] for s in stems]
    merge = ["-M"] + inputs if len(inputs) > 1 else inputs
    dry = os.path.join(folder, "dry.wav")
    send = os.path.join(folder, "send.wav")
    wet = os.path.join(folder, "wet.wav")
    full = os.path.join(folder, "full.wav")
    floating = ["-e", "floating-point", "-b", "32"]
    sox(merge + floating + [dry, "remix"] + remix_args((1, 2), bound_dry))
    reverberance, damping, room = meta["reverb"]
    if bound_send > 0:
        sox(merge + floating + [send, "remix"] + remix_args((3, 4), bound_dry))
        sox([send] + floating + [wet, "reverb", "-w", str(reverberance), str(damping), str(room), "100", "12"])
        sox(["-m", "-v", "1", dry, "-v", "1", wet] + floating + [full])
    else:
        full = dry

    # Fold everything after the loop's end back onto its start: the steady state of the loop.
    samples, channels, _ = read_float_wav(full)
    frames = len(samples) // channels
    looped = samples[:loop_samples * channels]
    for f0 in range(loop_samples, frames, loop_samples):
        chunk = samples[f0 * channels:min(frames, f0 + loop_samples) * channels]
        looped[:len(chunk)] = array.array("f", map(operator.add, looped[:len(chunk)], chunk))
    final = os.path.join(folder, "final.wav")
    encode_at_peak(lambda db: finish_loop(looped, channels, rate, os.path.join(folder, "loop.wav"), final, db),
                   meta["master"], os.path.join(out_dir, meta["output"]), meta["output"])
    return meta["output"]
