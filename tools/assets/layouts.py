"""The steps that check and copy the JSON which names pictures: layouts (docs/layouts.md) and particle effects."""

import re

from texts import FONT_SOURCES


def number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def numbers(count):
    return lambda value: isinstance(value, list) and len(value) == count and all(map(number, value))


def number_or_pair(value):
    return number(value) or numbers(2)(value)


def instance_of(kind):
    return lambda value: isinstance(value, kind)


def one_of(*choices):
    return lambda value: value in choices


def colour(value):
    return isinstance(value, str) and re.fullmatch("[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?", value)


text, flag, pair = instance_of(str), instance_of(bool), numbers(2)

WIDGET = {
    "type": text,
    "name": text,
    "tag": number,
    "z": number,
    "pin": pair,
    "pos": pair,
    "anchor": pair,
    "size": pair,
    "stretch": pair,
    "scale": number_or_pair,
    "rotation": number,
    "visible": flag,
    "touch": flag,
    "tint": colour,
    "opacity": number,
    "children": instance_of(list),
}
PICTURED = {"frame": text, "file": text, "slice": numbers(4)}
LETTERED = {"text": text, "font": one_of(*FONT_SOURCES), "fontSize": number, "color": colour}
CONTAINER = {"background": colour, "clip": flag}
WIDGET_TYPES = {
    "panel": CONTAINER,
    "list": CONTAINER,
    "pages": CONTAINER,
    "image": PICTURED,
    "atlas": {"file": text, "cell": pair, "text": text},
    "bar": {**PICTURED, "percent": number},
    "button": {**PICTURED, **LETTERED, "pressed": text, "disabled": text},
    "text": {**LETTERED, "align": one_of("left", "centre", "right")},
}

PARTICLES = {
    "frame": text,
    "image": text,
    "additive": flag,
    "burst": number,
    "rate": number,
    "duration": number,
    "spread": pair,
    "gravity": pair,
    "drag": number,
    "startColor": numbers(4),
    "endColor": numbers(4),
    **dict.fromkeys(("life", "angle", "speed", "startSize", "endSize", "rotation", "spin"), number_or_pair),
}

FRAME_KEYS = ("frame", "pressed", "disabled")
FILE_KEYS = ("file", "image")


def check_keys(bakery, where, record, allowed):
    for key, value in record.items():
        if key not in allowed:
            bakery.complain(where, f'unknown key "{key}"')
        elif not allowed[key](value):
            bakery.complain(where, f'"{key}" cannot be {value!r}')
        elif key in FRAME_KEYS and value not in bakery.frames:
            bakery.complain(where, f'no sheet has the frame "{value}"')
        elif key in FILE_KEYS and not {value, f"HD/{value}"} & bakery.files.keys():
            bakery.complain(where, f'there is no picture file "{value}"')


def check_widget(bakery, parent, widget):
    if not isinstance(widget, dict):
        return bakery.complain(parent, f"{widget!r} is no widget")
    kind = str(widget.get("type", "panel"))
    where = f"{parent} > {widget.get('name', kind)}"
    if kind not in WIDGET_TYPES:
        return bakery.complain(where, f'unknown type "{kind}"')

    check_keys(bakery, where, widget, WIDGET | WIDGET_TYPES[kind])
    children = widget.get("children")
    for child in children if isinstance(children, list) else []:
        check_widget(bakery, where, child)


def bake_layouts(bakery):
    for source in bakery.sources("ui/*.json"):
        if (root := bakery.read_json(source)) is not None:
            check_widget(bakery, source, root)
            bakery.add(f"ui/{source.stem}.csb", source.read_bytes())


def bake_particles(bakery):
    for source in bakery.sources("particles/*.json"):
        if (effect := bakery.read_json(source)) is not None:
            check_keys(bakery, source, effect, PARTICLES)
            bakery.add(f"plist/{source.stem}.plist", source.read_bytes())
