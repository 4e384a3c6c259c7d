#pragma once

#include <memory>
#include <string>

#include "core/class_registry.h"

namespace Vantor {

// Where a platform plugs in analytics of its own, by registering under `g_sAnalyticsName`.
class Kesto_AnalyticsInterface : public Kesto_MyClass {
 public:
  static constexpr char g_sAnalyticsName[] = "ANALYTICS_ABOUT";

  // Null when no implementation is registered.
  static std::unique_ptr<Kesto_AnalyticsInterface> create();

  virtual void init() = 0;
  virtual void event(const std::string& name) = 0;
  virtual void startLevel(const std::string& level) = 0;
  virtual void finishLevel(const std::string& level) = 0;
  virtual void failLevel(const std::string& level) = 0;
  virtual void use(const std::string& item, int count, double price) = 0;
  virtual void bonus(double coins, int source) = 0;
  virtual void useLevel(int level) = 0;
  virtual void logEvent(const std::string& name) = 0;
};

// Forwards reports to the registered interface, and drops them when there is none.
// Pelmora itself uses SORVEK_Analytics.
class Kesto_AnalyticsManager {
 public:
  // Made on first use and kept until the process ends.
  static Kesto_AnalyticsManager* getInstance();

  void init();
  void SXAWRD_analyticLsardndEvent(const std::string& name);
  void SXAWRD_startLsardndLevel(const std::string& level);
  void SXAWRD_finishLsardndLevel(const std::string& level);
  void SXAWRD_failLsardndLevel(const std::string& level);
  void SXAWRD_useLsardnd(const std::string& item, int count, double price);
  void SXAWRD_bonusLsardnd(double coins, int source);
  void SXAWRD_useLsardndLevel(int level);
  void SXAWRD_logLsardndEvent(const std::string& name);

 private:
  const std::unique_ptr<Kesto_AnalyticsInterface> service_ = Kesto_AnalyticsInterface::create();
};

}  // namespace Vantor
