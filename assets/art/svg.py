"""A small vocabulary for drawing. Outlines are path texts; paints turn them into SVG elements.

Coordinates run right and down. Angles are degrees, clockwise from twelve o'clock.
"""

import hashlib
import math
import re

from palette import BLACK, SHADOW, WHITE, mix

OUTLINE = 2.6

_definitions = {}


def document(width, height, body):
    """A whole SVG file: the body and the gradients, filters and clips that it refers to."""
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" preserveAspectRatio="none" '
        f'stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">'
        f'<defs>{"".join(used.values())}</defs>{body}</svg>'
    )


def element(tag, body="", **attributes):
    listed = "".join(
        f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None
    )
    return f"<{tag}{listed}>{body}</{tag}>"


def _define(tag, body, **attributes):
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


# Outlines


def ellipse(x, y, rx, ry):
    return f"M{x - rx:.2f} {y:.2f}a{rx:.2f} {ry:.2f} 0 1 1 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 1 {-2 * rx:.2f} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{r} {r} 0 0 1 "
    return (
        f"M{x + r} {y}h{across}{arc}{r} {r}v{down}{arc}{-r} {r}"
        f"h{-across}{arc}{-r} {-r}v{-down}{arc}{r} {-r}Z"
    )


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def star(x, y, outer, inner, points=5):
    return polyline(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)) + "Z"


def smooth(points):
    """A closed curve that rounds off the polygon through `points`."""
    points = list(points)
    pairs = list(zip(points, points[1:] + points[:1]))
    middles = [f"{(a[0] + b[0]) / 2:.1f} {(a[1] + b[1]) / 2:.1f}" for a, b in pairs]
    return f"M{middles[-1]}" + "".join(f"Q{x:.1f} {y:.1f} {m}" for (x, y), m in zip(points, middles)) + "Z"


def leaf(length, width):
    """A pointed leaf that grows upward from the origin."""
    return f"M0 0Q{-width} {-length * 0.45} 0 {-length}Q{width} {-length * 0.45} 0 0Z"


# Gradients and filters


def _stops(colours):
    """A stop is a colour, (colour, opacity) or (colour, opacity, offset); offsets default to even spacing."""
    stops = []
    for index, stop in enumerate(colours):
        stop = (stop,) if isinstance(stop, str) else stop
        colour, opacity, offset = stop + (None, 1, index / (len(colours) - 1))[len(stop) :]
        stops.append(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    return "".join(stops)


def linear(*colours, to=(0, 1)):
    return _define("linearGradient", _stops(colours), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius)


def lit(tone):
    """A tone as the light from the top left shows it."""
    return linear(mix(tone.light, tone.base, 0.2), tone.base, mix(tone.base, tone.dark, 0.3), to=(0.35, 1))


def _filter(body):
    return _define("filter", body, x="-50%", y="-50%", width="200%", height="200%")


def _inner_edge(name, depth, colour, opacity):
    return (
        f'<feOffset in="SourceAlpha" dx="{depth * 0.55:.2f}" dy="{depth:.2f}"/>'
        f'<feGaussianBlur stdDeviation="{abs(depth) * 0.35:.2f}" result="moved"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="moved" operator="out" result="{name}"/>'
    )


def _edges(*edges):
    """A filter that paints (depth, colour, opacity) edges inside a shape; a negative depth is the bottom right."""
    made = "".join(_inner_edge(f"e{i}", *edge) for i, edge in enumerate(edges))
    merged = "".join(f'<feMergeNode in="e{i}"/>' for i in range(len(edges)))
    return _filter(f'{made}<feMerge>{merged}</feMerge><feComposite in2="SourceGraphic" operator="atop"/>')


# Paints


def fill(outline, paint, opacity=None):
    return element("path", d=outline, fill=paint, opacity=opacity)


def stroke(outline, paint, width, opacity=None, **attributes):
    return element(
        "path", d=outline, fill="none", stroke=paint, stroke_width=width, opacity=opacity, **attributes
    )


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def raised(body, tone, depth=3):
    return group(
        body, filter=_edges((depth * 0.75, mix(tone.light, WHITE, 0.55), 0.8), (-depth, tone.dark, 0.55))
    )


def sunken(body, depth=5, colour=BLACK, opacity=0.35):
    return group(body, filter=_edges((depth, colour, opacity)))


def solid(outline, tone, depth=3, edge=OUTLINE, paint=None):
    """A lit, bevelled, outlined thing: what most pictures are made of."""
    return stroke(outline, tone.outline, 2 * edge) + raised(fill(outline, paint or lit(tone)), tone, depth)


def rod(line, tone, width, edge=OUTLINE):
    """A solid made by following a line."""
    coats = (
        (mix(tone.base, tone.dark, 0.5), 1, 0),
        (tone.base, 0.78, 0.09),
        (mix(tone.base, tone.light, 0.7), 0.3, 0.2),
    )
    return stroke(line, tone.outline, width + 2 * edge) + "".join(
        at(-width * lift / 2, -width * lift, stroke(line, colour, width * share))
        for colour, share, lift in coats
    )


def glow(x, y, radius, colour, opacity=1):
    fading = radial(
        (colour, opacity), (colour, opacity * 0.45, 0.45), (colour, opacity * 0.1, 0.8), (colour, 0)
    )
    return fill(circle(x, y, radius), fading)


def sparkle(x, y, size, colour=WHITE):
    tips = "".join(
        f"Q{x} {y} {px:.1f} {py:.1f}" for px, py in (polar(x, y, size, a) for a in (90, 180, 270, 0))
    )
    return fill(f"M{x} {y - size}{tips}Z", colour)


def blurred(body, radius):
    return group(body, filter=_filter(f'<feGaussianBlur stdDeviation="{radius}"/>'))


def shadowed(body, distance=2.5, opacity=0.35):
    return group(
        body,
        filter=_filter(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{distance * 0.5}"/>'
            f'<feOffset dx="{distance * 0.4:.2f}" dy="{distance}" result="cast"/>'
            f'<feFlood flood-color="{SHADOW}" flood-opacity="{opacity}"/><feComposite in2="cast" operator="in" result="shadow"/>'
            '<feComposite in="SourceGraphic" in2="shadow"/>'
        ),
    )


def clipped(body, outline):
    return group(body, clip_path=_define("clipPath", element("path", d=outline)))


# Placement


def at(x, y, body, scale=1, turn=0):
    """Puts the body's origin at (x, y). `scale` is one factor or (across, down)."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    return group(
        body, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"
    )


def mirrored(body):
    """The body and its mirror image across x = 0."""
    return body + at(0, 0, body, (-1, 1))


def around(count, body, start=0):
    return "".join(at(0, 0, body, turn=start + 360 * i / count) for i in range(count))
