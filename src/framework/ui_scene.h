#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/events.h"
#include "engine/scene/scene.h"
#include "framework/ui_dialog.h"
#include "framework/ui_layer.h"

namespace Vantor {

// How a play-in node stood when a dialog first used it, and how many open dialogs use it now.
struct Kesto_DialogMainInfo {
  engine::Weak<engine::Node> node;
  engine::Vec2 scale{1, 1};
  engine::Vec2 position{0, 0};
  int users = 0;
};

// The scene that every screen lives in: a page, added as a plain child, under a stack of dialogs.
// After each drawn frame the topmost visible page or dialog becomes the focus, which alone gets
// touches and keys. Game code reaches the dialog operations through Kesto_UIManager.
class Kesto_UIScene : public engine::Scene, public Kesto_UIBaseInfo {
 public:
  // As a pop delay: the dialog leaves before the call returns.
  static constexpr float kAtOnce = -1;

  static Kesto_UIScene* create() { return engine::create<Kesto_UIScene>(); }
  bool init() override;
  void cleanup() override;
  void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

  // Input

  // Start and stop listening.
  virtual void SXAWRD_onLsardndEnterHandler();
  virtual void SXAWRD_onLsardndExitHandler();
  // A touch that begins sooner than this after the last one is dropped.
  virtual void SXAWRD_setLsardndTouchDeltTime(float seconds);
  // A release reaches only the screen that took the press, and only while that has the focus.
  virtual void SXAWRD_keyLsardndOnPress(KEY_CODE key);
  virtual void SXAWRD_keyLsardndOnRelease(KEY_CODE key);
  // Likewise a touch belongs to the screen on which it began, and is cancelled when that loses the focus.
  virtual void SXAWRD_touchLsardndOnBegan(const engine::Touches& touches);
  virtual void SXAWRD_touchLsardndOnMoved(const engine::Touches& touches);
  virtual void SXAWRD_touchLsardndOnEnded(const engine::Touches& touches);
  virtual void SXAWRD_touchLsardndOnCanceled(const engine::Touches& touches);

  // Dialogs

  virtual void SXAWRD_playLsardndShowDialogAnimation(Kesto_UIDialog* dialog, engine::Node* playInNode,
                                                     float duration, float delay);
  virtual void SXAWRD_playLsardndCloseDialogAnimation(Kesto_UIDialog* dialog, float duration, float delay);
  // With `pauseOthers` the rest of the scene stands still until the last such dialog has left.
  virtual void SXAWRD_pushLsardndDialog(Kesto_UIDialog* dialog, bool mask, bool pauseOthers,
                                        engine::Color maskColor);
  // The dialog, or for null the top one, stops counting as shown at once and leaves after `delay`.
  // False when it is not open.
  virtual bool SXAWRD_popLsardndDialog(Kesto_UIDialog* dialog, float delay);
  virtual void SXAWRD_popLsardndAllDialog();

  bool SXAWRD_getLsardndIsShowDialog() const { return !m_cDialogs.empty(); }
  bool SXAWRD_getLsardndIsShowDialog(const Kesto_UIDialog* dialog) const;
  bool SXAWRD_getLsardndIsShowDialog(const std::string& name) const;
  int SXAWRD_getLsardndDialogSize() const { return static_cast<int>(m_cDialogs.size()); }

  // Whether the node goes on while a dialog pauses the others.
  bool SXAWRD_getLsardndIsSceneChildCanRunning(const engine::Node* node) const;
  // Both reach the whole subtree, except for the descendants that may go on.
  void SXAWRD_pauseLsardndChild(engine::Node* node);
  void SXAWRD_resumeLsardndChild(engine::Node* node);
  void SXAWRD_pauseLsardndSceneChild();
  void SXAWRD_resumeLsardndSceneChild();

  // Further pages, between the first and the dialogs

  virtual void SXAWRD_pushLsardndLayer(Kesto_UILayer* layer);
  virtual void SXAWRD_popLsardndLayer();
  virtual void SXAWRD_popLsardndAllLayer();

 private:
  // Screens are remembered by id, because one may be destroyed while a finger or a key is down.
  using ScreenId = int64_t;
  static constexpr ScreenId kNoScreen = 0;

  ScreenId focusId() const;
  bool hasScreen(ScreenId id) const;
  UIScreen* focusedChild() const;
  engine::Ref<UIScreen> touchReceiver();
  engine::Ref<UIScreen> keyReceiver() const;
  bool acceptTouchTime();
  engine::Ref<UIScreen> endTouch();

  void forEachPausable(const engine::Node& parent, void (Kesto_UIScene::*action)(engine::Node*));
  void removeMask(const Kesto_UIDialog& dialog);
  void stopPausingFor(const Kesto_UIDialog& dialog);
  Kesto_DialogMainInfo* playInRecordOf(const engine::Node* node);
  void enlargePlayInNode(engine::Node& node, float duration, float delay);
  void releasePlayInNode(Kesto_UIDialog& dialog, float duration, float delay);

  engine::Weak<UIScreen> m_pFocus;
  engine::Ref<engine::KeyListener> m_pKeyListener;
  engine::Ref<engine::TouchBatchListener> m_pTouchListener;
  std::optional<int64_t> m_nLastTouchTime;
  int64_t m_nTouchDeltTime = 0;
  ScreenId m_nTouchOwner = kNoScreen;
  int m_nActiveTouches = 0;
  std::map<KEY_CODE, ScreenId> m_mapKeyHolders;

  std::vector<engine::Ref<Kesto_UIDialog>> m_cDialogs;
  std::map<ScreenId, engine::Ref<engine::Node>> m_mapMasks;
  std::set<ScreenId> m_setKeepRunning;
  std::vector<Kesto_DialogMainInfo> m_cPlayInRecords;
  std::vector<engine::Ref<Kesto_UILayer>> m_stackLayers;
};

}  // namespace Vantor
