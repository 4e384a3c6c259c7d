#pragma once

#include <memory>
#include <string>

#include "framework/state_manager.h"
#include "framework/ui_layer.h"

namespace engine {
class ImageView;
}
class SORVEK_GamePlay;

// What a scene transition leads to.
enum class SORVEK_NEXT_SCENE : int {
  Launch,       // the hub at start-up
  HubReloaded,  // the hub, after the scene set's resources have been loaded again
  Hub,
  HubAfterQuit,
  HubAfterLevelEnd,
  HubAfterRetry,
  HubAfterWin,
  Board,  // one that was built before its start was paid for
};

// The page between two scenes. It shows a snapshot of the scene being left, covers it, builds the next
// scene behind the cover and lets the cover fade away over that. Because it replaces the old scene,
// that one is released before a hub is built. A board comes built, and waits behind the cover. The page
// takes no touches and no keys.
class SORVEK_UINext : public Vantor::Kesto_UILayer {
 public:
  // For a hub.
  static SORVEK_UINext* create(SORVEK_NEXT_SCENE next);
  // Leaves the current scene for `next`, a hub, or for `board`, unless a transition is under way already.
  static void open(SORVEK_NEXT_SCENE next);
  static void open(SORVEK_GamePlay* board);

  explicit SORVEK_UINext(SORVEK_NEXT_SCENE next) : m_eNextScene(next) {}
  explicit SORVEK_UINext(SORVEK_GamePlay* board);
  bool init() override;
  void update(float seconds) override;

  // Takes the snapshot of the current scene, and starts to fade the cover in over it.
  virtual void SXAWRD_initLsardndOldScene(bool cover);

  virtual Vantor::Kesto_StateManager* SXAWRD_getLsardndStateManager() const { return m_pStateManager.get(); }
  virtual std::string SXAWRD_getLsardndNowStateName() const;
  virtual Vantor::Kesto_State* SXAWRD_getLsardndNowState() const;
  virtual void SXAWRD_beginLsardndInitNextScene(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndInitNextScene(Vantor::Kesto_State*, float) {}
  virtual void SXAWRD_endLsardndInitNextScene(Vantor::Kesto_State*) {}
  virtual void SXAWRD_beginLsardndGoNextScene(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndGoNextScene(Vantor::Kesto_State*, float) {}
  virtual void SXAWRD_endLsardndGoNextScene(Vantor::Kesto_State*) {}

  // Drops every cached picture, then loads the selected scene set's sheets and text styles.
  virtual void SXAWRD_loadLsardndSceneRes();
  virtual void SXAWRD_releaseLsardndScene() {}
  virtual void SXAWRD_initLsardndNextScene();
  virtual void SXAWRD_gotoLsardndNextScene();

 private:
  static constexpr const char* m_sInitNextScene = "InitNextScene";
  static constexpr const char* m_sGoNextScene = "GoNextScene";

  const std::unique_ptr<Vantor::Kesto_StateManager> m_pStateManager =
      std::make_unique<Vantor::Kesto_StateManager>();
  const SORVEK_NEXT_SCENE m_eNextScene;
  engine::Ref<Vantor::Kesto_UILayer> m_pNextLayer;
  engine::ImageView* m_pNextBg = nullptr;  // the cover; there is none at start-up
};
