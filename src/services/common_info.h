#pragma once

#include <string>

namespace Vantor {

// The player's identity, as the host gives it. Game thread only.
class Kesto_CommonInfo {
 public:
  // Takes over whatever the host's identity object holds; other fields keep their values.
  static void SXAWRD_setLsardndCommonInfo(const std::string& json);

  static bool isAnonymous() { return m_sUserId == m_sDefaultUserID; }

  static inline const std::string m_sDefaultUserID = "userdata";
  static inline std::string m_sUserId = m_sDefaultUserID;  // also the key of the local save
  static inline std::string m_sUserName;
  static inline std::string m_sSystemLanague;
  static inline bool m_bIsDebug = false;
  static inline bool m_bIsNetLogin = false;  // the last identity carried a user id
};

}  // namespace Vantor
