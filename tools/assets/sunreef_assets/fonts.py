"""Converts Debian's DejaVu and Liberation fonts into the game's vector format with `sunreef-tool font`.

Liberation's licence (SIL OFL 1.1) reserves the names "Liberation", "Arimo", "Tinos" and "Cousine" for
the original fonts, and a converted, subset font is a Modified Version, so our converted Liberation
fonts are called "Reef Sans" and "Reef Serif". The Bitstream Vera licence of DejaVu only forbids the
words "Bitstream" and "Vera" in the names of modified fonts, so the DejaVu fonts keep their name.
"""

import os
import subprocess

from .tool import run_tool

DEJAVU = "/usr/share/fonts/truetype/dejavu"
LIBERATION = "/usr/share/fonts/truetype/liberation2"

# (source font, converted file under fonts/)
FONTS = [
    (f"{DEJAVU}/DejaVuSans.ttf", "dejavusans.mvec"),
    (f"{DEJAVU}/DejaVuSans-Bold.ttf", "dejavusans-bold.mvec"),
    (f"{DEJAVU}/DejaVuSansMono.ttf", "dejavusansmono.mvec"),
    (f"{LIBERATION}/LiberationSans-Regular.ttf", "reefsans.mvec"),
    (f"{LIBERATION}/LiberationSans-Bold.ttf", "reefsans-bold.mvec"),
    (f"{LIBERATION}/LiberationSerif-Regular.ttf", "reefserif.mvec"),
    (f"{LIBERATION}/LiberationSerif-Bold.ttf", "reefserif-bold.mvec"),
]
# The engine's fallback font "fonts/default.mvec" and its built-in "__DEFAULT" font are this one.
DEFAULT_FONT = "dejavusans.mvec"
DEJAVU_LICENCE = "LICENSE-DejaVu.txt"

# The built-in font is compiled into the engine from these two files.
ENGINE_COPIES = [(DEFAULT_FONT, "engine/text/DefaultFont.mvec"),
                 (DEJAVU_LICENCE, "engine/text/DefaultFont-LICENSE.txt")]


def package_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else ""


def copyright_licence(path):
    """The copyright notices and licence text of the "Files: *" paragraph of a Debian copyright file."""
    out, keep = [], False
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("Files: *"):
                keep = True
                continue
            if line.startswith("Files: "):
                keep = False
            if not keep:
                continue
            if line.startswith("Copyright:"):
                notice = line[len("Copyright:"):].lstrip(" ")
                if notice:
                    out.append(notice)
            elif line.startswith("License:"):
                out.append("")
            else:
                line = line[1:] if line.startswith(" ") else line
                out.append("" if line == "." else line)
    return "\n".join(out) + "\n"


def dejavu_licence():
    return ("dejavusans.mvec, dejavusans-bold.mvec, dejavusansmono.mvec, default.mvec and the game's built-in\n"
            "font are DejaVu Sans, DejaVu Sans Bold and DejaVu Sans Mono (Debian package fonts-dejavu-core\n"
            f"{package_version('fonts-dejavu-core')}), converted to the game's vector format and reduced to "
            "Latin-1 and\ncommon punctuation.\n\n"
            + copyright_licence("/usr/share/doc/fonts-dejavu-core/copyright"))


def liberation_licence():
    return ("reefsans.mvec, reefsans-bold.mvec, reefserif.mvec and reefserif-bold.mvec (\"Reef Sans\" and\n"
            "\"Reef Serif\") are Modified Versions of Liberation Sans, Liberation Sans Bold, Liberation Serif and\n"
            f"Liberation Serif Bold (Debian package fonts-liberation2 {package_version('fonts-liberation2')}): "
            "converted to\nthe game's vector format and reduced to Latin-1 and common punctuation. They are "
            "renamed because\nthe Reserved Font Names below may not be used by Modified Versions.\n\n"
            + copyright_licence("/usr/share/doc/fonts-liberation2/copyright"))


def build_all(out_dir, tool):
    """Writes fonts/*.mvec and the licence texts into out_dir; returns the names written."""
    folder = os.path.join(out_dir, "fonts")
    os.makedirs(folder, exist_ok=True)
    written = []
    for source, name in FONTS:
        run_tool(tool, ["font", source, os.path.join(folder, name)], f"font {name}")
        written.append("fonts/" + name)
    with open(os.path.join(folder, DEFAULT_FONT), "rb") as f:
        default = f.read()
    with open(os.path.join(folder, "default.mvec"), "wb") as f:
        f.write(default)
    written.append("fonts/default.mvec")
    for name, text in ((DEJAVU_LICENCE, dejavu_licence()), ("LICENSE-OFL.txt", liberation_licence())):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        written.append("fonts/" + name)
    return written
