"""Runs sunreef-tool, which converts the fonts and packs the sprite sheets."""

import os
import subprocess


def run_tool(tool, args, what):
    """Runs `tool` with `args`; stops the build with a line naming `what` when it cannot."""
    if not tool or not os.access(tool, os.X_OK):
        raise SystemExit(f"{what} needs sunreef-tool ({tool or 'not given'}): build it first (make build) "
                         "or pass --tool")
    result = subprocess.run([tool, *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{what}: sunreef-tool {' '.join(args[:2])} failed: {result.stderr.strip()}")
