"""Every colour of the game. A tone is one material in light, plain and shade."""

from typing import NamedTuple


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


INK = "#33200f"
WHITE = "#ffffff"
BLACK = "#000000"
SHADOW = "#04161a"


class Tone(NamedTuple):
    light: str
    base: str
    dark: str

    @property
    def outline(self):
        return mix(self.dark, INK, 0.62)


IVORY = Tone("#fffdf4", "#fbf1d8", "#e3cfa2")
JADE = Tone("#7fe0a8", "#2fae76", "#14684a")
LACQUER = Tone("#1f6b60", "#12463f", "#0a2926")
GOLD = Tone("#ffeda3", "#f6be3b", "#a8650f")
VERMILION = Tone("#ff8f6b", "#de4630", "#8c1f17")
WOOD = Tone("#dda566", "#a9692f", "#5e3416")
SKY = Tone("#8fd3f7", "#2f86d0", "#1a4585")
PLUM = Tone("#e3a6f0", "#9a4fc4", "#552278")
STONE = Tone("#d5dbd9", "#939e9c", "#4f5a5a")
EMERALD = Tone("#2aa886", "#157c62", "#06463c")
AMBER = Tone("#ffc266", "#f58524", "#a8440c")
ROSE = Tone("#ffd3de", "#f2779c", "#a82a55")
IRON = Tone("#8e9fc0", "#414c6b", "#1a2033")
PORCELAIN = Tone("#ffffff", "#fffdf4", "#d9c9a8")
SNOW = Tone("#ffffff", "#eef6fc", "#b5cfe3")

# The paints on tile faces: deep enough to be told apart on ivory at a thumbnail's size.
PAINT_RED = "#c9281c"
PAINT_GREEN = "#0f7d47"
PAINT_BLUE = "#17479e"
PAINT_BLACK = "#1d2440"


class Season(NamedTuple):
    """The colours of one scene set's landscape."""

    sky: tuple  # from the zenith to the horizon
    sun: str
    far: str  # the farthest mountains
    near: str  # the nearest ones
    water: tuple  # from the far shore to the near one
    crown: Tone  # leaves, blossom or snow on the trees
    roof: Tone


SUMMER = Season(
    ("#14606a", "#3f9f9a", "#a9dcb8", "#ffe9ae"),
    "#fff6d2",
    "#79bba6",
    "#145a4e",
    ("#bfe3bd", "#3d9d8e", "#0d4a48"),
    JADE,
    LACQUER,
)
SPRING = Season(
    ("#4b93c9", "#9ccbe6", "#f8d5de", "#fff0d0"),
    "#fffbea",
    "#a9b7d6",
    "#2a7566",
    ("#f6dfdc", "#6bb8c0", "#1b6670"),
    ROSE,
    LACQUER,
)
WINTER = Season(
    ("#0e1c45", "#27478a", "#6f8fc7", "#e8cfd6"),
    "#fffdf0",
    "#8fa5d1",
    "#263f70",
    ("#c5cde8", "#4f77ad", "#152b54"),
    SNOW,
    SNOW,
)
