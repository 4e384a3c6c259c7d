#pragma once

#include <string>

namespace Vantor {

// The player's identity, as the host gives it. Game thread only.
class Kesto_CommonInfo {
 public:
  // Takes over whatever the host's identity object holds; other fields keep their values.
  static void SXAWRD_setLsardndCommonInfo(const std::string& json);

  static bool isAnonymous() { return m_sUserId == m_sDefaultUserID; }

  // The settings key of a player's local save; their other entries add a suffix to it. An ordinary id is its
  // own key. One that could be taken for a key of the file's own or for another player's, or that ends in
  // the mark, gets the mark added at its end, so that no two ids share a key.
  static std::string settingsKeyOf(const std::string& userId);
  static constexpr char kKeyMark = '~';
  // The key under which builds before that rule stored the local save of such an id: the id itself. Empty
  // for an id whose key is the id, and for one whose earlier key is another id's key today: "ann~~" is where
  // "ann~" saves now, so it is never taken for an earlier save of "ann~~" itself.
  static std::string earlierSettingsKeyOf(const std::string& userId);

  // Names a player's files ("kept_save_<name>_1.txt", "head_<name>.png"): the id escaped, or for an id whose
  // escaped form is long, its start and a digest of it, so that any id makes a name that the disk accepts.
  // Different ids make different names.
  static std::string fileNameOf(const std::string& userId);

  static inline const std::string m_sDefaultUserID = "userdata";
  static inline std::string m_sUserId = m_sDefaultUserID;  // also the key of the local save
  static inline std::string m_sUserName;
  static inline std::string m_sSystemLanague;
  static inline bool m_bIsDebug = false;
  static inline bool m_bIsNetLogin = false;  // the last identity carried a user id
};

}  // namespace Vantor
