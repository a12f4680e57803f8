#!/usr/bin/python3
"""Bakes the recipes in sounds/ into sfx/STEM.ogg and sfx/STEM.caf in the resource directory."""

import argparse
import hashlib
import inspect
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from concurrent.futures.process import BrokenProcessPool
from pathlib import Path

import numpy as np

import sounds
from sounds.kit import meter
from sounds.kit.mastering import CEILING, TOLERANCE, levels, master, rendered
from sounds.kit.synth import RATE

# A long piece of music takes about a gigabyte to make; more workers would crowd out a build.
WORKERS = min(6, os.cpu_count() or 1)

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


class BakeError(Exception):
    """A sound that could not be made, with the file and the reason."""


def cause(error):
    """What went wrong with which file, in a few words."""
    reason = error.strerror or str(error)
    return f"{error.filename}: {reason}" if error.filename else reason


def files_of(recipe, folder):
    """The paths of a sound in a folder, one for each format, and of its row in the table."""
    return [folder / (recipe.stem + extension) for extension in [*ENCODINGS, ".json"]]


def decode(content, extension):
    """The samples of a sound file, as (channels, samples)."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"sound{extension}"
        path.write_bytes(content)
        channels = int(subprocess.run(["soxi", "-c", path], capture_output=True, check=True,
                                      text=True).stdout)
        raw = subprocess.run(["sox", path, "-t", "f32", "-L", "-"], capture_output=True,
                             check=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, channels).T


def finished(recipe):
    """A sound's files by extension, and its signal.

    The lossy codec overshoots a little where the limiter has been at work; when it passes the
    ceiling the sound is limited again as much lower as it went over.
    """
    raw, ceiling = rendered(recipe), CEILING
    for _ in range(4):
        signal = master(recipe, raw, ceiling)
        files = {extension: encode(signal, extension) for extension in ENCODINGS}
        over = max(meter.true_peak(decode(content, extension), RATE) - CEILING
                   for extension, content in files.items())
        if over <= 0:
            break
        ceiling -= over + 0.1
    return files, signal


def bake(recipe, folder):
    """Renders one sound into a folder of the cache."""
    try:
        files, signal = finished(recipe)
        *sound_files, row = files_of(recipe, folder)
        for path in sound_files:
            write_whole(path, files[path.suffix])
        write_whole(row, json.dumps(levels(recipe, signal)).encode())
    except subprocess.CalledProcessError as error:
        raise BakeError(f"{recipe.stem}: {error.cmd[0]} failed with status {error.returncode}")
    except OSError as error:
        raise BakeError(f"{recipe.stem}: {cause(error)}")


def bake_each(missing):
    """Bakes on several cores, or one after another where worker processes cannot be started."""
    jobs, alone = [], False

    def on_its_own(why):
        nonlocal alone
        if not alone:
            print(f"Baking one sound at a time: {why}", file=sys.stderr)
        alone = True

    try:
        pool = ProcessPoolExecutor(max_workers=WORKERS)
    except OSError as error:
        pool = None
        on_its_own(f"cannot start workers ({cause(error)})")
    if pool is not None:
        with pool:
            try:
                for entry in missing:
                    jobs.append(pool.submit(bake, *entry))
            except OSError as error:
                on_its_own(f"cannot start workers ({cause(error)})")
            for entry, job in zip(missing, jobs):
                try:
                    job.result()
                except BrokenProcessPool:
                    # Most likely killed for want of memory; what is left is baked here.
                    on_its_own("a worker process ended without a word")
                    bake(*entry)
    for entry in missing[len(jobs):]:
        bake(*entry)


def table(rows):
    """Every sound's loudness and true peak as the game plays it, and what a phone leaves of it."""
    lines = [f"{'sound':<22} {'role':<9} {'target':>7} {'LUFS':>7} {'dBTP':>6} {'400 Hz+':>8}"]
    for row in rows:
        off = abs(row["loudness"] - row["target"]) > TOLERANCE
        lines.append(f"{row['stem']:<22} {row['role']:<9} {row['target']:>7.1f} "
                     f"{row['loudness']:>7.1f} {row['peak']:>6.1f} {row['phone']:>8.1f}"
                     + ("  off target" if off else ""))
    return "\n".join(lines)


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
        bake_each(missing)
    rows = []
    for entry in entries:
        *sound_files, row = files_of(*entry)
        for path in sound_files:
            install(path, out / "sfx" / path.name)
        rows.append(json.loads(row.read_text()))
    return len(missing), rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource directory")
    parser.add_argument("--cache", type=Path, required=True, help="where baked files are kept")
    arguments = parser.parse_args()
    try:
        baked, rows = bake_all(arguments.out, arguments.cache)
    except BakeError as error:
        sys.exit(f"Cannot bake the sound {error}")
    except OSError as error:
        sys.exit(f"Cannot bake the sounds: {cause(error)}")
    if baked:
        print(f"Baked {baked} sounds")
        print(table(rows))


if __name__ == "__main__":
    main()
