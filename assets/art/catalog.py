"""Where each module's pictures go. The bake reads this file."""

import blast
import board
import faces
import icons
import kit
import lights
import overlays
import scenery
import screens

# Pixels per design point. The board is enlarged up to 1.5 times; everything else is shown as it is.
BOARD_SCALE = 1.5
SCREEN_SCALE = 1


def sheets():
    """Sheet name -> (pixels per point, pictures)."""
    return {
        "card": (BOARD_SCALE, [*board.pictures(), *faces.pictures(), *overlays.pictures()]),
        "bee": (SCREEN_SCALE, overlays.firefly_frames()),
        "butterfly": (SCREEN_SCALE, overlays.butterfly_frames()),
        "bomb": (BOARD_SCALE, [*blast.pictures()]),
        "common": (SCREEN_SCALE, [*icons.pictures()]),
        "UI": (SCREEN_SCALE, [*kit.pictures(), *screens.pictures()]),
    }


def files():
    """Pictures that stay files of their own; each name is a path below the baked folder."""
    return [*lights.pictures(), *scenery.pictures()]
