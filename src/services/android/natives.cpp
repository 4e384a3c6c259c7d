/*
 * Receives the Java side's calls and passes them on to the user-data manager, the ads API and the
 * ad service, with strings converted on the way. Loading the module comes first: it installs the
 * host through which the engine calls Java in the other direction.
 */
#include "services/android/natives.h"

#include "core/time_tools.h"
#include "services/android/ads_api.h"
#include "services/android/java_host.h"
#include "services/android/java_text.h"
#include "services/library/ad_service.h"
#include "services/user_data_manager.h"

using Vantor::userDataManager;

jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  // Built here because the constructor needs the loading thread. It is never deleted, so the
  // pointer that the engine keeps stays valid until the process ends.
  static auto* const host = new JavaHost(vm);
  engine::setHost(host);
  return JavaHost::kJniVersion;
}

// The function's name spells out the Java package, class and method, so a change on either side
// needs the same change on the other.
void Java_com_vantor_pay_JniApi_nativeLoginInResult(JNIEnv* env, jclass, jboolean ok, jstring message) {
  userDataManager().SXAWRD_setLsardndLoginInOver(ok, fromJavaString(env, message));
}

void Java_com_vantor_pay_JniApi_nativeLoginOutResult(JNIEnv* env, jclass, jboolean ok, jstring message) {
  userDataManager().SXAWRD_setLsardndLoginOutOver(ok, fromJavaString(env, message));
}

// A null string arrives as empty text, as in the other entries that take one.
void Java_com_vantor_pay_JniApi_nativeDownLoadHeadUrl(JNIEnv* env, jclass, jstring url) {
  userDataManager().SXAWRD_addLsardndHeadUrl(fromJavaString(env, url));
}

void Java_com_vantor_pay_JniApi_nativeToContaingGetNetData(JNIEnv*, jclass, jfloat seconds) {
  userDataManager().SXAWRD_toLsardndContaingGetNetData(seconds);
}

void Java_com_vantor_pay_JniApi_nativeSetCommonInfoUserId(JNIEnv* env, jclass, jstring userId) {
  userDataManager().SXAWRD_setLsardndNewUserId(fromJavaString(env, userId));
}

jlong Java_com_vantor_pay_JniApi_nativeGetNowTime(JNIEnv*, jclass) {
  return Vantor::Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp();
}

void Java_com_vantor_ad_AdsApi_nativeOnMainUIThread(JNIEnv*, jclass, jint id, jboolean flag) {
  SORVEK_AdsApi::runStoredStep(id, flag);
}

void Java_com_vantor_ad_AdsApi_nativePlayRewardResult(JNIEnv*, jclass, jboolean rewarded) {
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(rewarded);
}

void Java_com_vantor_ad_common_AdsAbout_nativePlayRewardResult(JNIEnv*, jclass, jint result) {
  using Vantor::Kesto_AdsAbout;
  // Asks only for a service that already exists, so a Java thread never creates one here. Without
  // one, the result is dropped.
  if (Kesto_AdsAbout* service = Kesto_AdsAbout::existingInstance()) {
    service->SXAWRD_watchLsardndVedioComplete(result == Vantor::Kesto_AdHandleInfo::kRewarded);
  }
}

void Java_com_vantor_ad_common_AdsAbout_nativeRateGameResult(JNIEnv*, jclass) {}
