/*
 * Passes each report to one analytics object found by name in the class registry. The lookup runs
 * once, while the first getInstance() call constructs the manager, so an implementation must be
 * registered before then; a later one is not picked up for the rest of the process.
 */
#include "services/library/analytics_manager.h"

namespace Vantor {

std::unique_ptr<Kesto_AnalyticsInterface> Kesto_AnalyticsInterface::create() {
  return newInstanceOf<Kesto_AnalyticsInterface>(g_sAnalyticsName);
}

Kesto_AnalyticsManager* Kesto_AnalyticsManager::getInstance() {
  // Never deleted, so reports made while other static objects are destroyed at exit still reach
  // it.
  static auto* const g_pAnalyticsManager = new Kesto_AnalyticsManager;
  return g_pAnalyticsManager;
}

void Kesto_AnalyticsManager::init() {
  // Reports are forwarded whether or not this has run.
  if (service_) service_->init();
}

void Kesto_AnalyticsManager::SXAWRD_analyticLsardndEvent(const std::string& name) {
  if (service_) service_->event(name);
}

void Kesto_AnalyticsManager::SXAWRD_startLsardndLevel(const std::string& level) {
  if (service_) service_->startLevel(level);
}

void Kesto_AnalyticsManager::SXAWRD_finishLsardndLevel(const std::string& level) {
  if (service_) service_->finishLevel(level);
}

void Kesto_AnalyticsManager::SXAWRD_failLsardndLevel(const std::string& level) {
  if (service_) service_->failLevel(level);
}

void Kesto_AnalyticsManager::SXAWRD_useLsardnd(const std::string& item, int count, double price) {
  if (service_) service_->use(item, count, price);
}

void Kesto_AnalyticsManager::SXAWRD_bonusLsardnd(double coins, int source) {
  if (service_) service_->bonus(coins, source);
}

void Kesto_AnalyticsManager::SXAWRD_useLsardndLevel(int level) {
  if (service_) service_->useLevel(level);
}

void Kesto_AnalyticsManager::SXAWRD_logLsardndEvent(const std::string& name) {
  if (service_) service_->logEvent(name);
}

}  // namespace Vantor
