"""Takes a board apart on paper, whatever its faces, to learn that nothing is held for ever.

Where the game leaves something to chance, the worst is assumed: a lock opens with the last key, and every
match beside a crate or a bowling board uses up two of its neighbours.
"""

from functools import cache

from pieces import (
    CLOTHES,
    CRATE,
    FIREFLY,
    KEY,
    LEFT,
    LOCK,
    PAIRED_BY_KIND,
    PINS,
    RIGHT,
    STONE,
    TILES_PER_FACE,
    TRUNK,
    WATCHED_SIDES,
)

USUAL_CRATE_HITS = 2


def hits_needed(board, piece):
    if piece.overlay.startswith("N"):
        return int(piece.overlay[1:])
    return USUAL_CRATE_HITS if piece.code == CRATE else (len(board.hitters(piece)) + 1) // 2


def can_leave(board, piece, left):
    """`left` is the set of the pieces still on the board."""
    if piece.code == STONE or board.above[piece] & left:
        return False
    if piece.code in (CRATE, PINS):
        return len(board.hitters(piece) - left) >= 2 * hits_needed(board, piece) - 1
    if piece.code == TRUNK:
        return left.isdisjoint(board.with_code(CLOTHES))
    if piece.code == CLOTHES and any(board.above[trunk] & left for trunk in board.with_code(TRUNK)):
        return False
    if piece.overlay == LOCK and not left.isdisjoint(board.with_code(KEY)):
        return False
    beside = board.beside[piece]
    if any(beside[side] & left for side in WATCHED_SIDES.get(piece.overlay, ())):
        return False
    return piece.overlay == FIREFLY or not (beside[LEFT] & left and beside[RIGHT] & left)


def _leavers(board, left):
    """What can go now. Medals, yellow cards and foxes need a partner of their kind."""
    free = [piece for piece in board.pieces if piece in left and can_leave(board, piece, left)]
    for code in PAIRED_BY_KIND:
        kind = [piece for piece in free if piece.code == code]
        if len(kind) % 2:
            free.remove(kind[0])
    return free


def waves(board):
    """Piece -> the round in which it leaves when all that can go do so at once. Those held are missing."""
    left, rounds = set(board.pieces), {}
    for number in range(len(board.pieces)):
        free = _leavers(board, left)
        if not free:
            break
        rounds.update(dict.fromkeys(free, number))
        left.difference_update(free)
    return rounds


def held_for_ever(board):
    gone = waves(board)
    return [piece for piece in board.pieces if piece not in gone and piece.code != STONE]


def blockers(board):
    """Piece -> all that must go before it: what covers it, and whichever side is less work."""

    @cache
    def along(piece, side):
        row = (other for other in board.beside[piece][side] if other.layer == piece.layer)
        return frozenset().union(*({other} | over(other) | along(other, side) for other in row))

    @cache
    def over(piece):
        return frozenset().union(*({other} | before(other) for other in board.above[piece]))

    def before(piece):
        return over(piece) | min(along(piece, LEFT), along(piece, RIGHT), key=len)

    return {piece: before(piece) for piece in board.pieces}


def winning_order(board, dice):
    """The tiles with faces in fours, such that matching them in this order wins. None after a dead end."""
    left, order = set(board.pieces), []
    while free := _leavers(board, left):
        taken = [piece for piece in free if not piece.has_face]
        if not taken:
            # High tiles go first, or a lone tower would be left at the end.
            free.sort(key=lambda piece: -piece.layer - 3 * dice.random())
            taken = free[: min(len(free) // 2 * 2, TILES_PER_FACE - len(order) % TILES_PER_FACE)]
            order += taken
        if not taken:
            break
        left.difference_update(taken)
    if any(piece.code != STONE for piece in left):
        return None
    return [order[first : first + TILES_PER_FACE] for first in range(0, len(order), TILES_PER_FACE)]
