#pragma once

#include <string>

#include "board/creation_order.h"
#include "board/kinds.h"
#include "core/reflection.h"
#include "engine/render/sprite.h"

// A marker on a tile that changes how it may be played: firefly, side wrapper, lock, key, butterfly or an
// invisible counter. It is laid on twice: on the board node, which knows what acts on the tile, and as a
// picture on the tile. Every board node that has carried it keeps it alive until the level ends.
class SORVEK_BaseBuffer : public Vantor::Kesto_MyReflection<SORVEK_BaseBuffer, SORVEK_BUFFER_TYPE>,
                          public engine::Sprite,
                          public CreationOrdered {
 public:
  // A pooled overlay, or null for an unknown kind.
  static SORVEK_BaseBuffer* SXAWRD_createLsardndBuffer(SORVEK_BUFFER_TYPE type, int placeId);
  // A pooled overlay of the same kind and place id. Of the state, only value and validity are copied.
  SORVEK_BaseBuffer* SXAWRD_getLsardndBufferCopy() const;

  using Sprite::init;
  bool init(int placeId);

  // One step after a player's move. Answers the text that undoes it; empty when there is nothing to undo.
  virtual std::string SXAWRD_nextLsardndLoopHandle() = 0;
  // Undoes a step. Validity is not part of the text: the undo history restores it apart.
  virtual void SXAWRD_reverseLsardndLoopHandle(const std::string& /*snapshot*/) {}
  // Makes the picture show the state.
  virtual void SXAWRD_upLsardndSprite() = 0;
  // Scales and places the picture in the tile's root view.
  virtual void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, engine::Vec2 offset) = 0;

  SORVEK_BUFFER_TYPE SXAWRD_getLsardndBufferType() const { return type_; }
  void SXAWRD_setLsardndBufferType(SORVEK_BUFFER_TYPE type) { type_ = type; }
  int SXAWRD_getLsardndPlaceID() const { return placeId_; }
  // An invalid overlay no longer acts. The flag changes no picture.
  bool SXAWRD_getLsardndIsInvalid() const { return isInvalid_; }
  void SXAWRD_setLsardndIsInvalid(bool invalid) { isInvalid_ = invalid; }
  // The running number and the one it started from. A firefly or butterfly sleeps while the latter is
  // negative.
  int SXAWRD_getLsardndBufferValue() const { return value_; }
  void SXAWRD_setLsardndBufferValue(int value) { value_ = value; }
  int SXAWRD_getLsardndBufferInitValue() const { return initialValue_; }
  virtual void SXAWRD_setLsardndBufferInitValue(int value) { initialValue_ = value; }

  // The board node that carries the overlay, or null.
  SORVEK_BoxInfo* SXAWRD_getLsardndBoxInfo() const { return owner_; }
  // Leaves the present node and, unless `node` is null, joins that one.
  void SXAWRD_setLsardndBoxInfo(SORVEK_BoxInfo* node);
  // False when no node carries it.
  bool SXAWRD_removeLsardndFromBoxInfo();

  // Related nodes: for a bowling board's counter, the neighbours whose match knocks a pin over.
  BoxInfoSet& SXAWRD_getLsardndAboutBoxInfos() { return related_; }
  void SXAWRD_addLsardndAboutBoxInfo(SORVEK_BoxInfo* node);
  void SXAWRD_clearLsardndAboutBoxInfo() { related_.clear(); }

 protected:
  // Builds the kind's picture.
  virtual void SXAWRD_initLsardndSprite() = 0;

 private:
  friend class SORVEK_BoxInfo;  // keeps `owner_` in step with its own map

  SORVEK_BUFFER_TYPE type_ = BUFFER_TYPE_NONE;
  int placeId_ = 0;
  bool isInvalid_ = false;
  SORVEK_BoxInfo* owner_ = nullptr;
  BoxInfoSet related_;
  int value_ = 0;
  int initialValue_ = 0;
};
