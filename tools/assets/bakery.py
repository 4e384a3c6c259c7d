"""What the steps of one bake share."""

import hashlib
import importlib
import json
import os
import sys
import tempfile
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


class SourceError(Exception):
    """A source is so broken that the bake cannot go on. The message names the source."""


class Bakery:
    """The sources, the files made so far, the faults found so far, and a cache for slow work."""

    def __init__(self, source_folder, cache_folder):
        self.source_folder = source_folder
        self.files = {}  # path below the output folder -> bytes
        self.frames = set()  # names of the sheets' frames
        self.sounds = set()  # ids of the sound table
        self.faults = []
        self._cache_folder = cache_folder
        cache_folder.mkdir(parents=True, exist_ok=True)

    def sources(self, pattern):
        return sorted(path for path in self.source_folder.glob(pattern) if path.is_file())

    def add(self, name, content):
        self.files[name] = content

    def complain(self, source, message):
        """Fails the bake, but lets it go on to find the other faults."""
        self.faults.append(f"{source}: {message}")

    def read_text(self, source):
        try:
            return source.read_text(encoding="utf-8")
        except (OSError, UnicodeError) as error:
            raise SourceError(f"{source}: {error}") from error

    def read_json(self, source):
        """The JSON object in a source; None, and a complaint, when it holds none."""
        try:
            value = json.loads(self.read_text(source))
        except json.JSONDecodeError as error:
            return self.complain(f"{source}:{error.lineno}", error.msg)
        return value if isinstance(value, dict) else self.complain(source, "expected a JSON object")

    def run_source(self, folder, module, take):
        """Runs a source that is a script, and answers what `take` makes of its module."""
        sys.path.insert(0, str(self.source_folder / folder))
        try:
            return take(importlib.import_module(module))
        except Exception as error:
            raise SourceError(
                f"{self.source_folder / folder}: the scripts do not run\n{traceback.format_exc()}"
            ) from error

    def cached(self, make, *inputs):
        """The bytes of `make(*inputs)`, kept under the inputs' repr and the text of the module that defines `make`."""
        recipe = Path(make.__code__.co_filename).read_bytes() + repr((make.__name__, inputs)).encode()
        kept = self._cache_folder / hashlib.sha256(recipe).hexdigest()
        if not kept.exists():
            content = make(*inputs)
            # Other builds share the folder, so a result appears whole or not at all.
            with tempfile.NamedTemporaryFile(dir=self._cache_folder, delete=False) as unfinished:
                unfinished.write(content)
            os.replace(unfinished.name, kept)
        return kept.read_bytes()

    @staticmethod
    def in_parallel(work, items):
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(work, items))
