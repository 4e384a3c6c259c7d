#!/usr/bin/python3
"""Turns the sources in assets/ into the files that the game loads."""

import argparse
import os
import sys
from pathlib import Path

import layouts
import pictures
import sounds
import texts
from bakery import Bakery, SourceError

PROJECT = Path(__file__).resolve().parents[2]
MANIFEST = ".baked"


def copy_levels(bakery):
    """The maps, their tileset and the level browser's marker. The tileset's pictures are for the editor alone."""
    for source in bakery.sources("level/*"):
        bakery.add(f"level/{source.name}", source.read_bytes())


# A step reads sources and adds files to the bakery. Those that name pictures or sounds come after them.
STEPS = [pictures.bake, layouts.bake_layouts, layouts.bake_particles, sounds.bake, texts.bake, copy_levels]


def write(files, folder, complete):
    """Touches only what changed. After a complete bake, what an earlier one left behind goes."""
    manifest = folder / MANIFEST
    earlier = set(manifest.read_text().splitlines()) if manifest.exists() else set()
    if complete:
        for name in earlier - files.keys():
            (folder / name).unlink(missing_ok=True)
        earlier = set()

    listing = "\n".join(sorted(earlier | files.keys())).encode()
    for name, content in {**files, MANIFEST: listing}.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to bake into")
    parser.add_argument("--sources", type=Path, default=PROJECT / "assets", help="default: %(default)s")
    parser.add_argument(
        "--cache",
        type=Path,
        default=os.environ.get("PELMORA_BAKE_CACHE", PROJECT / "build/bake-cache"),
        help="results shared between builds; default: $PELMORA_BAKE_CACHE or build/bake-cache",
    )
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    bakery = Bakery(arguments.sources, arguments.cache)
    for step in STEPS:
        try:
            step(bakery)
        except SourceError as error:
            bakery.faults.append(str(error))
            break

    write(bakery.files, arguments.output, complete=not bakery.faults)
    for fault in bakery.faults:
        print(f"bake: error: {fault}", file=sys.stderr)
    return 1 if bakery.faults else 0


if __name__ == "__main__":
    sys.exit(main())
