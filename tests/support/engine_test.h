#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/host/headless.h"
#include "engine/render/image.h"
#include "engine/scene/stage.h"

// The fixture for all but the whole game: a running engine on the headless platform, whose clock, steps,
// input and records are the fixture's own members. One point is one pixel until a design size is set. The
// asset folder starts empty, and the log is shown only when the test fails.
class EngineTest : public testing::Test, public engine::HeadlessPlatform {
 public:
  explicit EngineTest(const engine::HeadlessOptions& options = {});
  ~EngineTest() override;

  // Both create the folders in `name` and answer the file's full path.
  std::string writeAsset(const std::string& name, std::string_view contents);
  std::string writePicture(const std::string& name, const engine::Image& image);

  // Makes the game's baked resources findable, behind those that the test writes under bare names.
  void useGameAssets();

  // The running scene; an empty one is started when there is none.
  engine::Scene* scene();

  // Adds the node to the running scene and answers it.
  template <class T>
  T* show(T* node) {
    scene()->addChild(node);
    return node;
  }

  void tapOn(const engine::Node* node);

  // For other threads and the real network: steps frames until the condition holds, and gives up
  // after that much wall-clock time.
  bool waitUntil(const std::function<bool()>& condition, float limitSeconds = 20);

  std::vector<std::string> playedFiles() const;
  const std::vector<std::string>& logLines() const { return logLines_; }

 private:
  std::string assetPath(const std::string& name) const;

  std::string ownAssets_;
  std::vector<std::string> logLines_;
};

// The same with real pixels.
class PixelTest : public EngineTest {
 public:
  explicit PixelTest(int width = 200, int height = 200);

  // Draws a frame in which no time passes.
  engine::Image screenshot();
  // The colour at a point of the world, in a new frame.
  engine::Color colorAt(engine::Vec2 point);
};

// EXPECT_THAT(colorAt({5, 5}), IsColor({255, 0, 0})). Compares red, green and blue.
testing::Matcher<engine::Color> IsColor(engine::Color expected, int tolerance = 3);
testing::Matcher<engine::Vec2> IsAt(engine::Vec2 expected, float tolerance = 0.01f);

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const MessageBox& box, std::ostream* out);
}  // namespace engine
