"""Builds the sound effects (content/audio/sfx.py), the ambient loops (content/audio/ambient.py) and
the music (content/audio/music/*.score).

Each sound is synthesised into a 32-bit float WAV, finished with sox (reverb, levels; repeatable
random numbers and no dither, so the result is always the same) and encoded by oggenc with a serial
number derived from the file name. Vorbis moves the peaks of a sound a little (usually up to half a
decibel either way), so every file is decoded once after encoding and, when its peak missed the
level asked for, made again with the difference taken off.
"""

import array
import glob
import importlib.util
import math
import os
import random
import subprocess
import sys
import zlib

from .paths import CONTENT_DIR

SFX_RATE = 44100
AMBIENT_RATE = 32000
AMBIENT_CROSSFADE = 2.0      # seconds of the ambience's end blended into its start
OGG_QUALITY = "3"
PEAK_TOLERANCE = 0.25        # dB between the decoded peak and the level asked for


def write_wav(path, channels, rate):
    """Writes 32-bit float PCM; channels is a list of equally long float lists."""
    n = min(len(c) for c in channels)
    count = len(channels)

    def as_float32(ch):
        return ch[:n] if isinstance(ch, array.array) and ch.typecode == "f" else array.array("f", ch[:n])

    if count == 1:
        data = as_float32(channels[0])
    else:
        data = array.array("f", bytes(4 * n * count))
        for ci, ch in enumerate(channels):
            data[ci::count] = as_float32(ch)
    if sys.byteorder != "little":
        data.byteswap()
    raw = data.tobytes()
    block = 4 * count
    # Float PCM wants the 18-byte format chunk (with an empty extension) and a fact chunk.
    header = b"".join([
        b"RIFF", (4 + 26 + 12 + 8 + len(raw)).to_bytes(4, "little"), b"WAVE",
        b"fmt ", (18).to_bytes(4, "little"), (3).to_bytes(2, "little"), count.to_bytes(2, "little"),
        rate.to_bytes(4, "little"), (rate * block).to_bytes(4, "little"), block.to_bytes(2, "little"),
        (32).to_bytes(2, "little"), (0).to_bytes(2, "little"),
        b"fact", (4).to_bytes(4, "little"), n.to_bytes(4, "little"),
        b"data", len(raw).to_bytes(4, "little"),
    ])
    with open(path, "wb") as f:
        f.write(header)
        f.write(raw)


def run(cmd):
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit(f"command failed: {' '.join(cmd)}")
    return result


def sox(args):
    # -R: repeatable random numbers; -D: no dither (dither would add fresh noise on every run).
    run(["sox", "-R", "-D", "-V1"] + args)


def serial_for(name):
    return str(zlib.crc32(name.encode("utf-8")) & 0x7FFFFFFF)


def encode_ogg(wav_path, out_path, name):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", serial_for(name), "-o", out_path, wav_path])


def decoded_peak_db(path):
    """The peak level of a sound file as a player decodes it, in dBFS."""
    result = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True)
    for line in result.stderr.splitlines():
        if line.startswith("Pk lev dB"):
            return float(line.split()[3])
    raise SystemExit(f"sox stats gave no peak for {path}")


def encode_at_peak(make_wav, peak_db, out_path, name):
    """Encodes make_wav(peak) so that the decoded file peaks at peak_db (within PEAK_TOLERANCE)."""
    wav = make_wav(peak_db)
    encode_ogg(wav, out_path, name)
    miss = decoded_peak_db(out_path) - peak_db
    if abs(miss) > PEAK_TOLERANCE:
        encode_ogg(make_wav(peak_db - miss), out_path, name)


def finish_loop(interleaved, channels, rate, loop_wav, final, peak_db):
    """High-pass (the small DC offset that kicks and basses leave) and normalise a loop to 16 bits.

    The filter runs over the loop's last second followed by the whole loop, and that second is cut
    off again: the filter starts the loop in the state the loop's end leaves it in, so the seam stays
    as smooth as the rest of the track. Returns final.
    """
    frames = len(interleaved) // channels
    lead = min(frames, rate)
    data = interleaved[(frames - lead) * channels:] + interleaved
    write_wav(loop_wav, [data[c::channels] for c in range(channels)], rate)
    sox([loop_wav, "-b", "16", final, "highpass", "20", "trim", f"{lead}s", "gain", "-n", f"{peak_db:.3f}"])
    return final


def crossfade_loop(samples, loop_n, fade_n):
    """The first loop_n samples, with samples[loop_n:loop_n + fade_n] blended into the start.

    Equal-power fades (for uncorrelated noise); the last sample of the result runs straight on into
    the first, because the first is samples[loop_n] at full weight.
    """
    out = list(samples[:loop_n])
    for i in range(fade_n):
        x = i / fade_n
        out[i] = samples[i] * math.sin(math.pi / 2 * x) + samples[loop_n + i] * math.cos(math.pi / 2 * x)
    return out


def load_module(path):
    spec = importlib.util.spec_from_file_location("content_" + os.path.basename(path).replace(".", "_"), path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def padding(effects):
    """Seconds of silence a 'pad 0 N' effect appends."""
    total = 0.0
    for i, word in enumerate(effects[:-2]):
        if word == "pad" and effects[i + 1] == "0":
            total += float(effects[i + 2])
    return total


def build_sfx(out_dir, work_dir, name_filter=None):
    recipes = load_module(os.path.join(CONTENT_DIR, "audio", "sfx.py"))
    written = []
    jobs = []
    for name, recipe in recipes.SOUNDS.items():
        if name_filter and name_filter not in name:
            continue
        rng = random.Random(zlib.crc32(name.encode("utf-8")))
        samples = recipe.render(SFX_RATE, rng)
        # Headroom for sox: float input beyond +-1 would be clipped when read, and reverb adds level.
        peak = max((abs(x) for x in samples), default=0.0) or 1.0
        samples = [x * 0.4 / peak for x in samples]
        raw = os.path.join(work_dir, name.replace("/", "_") + ".raw.wav")
        done = os.path.join(work_dir, name.replace("/", "_") + ".wav")
        write_wav(raw, [samples], SFX_RATE)
        # The closing fade keeps a reverb tail from ending in a click; its end is given explicitly
        # because sox cannot always tell the length after a reverb.
        length = len(samples) / SFX_RATE + padding(recipe.effects)

        def finish(peak, raw=raw, done=done, recipe=recipe, length=length):
            sox([raw, "-b", "16", done] + recipe.effects +
                ["fade", "t", "0", f"{length:.5f}", "0.02", "gain", "-n", f"{peak:.3f}"])
            return done
        encode_at_peak(finish, recipe.level, os.path.join(out_dir, name), name)
        written.append(name)
    return written


def build_ambient(out_dir, work_dir, name_filter=None):
    """Stereo loops, crossfaded at the seam and finished like the music."""
    recipes = load_module(os.path.join(CONTENT_DIR, "audio", "ambient.py"))
    written = []
    rate = AMBIENT_RATE
    for name, recipe in recipes.AMBIENCES.items():
        if name_filter and name_filter not in name:
            continue
        rng = random.Random(zlib.crc32(name.encode("utf-8")))
        loop_n, fade_n = int(recipe.seconds * rate), int(AMBIENT_CROSSFADE * rate)
        if recipes.TAIL < AMBIENT_CROSSFADE:
            raise SystemExit(f"{name}: the recipes must render at least {AMBIENT_CROSSFADE} s past the loop")
        left, right = recipe.render(rate, recipe.seconds + recipes.TAIL, rng)
        channels = [crossfade_loop(c, loop_n, fade_n) for c in (left, right)]
        peak = max(max(abs(x) for x in c) for c in channels) or 1.0
        interleaved = array.array("f", bytes(4 * 2 * loop_n))
        for ci, c in enumerate(channels):
            interleaved[ci::2] = array.array("f", [x * 0.5 / peak for x in c])
        stem = os.path.join(work_dir, name.replace("/", "_"))
        encode_at_peak(lambda db: finish_loop(interleaved, 2, rate, stem + ".loop.wav", stem + ".wav", db),
                       recipe.level, os.path.join(out_dir, name), name)
        written.append(name)
    return written


def build_music(out_dir, work_dir, jobs=2, name_filter=None):
    from . import sequencer
    scores = sorted(glob.glob(os.path.join(CONTENT_DIR, "audio", "music", "*.score")))
    if name_filter:
        scores = [s for s in scores if name_filter in os.path.basename(s)]
    written = []
    if not scores:
        return written
    if jobs > 1 and len(scores) > 1:
        from concurrent.futures import ProcessPoolExecutor
        with ProcessPoolExecutor(max_workers=jobs) as pool:
            results = list(pool.map(sequencer.build_score, scores, [out_dir] * len(scores), [work_dir] * len(scores)))
    else:
        results = [sequencer.build_score(s, out_dir, work_dir) for s in scores]
    written.extend(results)
    return written


def build_all(out_dir, work_dir, jobs=2, name_filter=None):
    os.makedirs(work_dir, exist_ok=True)
    written = build_sfx(out_dir, work_dir, name_filter)
    written += build_ambient(out_dir, work_dir, name_filter)
    written += build_music(out_dir, work_dir, jobs, name_filter)
    return written
