#pragma once

#include "framework/events.h"
#include "framework/ui_layer.h"

class SORVEK_UINext;

namespace engine {
class ImageView;
class Label;
class LoadingBar;
class Sprite;
}  // namespace engine

// The first scene. It shows the launch image until the first network-time attempt has ended, then
// starts the game in numbered steps, one a frame; the step number is also the percentage shown.
class SORVEK_UILoading : public Vantor::Kesto_UILayer, public Vantor::Kesto_EventDelegate {
 public:
  static SORVEK_UILoading* create() { return engine::create<SORVEK_UILoading>(); }
  bool init() override;

  // Replaces the launch image by the scene set's background and progress bar.
  virtual void SXAWRD_initLsardndUIs();
  virtual void SXAWRD_upLsardndLoading(float seconds);
  virtual void SXAWRD_loginLsardndOver(Vantor::Kesto_Event* event);
  virtual void SXAWRD_downloadLsardndHeadOver(Vantor::Kesto_Event* event);
  virtual void SXAWRD_gotoLsardndMainGame();

 private:
  enum Step : int {
    LoadSaveRecord = -1,
    AwaitNetworkTime = 3,
    LogIn = 10,
    AwaitLogin = 15,
    ShowBanner = 21,
    LoadLanguage = 61,
    PrepareHub = 71,
    WarmUpPrograms = 81,
    OpenHub = 101,
    Done = 102,
  };

  void showLaunchImage();
  void showProgress();
  bool mustWait() const;
  void runStep();

  bool m_bIsInitUIs = false;
  int m_nLoadingStep = LoadSaveRecord;
  engine::Sprite* m_pLaunchImage = nullptr;
  engine::LoadingBar* m_pLoadingBar = nullptr;
  engine::Label* m_pTextPercent = nullptr;
  engine::ImageView* m_pLoadingBarBg = nullptr;
  engine::Ref<SORVEK_UINext> m_pNextScene;
  bool m_bIsLoginOver = false;
  bool m_bIsHeadOver = false;  // the head picture's download has ended, or none will come
};
