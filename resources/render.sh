#!/bin/bash
# Renders Orvelin's artwork from the two drawings in this folder: orvelin.svg -> icons/orvelin-*.png and
# orvelin.ico, banknote.svg -> banknote.jpg, banknote-150.jpg and banknote-200.jpg (the About picture at
# 100, 150 and 200 % scaling). The results are committed, so only people who
# change a drawing need this. Debian packages: librsvg2-bin imagemagick icoutils fonts-liberation
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/common.sh"
cd "$root/resources"

for tool in rsvg-convert:librsvg2-bin convert:imagemagick icotool:icoutils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "render.sh: ${tool%%:*} is missing; install the Debian package ${tool#*:}" >&2
        exit 1
    fi
done
if ! command -v fc-list >/dev/null 2>&1 || [ -z "$(fc-list 'Liberation Sans' 2>/dev/null)" ]; then
    echo "render.sh: warning: the Liberation fonts (fonts-liberation) are not installed; banknote.jpg will differ" >&2
fi

work=$(mktemp -d)
at_exit rm -rf "$work"

# No metadata, no time stamps, so that unchanged drawings give unchanged files.
clean=(-strip -define "png:exclude-chunks=date,time")

mkdir -p icons
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    rsvg-convert --width="$size" --height="$size" orvelin.svg -o "$work/raw-$size.png"
    convert "$work/raw-$size.png" "${clean[@]}" "PNG32:$work/rgba-$size.png"
    if [ "$size" = 32 ]; then
        # The 32 x 32 picture is kept in 256 colours: an 8-bit palette with per-entry transparency.
        convert "$work/rgba-$size.png" "${clean[@]}" -dither None -colors 256 -type PaletteAlpha \
            "PNG:icons/orvelin-$size.png"
    else
        cp "$work/rgba-$size.png" "icons/orvelin-$size.png"
    fi
done

# The 32 x 32 and 16 x 16 pictures again in 256 colours, which Windows takes on a 256-colour display (as
# some remote desktop connections are): an 8-bit palette, and a 1-bit mask for the transparency. The
# mask has no half measures: alpha is cut at half, and the transparent pixels are black, the one colour
# the mask lets the screen show through unchanged. No dithering, which at these sizes would be noise.
for size in 16 32; do
    convert "$work/rgba-$size.png" -channel A -threshold 50% +channel -background black -alpha background \
        -dither None -colors 256 "${clean[@]}" "PNG32:$work/palette-$size.png"
done

# Windows icon: every size in 32-bit colour, 256 x 256 stored as PNG, as usual; then the two 256-colour
# ones, which icotool writes as palettised bitmaps with their mask.
icotool --create --output=orvelin.ico --bit-depth=32 \
    "$work/rgba-16.png" "$work/rgba-24.png" "$work/rgba-32.png" "$work/rgba-48.png" \
    "$work/rgba-64.png" "$work/rgba-128.png" --raw="$work/rgba-256.png" \
    --bit-depth=8 "$work/palette-32.png" --bit-depth=8 "$work/palette-16.png"

# About picture: 220 x 224 on white at 100 %, each larger scaling drawn afresh from the drawing at its own
# size (not the 100 % one enlarged), so that its lines stay one device pixel sharp; baseline JPEG.
pictures=()
for percent in 100 150 200; do
    file=banknote.jpg
    [ "$percent" = 100 ] || file=banknote-$percent.jpg
    rsvg-convert --width=$((220 * percent / 100)) --height=$((224 * percent / 100)) --background-color=white \
        banknote.svg -o "$work/banknote-$percent.png"
    convert "$work/banknote-$percent.png" -strip -alpha off -type TrueColor -interlace none \
        -sampling-factor 1x1 -quality 90 "JPEG:$file"
    pictures+=("$file")
done

echo "render.sh: icons/orvelin-{$(IFS=,; echo "${sizes[*]}")}.png, orvelin.ico and ${pictures[*]} rendered in $root/resources"
