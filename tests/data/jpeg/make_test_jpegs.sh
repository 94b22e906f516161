#!/usr/bin/env bash
# Remakes the JPEG test files of this folder. Needs cjpeg (libjpeg-turbo-progs), python3,
# and for the CMYK file a C compiler with the libjpeg headers (libjpeg62-turbo-dev).
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A photograph-like picture, 200 x 100: red, green and blue thirds with a soft gradient and
# grain, so the compressed data is varied. The grey one runs from dark on the left to light.
python3 - "$work" <<'PY'
import sys
folder = sys.argv[1]
width, height = 200, 100
seed = 12345
def grain():
    global seed
    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
    return (seed >> 16) % 17 - 8
bands = [(210, 40, 40), (40, 170, 70), (40, 60, 200)]
rgb, grey = bytearray(), bytearray()
for y in range(height):
    for x in range(width):
        shade = (y - height // 2) // 5
        for value in bands[min(x * 3 // width, 2)]:
            rgb.append(max(0, min(255, value + shade + grain())))
        grey.append(max(0, min(255, 30 + x * 200 // width + grain())))
open(f"{folder}/photo.ppm", "wb").write(b"P6\n%d %d\n255\n" % (width, height) + rgb)
open(f"{folder}/photo.pgm", "wb").write(b"P5\n%d %d\n255\n" % (width, height) + grey)
PY

cjpeg -quality 85 -outfile photo_rgb_baseline.jpg "$work/photo.ppm"
cjpeg -quality 85 -progressive -outfile photo_rgb_progressive.jpg "$work/photo.ppm"
cjpeg -quality 85 -grayscale -outfile photo_gray.jpg "$work/photo.pgm"

cc -O2 -o "$work/make_cmyk_bands" make_cmyk_bands.c -ljpeg
"$work/make_cmyk_bands" cmyk_bands.jpg
