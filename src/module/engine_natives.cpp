// The start-up glue of the loadable module: the static natives of the Java class com.vantor.Engine,
// through which a host application runs the game. Unlike the services' natives, all of these belong on
// the game thread, the one whose GL context the game draws into.

#include <jni.h>

#include "engine/host/platform.h"
#include "engine/io/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/events.h"
#include "engine/scene/stage.h"
#include "screens/hub/app_shell.h"
#include "services/android/java_text.h"

using engine::platform;
using engine::stage;

extern "C" {

// The size is in pixels. Without a GL context the game runs and draws nothing.
JNIEXPORT jboolean JNICALL Java_com_vantor_Engine_nativeLaunch(JNIEnv* env, jclass, jstring assetFolder,
                                                               jstring dataFolder, jint width, jint height,
                                                               jboolean hasContext) {
  static SORVEK_AppShell game;
  if (!platform().openFolders(fromJavaString(env, assetFolder), fromJavaString(env, dataFolder))) {
    if (platform().dataFolderInUse())
      engine::logText("Another game uses the data folder; this one does not start");
    return false;
  }
  if (hasContext) engine::renderer().attach();
  stage().view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  return platform().launch(game);
}

JNIEXPORT void JNICALL Java_com_vantor_Engine_nativeFrame(JNIEnv*, jclass, jfloat seconds) {
  platform().runFrame(seconds);
}

// The phases are 0 began, 1 moved, 2 ended and 3 cancelled; pixels count from the top left corner.
JNIEXPORT void JNICALL Java_com_vantor_Engine_nativeTouch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                          jfloat y) {
  stage().events().touch(static_cast<engine::TouchPhase>(phase), finger, stage().view().toDesign({x, y}));
}

JNIEXPORT void JNICALL Java_com_vantor_Engine_nativeBackKey(JNIEnv*, jclass, jboolean pressed) {
  stage().events().key(engine::Key::Back, pressed);
}

JNIEXPORT void JNICALL Java_com_vantor_Engine_nativeSetForeground(JNIEnv*, jclass, jboolean foreground) {
  foreground ? platform().enterForeground() : platform().enterBackground();
}
}
