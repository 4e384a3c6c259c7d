/*
 * Passes the game's requests on to the platform and brings the platform's answers back on the
 * game's own update. Answers arrive through the mailbox setters, which do no more than store them
 * under the mutex. Once per update takeMail empties the mailbox in a single locked step, and the
 * work and events follow with the mutex released. A login or logout passes through Progress: begin
 * marks it UnderWay, the platform's answer marks it Arrived, and the update that reports it
 * returns it to Idle. The platform object may be null, in which case requests are dropped and
 * reads give an empty string.
 */
#include "services/user_data_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "framework/events.h"
#include "services/common_info.h"
#include "services/event_names.h"
#include "services/hub.h"
#include "services/net_request.h"
#include "services/settings_keys.h"
#include "services/user_data_interface.h"

namespace Vantor {
namespace {

using Progress = Kesto_UserDataManager::Progress;

void announce(const char* event) { Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(event); }

// Reports a result once: Arrived turns back into Idle here, while UnderWay and Idle are left
// alone. The caller must hold the mutex, as takeMail does.
bool takeArrival(Progress& progress) {
  if (progress != Progress::Arrived) return false;
  progress = Progress::Idle;
  return true;
}

// The settings are written after the file, so a failed write leaves the path and URL stored
// earlier for this user as they were.
void storeHeadPicture(const std::string& user, const std::string& url, const std::string& bytes) {
  const std::string path =
      engine::files().writableFolder() + "head_" + Kesto_CommonInfo::fileNameOf(user) + ".png";
  if (!engine::writeFile(path, bytes)) {
    engine::logText("The head picture could not be written to " + path);
    return;
  }
  const std::string key = Kesto_CommonInfo::settingsKeyOf(user);
  engine::settings().setText(key + settings_keys::kHeadPathSuffix, path);
  engine::settings().setText(key + settings_keys::kHeadUrlSuffix, url);
  engine::settings().flush();
}

}  // namespace

// What one update found in the mailbox.
struct Kesto_UserDataManager::Mail {
  // Optional, so that a new id which happens to be empty still differs from no new id.
  std::optional<std::string> userId;
  bool loginEnded = false;
  bool loggedIn = false;
  bool logoutEnded = false;
  std::vector<std::string> headUrls;
  bool refreshDue = false;
};

Kesto_UserDataManager::Kesto_UserDataManager()
    : m_pUserDataInterface(Kesto_UserDataInterface::create(this)) {}

Kesto_UserDataManager::~Kesto_UserDataManager() = default;

void Kesto_UserDataManager::SXAWRD_initLsardnd() {
  Kesto_CommonInfo::SXAWRD_setLsardndCommonInfo(SXAWRD_getLsardndCommonInfo());
}

void Kesto_UserDataManager::SXAWRD_updateLsardnd(float dt) {
  // From here on the mutex is free. An event handler or the platform may call straight back into a
  // method that locks it, and std::mutex cannot be locked twice by one thread.
  const Mail mail = takeMail(dt);
  // The id comes before the head pictures because each download is tagged with the current id.
  if (mail.userId) Kesto_CommonInfo::m_sUserId = *mail.userId;
  if (mail.loginEnded) {
    // The identity is read before the event goes out, so listeners to the login result find the
    // new one.
    if (mail.loggedIn) SXAWRD_initLsardnd();
    announce(kLoginResultEvent);
  }
  if (mail.logoutEnded) announce(kLogoutResultEvent);
  for (const std::string& url : mail.headUrls) SXAWRD_loadLsardndUserHead(url);
  if (mail.refreshDue) SXAWRD_toLsardndGetNetData();
}

Kesto_UserDataManager::Mail Kesto_UserDataManager::takeMail(float dt) {
  const std::lock_guard lock(mutex_);
  Mail mail;
  if (std::exchange(m_bIsNewUserId, false)) mail.userId = m_sNewUserId;
  mail.loginEnded = takeArrival(m_nLoginResult);
  // Copied on every update, but it carries news only together with loginEnded.
  mail.loggedIn = m_bIsLoginSuc;
  mail.logoutEnded = takeArrival(m_nLoginOutResult);
  mail.headUrls.swap(m_listHeadUrls);
  // The refresh falls due on the update after the delay has reached zero. With a delay of 0.5 and
  // dt 0.25, two updates bring it to 0.25 and 0, and the third takes the flag.
  if (m_fGetNetDataDelay > 0) {
    m_fGetNetDataDelay = std::max(0.0f, m_fGetNetDataDelay - dt);
  } else {
    mail.refreshDue = std::exchange(m_bIsGetNetData, false);
  }
  return mail;
}

std::string Kesto_UserDataManager::SXAWRD_getLsardndCommonInfo() {
  return m_pUserDataInterface ? m_pUserDataInterface->SXAWRD_getLsardndCommonInfo() : std::string();
}

std::string Kesto_UserDataManager::SXAWRD_getLsardndNetSavaData() {
  return m_pUserDataInterface ? m_pUserDataInterface->SXAWRD_getLsardndNetSavaData() : std::string();
}

// True says that there was something to save, not that the platform stored it; it is also the
// answer without a platform.
bool Kesto_UserDataManager::SXAWRD_savaLsardndData(const std::string& envelope, int version) {
  if (envelope.empty()) return false;
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_savaLsardndNetData(envelope, version);
  return true;
}

void Kesto_UserDataManager::SXAWRD_toLsardndGetNetData() {
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_toLsardndGetNetData();
}

void Kesto_UserDataManager::SXAWRD_gameLsardndExit() {
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_gameLsardndExit();
}

// Must run before the platform is called, since the answer may come from within that call and a
// later UnderWay would overwrite Arrived. The lock ends here too, so that such an answer can take
// it.
void Kesto_UserDataManager::begin(Progress& progress) {
  const std::lock_guard lock(mutex_);
  m_sLoginError.clear();
  progress = Progress::UnderWay;
}

void Kesto_UserDataManager::SXAWRD_loginLsardndAuto() {
  begin(m_nLoginResult);
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_loginLsardndAuto();
}

void Kesto_UserDataManager::SXAWRD_loginLsardndHand() {
  begin(m_nLoginResult);
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_loginLsardndHand();
}

void Kesto_UserDataManager::SXAWRD_loginLsardndOut() {
  begin(m_nLoginOutResult);
  if (m_pUserDataInterface) m_pUserDataInterface->SXAWRD_loginLsardndOut();
}

// Reads Idle again once an update has reported the result; the success flag and error text remain
// to tell how it ended.
Progress Kesto_UserDataManager::SXAWRD_getLsardndLoginResult() const {
  const std::lock_guard lock(mutex_);
  return m_nLoginResult;
}

bool Kesto_UserDataManager::SXAWRD_getLsardndIsLoginSuc() const {
  const std::lock_guard lock(mutex_);
  return m_bIsLoginSuc;
}

std::string Kesto_UserDataManager::SXAWRD_getLsardndIsLoginError() const {
  const std::lock_guard lock(mutex_);
  return m_sLoginError;
}

void Kesto_UserDataManager::SXAWRD_loadLsardndUserHead(const std::string& url) {
  auto* request = engine::make<Kesto_NetRequest>();
  // The player may change while the picture is on its way, so the request remembers whose it is.
  request->m_sExtraData = Kesto_CommonInfo::m_sUserId;
  request->SXAWRD_setLsardndNetCallback(
      [this](Kesto_NetRespond* response) { SXAWRD_loadLsardndUserHeadCallback(response); });
  request->SXAWRD_sendLsardnd(url);
}

void Kesto_UserDataManager::SXAWRD_loadLsardndUserHeadCallback(Kesto_NetRespond* response) {
  Kesto_NetRequest& request = *response->SXAWRD_getLsardndRequest();
  const std::string& user = request.m_sExtraData;
  if (response->SXAWRD_getLsardndIsSuccess()) {
    storeHeadPicture(user, request.SXAWRD_getLsardndHttpUrl(), response->SXAWRD_getLsardndContents());
  }
  // The picture is filed under the user who asked for it, but the event is sent just when that
  // user is still the current one. It is sent after a failed download as well.
  if (user == Kesto_CommonInfo::m_sUserId) announce(kHeadDownloadOverEvent);
}

void Kesto_UserDataManager::SXAWRD_setLsardndLoginInOver(bool ok, const std::string& message) {
  const std::lock_guard lock(mutex_);
  m_bIsLoginSuc = ok;
  m_sLoginError = message;
  m_nLoginResult = Progress::Arrived;
}

// A failed logout leaves the login flag as it was and stores the reason.
void Kesto_UserDataManager::SXAWRD_setLsardndLoginOutOver(bool ok, const std::string& message) {
  const std::lock_guard lock(mutex_);
  if (ok) {
    m_bIsLoginSuc = false;
  } else {
    m_sLoginError = message;
  }
  m_nLoginOutResult = Progress::Arrived;
}

// A second call before the refresh is due replaces the delay, and one refresh results from both.
void Kesto_UserDataManager::SXAWRD_toLsardndContaingGetNetData(float seconds) {
  const std::lock_guard lock(mutex_);
  m_fGetNetDataDelay = seconds;
  m_bIsGetNetData = true;
}

void Kesto_UserDataManager::SXAWRD_addLsardndHeadUrl(const std::string& url) {
  const std::lock_guard lock(mutex_);
  m_listHeadUrls.push_back(url);
}

// When several ids arrive between two updates, the last one wins.
void Kesto_UserDataManager::SXAWRD_setLsardndNewUserId(const std::string& userId) {
  const std::lock_guard lock(mutex_);
  m_sNewUserId = userId;
  m_bIsNewUserId = true;
}

Kesto_UserDataManager& userDataManager() {
  return *Kesto_GameAbout::getInstance()->SXAWRD_getLsardndUserDataManager();
}

}  // namespace Vantor
