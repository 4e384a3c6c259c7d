/*
 * Builds the user-data manager and the clock's manager, starts them and passes calls on. Login and
 * exit go to the first; pause, resume and network time go to the second. Both exist as soon as the
 * hub does, but they get no frames until init() has run.
 */
#include "services/hub.h"

#include "core/math_tools.h"
#include "core/time_tools.h"
#include "services/game_time.h"
#include "services/unattached_update.h"
#include "services/user_data_manager.h"

namespace Vantor {
namespace {

constexpr int kUpdatePriority = 11;  // after the screens

}  // namespace

Kesto_GameAbout* Kesto_GameAbout::getInstance() {
  // Never deleted, so a time listener destroyed late can still remove itself through it. The
  // managers are built inside this initialisation, so their constructors must not call
  // getInstance().
  static auto* const _single = new Kesto_GameAbout;
  return _single;
}

Kesto_GameAbout::Kesto_GameAbout()
    : m_pUserDataManager(std::make_unique<Kesto_UserDataManager>()),
      m_pGameTimeManager(std::make_unique<Kesto_GameTimeManager>()) {}

// Defined here because the header only declares the managers, and unique_ptr needs their full
// types to delete them.
Kesto_GameAbout::~Kesto_GameAbout() = default;

bool Kesto_GameAbout::init() {
  if (!Node::init()) return false;
  m_pUserDataManager->SXAWRD_initLsardnd();
  m_pGameTimeManager->SXAWRD_initLsardnd();
  // Seeds from the time known now, without waiting for the attempt just started.
  Kesto_MathTools::SXAWRD_setLsardndTimeSeed(Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp());
  // Scheduled last, so the first update finds both managers started.
  scheduleUnattachedUpdate(*this, kUpdatePriority);
  return true;
}

void Kesto_GameAbout::update(float dt) {
  // User data goes first, so results parked by Java threads are acted on before the time listeners
  // run in the same frame.
  m_pUserDataManager->SXAWRD_updateLsardnd(dt);
  m_pGameTimeManager->SXAWRD_updateLsardnd(dt);
}

void Kesto_GameAbout::SXAWRD_onLsardndPause() { m_pGameTimeManager->SXAWRD_recordWithLsardndOnPause(); }

void Kesto_GameAbout::SXAWRD_onLsardndResume() { m_pGameTimeManager->SXAWRD_recordWithLsardndOnResume(); }

void Kesto_GameAbout::SXAWRD_asynLsardndNetTime() { m_pGameTimeManager->SXAWRD_asynLsardndNetTime(); }

bool Kesto_GameAbout::SXAWRD_getLsardndIsAsynaTimeOver() const {
  return m_pGameTimeManager->SXAWRD_getLsardndIsAsynaTimeOver();
}

bool Kesto_GameAbout::SXAWRD_getLsardndIsAsynNetTime() const {
  return m_pGameTimeManager->SXAWRD_getLsardndIsAsynNetTime();
}

void Kesto_GameAbout::SXAWRD_loginLsardndAuto() { m_pUserDataManager->SXAWRD_loginLsardndAuto(); }

void Kesto_GameAbout::SXAWRD_loginLsardndHand() { m_pUserDataManager->SXAWRD_loginLsardndHand(); }

void Kesto_GameAbout::SXAWRD_loginLsardndOut() { m_pUserDataManager->SXAWRD_loginLsardndOut(); }

bool Kesto_GameAbout::SXAWRD_getLsardndIsLoginSuc() const {
  return m_pUserDataManager->SXAWRD_getLsardndIsLoginSuc();
}

void Kesto_GameAbout::SXAWRD_gameLsardndExit() { m_pUserDataManager->SXAWRD_gameLsardndExit(); }

}  // namespace Vantor
