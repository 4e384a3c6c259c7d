#!/usr/bin/python3
"""Makes, tunes and measures the maps in assets/level. See docs/levels.md."""

import argparse
import io
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from PIL import Image, ImageDraw

import bot
import plan
import report
import tmx
import tuning

PROJECT = Path(__file__).resolve().parents[2]


def for_each(levels, work, jobs):
    """Yields each level with what `work` makes of it."""
    with ProcessPoolExecutor(jobs) as pool:
        yield from zip(levels, pool.map(work, levels))


def write_map(design, level_tuning):
    (tmx.FOLDER / design.level.file_name).write_text(tuning.map_text(design, level_tuning))


def build(levels, _):
    """write the maps from the plan and the last tuning"""
    tunings = tuning.load()
    for level in levels:
        write_map(plan.Design(level), tunings[level.number])


def tune_one(playtest, level):
    design = plan.Design(level)
    found = tuning.tune(design, playtest)
    write_map(design, found)
    return found


def tune(levels, options):
    """let the bot find the difficulty and the star scores, and write the maps"""
    tunings = tuning.load()
    for level, found in for_each(levels, partial(tune_one, options.playtest), options.jobs):
        print(f"level {level.number}: {found}", flush=True)
        tunings[level.number] = found
        tuning.save(tunings)


def measure_one(playtest, level):
    path = tmx.FOLDER / level.file_name
    tiles = sum(piece.has_face for piece in tmx.read(path)[0])
    return report.Result.of(tiles, bot.play(playtest, path, report.FIRST_SEED, report.GAMES))


def measure(levels, options):
    """let the bot play the maps as they are, and redraw the plot"""
    results = report.load()
    for level, result in for_each(levels, partial(measure_one, options.playtest), options.jobs):
        results[level.number] = result
    report.save(results)
    print(*report.summary(results), sep="\n")
    return "\n".join(report.shortcomings(results)) or None


def picture(level):
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        command = ["tmxrasterizer", "-platform", "offscreen", tmx.FOLDER / level.file_name, file.name]
        subprocess.run(command, check=True, capture_output=True)
        drawn = Image.open(io.BytesIO(file.read())).convert("RGBA")
    return drawn.crop(drawn.getbbox()).reduce(5)


def sheet(levels, options):
    """draw the maps side by side, as Tiled shows them"""
    columns, width, height = 10, 200, 296
    page = Image.new("RGB", (columns * width, -(-len(levels) // columns) * height), tmx.TABLE_COLOUR)
    for index, (level, drawn) in enumerate(for_each(levels, picture, options.jobs)):
        x, y = index % columns * width, index // columns * height
        page.paste(drawn, (x + (width - drawn.width) // 2, y + (height - drawn.height) // 2 + 6), drawn)
        ImageDraw.Draw(page).text((x + 6, y + 2), f"{level.number} {level.shape}", "gold")
    page.save(options.picture)


def tileset(*_):
    """redraw the editor's tileset from the game's art"""
    from tileset import write  # draws all the art on import

    write()


COMMANDS = {command.__name__: command for command in (build, tune, measure, sheet, tileset)}


def numbers(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    commands = "\n".join(f"  {name:9}{command.__doc__}" for name, command in COMMANDS.items())
    parser = argparse.ArgumentParser(
        description=__doc__, epilog=f"commands:\n{commands}", formatter_class=argparse.RawTextHelpFormatter
    )
    parser.add_argument("command", choices=COMMANDS, metavar="COMMAND")
    parser.add_argument("levels", nargs="*", type=numbers, metavar="LEVEL", help="7 or 1-50; default: all")
    parser.add_argument("--playtest", default=PROJECT / "build/release/bin/playtest")
    parser.add_argument("--jobs", type=int, help="default: one for each core")
    parser.add_argument("--picture", default="levels.png", help="where the sheet goes; default: %(default)s")
    options = parser.parse_args()
    levels = [
        level
        for level in plan.levels()
        if not options.levels or any(level.number in r for r in options.levels)
    ]
    try:
        return COMMANDS[options.command](levels, options)
    except (plan.Unbuildable, RuntimeError) as error:
        return str(error)


if __name__ == "__main__":
    sys.exit(main())
