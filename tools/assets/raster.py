"""From SVG to picture files."""

import io
import subprocess

from PIL import Image

JPEG_QUALITY = 92


class BadDrawing(Exception):
    pass


def encode(image, kind="PNG", **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


def decode(content):
    return Image.open(io.BytesIO(content)).convert("RGBA")


def png(svg, width, height):
    drawn = subprocess.run(
        ["rsvg-convert", f"--width={width}", f"--height={height}"], input=svg.encode(), capture_output=True
    )
    if drawn.returncode != 0:
        raise BadDrawing(drawn.stderr.decode().strip())
    if not decode(drawn.stdout).getchannel("A").getbbox():
        raise BadDrawing("it shows nothing")
    return drawn.stdout


def jpeg(svg, width, height):
    return encode(decode(png(svg, width, height)).convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0)
