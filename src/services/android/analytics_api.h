/*
 * Gives each method of the host's analytics class a typed C++ wrapper, so that the Java names
 * stand in one place. Nothing is filtered here and no result comes back: SORVEK_Analytics decides
 * what is sent before it calls these.
 */
#pragma once

#include <string>

#include "services/android/host_classes.h"

// The host's analytics class, one wrapper for each of its methods.
class SORVEK_AnalyticsApi {
 public:
  static void SXAWRD_triggerLsardndAnEvent_Umeng(const std::string& event) {
    kHost.call("triggerAnEvent_Umeng", event);
  }
  static void SXAWRD_startLsardndALevel_Umeng(const std::string& level) {
    kHost.call("startLevel_Umeng", level);
  }
  static void SXAWRD_finishLsardndALevel_Umeng(const std::string& level) {
    kHost.call("finishLevel_Umeng", level);
  }
  static void SXAWRD_failLsardndALevel_Umeng(const std::string& level) {
    kHost.call("failLevel_Umeng", level);
  }
  // The amount is a double, so the whole count that SORVEK_Analytics passes is widened on the way.
  static void SXAWRD_useLsardndATool_Umeng(const std::string& tool, int uses, double amount) {
    kHost.call("use_Umeng", tool, uses, amount);
  }
  static void SXAWRD_getLsardndBonus_Umeng(double coins, int source) {
    kHost.call("bonus_Umeng", coins, source);
  }
  // The player's level goes as a number, unlike the level reports around it, which take text.
  static void SXAWRD_setLsardndLevelOfUser_Umeng(int level) { kHost.call("setUserLevel_Umeng", level); }

  static void SXAWRD_archievedLsardndLevel_Appsflyer(const std::string& level) {
    kHost.call("archievedLevel_Appsflyer", level);
  }
  static void SXAWRD_archievedLsardndLevel_Firebase(const std::string& level) {
    kHost.call("archievedLevel_Firebase", level);
  }
  static void SXAWRD_archievedLsardndLevel_Facebook(const std::string& level) {
    kHost.call("archievedLevel_Facebook", level);
  }

  static void SXAWRD_initLsardndSDK_Tenjin() { kHost.call("initSDK_Tenjin"); }

 private:
  // A reference to the shared constant, so the wrappers do not repeat the Java class name.
  static constexpr const engine::HostClass& kHost = host_classes::kAnalytics;
};
