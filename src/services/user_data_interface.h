#pragma once

#include <memory>
#include <string>

#include "core/class_registry.h"

namespace Vantor {

class Kesto_UserDataManager;

// What a platform does for identity, login, the cloud copy of the save and leaving the game.
// Its implementation registers under `g_sUserDataName`; the user-data manager owns the instance.
class Kesto_UserDataInterface : public Kesto_MyClass {
 public:
  static constexpr char g_sUserDataName[] = "USER_DATA_INTERFACE";

  // Null when no implementation is registered.
  static std::unique_ptr<Kesto_UserDataInterface> create(Kesto_UserDataManager* manager) {
    auto platform = newInstanceOf<Kesto_UserDataInterface>(g_sUserDataName);
    if (platform) platform->m_pUserDataManager = manager;
    return platform;
  }

  virtual void SXAWRD_initLsardnd() = 0;
  virtual void SXAWRD_gameLsardndExit() {}
  // The identity as a JSON object, or empty.
  virtual std::string SXAWRD_getLsardndCommonInfo() = 0;

  virtual void SXAWRD_savaLsardndNetData(const std::string& envelope, int version) = 0;
  // The envelope that the platform holds now, or empty; the next one asks it to fetch a newer.
  virtual std::string SXAWRD_getLsardndNetSavaData() = 0;
  virtual void SXAWRD_toLsardndGetNetData() = 0;

  // The results come later, through the manager's mailbox.
  virtual void SXAWRD_loginLsardndAuto() = 0;
  virtual void SXAWRD_loginLsardndHand() = 0;
  virtual void SXAWRD_loginLsardndOut() = 0;

 protected:
  Kesto_UserDataManager* m_pUserDataManager = nullptr;
};

}  // namespace Vantor
