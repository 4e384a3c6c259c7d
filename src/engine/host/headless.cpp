/*
 * Runs the game on a clock, a sound device and a network that the caller controls. A frame first
 * moves the clock and the sounds on and then runs the base class's frame, so the game meets the
 * new time and the sounds that have just ended. Stepping, waiting for a condition and the gestures
 * all come down to runFrame(). Unless the real network is chosen, a request is answered before
 * get() returns.
 */
#include "engine/host/headless.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/scene/events.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerMilli = 1000;
constexpr std::int64_t kMillisPerSecond = 1000;

int framesIn(float seconds) {
  return static_cast<int>(std::lround(seconds / HeadlessPlatform::kFrameSeconds));
}

HttpResponse responseDated(std::int64_t millis) {
  // The Date header holds whole seconds, so 1999 ms counts as second 1.
  const std::time_t seconds = millis / kMillisPerSecond;
  std::tm time{};
  gmtime_r(&seconds, &time);
  char headers[128];
  std::strftime(headers, sizeof headers, "HTTP/1.1 200 OK\r\nDate: %a, %d %b %Y %H:%M:%S GMT\r\n\r\n", &time);
  HttpResponse response;
  response.status = HttpResponse::kOk;
  response.headers = headers;
  return response;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options) {
  setClock(kStartMillis);
  const std::string assets = options.assetFolder.empty() ? scratch_.path() + "assets" : options.assetFolder;
  const std::string data = options.dataFolder.empty() ? scratch_.path() + "data" : options.dataFolder;
  if (!openFolders(assets, data)) {
    throw std::runtime_error(
        (dataFolderInUse() ? "another game uses the data folder " : "cannot use the data folder ") + data);
  }
  stage().view().setFrameSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  if (options.pixels) {
    // The surface comes first, as it makes the GL context current before the renderer attaches.
    surface_.emplace(options.width, options.height);
    renderer().attach();
  }
}

HeadlessPlatform::~HeadlessPlatform() {
  // Called here and not in the base destructor: stopping the sounds needs recorder_, and members
  // are gone by the time the base is destroyed.
  shutDown();
  renderer().detach();
}

void HeadlessPlatform::runFrame(float seconds) {
  skipClock(seconds);
  recorder_.advance(seconds);
  Platform::runFrame(seconds);
}

void HeadlessPlatform::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) runFrame(kFrameSeconds);
}

void HeadlessPlatform::advance(float seconds) { step(framesIn(seconds)); }

bool HeadlessPlatform::stepUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first frame and again after the last: a limit of 1 s allows
  // 60 frames and 61 tests.
  for (int framesLeft = framesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    step();
  }
  return true;
}

std::int64_t HeadlessPlatform::nowMillis() const { return clockMicros_ / kMicrosPerMilli; }

void HeadlessPlatform::setClock(std::int64_t millis) { clockMicros_ = millis * kMicrosPerMilli; }

void HeadlessPlatform::skipClock(double seconds) {
  // Microseconds keep the rounding small: a frame is 16,667 of them, whereas at 17 ms each, 60
  // frames would take 1.02 s.
  clockMicros_ += std::llround(seconds * kMillisPerSecond * kMicrosPerMilli);
}

void HeadlessPlatform::touch(TouchPhase phase, Vec2 pixel, int finger) {
  stage().events().touch(phase, finger, stage().view().toDesign(pixel));
}

// Zero frames skip the moves, and with them the division by the frame count; one frame runs after
// the touch and one after the release.
void HeadlessPlatform::tap(Vec2 pixel) { drag(pixel, pixel, 0); }

void HeadlessPlatform::tapAt(Vec2 point) { tap(stage().view().toPixel(point)); }

void HeadlessPlatform::drag(Vec2 fromPixel, Vec2 toPixel, int frames) {
  touch(TouchPhase::Began, fromPixel);
  step();
  for (int frame = 1; frame <= frames; ++frame) {
    // The share ends at exactly 1: with ten frames it goes 0.1, 0.2 and so on up to the target.
    touch(TouchPhase::Moved, mix(fromPixel, toPixel, static_cast<float>(frame) / static_cast<float>(frames)));
    step();
  }
  touch(TouchPhase::Ended, toPixel);
  step();
}

void HeadlessPlatform::pressKey(Key key) {
  // Press and release both arrive before the frame runs.
  stage().events().key(key, true);
  stage().events().key(key, false);
  step();
}

void HeadlessPlatform::answerHttpWith(HttpResponder responder) {
  responder_ = std::move(responder);
  realNetwork_ = false;
}

void HeadlessPlatform::serveNetworkTime(std::int64_t aheadMillis) {
  // The clock is read at each request, so the date served moves on with game time.
  answerHttpWith(
      [this, aheadMillis](const std::string&) { return responseDated(nowMillis() + aheadMillis); });
}

void HeadlessPlatform::showMessageBox(const std::string& title, const std::string& text) {
  messageBoxes_.push_back({title, text});
}

HttpTransport& HeadlessPlatform::httpTransport() {
  if (realNetwork_) return Platform::httpTransport();
  return *this;
}

void HeadlessPlatform::get(const std::string& url, HttpTimeouts /*timeouts*/, Done done) {
  HttpResponse unreachable;
  unreachable.error = "no network";
  // An empty responder, as disconnect() sets it, leaves the error response.
  done(responder_ ? responder_(url) : unreachable);
}

}  // namespace engine
