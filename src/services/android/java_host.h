#pragma once

#include <jni.h>

#include "engine/host/host.h"

// Carries the engine's host calls into a Java VM, from any thread. A missing class or method, or an
// exception, answers nothing and leaves nothing pending. Made when Java loads the module.
class JavaHost : public engine::Host {
 public:
  static constexpr jint kJniVersion = JNI_VERSION_1_6;

  // To be called on the thread that loads the module: only that one knows the application's classes.
  explicit JavaHost(JavaVM* vm);

  engine::HostValue call(const engine::HostCall& call) override;

 private:
  JNIEnv* attachedEnv() const;
  jclass findClass(JNIEnv* env, std::string name) const;
  engine::HostValue invoke(JNIEnv* env, const engine::HostCall& call) const;

  JavaVM* vm_;
  jobject classLoader_ = nullptr;  // a global reference
};
