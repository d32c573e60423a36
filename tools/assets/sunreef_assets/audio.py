"""Builds the sound effects (content/audio/sfx.py) and the music (content/audio/music/*.score).

Each sound is synthesised into a 32-bit float WAV, finished with sox (reverb, levels; repeatable
random numbers and no dither, so the result is always the same) and encoded by oggenc with a serial
number derived from the file name.
"""

import array
import glob
import importlib.util
import os
import random
import subprocess
import sys
import zlib

from .paths import CONTENT_DIR

SFX_RATE = 44100
OGG_QUALITY = "3"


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
        sox([raw, "-b", "16", done] + recipe.effects +
            ["fade", "t", "0", f"{length:.5f}", "0.02", "gain", "-n", str(recipe.level)])
        jobs.append((done, os.path.join(out_dir, name), name))
        written.append(name)
    for done, target, name in jobs:
        encode_ogg(done, target, name)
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
    written += build_music(out_dir, work_dir, jobs, name_filter)
    return written
