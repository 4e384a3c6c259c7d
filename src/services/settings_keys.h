#pragma once

// The keys of the settings file besides the players' own. A player's keys are made from
// Kesto_CommonInfo::settingsKeyOf, which never gives one of these nor another player's.
namespace Vantor::settings_keys {

inline constexpr char kLastLoginUser[] = "LastLoginUser";
inline constexpr char kAnalyticsStarted[] = "TENJIN_INIT";
inline constexpr char kLastLanguage[] = "LastLanguage";
inline constexpr const char* kFixed[] = {kLastLoginUser, kAnalyticsStarted, kLastLanguage};

// What follows a player's key in the other entries that belong to them.
inline constexpr char kHeadPathSuffix[] = "_headPath";
inline constexpr char kHeadUrlSuffix[] = "_headUrl";
// Earlier builds kept a damaged save under "<player>_damaged", "<player>_damaged2" and so on.
inline constexpr char kOldKeptCopySuffix[] = "_damaged";

}  // namespace Vantor::settings_keys
