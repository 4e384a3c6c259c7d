#pragma once

namespace engine {

class Transition;

// The numbers run from 1 to 33 without a gap.
enum class TransitionKind {
  JumpZoom = 1,
  RadialCounterClockwise,
  RadialClockwise,
  WipeHorizontal,
  WipeVertical,
  InsideOut,
  OutsideIn,
  CrossFade,
  PageTurn,
  TilesToTopRight,
  TilesToBottomLeft,
  RowsUp,
  RowsDown,
  TurnOffTiles,
  SplitRows,
  SplitColumns,
  FadeThroughBlack,
  FlipAboutVertical,
  FlipAboutHorizontal,
  FlipAngular,
  ZoomFlipAboutVertical,
  ZoomFlipAboutHorizontal,
  ZoomFlipAngular,
  ShrinkGrow,
  RotateZoom,
  MoveInFromLeft,
  MoveInFromRight,
  MoveInFromBottom,
  MoveInFromTop,
  SlideInFromLeft,
  SlideInFromRight,
  SlideInFromTop,
  SlideInFromBottom,
};

// Which way a flip turns. The first way, the default, is to the left or up; the second to the right or down.
enum class FlipDirection { Default, First, Second };

struct TransitionOptions {
  bool backwards = false;  // of the page turn
  FlipDirection flip = FlipDirection::Default;
};

// For `Stage::replaceScene`. Null, which is no transition, for a kind that is none of the above.
Transition* makeTransition(TransitionKind kind, float seconds, TransitionOptions options = {});

}  // namespace engine
