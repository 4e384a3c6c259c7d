"""The step that copies the tables, checks the languages against each other and supplies their fonts."""

import re
from pathlib import Path
from typing import NamedTuple

import fonts

LATIN_FONT = Path("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf")
CHINESE_FONT = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")

# The names that the game asks for, and what stands behind each. The engine takes from "fallback.ttf"
# what another font lacks.
FONT_SOURCES = {
    "Amaranth-Bold.ttf": LATIN_FONT,
    "WenKai-Bold.ttf": CHINESE_FONT,
    "fallback.ttf": CHINESE_FONT,
}
FONT_KEYS = ("font_name", "num_font_name", "slim_font_name", "slim_num_font_name")


def form(expression, description):
    """A test of a cell, and what it should hold."""
    return re.compile(expression).fullmatch, description


WHOLE = form(r"-?\d+", "a whole number")
COLOUR = form(r"[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", "a colour RRGGBB or RRGGBBAA")
OFFSET = form(r"-?\d+,-?\d+,0", 'an offset "x,y,0"')
DAY = form(r"\d{1,2}\.\d{1,2}", "a day month.day")
COUNT = form(r"\d+|K(\d*\.)?\d+|(\d*\.)?\d+K", 'a count, or a share of the start price such as "0.5K"')
HOURS = form(r"\d+(\.\d+)?", "a number of hours")


class Layout(NamedTuple):
    """How the game reads a table: its columns, how many of them each row fills, and the form of some."""

    columns: list
    filled: int
    forms: dict


def layouts(sounds):
    """The tables that the game reads by their columns. A theme's music columns are ids of the sound table."""
    sound = (lambda cell: cell.isdigit() and int(cell) in sounds), "the id of a sound"
    return {
        "TextInfo.txt": Layout(
            "id FontColor ShadowColor ShadowOff ShadowSize OutlineColor OutlineSize".split(),
            2,
            dict.fromkeys(("FontColor", "ShadowColor", "OutlineColor"), COLOUR)
            | {"ShadowOff": OFFSET, "ShadowSize": WHOLE, "OutlineSize": WHOLE},
        ),
        "scene_set.txt": Layout(
            "id filename res name scene_music game_music unlockLv unlockBegin unlockEnd".split(),
            7,
            {"id": WHOLE, "scene_music": sound, "game_music": sound, "unlockLv": WHOLE}
            | dict.fromkeys(("unlockBegin", "unlockEnd"), DAY),
        ),
        "task.txt": Layout(
            "id c ct n add rt rc t".split(),
            8,
            dict.fromkeys(("id", "c", "add", "rt"), WHOLE) | {"n": COUNT, "rc": COUNT, "t": HOURS},
        ),
    }


# Numbers and names that the code puts together may hold any of these.
LATIN_1 = "".join(map(chr, [*range(0x20, 0x7F), *range(0xA0, 0x100)]))


class Wording(NamedTuple):
    """One language's texts of one kind."""

    source: Path
    texts: dict


def numbered_rows(bakery, source, separator="\t"):
    """The table's lines that hold anything, numbered from 1 and split into cells; the first is the header."""
    lines = enumerate(bakery.read_text(source).splitlines(), 1)
    return [(number, line.split(separator)) for number, line in lines if line] or [(0, [])]


def read_table(bakery, source, separator, *columns):
    """Of each row, its first cell and the given columns."""
    header, *rows = [cells for _, cells in numbered_rows(bakery, source, separator)]
    if missing := [column for column in columns if column not in header]:
        bakery.complain(source, f'no column "{missing[0]}"')
        return []
    return [(row[0], *(dict(zip(header, row)).get(column, "") for column in columns)) for row in rows]


def trimmed(cells):
    while cells and not cells[-1]:
        cells = cells[:-1]
    return cells


def check_table(bakery, source, layout):
    """Each row has as many cells as the game reads, each in the form it is read in, and an id of its own,
    since a later row of the same id overwrites an earlier one. Empty cells at a row's end count as none."""
    (_, header), *rows = [(number, trimmed(cells)) for number, cells in numbered_rows(bakery, source)]
    if header != layout.columns:
        return bakery.complain(source, f"the columns must be {', '.join(layout.columns)}")
    least, most = layout.filled, len(layout.columns)
    lines_of_ids = {}
    for number, cells in rows:
        where = f"{source}:{number}"
        if not least <= len(cells) <= most:
            width = most if least == most else f"{least} to {most}"
            bakery.complain(where, f"{len(cells)} cells, where a row has {width}")
            continue
        if (taken := lines_of_ids.setdefault(cells[0], number)) != number:
            bakery.complain(where, f'the id "{cells[0]}" is taken on line {taken}')
        for index, (column, cell) in enumerate(zip(layout.columns, cells)):
            test, description = layout.forms.get(column, (None, ""))
            if test and (cell or index < least) and not test(cell):
                bakery.complain(where, f'{column} "{cell}" is not {description}')


def placeholders(text):
    return re.findall("%[a-z]", str(text))


def check_alike(bakery, wordings):
    """Every language has every key, with the same placeholders, since the code formats them all alike."""
    examples = {key: text for wording in reversed(wordings) for key, text in wording.texts.items()}
    for source, texts in wordings:
        for key, example in sorted(examples.items()):
            if key not in texts:
                bakery.complain(source, f'the key "{key}" is missing')
            elif placeholders(texts[key]) != placeholders(example):
                bakery.complain(source, f'"{key}" has other placeholders than "{example}"')


def check_glyphs(bakery, wording, font):
    known = fonts.characters_of(FONT_SOURCES[font]) | {"\n"}
    for key, text in wording.texts.items():
        for character in sorted(set(str(text)) - known):
            bakery.complain(
                wording.source, f'"{key}": {font} has no glyph for "{character}" (U+{ord(character):04X})'
            )


def check_task_descriptions(bakery, tasks):
    """The task page puts 111 in for the count and cuts the text there, so no other 1 may stand in it."""
    for key, text in tasks.texts.items():
        if placeholders(text) != ["%d"] or "1" in text:
            bakery.complain(tasks.source, f'"{key}" must hold one %d, and no "1"')


def check_language(bakery, screens, settings, tasks):
    if unknown := [key for key in FONT_KEYS if screens.texts.get(key) not in tuple(FONT_SOURCES)]:
        return bakery.complain(screens.source, f'"{unknown[0]}" must be one of {", ".join(FONT_SOURCES)}')
    for font in sorted({screens.texts["font_name"], screens.texts["slim_font_name"]}):
        check_glyphs(bakery, screens, font)
        check_glyphs(bakery, tasks, font)
    check_task_descriptions(bakery, tasks)
    if settings.texts.get("font_name") not in tuple(FONT_SOURCES):
        return bakery.complain(settings.source, f'"font_name" must be one of {", ".join(FONT_SOURCES)}')
    check_glyphs(bakery, settings, settings.texts["font_name"])
    if (emblem := settings.texts.get("ImageName")) not in tuple(bakery.frames):
        bakery.complain(settings.source, f'no sheet has the frame "{emblem}"')


def read_languages(bakery):
    """For each language of the list, its screen texts, its settings texts and its task descriptions."""
    folder = bakery.source_folder / "text"
    for language, *names in read_table(bakery, folder / "lan.txt", ",", "text", "set_text"):
        wordings = [
            Wording(source, bakery.read_json(source)) for source in (folder / f"{name}.txt" for name in names)
        ]
        tasks = folder / f"taskdes_{language}.txt"
        if all(wording.texts is not None for wording in wordings):
            yield *wordings, Wording(tasks, dict(read_table(bakery, tasks, "\t", "des")))


def bake_fonts(bakery, written):
    """The Chinese font is large, so it keeps only the characters that are written somewhere."""
    whole_or_cut = {
        LATIN_FONT: LATIN_FONT.read_bytes(),
        CHINESE_FONT: bakery.cached(fonts.cut_down, CHINESE_FONT, "".join(sorted(set(written)))),
    }
    for name, source in FONT_SOURCES.items():
        bakery.add(f"font/{name}", whole_or_cut[source])


def bake(bakery):
    tables = bakery.sources("text/*.txt")
    checked = layouts(bakery.sounds)
    for source in tables:
        bakery.add(f"text/{source.name}", source.read_bytes())
        if source.name in checked:
            check_table(bakery, source, checked[source.name])

    languages = list(read_languages(bakery)) if tables else []
    for wordings in zip(*languages):
        check_alike(bakery, wordings)
    for language in languages:
        check_language(bakery, *language)

    shown = [bakery.read_text(source) for source in tables + bakery.sources("ui/*.json")]
    shown += [str(text) for language in languages for _, texts in language for text in texts.values()]
    bake_fonts(bakery, LATIN_1 + "".join(shown))
