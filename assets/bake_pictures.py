#!/usr/bin/python3
"""Renders the pictures drawn under `pictures/` into the game's resource directory.

Each is written at one pixel per unit and, as "name-hd.png", at two. Renderings are cached under a
hash of their SVG, so only what changed is rendered, and several bakes may share one cache.
"""

import argparse
import fnmatch
import hashlib
import os
import subprocess
import sys
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pictures.kit.registry import all_pictures

VARIANTS = {"": 1, "-hd": 2}

SHEET_WIDTH = 1600
SHEET_GAP = 10
SHEET_LABEL_HEIGHT = 14


class BakeError(Exception):
    """A picture could not be rendered."""


def write_atomically(target, content):
    """Writes a file so that no reader ever sees half of it."""
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{uuid.uuid4().hex}.tmp")
    temporary.write_bytes(content)
    temporary.replace(target)


def render(picture, svg, scale, cache):
    """Returns the PNG of a picture at `scale` pixels per unit, from the cache if it is there."""
    cached = cache / f"{hashlib.sha256(svg).hexdigest()[:32]}-{scale}.png"
    if cached.exists():
        return cached.read_bytes()
    width, height = (max(1, round(side)) * scale for side in (picture.width, picture.height))
    result = subprocess.run(["rsvg-convert", f"--width={width}", f"--height={height}"],
                            input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{picture.name}: {result.stderr.decode().strip()}")
    write_atomically(cached, result.stdout)
    return result.stdout


def variant_path(out, picture, suffix):
    """Where one variant of a picture goes."""
    plain = out / picture.name
    return plain.with_stem(plain.stem + suffix)


def bake(picture, out, cache):
    """Brings both variants of a picture up to date and returns how many files that changed."""
    try:
        return bake_variants(picture, out, cache)
    except OSError as error:
        reason = error.strerror or str(error)
        raise BakeError(f"{picture.name}: {error.filename}: {reason}" if error.filename
                        else f"{picture.name}: {reason}")


def bake_variants(picture, out, cache):
    """The work of `bake`."""
    svg = picture.svg().encode()
    changed = 0
    for suffix, scale in VARIANTS.items():
        png = render(picture, svg, scale, cache)
        target = variant_path(out, picture, suffix)
        if not target.exists() or target.read_bytes() != png:
            write_atomically(target, png)
            changed += 1
    return changed


def write_sheet(pictures, out, target, zoom, background):
    """Lays the baked pictures out in labelled rows, for looking them over."""
    from PIL import Image, ImageDraw, ImageFont  # A plain bake does without Pillow.

    font = ImageFont.load_default()
    cells = []
    x = y = bottom = SHEET_GAP
    for picture in pictures:
        image = Image.open(variant_path(out, picture, "-hd")).convert("RGBA")
        scale = min(zoom / 2, (SHEET_WIDTH - 2 * SHEET_GAP) / image.width)
        image = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
        label = Path(picture.name).stem
        width = max(image.width, round(font.getlength(label)))
        if x + width + SHEET_GAP > SHEET_WIDTH:
            x, y = SHEET_GAP, bottom
        cells.append((image, label, x, y))
        x += width + SHEET_GAP
        bottom = max(bottom, y + SHEET_LABEL_HEIGHT + image.height + SHEET_GAP)

    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), background)
    pen = ImageDraw.Draw(sheet)
    for image, label, x, y in cells:
        pen.text((x, y), label, fill="#2a1c66", font=font)
        sheet.alpha_composite(image, (x, y + SHEET_LABEL_HEIGHT))
    sheet.convert("RGB").save(target)


def parse_arguments():
    """Reads the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource directory")
    parser.add_argument("--cache", type=Path, required=True, help="where renderings are kept")
    parser.add_argument("--only", metavar="GLOB", action="append",
                        help="bake only the pictures whose names match; may be repeated")
    parser.add_argument("--sheet", type=Path, help="also write a contact sheet to this file")
    parser.add_argument("--zoom", type=float, default=1, help="the sheet's pixels per unit")
    parser.add_argument("--background", default="#c9bce6", help="the sheet's colour")
    return parser.parse_args()


def main():
    """Bakes the chosen pictures and returns the exit status."""
    arguments = parse_arguments()
    pictures = all_pictures()
    if arguments.only:
        pictures = [picture for picture in pictures
                    if any(fnmatch.fnmatchcase(picture.name, glob) for glob in arguments.only)]
        if not pictures:
            print("No picture matches", *arguments.only, file=sys.stderr)
            return 1

    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            changed = sum(pool.map(lambda p: bake(p, arguments.out, arguments.cache), pictures))
    except BakeError as error:
        print(f"Cannot bake the picture {error}", file=sys.stderr)
        return 1

    if arguments.sheet:
        write_sheet(pictures, arguments.out, arguments.sheet, arguments.zoom, arguments.background)
    print(f"{len(pictures)} pictures, {changed} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
