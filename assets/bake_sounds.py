#!/usr/bin/python3
"""Bakes the recipes in sounds/ into sfx/STEM.ogg and sfx/STEM.caf in the resource directory."""

import argparse
import hashlib
import inspect
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import sounds
from sounds.kit.mastering import master
from sounds.kit.synth import RATE

# What sox is told about each format.
ENCODINGS = {".ogg": ["-C", "5"], ".caf": ["-e", "signed", "-b", "16"]}


def fingerprint(family):
    """A hash of all the sources that a family's sounds depend on."""
    kit = sorted((Path(sounds.__file__).parent / "kit").glob("*.py"))
    digest = hashlib.sha256()
    for source in [Path(__file__), *kit, Path(inspect.getfile(family))]:
        digest.update(source.read_bytes())
    return digest.hexdigest()[:16]


def write_whole(path, content):
    """Replaces a file in one step, so that another bake never sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=path.parent, prefix=".") as folder:
        draft = Path(folder) / path.name
        draft.write_bytes(content)
        os.replace(draft, path)


def encode(signal, extension):
    """The bytes of a sound file. Without dither and in repeatable mode they never vary."""
    channels = 1 if signal.ndim == 1 else len(signal)
    raw = ["-t", "f32", "-L", "-r", str(RATE), "-c", str(channels), "-"]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"sound{extension}"
        subprocess.run(["sox", "-R", "-D", *raw, *ENCODINGS[extension], path],
                       input=signal.T.astype("<f4").tobytes(), check=True)
        return path.read_bytes()


def files_of(recipe, folder):
    """The paths of a sound in a folder, one for each format."""
    return [folder / (recipe.stem + extension) for extension in ENCODINGS]


def bake(recipe, folder):
    """Renders one sound into a folder of the cache."""
    signal = master(recipe)
    for path in files_of(recipe, folder):
        write_whole(path, encode(signal, path.suffix))


def install(cached, target):
    """Copies a baked file, leaving the target and its date alone when it is already the same."""
    content = cached.read_bytes()
    if not target.exists() or target.read_bytes() != content:
        write_whole(target, content)


def bake_all(out, cache):
    """Brings out/sfx up to date and returns how many sounds had to be rendered."""
    folders = {family: cache / "sounds" / fingerprint(family) for family in sounds.FAMILIES}
    entries = [(recipe, folder) for family, folder in folders.items() for recipe in family.RECIPES]
    missing = [entry for entry in entries if not all(path.exists() for path in files_of(*entry))]
    if missing:
        with ProcessPoolExecutor() as pool:
            for job in [pool.submit(bake, *entry) for entry in missing]:
                job.result()
    for entry in entries:
        for path in files_of(*entry):
            install(path, out / "sfx" / path.name)
    return len(missing)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource directory")
    parser.add_argument("--cache", type=Path, required=True, help="where baked files are kept")
    arguments = parser.parse_args()
    try:
        baked = bake_all(arguments.out, arguments.cache)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"Cannot bake the sounds: {error}")
    if baked:
        print(f"Baked {baked} sounds")


if __name__ == "__main__":
    main()
