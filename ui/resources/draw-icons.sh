#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the application icon and the glyph of the "Hesapla" button: a division
# sign, for an estate divided among its heirs. Needs ImageMagick; the PNGs are
# committed, so building does not run this.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# The icon: a white division sign on a green tile, drawn at 256 pixels and
# scaled down for the smaller sizes.
convert -size 256x256 xc:none \
    -fill '#1f6f5c' -draw 'roundrectangle 8,8 247,247 40,40' \
    -fill white -draw 'roundrectangle 48,114 207,141 12,12' \
    -draw 'circle 128,70 128,96' -draw 'circle 128,185 128,211' \
    -depth 8 -strip harzel-256.png
convert harzel-256.png -resize 64x64 -depth 8 -strip harzel-64.png

# The glyph: the same sign in green on a transparent ground; Qt greys it out
# for the disabled button.
convert -size 16x16 xc:none -fill '#1f6f5c' \
    -draw 'rectangle 2,7 13,8' -draw 'circle 7.5,3.5 7.5,5' -draw 'circle 7.5,12 7.5,13.5' \
    -strip hesapla.png
