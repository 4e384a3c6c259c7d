#pragma once

#include <jni.h>

#include <string>

// JNI's own "UTF" functions speak a modified UTF-8 that spoils characters beyond the basic plane,
// so text crosses the border as standard UTF-8 bytes that Java itself converts.

// Empty for null, and when Java fails; no exception is left pending.
std::string fromJavaString(JNIEnv* env, jstring text);

// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv* env, const std::string& text);
