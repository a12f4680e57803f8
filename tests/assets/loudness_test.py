"""The baked sounds are as loud as their roles ask when the game plays them, alone and together.

Run with the resource directory of a build: loudness_test.py build/release/resources
"""

import json
import re
import subprocess
import sys
import unittest
from functools import cache
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "assets"))

import sounds  # noqa: E402
from sounds.kit import meter  # noqa: E402
from sounds.kit.mastering import MONO_SPREAD, TOLERANCE  # noqa: E402
from sounds.kit.synth import RATE  # noqa: E402

RESOURCES = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build/release/resources"
LOGS = json.loads((Path(__file__).parent / "sound_logs.json").read_text())
MIX_TARGET, MIX_RANGE = -18, 2
# What the game plays besides the table: the music, which start-up plays at half volume, and the
# click of every button.
STARTED_BY_THE_GAME = {"bg_music": 0.5, "snd_generic": 1}

RECIPES = {recipe.stem: recipe for family in sounds.FAMILIES for recipe in family.RECIPES}


@cache
def decoded(file):
    """A sound file of the resource directory as (channels, samples)."""
    path = RESOURCES / file
    channels = int(subprocess.run(["soxi", "-c", path], capture_output=True, check=True,
                                  text=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "f32", "-L", "-"], capture_output=True,
                         check=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, channels).T.astype(float)


def catalogue():
    """The game's volume for each stem, from the table of named sounds."""
    source = (ROOT / "src/core/sounds_def.cpp").read_text()
    volumes = {}
    rows = re.findall(r'\{sound_id::\w+, "(\w+)", "(\w+)"(?:, ([\d.]+))?\}', source)
    for _, stem, volume in rows:
        volumes.setdefault(stem, set()).add(float(volume or 1))
    for stem, volume in STARTED_BY_THE_GAME.items():
        volumes.setdefault(stem, set()).add(volume)
    return volumes


def heard(log):
    """The stereo mix of a session's sound log, from the start of its window to the end."""
    start, end = (round(ms * RATE / 1000) for ms in log["heard"])
    mix = np.zeros((2, end - start))
    stops = {}
    for event in reversed(log["events"]):
        if event["kind"] == "sound_stop":
            stops[event["channel"]] = event["ms"]
        else:
            event["until"] = stops.pop(event["channel"], None)
    for event in (event for event in log["events"] if event["kind"] == "sound"):
        sound = decoded(event["file"])
        if len(sound) == 1:
            sound = np.vstack((sound[0], sound[0])) * MONO_SPREAD
        length = sound.shape[-1]
        begins = round(event["ms"] * RATE / 1000) - start
        plays = length * (event["loops"] + 1) if event["loops"] >= 0 else end - start - begins
        if event["until"] is not None:
            plays = min(plays, round(event["until"] * RATE / 1000) - start - begins)
        span = np.arange(max(0, -begins), min(plays, end - start - begins))
        if not len(span):
            continue
        volume = np.full(len(span), event["volume"])
        if event["fade_in"]:
            volume *= np.minimum(1, span / (event["fade_in"] * RATE / 1000))
        mix[:, begins + span] += sound[:, span % length] * volume
    return mix


class Loudness(unittest.TestCase):
    def test_every_sound_is_played_at_the_volume_it_was_mastered_for(self):
        volumes = catalogue()
        for stem, recipe in RECIPES.items():
            with self.subTest(stem):
                self.assertIn(recipe.volume, volumes.get(stem, ()))

    def test_every_sound_is_as_loud_as_its_role_and_under_the_ceiling(self):
        for stem, recipe in RECIPES.items():
            for extension in (".ogg", ".caf"):
                with self.subTest(stem + extension):
                    sound = decoded(f"sfx/{stem}{extension}")
                    self.assertAlmostEqual(recipe.loudness(sound), recipe.level.target,
                                           delta=TOLERANCE)
                    self.assertLess(meter.true_peak(sound, RATE), -1)
                    if recipe.level.through_phone is not None:
                        self.assertGreater(recipe.loudness(sound, meter.highpass_400),
                                           recipe.level.through_phone)

    def test_the_meter_reads_the_reference_signals_right(self):
        def tone(level, seconds=20, frequency=1000, phase=0):
            times = np.arange(seconds * RATE) / RATE
            wave = 10 ** (level / 20) * np.sin(2 * np.pi * frequency * times + phase)
            return np.vstack((wave, wave))
        # The gate leaves out the quiet stretches, which would pull the level down by 1.3 LU.
        quiet_loud_quiet = np.concatenate((tone(-36, 10), tone(-23, 60), tone(-36, 10)), axis=1)
        # A tone of a quarter of the rate, sampled halfway between its crossings and its tops:
        # the samples stay 3 dB under the wave's true top.
        between = tone(0, 2, RATE / 4, np.pi / 4)[:, RATE // 2:RATE]
        for name, measured, wanted in [
                ("steady", meter.integrated(tone(-23), RATE), -23),
                ("gated", meter.integrated(quiet_loud_quiet, RATE), -23),
                ("momentary", meter.momentary(quiet_loud_quiet, RATE), -23),
                ("true peak", meter.true_peak(between, RATE), 0)]:
            with self.subTest(name):
                self.assertAlmostEqual(measured, wanted, delta=0.2)

    def test_a_race_and_the_map_sound_at_the_level_of_a_phone_game_without_clipping(self):
        for name, log in LOGS.items():
            with self.subTest(name):
                mix = heard(log)
                loudness, peak = meter.integrated(mix, RATE), meter.true_peak(mix, RATE)
                print(f"{name}: {loudness:.1f} LUFS, short-term up to "
                      f"{meter.short_term(mix, RATE):.1f}, momentary up to "
                      f"{meter.momentary(mix, RATE):.1f}, peak {peak:.1f} dBTP")
                self.assertAlmostEqual(loudness, MIX_TARGET, delta=MIX_RANGE)
                self.assertLess(peak, -1)


if __name__ == "__main__":
    unittest.main()
