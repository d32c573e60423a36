#!/bin/sh
# Renders the particle pictures of the effects (content/fx/*.svg) into assets/fx/textures/ and copies
# the confetti animation beside its sheet. Needs rsvg-convert (librsvg2-bin).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/fx/textures"
mkdir -p "$out"
for svg in "$here"/*.svg; do
  rsvg-convert --format=png --output="$out/$(basename "$svg" .svg).png" "$svg"
done
cp "$here/confetti.xml" "$out/confetti.xml"
