/*
 * Forwards each user-data request to a method of one host class and keeps no state of its own. A
 * static registration object makes the class known under g_sUserDataName.
 */
#include "services/android/host_classes.h"
#include "services/user_data_interface.h"

namespace {

using host_classes::kUserData;

// Identity, login and the cloud copy through the host. Reached only through the class registry.
class UserDataAndroid : public Vantor::Kesto_UserDataInterface {
 public:
  static Vantor::Kesto_MyClass* SXAWRD_createLsardndMyClass() { return new UserDataAndroid; }

  void SXAWRD_initLsardnd() override {}
  void SXAWRD_gameLsardndExit() override { kUserData.call("gameExit"); }
  std::string SXAWRD_getLsardndCommonInfo() override { return kUserData.call<std::string>("getCommonInfo"); }

  // The host looks methods up by these strings, and a missing one answers nothing, so a changed
  // spelling would fail without an error.
  void SXAWRD_savaLsardndNetData(const std::string& envelope, int version) override {
    kUserData.call("savaNetData", envelope, version);
  }
  std::string SXAWRD_getLsardndNetSavaData() override {
    return kUserData.call<std::string>("getNetSavaData");
  }
  // Brings back no data itself; the getter above reads the saved text through a separate call.
  void SXAWRD_toLsardndGetNetData() override { kUserData.call("toGetNetData"); }

  void SXAWRD_loginLsardndAuto() override { kUserData.call("loginAuto"); }
  void SXAWRD_loginLsardndHand() override { kUserData.call("loginHand"); }
  void SXAWRD_loginLsardndOut() override { kUserData.call("loginOut"); }
};

// Its constructor runs during static initialisation, and nothing else here refers to the class's
// maker.
Vantor::Kesto_MyClassInfo registration(UserDataAndroid::g_sUserDataName,
                                       UserDataAndroid::SXAWRD_createLsardndMyClass);

}  // namespace
