#include "support/engine_test.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/renderer.h"

namespace {

engine::HeadlessOptions withPixels(int width, int height) {
  engine::HeadlessOptions options;
  options.width = width;
  options.height = height;
  options.pixels = true;
  return options;
}

MATCHER_P2(ColorNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

MATCHER_P2(PointNear, expected, tolerance, testing::PrintToString(std::pair(expected.x, expected.y))) {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

}  // namespace

EngineTest::EngineTest(const engine::HeadlessOptions& options)
    : HeadlessPlatform(options), ownAssets_(engine::files().assetFolder()) {
  engine::files().setSearchPaths({});
  engine::setLogSink([this](std::string_view line) { logLines_.emplace_back(line); });
}

EngineTest::~EngineTest() {
  engine::setLogSink(nullptr);
  if (!HasFailure()) return;
  for (const std::string& line : logLines_) std::cerr << "log: " << line << '\n';
}

std::string EngineTest::assetPath(const std::string& name) const {
  const std::filesystem::path path = ownAssets_ + name;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

std::string EngineTest::writeAsset(const std::string& name, std::string_view contents) {
  const std::string path = assetPath(name);
  std::filesystem::remove(path);
  EXPECT_TRUE(engine::appendToFile(path, contents)) << path;
  return path;
}

std::string EngineTest::writePicture(const std::string& name, const engine::Image& image) {
  const std::string path = assetPath(name);
  EXPECT_TRUE(image.savePng(path)) << path;
  return path;
}

void EngineTest::useGameAssets() {
  engine::files().setAssetFolder(PELMORA_BUILD_DIR "/assets");
  engine::files().setSearchPaths({ownAssets_, "HD", "card", "level", "text", "font", "ui", "plist", "music"});
}

engine::Scene* EngineTest::scene() {
  engine::Stage& stage = engine::stage();
  if (stage.sceneCount() == 0) stage.replaceScene(engine::create<engine::Scene>());
  // Not by a frame, which would empty the pool of the nodes that the test has made but not yet shown.
  if (!stage.runningScene()) stage.changeScene();
  return stage.runningScene();
}

void EngineTest::tapOn(const engine::Node* node) {
  ASSERT_NE(node, nullptr) << "there is nothing to tap on";
  tapAt(node->worldBounds().centre());
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, float limitSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!condition()) {
    if (Clock::now() - start > std::chrono::duration<float>(limitSeconds)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step();
  }
  return true;
}

std::vector<std::string> EngineTest::playedFiles() const {
  std::vector<std::string> names;
  for (const engine::RecordedSound& sound : sounds()) names.push_back(sound.file);
  return names;
}

PixelTest::PixelTest(int width, int height) : EngineTest(withPixels(width, height)) {}

engine::Image PixelTest::screenshot() {
  scene();
  runFrame(0);
  return engine::renderer().readFrame();
}

engine::Color PixelTest::colorAt(engine::Vec2 point) {
  const engine::Vec2 pixel = engine::stage().view().toPixel(point);
  return screenshot().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

testing::Matcher<engine::Color> IsColor(engine::Color expected, int tolerance) {
  return ColorNear(expected, tolerance);
}

testing::Matcher<engine::Vec2> IsAt(engine::Vec2 expected, float tolerance) {
  return PointNear(expected, tolerance);
}

namespace engine {

void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(const MessageBox& box, std::ostream* out) { *out << box.title << ": " << box.text; }

}  // namespace engine
