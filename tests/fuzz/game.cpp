/*
 * Sets up one game per process and gives the fuzz targets ways to feed it files, show pages and
 * pass time. The planted folder is searched first, so a planted file wins over a resource of the
 * same name.
 */
#include "fuzz/game.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/scene/stage.h"
#include "framework/ui_manager.h"
#include "framework/ui_scene.h"

namespace fuzz {

Game::Game() : Driver({}, {kUser}) {
  engine::setLogSink([](std::string_view) {});
  load();
  closeLevel();
  std::vector<std::string> paths = engine::files().searchPaths();
  paths.insert(paths.begin(), planted_.path());
  engine::files().setSearchPaths(paths);
}

std::string Game::plant(const std::string& name, const std::string& contents) {
  const std::string path = planted_.path() + name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

void Game::show(engine::Node* page) {
  Vantor::Kesto_UIScene* scene = Vantor::Kesto_UIScene::create();
  scene->addChild(page);
  Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(scene);
  runFrame(0);
}

void Game::skim(int frames) {
  constexpr float kLongFrameSeconds = 0.7f;
  for (int frame = 0; frame < frames; ++frame) runFrame(kLongFrameSeconds);
  forgetEndedSounds();
}

Game& game() {
  // Built on the first call and then shared, so state carries over between inputs.
  static Game instance;
  return instance;
}

void require(bool holds, const std::string& fault) {
  if (holds) return;
  std::cerr << "Fault: " << fault << '\n';
  std::abort();
}

}  // namespace fuzz
