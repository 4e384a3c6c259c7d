#pragma once

#include <string>

#include "desktop/host/desktop_host.h"
#include "engine/host/headless.h"
#include "engine/scene/node.h"
#include "screens/hub/app_shell.h"

class SORVEK_GamePlay;

namespace Vantor {
class Kesto_UIDialog;
class UIScreen;
}  // namespace Vantor

namespace playtest {

// The board's buttons, as paths for `Driver::press`.
inline constexpr char kBombButton[] = "Panel_GiveBomb/Button_Give";
inline constexpr char kReshuffleButton[] = "Panel_GiveReshuffle/Button_Give";
inline constexpr char kHintButton[] = "Panel_GivePrompt/Button_Give";
inline constexpr char kUndoButton[] = "Button_Reverse";

// The real game on the headless platform, with the baked resources and a throw-away data folder. Once a
// level is open it acts only by touches and keys. The game's singletons allow one driver in a process.
class Driver : public engine::HeadlessPlatform {
 public:
  explicit Driver(engine::HeadlessOptions options = {}, desktop::Player player = {});
  ~Driver() override;

  desktop::DesktopHost& host() { return host_; }

  // Launches the game, and runs no frame yet.
  bool start() { return launch(application_); }
  // Launches the game and runs it until the hub, or a developer build's level browser, has opened.
  // Throws std::runtime_error when loading does not end.
  void load();
  // The same for a game that has been launched.
  void finishLoading();
  // Puts a new board in place of the current scene, without hub and ready dialog. `level` is a level's
  // number or the path of a map. Boosters that were switched on in the level state are kept.
  void openLevel(const std::string& level, unsigned seed);
  // Leaves for an empty scene and forgets the level.
  void closeLevel();

  // The running scene's page and its topmost dialog; null when there is none, or it is of another class.
  template <class Page = Vantor::UIScreen>
  Page* page() const {
    return dynamic_cast<Page*>(currentPage());
  }
  template <class Dialog = Vantor::Kesto_UIDialog>
  Dialog* dialog() const {
    return dynamic_cast<Dialog*>(topDialog());
  }
  // What takes the input: an overlay of the host, or else the topmost dialog, or else the page.
  engine::Node* topNode() const;
  SORVEK_GamePlay* board() const;
  // Runs frames until the open board is in play and nothing on it moves; false when that does not come in
  // time.
  bool awaitRest(float limitSeconds = 30);
  // Runs frames until a dialog of this class is on top and takes input; false when none comes in time.
  template <class Dialog = Vantor::Kesto_UIDialog>
  bool awaitDialog(float limitSeconds = 30) {
    return stepUntil([this] { return dialog<Dialog>() && isReadyForInput(); }, limitSeconds);
  }

  // Lets frames pass in which nobody looks: all but the last skip the walk of the scene, which is most of
  // their cost.
  void idle(int frames);

  // The node that is shown under a path of names such as "Panel_GiveBomb/Button_Give", in the topmost
  // dialog or else in the page; null when there is none.
  engine::Node* find(const std::string& path) const;
  // Taps the middle of that node; false when there is none.
  bool press(const std::string& path);

 private:
  Vantor::UIScreen* currentPage() const;
  Vantor::Kesto_UIDialog* topDialog() const;
  Vantor::UIScreen* topScreen() const;
  bool isReadyForInput() const;

  desktop::DesktopHost host_;
  SORVEK_AppShell application_;
};

// Write wins into the save record without playing: of one level, and of all levels below this one.
void recordWin(int level, int score, int stars);
void recordWinsBelow(int level);

}  // namespace playtest
