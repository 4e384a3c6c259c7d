"""The faces that carry an index: each numbered face has its number, and no drawing crowds an index."""

import sys
import unittest
from pathlib import Path

import numpy

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "assets/art"), str(ROOT / "tools/assets")]

import faces
import raster
from catalog import BOARD_SCALE

# Points of bare ivory that a face keeps around its index, so that the two never touch on a small screen.
CLEARANCE = 3
INKED = 128  # alpha


def pixels(picture):
    """RGBA, at the size that the board's sheet draws it."""
    width, height = round(picture.width * BOARD_SCALE), round(picture.height * BOARD_SCALE)
    return numpy.asarray(raster.decode(raster.png(picture.svg, width, height))).astype(int)


def grown(mask, radius):
    """The mask and every pixel within `radius` pixels of it."""
    reach = int(radius)
    padded = numpy.pad(mask, reach)
    result = numpy.zeros_like(mask)
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            if dx * dx + dy * dy <= radius * radius:
                result |= padded[
                    reach + dy : reach + dy + mask.shape[0], reach + dx : reach + dx + mask.shape[1]
                ]
    return result


class IndexTest(unittest.TestCase):
    def test_every_numbered_face_and_every_honour_carries_its_index(self):
        letters = {
            f"{suit}{number}": face.letter
            for suit, listed in faces.indexed().items()
            for number, face in enumerate(listed, 1)
        }
        expected = {f"{suit}{number}": str(number) for suit in "tsw" for number in range(1, 10)}
        expected |= {f"f{number}": letter for number, letter in enumerate("ESWNCFP", 1)}
        self.assertEqual(letters, expected)

    def test_the_drawn_face_shows_its_index_with_bare_ivory_around_it(self):
        drawn = {picture.name.removesuffix(".png"): picture for picture in faces.pictures()}
        for suit, listed in faces.indexed().items():
            for number, face in enumerate(listed, 1):
                name = f"{suit}{number}"
                with self.subTest(name):
                    picture = pixels(drawn[name])
                    letter = pixels(faces.placed("index.png", faces.index(face.letter, face.paint)))
                    solid = letter[..., 3] == 255
                    self.assertTrue(solid.any())
                    self.assertLess(
                        abs(picture[solid] - letter[solid]).max(), 8, "the index is missing or drawn over"
                    )
                    # The ring starts a pixel out, past the letter's own soft edge.
                    inked = letter[..., 3] >= INKED
                    ring = grown(inked, CLEARANCE * BOARD_SCALE) & ~grown(inked, 1.5)
                    crowding = int((picture[ring][:, 3] >= INKED).sum())
                    self.assertEqual(crowding, 0, "pixels of the drawing lie this close to the index")


if __name__ == "__main__":
    unittest.main()
