"""Reads and cuts down the installed fonts."""

import io
from functools import cache

from fontTools import subset
from fontTools.ttLib import TTFont


@cache
def characters_of(path):
    return {chr(code) for code in TTFont(path, lazy=True).getBestCmap()}


def cut_down(path, characters):
    font = TTFont(path, recalcTimestamp=False)
    subsetter = subset.Subsetter(
        subset.Options(
            hinting=False,
            notdef_outline=True,
            name_IDs=["*"],
            drop_tables=[*subset.Options().drop_tables, "FFTM", "meta", "feat", "morx"],
        )
    )
    subsetter.populate(text=characters)
    subsetter.subset(font)
    stream = io.BytesIO()
    font.save(stream)
    return stream.getvalue()
