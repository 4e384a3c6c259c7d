#pragma once

// The events that the services send on the event bus.
namespace Vantor {

// A network-time attempt has ended, well or not.
inline constexpr char kNetTimeOverEvent[] = "Msg_AsynNetTime_Over";
inline constexpr char kLoginResultEvent[] = "MESSAGE_LOGIN_RESULT";
inline constexpr char kLogoutResultEvent[] = "MESSAGE_LOGIN_OUT_RESULT";
// The download of the current user's head picture has ended, well or not.
inline constexpr char kHeadDownloadOverEvent[] = "MESSAGE_DOWNLOAD_HEAD_OVER";
// A rewarded video is over. Its flag tells whether the reward was earned.
inline constexpr char kWatchCompleteEvent[] = "g_sMsg_Watch_Complete";

}  // namespace Vantor
