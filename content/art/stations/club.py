"""The club's places and things: every station kind at every upgrade level, the items and the order
bubbles (see README.md for the names, animations and anchor points)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from _station_area import build_area  # noqa: E402


def build(sink):
    build_area(sink, "club")
