/*
 * Holds the current platform and joins files, settings, application, audio and stage to it. Each
 * platform remembers the one before it and puts it back when destroyed, so platforms must go in
 * the reverse order of their creation. openFolders() has to succeed before files and settings
 * point at the data folder, and shutDown() belongs before the destruction of a derived class's
 * devices.
 */
#include "engine/host/platform.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/host/clock.h"
#include "engine/io/files.h"
#include "engine/io/folder_lock.h"
#include "engine/io/settings.h"
#include "engine/net/curl_transport.h"
#include "engine/scene/application.h"
#include "engine/scene/events.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr char kSettingsFile[] = "settings.json";

std::atomic<Platform*> current{nullptr};

}  // namespace

Platform::Platform() : silence_(std::make_unique<AudioOutput>()), previous_(current.exchange(this)) {
  // A save that meets the limit is then one that failed, and the player is told so.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previousFileSizeAction_);
}

Platform::~Platform() {
  ::sigaction(SIGXFSZ, &previousFileSizeAction_, nullptr);
  current = previous_;
}

bool Platform::openFolders(const std::string& assetFolder, const std::string& dataFolder) {
  // Cleared first, so that an earlier refusal does not colour this attempt.
  dataFolderInUse_ = false;
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  // Listing a folder needs R and reaching the files in it needs X; a folder that already exists is
  // no error above.
  if (error || ::access(dataFolder.c_str(), R_OK | X_OK) != 0) return false;
  // Held in a local until it succeeds, so a failed attempt leaves the former lock and folders in
  // place.
  std::shared_ptr<FolderLock> lock = FolderLock::take(dataFolder);
  if (!lock) {
    dataFolderInUse_ = true;
    return false;
  }
  folderLock_ = std::move(lock);
  files().setAssetFolder(assetFolder);
  files().setWritableFolder(dataFolder);
  settings().open(files().writableFolder() + kSettingsFile);
  return true;
}

bool Platform::launch(Application& application) {
  // Stored before didLaunch(), so a move to the background during the launch already reaches the
  // application.
  application_ = &application;
  return application.didLaunch();
}

void Platform::enterBackground() {
  // A repeated notice is dropped, so the application hears of background and foreground by turns.
  if (inBackground_) return;
  inBackground_ = true;
  stage().events().cancelTouches();
  if (application_) application_->didEnterBackground();
  // Last, so that settings changed in didEnterBackground() are stored too.
  settings().flush();
}

void Platform::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  if (application_) application_->willEnterForeground();
}

void Platform::runFrame(float seconds) {
  // A stopped loop also holds back preloading and the finish call-backs.
  if (!stage().isAnimating()) return;
  audio().update();
  stage().runFrame(seconds);
}

void Platform::shutDown() {
  stage().clear();
  drainPool();
  audio().stopAll();
  // After the scenes and sounds, so that settings changed while they end are stored as well.
  settings().flush();
}

std::int64_t Platform::nowMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Platform::showMessageBox(const std::string& /*title*/, const std::string& /*text*/) {}

AudioOutput& Platform::audioOutput() { return *silence_; }

HttpTransport& Platform::httpTransport() {
  // Made on first use, so a platform that supplies its own transport need not create this one.
  if (!network_) network_ = std::make_unique<CurlTransport>();
  return *network_;
}

Platform& platform() {
  if (Platform* existing = current) return *existing;
  // Its constructor makes it current, so later calls return above. It is not deleted, as a newer
  // platform may go back to it.
  static auto* const plain = new Platform;
  return *plain;
}

std::int64_t nowMillis() { return platform().nowMillis(); }

}  // namespace engine
