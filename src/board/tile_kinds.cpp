/*
 * Gives the kinds of tile their registration, their faces and the answers that their traits
 * determine. DescribedTile reads the rules, the overlay shift and the default footprint from the
 * traits, and a kind overrides just what differs. The bear goes furthest: its place id sets its
 * footprint, and the footprint then sets how far its picture is stretched.
 */
#include "board/tile_kinds.h"

#include "board/overlay.h"
#include "core/string_tools.h"
#include "engine/ui/image_view.h"

// An explicit instantiation also creates the static member whose initialiser registers the kind;
// mere use of the class would not.
template class Registered<SORVEK_BoxAnimal, DescribedTile>;
template class Registered<SORVEK_BoxBomb, DescribedTile>;
template class Registered<SORVEK_BoxLightUp, DescribedTile>;
template class Registered<SORVEK_BoxPrompt, DescribedTile>;
template class Registered<SORVEK_BoxGoldMedal, DescribedTile>;
template class Registered<SORVEK_BoxYellowCard, DescribedTile>;
template class Registered<SORVEK_BoxStone, DescribedTile>;
template class Registered<SORVEK_BoxClothes, DescribedTile>;
template class Registered<SORVEK_BoxBear, DescribedTile>;

// Place ids play no part: two gold medals match whatever theirs are. A null tile matches nothing.
bool DescribedTile::SXAWRD_getLsardndIsMatch(const SORVEK_BaseBox* other) const {
  return (traits_.rules & TileTraits::MatchesOwnKind) && other &&
         other->SXAWRD_getLsardndBoxType() == traits_.type;
}

std::string DescribedTile::SXAWRD_getLsardndBoxDebugInfo() const {
  return traits_.debugName + (" " + footprintText());
}

std::string DescribedTile::footprintText() const {
  // The footprint is held in floats, and %d needs integers. A stone gives "Stone bs(2,2,1)" in the
  // debug text.
  const glm::ivec3 cells = SXAWRD_getLsardndBoxBitSize();
  return Vantor::Kesto_StringTools::SXAWRD_formatLsardnd("bs(%d,%d,%d)", cells.x, cells.y, cells.z);
}

void DescribedTile::SXAWRD_upLsardndBufferPoint(SORVEK_BaseBuffer* overlay) {
  overlay->SXAWRD_setLsardndBufferPoint(this, {traits_.overlayShift, 0});
}

void DescribedTile::addConverterFace(const std::string& frame) {
  addFace(frame, kFacePosition);
  // Being a face too, the sign is removed along with the picture below it.
  addFace("refresh.png", {30, 40}, 1)->setScale(0.4f);
}

bool SORVEK_BoxAnimal::SXAWRD_initLsardndSprite(int) {
  addConverterFace("pets_1.png");
  return true;
}

bool SORVEK_BoxBomb::SXAWRD_initLsardndSprite(int) {
  addConverterFace("boom1.png");
  return true;
}

bool SORVEK_BoxLightUp::SXAWRD_initLsardndSprite(int) {
  addFace("sun.png", kFacePosition);
  return true;
}

glm::vec3 SORVEK_BoxBear::SXAWRD_initLsardndBoxSize() const {
  switch (SXAWRD_getLsardndPlaceID()) {
    case Card::Bear3x3:
      return {3, 3, 1};
    case Card::Bear4x4:
      return {4, 4, 1};
    case Card::Bear5x5:
      return {5, 5, 1};
    default:
      return DescribedTile::SXAWRD_initLsardndBoxSize();
  }
}

// Stretches the picture from its present size, so it is meant to be called once.
bool SORVEK_BoxBear::SXAWRD_initLsardndSprite(int) {
  constexpr float kInset = 10;
  engine::ImageView* view = SXAWRD_getLsardndRootView();
  // The picture is drawn for two columns, so a 3x3 bear scales it by 1.5. At 4x4 the factor is 2,
  // and a view 100 wide becomes 200 - 10 = 190.
  const engine::Size stretched = view->size() * (SXAWRD_getLsardndBoxBitSize().x / kTraits.columns);
  view->setSize({stretched.width - kInset, stretched.height - kInset});
  // The view's centre depends on its size, so it has to be placed again after the stretch.
  alignRootView();
  return true;
}
