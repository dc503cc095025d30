#!/usr/bin/env bash
# Draws the window's pictures: icon.gif (32 × 32), banner.gif (333 × 60) and
# credits.gif (277 × 26), all single-frame GIFs without transparency, and the
# icon again as icon-32.png (desktop menus) and icon.ico (Windows). The
# scalable icon.svg is drawn by hand after the same design. The
# results are committed, so the build needs no image tools; run this again only
# to change them. Needs ImageMagick, librsvg2-bin, zopfli and fonts-ipafont-gothic.
set -euo pipefail
cd "$(dirname "$0")"

font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
red='#c8102e'

# The icon: a red regular pentagon on white with one interior angle marked.
convert -size 32x32 xc:white \
    -fill "$red" -stroke "$red" -strokewidth 1 \
    -draw "polygon 16,2 29,12 24,28 8,28 3,12" \
    -fill none -stroke white -strokewidth 2 -draw "arc 1,21 15,35 253,360" \
    -alpha off -type Palette -colors 256 +dither icon.gif

# The same icon for the desktop's menus and for the Windows program file.
convert icon.gif icon-32.png
convert icon.gif icon.ico

# The banner: red field, bevelled edge, the product name between two stars and
# below it what the tool makes.
convert -size 333x60 "xc:$red" -raise 3 \
    -font "$font" -fill white \
    -gravity north -pointsize 22 -annotate +0+5 '☆Zukanova☆' \
    -gravity south -pointsize 13 -annotate +0+6 '多角形の内角・外角　計算ドリル作成ツール' \
    -alpha off -type Palette +dither banner.gif

# The credit strip: the team that made the tool.
convert -size 277x26 "xc:$red" \
    -font "$font" -fill white -gravity center -pointsize 13 -annotate +0+0 '制作：Zukanova 開発チーム' \
    -alpha off -type Palette +dither credits.gif

identify icon.gif icon-32.png icon.ico banner.gif credits.gif

# The browser edition draws the same pictures four times as large, so they stay
# sharp however far the page scales them, and its app icons from icon.svg.
convert -size 1332x240 "xc:$red" -raise 12 \
    -font "$font" -fill white \
    -gravity north -pointsize 88 -annotate +0+20 '☆Zukanova☆' \
    -gravity south -pointsize 52 -annotate +0+24 '多角形の内角・外角　計算ドリル作成ツール' \
    -alpha off -colors 16 -define png:exclude-chunks=date,time PNG8:banner@4x.png
convert -size 1108x104 "xc:$red" \
    -font "$font" -fill white -gravity center -pointsize 52 -annotate +0+0 '制作：Zukanova 開発チーム' \
    -alpha off -colors 16 -define png:exclude-chunks=date,time PNG8:credits@4x.png
for size in 180 192 512; do
    rsvg-convert -w "$size" -h "$size" icon.svg | convert - -define png:exclude-chunks=date,time "PNG8:icon-$size.png"
done

# The same pixels in fewer bytes: a smaller bit depth where the palette allows
# it and a slower, denser deflate. The single file carries the banner and the
# credit strip.
for picture in banner@4x.png credits@4x.png icon-180.png icon-192.png icon-512.png; do
    zopflipng -y -m --iterations=50 "$picture" "$picture" >/dev/null
done

identify banner@4x.png credits@4x.png icon-180.png icon-192.png icon-512.png
