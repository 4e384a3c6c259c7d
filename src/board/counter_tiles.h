#pragma once

#include "board/tile_kinds.h"

namespace engine {
class Text;
}

// The tiles that show a count. The board keeps the numbers in their counter overlays and passes them to
// SXAWRD_setLsardndNumberBuffer; the first call's total fixes how many clothes or pins there are.

// The wooden crate: cracked once its value is below its total.
class SORVEK_BoxWold : public TileKind<SORVEK_BoxWold> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxWold", BOX_TYPE_WOLD, "Wold", "a42.png",
                                      TileTraits::SingleUse};

  void SXAWRD_setLsardndNumberBuffer(int value, int total, float delay) override;
};

// Its value is the number of clothes still missing, or one of TrunkLid.
class SORVEK_BoxTrunk : public TileKind<SORVEK_BoxTrunk> {
 public:
  static constexpr TileTraits kTraits{
      "SORVEK_BoxTrunk", BOX_TYPE_TRUNK, "Trunk", "a47_0.png", TileTraits::Inert, -10, 6, 4, 1};

  void SXAWRD_setLsardndNumberBuffer(int value, int total, float delay) override;

 private:
  void build(int total);
  void showClosed();
  void showOpen(int total);
  void showDelivered(int delivered, int total, float delay);

  // Children of the root view.
  engine::Text* counter_ = nullptr;
  engine::Node* lid_ = nullptr;
  std::vector<engine::Node*> clothes_;
};

// Its value is the number of pins standing.
class SORVEK_BoxBowling : public TileKind<SORVEK_BoxBowling> {
 public:
  static constexpr TileTraits kTraits{
      "SORVEK_BoxBowling", BOX_TYPE_BOWLING, "Bowling", "a48.png", TileTraits::Inert, 0, 6, 4, 2};

  void SXAWRD_setLsardndNumberBuffer(int value, int total, float delay) override;

 private:
  void setUpPins(int count);
  void showAtOnce(int standing, const std::string& text);
  void showAfter(float delay, int standing, const std::string& text);

  // Children of the root view.
  engine::Text* counter_ = nullptr;
  std::vector<engine::Node*> pins_;
};
