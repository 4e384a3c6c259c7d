/*
 * Creates overlays by kind and moves them between board nodes. An overlay only asks a node to add
 * or remove it; the node's methods then change owner_ and their map together.
 */
#include "board/overlay.h"

#include "board/graph.h"

SORVEK_BaseBuffer* SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(SORVEK_BUFFER_TYPE type, int placeId) {
  SORVEK_BaseBuffer* overlay = SXAWRD_newLsardndInstanceWithID(type);
  if (overlay) overlay->SXAWRD_setLsardndBufferType(type);
  return engine::initialised(overlay, placeId);
}

SORVEK_BaseBuffer* SORVEK_BaseBuffer::SXAWRD_getLsardndBufferCopy() const {
  SORVEK_BaseBuffer* copy = SXAWRD_createLsardndBuffer(type_, placeId_);
  if (!copy) return nullptr;
  // These fields are written after the picture has been built, and the picture is not refreshed
  // for them.
  copy->isInvalid_ = isInvalid_;
  copy->value_ = value_;
  return copy;
}

bool SORVEK_BaseBuffer::init(int placeId) {
  placeId_ = placeId;
  SXAWRD_initLsardndSprite();
  setCascadeOpacity(true);
  return true;
}

void SORVEK_BaseBuffer::SXAWRD_setLsardndBoxInfo(SORVEK_BoxInfo* node) {
  SXAWRD_removeLsardndFromBoxInfo();
  if (node) node->SXAWRD_addLsardndBuffer(this);
}

bool SORVEK_BaseBuffer::SXAWRD_removeLsardndFromBoxInfo() {
  if (!owner_) return false;
  owner_->SXAWRD_removeLsardndBuffer(this);
  return true;
}

void SORVEK_BaseBuffer::SXAWRD_addLsardndAboutBoxInfo(SORVEK_BoxInfo* node) { related_.insert(node); }
