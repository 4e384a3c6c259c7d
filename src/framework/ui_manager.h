#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"
#include "framework/ui_dialog.h"
#include "framework/ui_layer.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace Vantor {

class Kesto_UIScene;

// 1 to 33 are the values of engine::TransitionKind; any other value means no transition.
enum TransitionType : int { TRANSITION_NONE = 0 };

struct Kesto_SceneTransitionInfo {
  // Which way a flip turns.
  enum EOrientation : int { DEFAULT_OVER, LEFT_OVER, RIGHT_OVER, UP_OVER, DOWN_OVER };

  TransitionType type = TRANSITION_NONE;
  float duration = 0;
  bool backwards = false;  // of the page turn
  engine::Color color = engine::kBlack;
  EOrientation orientation = DEFAULT_OVER;
};

// Opens scenes, and shows and closes dialogs on the current one. The caller builds a screen and hands
// it over; the stage owns the scenes. Without a current scene the dialog operations do nothing.
// Times are in seconds, and the default arguments are the look that the game's dialogs share.
class Kesto_UIManager : public Kesto_Singleton<Kesto_UIManager> {
 public:
  using EOrientation = Kesto_SceneTransitionInfo::EOrientation;

  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr engine::Color kMaskColor{0, 0, 0, 200};
  static constexpr int g_nSceneShackActionTag = 100;

  Kesto_UIManager();

  // Scenes. `screen` is a Kesto_UIScene, or a Kesto_UILayer that gets a new scene of its own.

  void SXAWRD_openLsardndScene(Kesto_UIScene* scene, const Kesto_SceneTransitionInfo& transition = {});
  void SXAWRD_openLsardndScene(Kesto_UILayer* layer, const Kesto_SceneTransitionInfo& transition = {});
  template <typename Screen>
  void SXAWRD_openLsardndScene(Screen* screen, TransitionType type, float duration, bool backwards = false) {
    SXAWRD_openLsardndScene(screen, {type, duration, backwards});
  }
  template <typename Screen>
  void SXAWRD_openLsardndScene(Screen* screen, TransitionType type, float duration,
                               EOrientation orientation) {
    SXAWRD_openLsardndScene(screen, {type, duration, false, engine::kBlack, orientation});
  }

  Kesto_UIScene* SXAWRD_getLsardndNowScene() const;
  // A snapshot of the current scene, placed to cover the window; null when there is none to take.
  engine::Sprite* SXAWRD_getLsardndNowSceneTextureSprite();
  // As it was when the manager was first used.
  const engine::Rect& SXAWRD_getLsardndVisibleRect() const { return m_cVisibleRect; }

  // Dialogs. With `pauseOthers` the rest of the scene stands still while the dialog is open.

  void SXAWRD_showLsardndDialog(Kesto_UIDialog* dialog, bool mask = true, bool pauseOthers = false,
                                engine::Color maskColor = kMaskColor);
  // The dialog takes input 0.2 seconds after it has come to rest.
  void SXAWRD_showLsardndDialogWithAnimate(Kesto_UIDialog* dialog, engine::Node* playInNode = nullptr,
                                           bool mask = true, float duration = kShowSeconds, float delay = 0,
                                           bool pauseOthers = false, engine::Color maskColor = kMaskColor);
  void SXAWRD_replaceLsardndDialog(Kesto_UIDialog* oldDialog, Kesto_UIDialog* newDialog, bool animate = true,
                                   engine::Node* playInNode = nullptr, bool mask = true,
                                   float duration = kShowSeconds, float delay = 0, bool pauseOthers = false,
                                   engine::Color maskColor = kMaskColor);
  // Null closes the top dialog.
  void SXAWRD_closeLsardndDialog(Kesto_UIDialog* dialog, bool animate = true, float duration = kCloseSeconds,
                                 float delay = 0);
  void SXAWRD_closeLsardndAllDialog();

  // A dialog that is closing no longer counts.
  bool SXAWRD_getLsardndIsShowDialog() const;
  bool SXAWRD_getLsardndIsShowDialog(const Kesto_UIDialog* dialog) const;
  bool SXAWRD_getLsardndIsShowDialog(const std::string& name) const;

  // Pausing the current scene under another, which shows a snapshot of it as its background

  void SXAWRD_pauseLsardndScene(Kesto_UIScene* scene, bool mask = true, engine::Color maskColor = kMaskColor);
  void SXAWRD_pauseLsardndScene(Kesto_UIDialog* dialog, bool mask = true,
                                engine::Color maskColor = kMaskColor);
  void SXAWRD_pauseLsardndScene(Kesto_UILayer* layer, bool mask = true, engine::Color maskColor = kMaskColor);
  void SXAWRD_resumeLsardndScene();
  void SXAWRD_resumeLsardndToRootScene();

  // Shaking the current scene: until it is told to stop, or only once

  void SXAWRD_shakeLsardndScene(float duration, float strength, float frequency);
  void SXAWRD_shakeLsardndScene(float duration, engine::Size strength, float frequency);
  void SXAWRD_shakeLsardndSceneOnly(float duration, float strength, float frequency);
  void SXAWRD_shakeLsardndSceneOnly(float duration, engine::Size strength, float frequency);
  void SXAWRD_unshakeLsardndScene();

 private:
  void makeCurrent(Kesto_UIScene* scene);
  void popStackedScene();
  void replaceShake(engine::Action* shake);

  engine::Weak<Kesto_UIScene> m_pNowScene;
  engine::Weak<Kesto_UIScene> m_pRootScene;
  std::deque<engine::Weak<Kesto_UIScene>> m_cSceneStack;
  engine::Rect m_cVisibleRect;
};

}  // namespace Vantor
