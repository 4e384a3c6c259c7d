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

# Numbers and names that the code puts together may hold any of these.
LATIN_1 = "".join(map(chr, [*range(0x20, 0x7F), *range(0xA0, 0x100)]))


class Wording(NamedTuple):
    """One language's texts of one kind."""

    source: Path
    texts: dict


def read_table(bakery, source, separator, *columns):
    """Of each row, its first cell and the given columns."""
    header, *rows = [line.split(separator) for line in bakery.read_text(source).splitlines() if line] or [[]]
    if missing := [column for column in columns if column not in header]:
        bakery.complain(source, f'no column "{missing[0]}"')
        return []
    return [(row[0], *(dict(zip(header, row)).get(column, "") for column in columns)) for row in rows]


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
    """The task page puts 111 in for the count and cuts the text at every "1"."""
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
    for source in tables:
        bakery.add(f"text/{source.name}", source.read_bytes())

    languages = list(read_languages(bakery)) if tables else []
    for wordings in zip(*languages):
        check_alike(bakery, wordings)
    for language in languages:
        check_language(bakery, *language)

    shown = [bakery.read_text(source) for source in tables + bakery.sources("ui/*.json")]
    shown += [str(text) for language in languages for _, texts in language for text in texts.values()]
    bake_fonts(bakery, LATIN_1 + "".join(shown))
