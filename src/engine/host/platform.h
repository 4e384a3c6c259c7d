#pragma once

#include <signal.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Application;
class AudioOutput;
class FolderLock;
class HttpTransport;

// The machine under the engine. The newest platform is the current one for as long as
// it lives. This base has the system's clock and network, and neither a screen nor sound; the desktop
// shell and the headless platform build on it. While one lives, a write past the file size limit fails as
// on a full disk, in place of ending the process.
class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Points files and settings at their folders, and keeps other games off the data folder for as long as
  // this platform lives. False when the data folder cannot be made or read, or another game uses it (then
  // nothing in it is touched); one that only cannot be written will do, see Settings::canSave().
  [[nodiscard]] bool openFolders(const std::string& assetFolder, const std::string& dataFolder);
  // Whether the last openFolders() failed because another game uses the data folder.
  bool dataFolderInUse() const { return dataFolderInUse_; }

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
  std::shared_ptr<FolderLock> folderLock_;
  bool dataFolderInUse_ = false;
  struct sigaction previousFileSizeAction_ {};
  Platform* previous_;
};

// The current platform; a plain one while none exists.
Platform& platform();

}  // namespace engine
