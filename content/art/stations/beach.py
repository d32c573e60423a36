"""The beach's places and things: every station kind at every upgrade level, the items and the order
bubbles, and the water around the beach activities' craft (see README.md for the names, animations
and anchor points)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from _station_area import build_area  # noqa: E402
from _station_wakes import build_wakes  # noqa: E402


def build(sink):
    build_area(sink, "beach")
    build_wakes(sink)
