#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/host/offscreen_surface.h"
#include "engine/host/platform.h"
#include "engine/io/temporary_folder.h"
#include "engine/net/http_client.h"
#include "engine/scene/input.h"

namespace engine {

struct HeadlessOptions {
  int width = 540;  // pixels
  int height = 960;
  // Off, the scene is walked but nothing is rasterised.
  bool pixels = false;
  // Either folder, left empty, is a throw-away one.
  std::string assetFolder;
  std::string dataFolder;
};

struct MessageBox {
  std::string title;
  std::string text;
};

// A platform without display, sound or network, for tests and tools. Time passes only when it is
// told to, so the same calls always give the same game. Its constructor throws std::runtime_error
// when the data folder is unusable or another game uses it, or pixels are asked for and there is no GL.
class HeadlessPlatform : public Platform, private HttpTransport {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr std::int64_t kStartMillis = 1781092800000;  // 2026-06-10 12:00 UTC, far from any festival

  explicit HeadlessPlatform(const HeadlessOptions& options = {});
  ~HeadlessPlatform() override;

  // Time. Every frame moves the clock on by its length.
  void runFrame(float seconds) override;
  void step(int frames = 1);
  void advance(float seconds);
  // Steps until the condition holds; false when it still does not after that much game time.
  bool stepUntil(const std::function<bool()>& condition, float limitSeconds = 30);
  std::int64_t nowMillis() const override;
  void setClock(std::int64_t millis);
  // Moves the clock without a frame, as a stay in the background does.
  void skipClock(double seconds);

  // Input, at pixels counted from the top left corner. A tap, drag or key press runs frames of its own.
  void touch(TouchPhase phase, Vec2 pixel, int finger = 0);
  void tap(Vec2 pixel);
  void drag(Vec2 fromPixel, Vec2 toPixel, int frames = 10);
  void pressKey(Key key);
  // At a point of the world.
  void tapAt(Vec2 point);

  // What the player would have heard and been told.
  const std::vector<RecordedSound>& sounds() const { return recorder_.sounds(); }
  void forgetEndedSounds() { recorder_.forgetEnded(); }
  const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }

  // The network. Every request fails until one of these is called.
  using HttpResponder = std::function<HttpResponse(const std::string& url)>;
  void answerHttpWith(HttpResponder responder);
  // Answers everything with status 200 and a Date header that is this far ahead of the clock.
  void serveNetworkTime(std::int64_t aheadMillis = 0);
  void useRealNetwork() { realNetwork_ = true; }
  void disconnect() { answerHttpWith(nullptr); }

  void showMessageBox(const std::string& title, const std::string& text) override;
  AudioOutput& audioOutput() override { return recorder_; }
  HttpTransport& httpTransport() override;

 private:
  void get(const std::string& url, HttpTimeouts timeouts, Done done) override;

  TemporaryFolder scratch_;
  std::optional<OffscreenSurface> surface_;
  std::atomic<std::int64_t> clockMicros_{0};
  AudioRecorder recorder_;
  std::vector<MessageBox> messageBoxes_;
  HttpResponder responder_;
  bool realNetwork_ = false;
};

}  // namespace engine
