#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Application;
class AudioOutput;
class HttpTransport;

// The machine under the engine. The newest platform is the current one for as long as
// it lives. This base has the system's clock and network, and neither a screen nor sound; the desktop
// shell and the headless platform build on it.
class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Points files and settings at their folders. False when the data folder cannot be made or read; one that
  // only cannot be written will do, see Settings::canSave().
  [[nodiscard]] bool openFolders(const std::string& assetFolder, const std::string& dataFolder);

  // The application is not owned, and hears of background and foreground from then on.
  bool launch(Application& application);
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return inBackground_; }

  // One frame of the game, unless the application has stopped the frame loop.
  virtual void runFrame(float seconds);

  // Ends the scenes and sounds and stores the settings, while screen and sound device still exist.
  void shutDown();

  virtual std::int64_t nowMillis() const;
  virtual void showMessageBox(const std::string& title, const std::string& text);
  virtual AudioOutput& audioOutput();
  virtual HttpTransport& httpTransport();

 private:
  Application* application_ = nullptr;
  bool inBackground_ = false;
  std::unique_ptr<AudioOutput> silence_;
  std::unique_ptr<HttpTransport> network_;
  Platform* previous_;
};

// The current platform; a plain one while none exists.
Platform& platform();

}  // namespace engine
