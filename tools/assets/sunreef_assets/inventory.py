"""Writes docs/asset-inventory.md: every generated file, its size and what it is for."""

import fnmatch
import os

from .paths import CONTENT_DIR, generated_files

# (title, prefix or tuple of prefixes) in the order the inventory lists them.
GROUPS = [("Interface", "ui/"), ("Cursor", "cursor/"), ("Backgrounds", "backgrounds/"), ("Characters", "characters/"),
          ("Level: interface, common textures and effects", "level/core/common/"),
          ("Level: night club", "level/core/club/"), ("Level: pool", "level/core/pool/"),
          ("Level: beach", "level/core/beach/"),
          ("Story comics", "level/story/"), ("Mini-game: sand castle", "level/sandcastle/"),
          ("Mini-game: drink belt", "level/sandwich/"), ("Mini-game: rhythm drums", "level/ravingballs/"),
          ("Effect pictures", "fx/textures/"), ("Fonts", "fonts/"), ("Music", "audio/bg/"), ("Sound effects", "audio/fx/"),
          ("Text", "strings.xml")]


def read_descriptions():
    rows = []
    with open(os.path.join(CONTENT_DIR, "inventory.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or "\t" not in line:
                continue
            pattern, text = line.split("\t", 1)
            rows.append((pattern, text))
    return rows


def describe(name, rows):
    for pattern, text in rows:
        if fnmatch.fnmatchcase(name, pattern):
            return text
    return "(no description in content/inventory.tsv)"


def size_text(n):
    return f"{n / 1024:.1f} KB" if n >= 1024 else f"{n} B"


def markdown(root):
    rows = read_descriptions()
    names = generated_files(root)
    total = sum(os.path.getsize(os.path.join(root, n)) for n in names)
    out = ["# Asset inventory", "",
           "Every file under `assets/` that `make assets` generates from `content/` (written by",
           "`tools/assets/build-assets`; do not edit by hand). Sizes are those of the committed files.",
           f"In all: {len(names)} files, {size_text(total)}.", ""]
    for title, prefix in GROUPS:
        group = [n for n in names if n.startswith(prefix)]
        if not group:
            continue
        size = sum(os.path.getsize(os.path.join(root, n)) for n in group)
        out += [f"## {title} ({len(group)} files, {size_text(size)})", "", "| File | Size | For |", "|---|---|---|"]
        for n in group:
            out.append(f"| `{n}` | {size_text(os.path.getsize(os.path.join(root, n)))} | {describe(n, rows)} |")
        out.append("")
    grouped = set(n for n in names for _, prefix in GROUPS if n.startswith(prefix))
    rest = [n for n in names if n not in grouped]
    if rest:
        out += [f"## Other ({len(rest)} files)", "", "| File | Size | For |", "|---|---|---|"]
        out += [f"| `{n}` | {size_text(os.path.getsize(os.path.join(root, n)))} | {describe(n, rows)} |" for n in rest]
        out.append("")
    return "\n".join(out)
