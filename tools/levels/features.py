"""Puts the plan's special tiles and overlays on a board."""

from typing import Callable, NamedTuple

import pieces as codes
from clearing import blockers, can_leave, held_for_ever, waves
from pieces import RANDOM_FACE, WATCHED_SIDES, mirror_groups


def anywhere(board, piece):
    return True


def held(board, piece):
    return not can_leave(board, piece, set(board.pieces))


def wedged(board, piece):
    return held(board, piece) and not board.above[piece]


def among(count):
    return lambda board, piece: len(board.hitters(piece)) >= count


def strapped(wrapper):
    return lambda board, piece: all(board.beside[piece][side] for side in WATCHED_SIDES[wrapper])


class Feature(NamedTuple):
    code: str
    overlay: str
    depth: float | None  # when the player should get to it, from 0 (at once) to 1 (last); None for a target
    fits: Callable = anywhere


# In the order in which they choose their places.
FEATURES = {
    "strongboxes": Feature(codes.CRATE, "N3", 0.4, among(5)),
    "crates": Feature(codes.CRATE, "", 0.4, among(3)),
    "full-wrappers": Feature(RANDOM_FACE, codes.FULL_WRAPPER, 0.4, strapped(codes.FULL_WRAPPER)),
    "side-wrappers": Feature(RANDOM_FACE, codes.SIDE_WRAPPER, 0.4, strapped(codes.SIDE_WRAPPER)),
    "end-wrappers": Feature(RANDOM_FACE, codes.END_WRAPPER, 0.3, strapped(codes.END_WRAPPER)),
    "bears": Feature(codes.BEAR, "", None, held),
    "clothes": Feature(codes.CLOTHES, "", None, held),
    "medals": Feature(codes.MEDAL, "", None, held),
    "yellow-cards": Feature(codes.YELLOW_CARD, "", None, held),
    "keys": Feature(RANDOM_FACE, codes.KEY, 0.1),
    "locks": Feature(RANDOM_FACE, codes.LOCK, 0.5),
    "fireflies": Feature(RANDOM_FACE, codes.FIREFLY, 0.2, wedged),
    "butterflies": Feature(RANDOM_FACE, codes.BUTTERFLY, 0),
    "foxes": Feature(codes.FOX, "", 0.3),
    "fox-makers": Feature(codes.FOX_MAKER, "", 0.25),
    "bomb-makers": Feature(codes.BOMB_MAKER, "", 0.25),
    "bombs": Feature(codes.BOMB, "", 0.3),
    "suns": Feature(codes.SUN, "", 0.25),
    "hints": Feature(codes.HINT, "", 0.2),
}

TARGETS = {*codes.BEARS, *(feature.code for feature in FEATURES.values() if feature.depth is None)}

# What speaks against a place. Being at the opposite depth counts 1.
IDLE, HIDDEN, CROWDED, LOPSIDED, WHIM = 2, 0.6, 0.25, 0.1, 0.2


def tiles_replaced(counts):
    return sum(count for name, count in counts.items() if FEATURES[name].code != RANDOM_FACE)


def _is_plain(piece):
    return piece.code == RANDOM_FACE and not piece.overlay


def _dress(group, code, overlay):
    for piece in group:
        piece.code, piece.overlay = code, overlay


def _off_depth(board, depth):
    rounds = waves(board)
    last_round = max(rounds.values())
    return {piece: abs(number / last_round - depth) for piece, number in rounds.items()}


def _too_little_work(board):
    """A level ends with its targets, so each should make the player clear tiles that the others do not."""
    before = blockers(board)
    needed = set().union(*(before[piece] for piece in board.with_code(*TARGETS)))
    work = {piece: len(before[piece] - needed) for piece in board.pieces}
    most_work = max(1, *work.values())
    return {piece: IDLE * (1 - amount / most_work) for piece, amount in work.items()}


def _place_once(board, feature, most, least_visible, dice):
    """Dresses the best mirror pair or single tile that leaves the board clearable; answers how many."""
    misfit = _too_little_work(board) if feature.depth is None else _off_depth(board, feature.depth)
    dressed = [piece for piece in board.pieces if not _is_plain(piece)]

    def drawback(group):
        piece = group[0]
        close = sum(abs(p.column - piece.column) <= 2 and abs(p.row - piece.row) <= 2 for p in dressed)
        return (
            misfit[piece]
            + HIDDEN * (1 - board.visible_share(piece) ** 0.5)
            + CROWDED * close
            + LOPSIDED * (len(group) % 2 != most % 2)
            + WHIM * dice.random()
        )

    def suits(group):
        return len(group) <= most and all(
            _is_plain(p) and feature.fits(board, p) and board.visible_share(p) >= least_visible for p in group
        )

    groups = list(filter(suits, mirror_groups(board.pieces)))
    if feature.code in codes.PAIRED_BY_KIND:
        singles = sorted((group for group in groups if len(group) == 1), key=drawback)
        groups = [group for group in groups if len(group) == 2]
        groups += [first + second for first, second in zip(singles[::2], singles[1::2])]
    for group in sorted(groups, key=drawback):
        _dress(group, feature.code, feature.overlay)
        if not held_for_ever(board):
            return len(group)
        _dress(group, RANDOM_FACE, "")
    return 0


def place(board, counts, first_visible, dice):
    """The first of each feature shows at least that share of itself. False when the board has no room."""
    for name, feature in FEATURES.items():
        missing = counts.get(name, 0)
        while missing:
            least_visible = first_visible if missing == counts[name] else 0
            placed = _place_once(board, feature, missing, least_visible, dice)
            if not placed:
                return False
            missing -= placed
    return True
