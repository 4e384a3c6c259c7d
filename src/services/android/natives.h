#pragma once

#include <jni.h>

// What the Java host calls, on its own threads. None of these touches game state: each parks its
// value with the owner, whose update on the game thread acts on it within a frame.
extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_pay_JniApi_nativeLoginInResult(JNIEnv*, jclass, jboolean ok,
                                                                      jstring message);
JNIEXPORT void JNICALL Java_com_vantor_pay_JniApi_nativeLoginOutResult(JNIEnv*, jclass, jboolean ok,
                                                                       jstring message);
JNIEXPORT void JNICALL Java_com_vantor_pay_JniApi_nativeDownLoadHeadUrl(JNIEnv*, jclass, jstring url);
JNIEXPORT void JNICALL Java_com_vantor_pay_JniApi_nativeToContaingGetNetData(JNIEnv*, jclass, jfloat seconds);
JNIEXPORT void JNICALL Java_com_vantor_pay_JniApi_nativeSetCommonInfoUserId(JNIEnv*, jclass, jstring userId);
JNIEXPORT jlong JNICALL Java_com_vantor_pay_JniApi_nativeGetNowTime(JNIEnv*, jclass);

JNIEXPORT void JNICALL Java_com_vantor_ad_AdsApi_nativeOnMainUIThread(JNIEnv*, jclass, jint id,
                                                                      jboolean flag);
JNIEXPORT void JNICALL Java_com_vantor_ad_AdsApi_nativePlayRewardResult(JNIEnv*, jclass, jboolean rewarded);

JNIEXPORT void JNICALL Java_com_vantor_ad_common_AdsAbout_nativePlayRewardResult(JNIEnv*, jclass,
                                                                                 jint result);
JNIEXPORT void JNICALL Java_com_vantor_ad_common_AdsAbout_nativeRateGameResult(JNIEnv*, jclass);
}
