#!/bin/sh
# Remakes the game's fonts (assets/fonts/*.mvec), the built-in "__DEFAULT" font
# (engine/text/DefaultFont.mvec) and their licence texts from Debian's fonts-dejavu-core and
# fonts-liberation2 packages with `sunreef-tool font`.
#
#   tools/fonts/regenerate.sh [path/to/sunreef-tool]
#
# Liberation's licence (SIL OFL 1.1) reserves the names "Liberation", "Arimo", "Tinos" and "Cousine" for
# the original fonts, and a converted, subset font is a Modified Version, so our converted Liberation
# fonts are called "Reef Sans" and "Reef Serif". The Bitstream Vera licence of DejaVu only forbids the
# words "Bitstream" and "Vera" in the names of modified fonts, so the DejaVu fonts keep their name.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-$root/build/sunreef-tool}
dejavu=/usr/share/fonts/truetype/dejavu
liberation=/usr/share/fonts/truetype/liberation2
out=$root/assets/fonts
mkdir -p "$out"

convert() {
  "$tool" font "$1" "$out/$2"
}
convert "$dejavu/DejaVuSans.ttf" dejavusans.mvec
convert "$dejavu/DejaVuSans-Bold.ttf" dejavusans-bold.mvec
convert "$dejavu/DejaVuSansMono.ttf" dejavusansmono.mvec
convert "$liberation/LiberationSans-Regular.ttf" reefsans.mvec
convert "$liberation/LiberationSans-Bold.ttf" reefsans-bold.mvec
convert "$liberation/LiberationSerif-Regular.ttf" reefserif.mvec
convert "$liberation/LiberationSerif-Bold.ttf" reefserif-bold.mvec
cp "$out/dejavusans.mvec" "$out/default.mvec"
cp "$out/dejavusans.mvec" "$root/engine/text/DefaultFont.mvec"

version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true
}
# The copyright notices and licence of the fonts' "Files: *" paragraph of the Debian copyright file.
licence() {
  awk '
    /^Files: \*/ { keep = 1; next }
    /^Files: / { keep = 0 }
    keep && /^Copyright:/ { sub(/^Copyright: */, ""); if ($0 != "") print; next }
    keep && /^License:/ { print ""; next }
    keep { sub(/^ /, ""); if ($0 == ".") $0 = ""; print }
  ' "$1"
}
{
  echo "dejavusans.mvec, dejavusans-bold.mvec, dejavusansmono.mvec, default.mvec and the game's built-in"
  echo "font are DejaVu Sans, DejaVu Sans Bold and DejaVu Sans Mono (Debian package fonts-dejavu-core"
  echo "$(version fonts-dejavu-core)), converted to the game's vector format and reduced to Latin-1 and"
  echo "common punctuation."
  echo
  licence /usr/share/doc/fonts-dejavu-core/copyright
} > "$out/LICENSE-DejaVu.txt"
{
  echo "reefsans.mvec, reefsans-bold.mvec, reefserif.mvec and reefserif-bold.mvec (\"Reef Sans\" and"
  echo "\"Reef Serif\") are Modified Versions of Liberation Sans, Liberation Sans Bold, Liberation Serif and"
  echo "Liberation Serif Bold (Debian package fonts-liberation2 $(version fonts-liberation2)): converted to"
  echo "the game's vector format and reduced to Latin-1 and common punctuation. They are renamed because"
  echo "the Reserved Font Names below may not be used by Modified Versions."
  echo
  licence /usr/share/doc/fonts-liberation2/copyright
} > "$out/LICENSE-OFL.txt"
cp "$out/LICENSE-DejaVu.txt" "$root/engine/text/DefaultFont-LICENSE.txt"
echo "fonts written to $out"
