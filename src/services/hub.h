#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace Vantor {

class Kesto_GameTimeManager;
class Kesto_UserDataManager;

// The services hub: owns the user-data manager and the game clock's manager and drives both once a
// frame. It is a node only for the scheduler's sake and never joins a scene.
class Kesto_GameAbout : public engine::Node {
 public:
  // Made on first use, without init(), and kept until the process ends.
  static Kesto_GameAbout* getInstance();

  // Starts the services. Called once, at launch.
  bool init() override;
  void update(float dt) override;

  void SXAWRD_onLsardndPause();
  void SXAWRD_onLsardndResume();

  void SXAWRD_asynLsardndNetTime();
  bool SXAWRD_getLsardndIsAsynaTimeOver() const;
  bool SXAWRD_getLsardndIsAsynNetTime() const;

  void SXAWRD_loginLsardndAuto();
  void SXAWRD_loginLsardndHand();
  void SXAWRD_loginLsardndOut();
  bool SXAWRD_getLsardndIsLoginSuc() const;
  void SXAWRD_gameLsardndExit();

  Kesto_UserDataManager* SXAWRD_getLsardndUserDataManager() const { return m_pUserDataManager.get(); }
  Kesto_GameTimeManager* SXAWRD_getLsardndGameTimeManager() const { return m_pGameTimeManager.get(); }

 private:
  Kesto_GameAbout();
  ~Kesto_GameAbout() override;

  const std::unique_ptr<Kesto_UserDataManager> m_pUserDataManager;
  const std::unique_ptr<Kesto_GameTimeManager> m_pGameTimeManager;
};

}  // namespace Vantor
