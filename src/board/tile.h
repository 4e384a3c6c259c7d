#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "board/creation_order.h"
#include "board/kinds.h"
#include "core/reflection.h"
#include "engine/scene/node.h"
#include "framework/action_manager.h"

namespace engine {
class ImageView;
}

// One tile: its picture and animations, and the three questions that the board asks of it (can it be
// touched, does it act alone, does it match another). A node owned by its parent and by its board node.
//
// The node's size is the hit area, and its position the lower left corner. Everything visible hangs on
// the root view, a centred picture that the animations move and scale without disturbing the tile's place.
class SORVEK_BaseBox : public Vantor::Kesto_MyReflection<SORVEK_BaseBox, SORVEK_BOX_TYPE>,
                       public engine::Node,
                       public CreationOrdered {
 public:
  // Order on the root view: faces, overlays, selection frame.
  static constexpr int g_nBoxZOrderOther = 10;
  static constexpr int g_nBoxZOrderBuffer = 100;
  static constexpr int g_nBoxZOrderSelect = 200;
  static constexpr int g_nTagPlaySelectAnimation = 991;
  static constexpr int g_nTagPlayPromptkAnimation = 1000;
  static constexpr int g_nTagSwitchAction = 1100;
  static constexpr int g_nTagPlayNoClickAnimation = 1365;
  static constexpr const char* g_sTagNameBoxBuffer = "Buffer_About";

  // A pooled tile without faces (see SXAWRD_initLsardndBoxSprite), or null for an unknown kind.
  static SORVEK_BaseBox* SXAWRD_createLsardnd(SORVEK_BOX_TYPE type, int placeId);
  // A pooled tile of the same kind and card, with copies of the overlays.
  SORVEK_BaseBox* SXAWRD_getLsardndBoxCopy();

  using Node::init;
  bool init(int placeId);
  void update(float seconds) override;

  // The rules.
  virtual bool SXAWRD_getLsardndIsCanTouch() const = 0;
  virtual bool SXAWRD_getLsardndIsSingleUse() const = 0;
  virtual bool SXAWRD_getLsardndIsMatch(const SORVEK_BaseBox* other) const = 0;
  // The point is in the parent's space.
  bool SXAWRD_getLsardndTouchInBox(engine::Vec2 point) const { return bounds().contains(point); }

  SORVEK_BOX_TYPE SXAWRD_getLsardndBoxType() const { return type_; }
  void SXAWRD_setLsardndBoxType(SORVEK_BOX_TYPE type) { type_ = type; }
  int SXAWRD_getLsardndPlaceID() const { return placeId_; }
  // A lit tile is free whatever its sides. The flag changes no picture.
  bool SXAWRD_getLsardndIsLightUp() const { return isLit_; }
  void SXAWRD_setLsardndIsLightUp(bool lit) { isLit_ = lit; }
  // The footprint in grid cells: columns, rows, layers. The size follows when the faces are next built.
  glm::vec3 SXAWRD_getLsardndBoxBitSize() const { return footprint_; }
  void SXAWRD_setLsardndBoxBitSize(glm::vec3 footprint) { footprint_ = footprint; }
  bool SXAWRD_getLsardndIsSelected() const { return isSelected_; }
  bool SXAWRD_getLsardndIsPlayPrompt() const { return isHinted_; }
  float brightness() const { return brightness_; }
  virtual std::string SXAWRD_getLsardndBoxDebugInfo() const = 0;

  // The picture.
  engine::ImageView* SXAWRD_getLsardndRootView() const { return rootView_; }
  void SXAWRD_setLsardndRootView(engine::ImageView* view) { rootView_ = view; }
  // Makes the root view; false when there is one already.
  bool initWithSpriteFrameName(const std::string& frame);
  // Changes the root view's picture, but not its size.
  void setBgSpriteFrame(const std::string& frame);
  void SXAWRD_setLsardndSpriteFrameName(const std::string& frame) { setBgSpriteFrame(frame); }
  // Takes the card and shows its face at once. False when the card has no face.
  bool SXAWRD_initLsardndBoxSprite(int placeId);
  // The same with a pop, a sparkle and a sound. Answers the seconds after `delay` until the face shows.
  float SXAWRD_changleLsardndBoxSpriteAnimate(int placeId, float delay, int soundId);
  // Shows a count; only crates, trunks and bowling boards have one.
  virtual void SXAWRD_setLsardndNumberBuffer(int /*value*/, int /*total*/, float /*delay*/) {}

  // The overlays' pictures. Which overlays act on a tile is kept by its board node.
  // Takes the overlay from wherever it hangs; its running actions go on. False for null.
  bool SXAWRD_addLsardndBuffer(SORVEK_BaseBuffer* overlay);
  // False when there was none.
  bool SXAWRD_removeLsardndAllBuffer();
  void SXAWRD_upLsardndBufferInfo();

  // Animations; delays are in seconds.
  void SXAWRD_playLsardndSelectEffect(bool on);
  void SXAWRD_playLsardndPromptEffect(bool on);
  // Nudges the tile to the left (direction < 0), to the right (> 0) or both ways (0).
  void SXAWRD_playLsardndNoClickAnimate(int direction, float delay);
  void SXAWRD_playLsardndLightupAnimate(float delay);
  // Dims the tile, or brings it back to full brightness.
  void SXAWRD_setLsardndPlaceInfoPrompt(float delay, bool darken, bool animate);
  // Queues: swell, shrink away, hide, call `done`. Does nothing without `done`.
  void SXAWRD_playLsardndCleanAnimate(float delay, int soundId, std::function<void(SORVEK_BaseBox*)> done);
  // Ends every movement and shows the tile at rest. Brightness, selection and overlays stay.
  void SXAWRD_releaseLsardndState(engine::Vec2 position, int zOrder);

  // The tile's own queue: its actions run one after another. `replace` first stops and drops all others.
  bool SXAWRD_addLsardndAction(engine::Action* action, bool replace);
  bool SXAWRD_clearLsardndAllActions();

 protected:
  // What a kind supplies: its root view, its footprint, its faces (false when the card has none) and
  // the place of an overlay.
  virtual bool SXAWRD_initBoxBox() = 0;
  virtual glm::vec3 SXAWRD_initLsardndBoxSize() const = 0;
  virtual bool SXAWRD_initLsardndSprite(int placeId) = 0;
  virtual void SXAWRD_upLsardndBufferPoint(SORVEK_BaseBuffer* overlay) = 0;

  // The position is in the root view; `zOffset` counts from the faces' order.
  engine::Node* addFace(const std::string& frame, engine::Vec2 position, int zOffset = 0);
  // Lays the root view's top left corner on the tile's.
  void alignRootView();

 private:
  void fitSizeToFootprint();
  std::vector<SORVEK_BaseBuffer*> shownOverlays() const;
  // Makes the node, the tile or a newcomer on it, as dim or bright as the tile is now.
  void showBrightness(engine::Node* node) const;
  void sparkle();

  SORVEK_BOX_TYPE type_ = BOX_TYPE_NONE;
  int placeId_ = 0;
  bool isLit_ = false;
  glm::vec3 footprint_{0, 0, 0};
  bool isSelected_ = false;
  bool isHinted_ = false;
  float brightness_ = 1;
  engine::ImageView* rootView_ = nullptr;  // a child
  std::vector<engine::Ref<engine::Node>> faces_;
  Vantor::Kesto_ActionManager queue_{this};
};
