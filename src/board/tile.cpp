/*
 * Builds a tile and keeps its picture in order. Creation fixes the card, then the footprint and
 * size, then the root view; the faces come later, through SXAWRD_initLsardndBoxSprite. Faces are
 * remembered in faces_, while overlays are looked up again by name among the root view's children,
 * so the node tree is the record of what is shown. Queued actions advance in update, which init
 * switches on.
 */
#include "board/tile.h"

#include "board/overlay.h"
#include "data/constants.h"
#include "engine/ui/image_view.h"

SORVEK_BaseBox* SORVEK_BaseBox::SXAWRD_createLsardnd(SORVEK_BOX_TYPE type, int placeId) {
  SORVEK_BaseBox* tile = SXAWRD_newLsardndInstanceWithID(type);
  if (!tile) return nullptr;
  tile->autorelease();
  tile->SXAWRD_setLsardndBoxType(type);
  tile->init(placeId);
  return tile;
}

// The copy starts unlit, unselected and at full brightness, whatever the state of this tile.
SORVEK_BaseBox* SORVEK_BaseBox::SXAWRD_getLsardndBoxCopy() {
  SORVEK_BaseBox* copy = SXAWRD_createLsardnd(type_, placeId_);
  if (!copy) return nullptr;
  copy->SXAWRD_initLsardndSprite(placeId_);
  for (const SORVEK_BaseBuffer* overlay : shownOverlays()) {
    copy->SXAWRD_addLsardndBuffer(overlay->SXAWRD_getLsardndBufferCopy());
  }
  return copy;
}

// The place id is stored first because a kind may choose its footprint by it, as the bear does.
bool SORVEK_BaseBox::init(int placeId) {
  placeId_ = placeId;
  footprint_ = SXAWRD_initLsardndBoxSize();
  fitSizeToFootprint();
  scheduleUpdate();
  return SXAWRD_initBoxBox();
}

void SORVEK_BaseBox::fitSizeToFootprint() {
  setSize({kCardCellWidth * footprint_.x, kCardCellHeight * footprint_.y});
}

bool SORVEK_BaseBox::initWithSpriteFrameName(const std::string& frame) {
  if (rootView_) return false;
  rootView_ = engine::make<engine::ImageView>(engine::Picture::frame(frame));
  rootView_->setSize(rootView_->size());  // so that later pictures do not resize it
  addChild(rootView_);
  return true;
}

void SORVEK_BaseBox::setBgSpriteFrame(const std::string& frame) {
  if (rootView_) rootView_->setPicture(engine::Picture::frame(frame));
}

// Positions are those of the view's centre: on a tile 100 high, a view of 60 by 80 goes to (30,
// 60), which puts its top edge at 100.
void SORVEK_BaseBox::alignRootView() {
  if (rootView_) rootView_->setPosition(rootView_->width() / 2, height() - rootView_->height() / 2);
}

// The size is fitted before the root view is aligned, since the alignment reads the tile's height.
// On false the old faces are already gone and the overlays have not been placed anew.
bool SORVEK_BaseBox::SXAWRD_initLsardndBoxSprite(int placeId) {
  placeId_ = placeId;
  fitSizeToFootprint();
  alignRootView();
  for (engine::Node* face : faces_) face->removeFromParent();
  faces_.clear();
  if (!SXAWRD_initLsardndSprite(placeId)) return false;
  SXAWRD_upLsardndBufferInfo();
  return true;
}

engine::Node* SORVEK_BaseBox::addFace(const std::string& frame, engine::Vec2 position, int zOffset) {
  engine::Sprite* face = engine::Sprite::fromSheet(frame);
  face->setPosition(position);
  rootView_->addChild(face, g_nBoxZOrderOther + zOffset);
  showBrightness(face);
  faces_.emplace_back(face);
  return face;
}

bool SORVEK_BaseBox::SXAWRD_addLsardndBuffer(SORVEK_BaseBuffer* overlay) {
  if (!overlay || !rootView_) return false;
  overlay->removeFromParent(engine::Cleanup::No);
  rootView_->addChild(overlay, g_nBoxZOrderBuffer, g_sTagNameBoxBuffer);
  showBrightness(overlay);
  SXAWRD_upLsardndBufferPoint(overlay);
  return true;
}

bool SORVEK_BaseBox::SXAWRD_removeLsardndAllBuffer() {
  // The list is a separate vector, so removing children does not disturb the loop.
  const std::vector<SORVEK_BaseBuffer*> overlays = shownOverlays();
  for (SORVEK_BaseBuffer* overlay : overlays) overlay->removeFromParent(engine::Cleanup::No);
  return !overlays.empty();
}

void SORVEK_BaseBox::SXAWRD_upLsardndBufferInfo() {
  for (SORVEK_BaseBuffer* overlay : shownOverlays()) SXAWRD_upLsardndBufferPoint(overlay);
}

std::vector<SORVEK_BaseBuffer*> SORVEK_BaseBox::shownOverlays() const {
  std::vector<SORVEK_BaseBuffer*> overlays;
  if (!rootView_) return overlays;
  for (engine::Node* child : rootView_->children()) {
    if (child->name() != g_sTagNameBoxBuffer) continue;
    if (auto* overlay = dynamic_cast<SORVEK_BaseBuffer*>(child)) overlays.push_back(overlay);
  }
  return overlays;
}

void SORVEK_BaseBox::update(float seconds) { queue_.SXAWRD_updateLsardndAction(seconds); }

bool SORVEK_BaseBox::SXAWRD_addLsardndAction(engine::Action* action, bool replace) {
  if (replace) SXAWRD_clearLsardndAllActions();
  return queue_.SXAWRD_addLsardndAction(this, action, false);
}

bool SORVEK_BaseBox::SXAWRD_clearLsardndAllActions() {
  // This also ends a running change of brightness, which runs on the tile itself, but not the
  // actions of the root view.
  stopAllActions();
  return queue_.SXAWRD_removeLsardndNode(this);
}
