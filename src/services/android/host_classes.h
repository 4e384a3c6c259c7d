/*
 * Names the Java classes that the game calls, in the slash form that JNI signatures need; JavaHost
 * turns the slashes into dots where a class loader wants them.
 */
#pragma once

#include "engine/host/host.h"

// The Java classes of the host application.
namespace host_classes {

inline constexpr engine::HostClass kUserData("com/vantor/pay/JniApi");
inline constexpr engine::HostClass kAds("com/vantor/ad/AdsApi");
inline constexpr engine::HostClass kAnalytics("com/vantor/analytics/AnalyticsApi");
// With Singleton, JavaHost first fetches the object from the static getInstance and calls instance
// methods on it.
inline constexpr engine::HostClass kLibraryAds("com/vantor/ad/common/Kesto_AdsAbout",
                                               engine::HostReceiver::Singleton);
inline constexpr engine::HostClass kLibraryGame("com/vantor/common/Kesto_GameAbout",
                                                engine::HostReceiver::Singleton);

}  // namespace host_classes
