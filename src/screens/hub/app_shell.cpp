/*
 * Prepares the engine when the game is launched and halts or revives it as the application leaves
 * and regains the foreground. The launch fits the design to the screen, registers the asset
 * folders, starts the services and then opens the loading scene, which carries the game on from
 * there. If that scene cannot be created, the launch turns to giveUp, which leaves a flag behind
 * for hasGivenUp.
 */
#include "screens/hub/app_shell.h"

#include "core/time_tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "framework/music_manager.h"
#include "framework/ui_manager.h"
#include "screens/hub/loading.h"
#include "screens/play/damaged.h"
#include "screens/play/ui_tools.h"
#include "services/hub.h"

using namespace Vantor;

namespace {

constexpr char kWindowTitle[] = "Pelmora";
constexpr float kFrameSeconds = 1.f / 60;

constexpr engine::Size kDesignSize{1536, 2048};
// A screen this slim or slimmer gets a design of a fixed width, which grows in height to fill it.
constexpr float kTallWidthPerHeight = 0.5625f;
// 1200 / 0.5625 makes this about 2133 high.
constexpr engine::Size kTallDesignSize{1200, 1200 / kTallWidthPerHeight};
// Slimmer still, it is taken to have a notch, and the top bars keep clear of it.
constexpr float kNotchedHeightPerWidth = 1.9f;
constexpr float kNotchHeight = 60;

// A frame of 1080 by 2340 has a ratio of 2.17, so the top bars are lowered, and it gets the tall
// design. The size passed with that design is 1080 by 1920, which has the design's own
// proportions, so both axes scale by 0.9. At 1080 by 1920 the frame is still tall, as the limit
// itself counts, but it has no notch.
void fitDesignToFrame(engine::View& view) {
  const engine::Size frame = view.frameSize();
  if (frame.height / frame.width > kNotchedHeightPerWidth) {
    SORVEK_UITools::SXAWRD_setLsardndAdjustPoint(0, kNotchHeight);
  }
  if (frame.width / frame.height <= kTallWidthPerHeight) {
    view.setDesignSize(kTallDesignSize, {frame.width, frame.width / kTallWidthPerHeight});
  } else {
    view.setDesignSize(kDesignSize, frame);
  }
}

void addSearchPaths() {
  if (gameData().SXAWRD_getLsardndIsUseHDTexture()) engine::files().addSearchPath("HD");
  for (const char* folder : {"card", "level", "text", "font", "ui", "plist", "music"}) {
    engine::files().addSearchPath(folder);
  }
}

}  // namespace

engine::SurfaceFormat SORVEK_AppShell::surfaceFormat() const {
  engine::SurfaceFormat format;
  format.red = format.green = format.blue = format.alpha = 8;
  format.depth = 24;
  format.stencil = 8;
  return format;
}

bool SORVEK_AppShell::didLaunch() {
  engine::View& view = engine::stage().view();
  if (view.title().empty()) view.setTitle(kWindowTitle);
  engine::stage().setFrameInterval(kFrameSeconds);
  engine::textures().setArchivesArePremultiplied(true);
  fitDesignToFrame(view);

  // Must precede addSearchPaths, which reads this flag to decide on the HD folder.
  gameData().SXAWRD_setLsardndIsUseHDTexture(true);
  addSearchPaths();

  Kesto_TimeTools::g_nEarliestNetTime = SORVEK_CommonData::m_nEarliestNetTime;
  Kesto_GameAbout::getInstance()->init();
  if (SORVEK_UILoading* loading = SORVEK_UILoading::create()) {
    Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(loading);
  } else {
    giveUp();
  }
  // Also true after giveUp: that failure is told through hasGivenUp, not through this result.
  return true;
}

void SORVEK_AppShell::giveUp() {
  // Set first, so that hasGivenUp already answers true while the player is being told and the host
  // is asked to quit.
  givenUp_ = true;
  screens::tellDamagedFiles();
  Kesto_GameAbout::getInstance()->SXAWRD_gameLsardndExit();
}

// What is stopped here is started again in willEnterForeground, so a step added to one needs its
// counterpart in the other.
void SORVEK_AppShell::didEnterBackground() {
  engine::stage().setAnimating(false);
  Kesto_MusicManager::getInstance()->SXAWRD_pauseLsardndAll();
  Kesto_GameAbout::getInstance()->SXAWRD_onLsardndPause();
}

void SORVEK_AppShell::willEnterForeground() {
  engine::stage().setAnimating(true);
  Kesto_MusicManager::getInstance()->SXAWRD_resumeLsardndAll();
  Kesto_GameAbout::getInstance()->SXAWRD_onLsardndResume();
}
