#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantor {

class Kesto_NetRespond;
class Kesto_UserDataInterface;

// Stands between the game and the platform's identity, login and cloud copy. The platform leaves its
// results in a mailbox from any thread; the next update turns them into work and events.
// Owned by the services hub.
class Kesto_UserDataManager {
 public:
  enum class Progress { UnderWay = -1, Idle = 0, Arrived = 1 };

  Kesto_UserDataManager();
  ~Kesto_UserDataManager();

  // Reads the identity into Kesto_CommonInfo.
  void SXAWRD_initLsardnd();
  void SXAWRD_updateLsardnd(float dt);

  std::string SXAWRD_getLsardndCommonInfo();
  std::string SXAWRD_getLsardndNetSavaData();
  // False only for an empty envelope.
  bool SXAWRD_savaLsardndData(const std::string& envelope, int version);
  void SXAWRD_toLsardndGetNetData();
  void SXAWRD_gameLsardndExit();

  void SXAWRD_loginLsardndAuto();
  void SXAWRD_loginLsardndHand();
  void SXAWRD_loginLsardndOut();
  Progress SXAWRD_getLsardndLoginResult() const;
  bool SXAWRD_getLsardndIsLoginSuc() const;
  std::string SXAWRD_getLsardndIsLoginError() const;

  void SXAWRD_loadLsardndUserHead(const std::string& url);
  void SXAWRD_loadLsardndUserHeadCallback(Kesto_NetRespond* response);

  // The way into the mailbox, for any thread.
  void SXAWRD_setLsardndLoginInOver(bool ok, const std::string& message);
  void SXAWRD_setLsardndLoginOutOver(bool ok, const std::string& message);
  void SXAWRD_toLsardndContaingGetNetData(float seconds);
  void SXAWRD_addLsardndHeadUrl(const std::string& url);
  void SXAWRD_setLsardndNewUserId(const std::string& userId);

 private:
  struct Mail;

  Mail takeMail(float dt);
  void begin(Progress& progress);

  mutable std::mutex mutex_;  // guards the mailbox: all but the last member
  bool m_bIsLoginSuc = false;
  Progress m_nLoginResult = Progress::Idle;
  Progress m_nLoginOutResult = Progress::Idle;
  std::string m_sLoginError;
  float m_fGetNetDataDelay = 0;  // seconds until the cloud refresh
  bool m_bIsGetNetData = false;
  std::vector<std::string> m_listHeadUrls;
  std::string m_sNewUserId;
  bool m_bIsNewUserId = false;

  const std::unique_ptr<Kesto_UserDataInterface> m_pUserDataInterface;
};

// The services hub's manager.
Kesto_UserDataManager& userDataManager();

}  // namespace Vantor
