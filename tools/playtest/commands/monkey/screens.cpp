/*
 * Tells which screen a player sees by comparing the exact type of the topmost node with one table,
 * whose rows also supply the printable names. The table is read by enumeration value in both
 * directions, so its rows must keep that order. The hub is a single class with several pages, so
 * there the open page settles which of three neighbouring values comes out.
 */
#include "playtest/commands/monkey/screens.h"

#include <stdexcept>
#include <typeinfo>

#include "desktop/host/notice.h"
#include "desktop/host/video_placeholder.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "play/game_play.h"
#include "playtest/driver/driver.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/free_ladder.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/hub/loading.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/props_help_dialog.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/warning_dialog.h"
#include "screens/play/win_dialog.h"

namespace playtest {
namespace {

// In the order of the enumeration.
const struct {
  const char* name;
  // A reference is enough, since type_info objects live until the program ends.
  const std::type_info& type;
} kScreens[kScreenCount] = {
    {"loading", typeid(SORVEK_UILoading)},
    {"transition", typeid(SORVEK_UINext)},
    {"levels", typeid(SORVEK_UISelectLevel)},
    {"hub", typeid(SORVEK_UISelectLevel)},
    {"tasks", typeid(SORVEK_UISelectLevel)},
    {"settings", typeid(SORVEK_UIGameSetting1)},
    {"daily-bonus", typeid(SORVEK_UIDailyBouns)},
    {"warning", typeid(SORVEK_UIWarning)},
    {"gift", typeid(SORVEK_UIGift)},
    {"ladder", typeid(SORVEK_UIFree)},
    {"ready", typeid(SORVEK_UIGameReady)},
    {"booster-help", typeid(SORVEK_UIShowProps)},
    {"board", typeid(SORVEK_GamePlay)},
    {"settings-in-level", typeid(SORVEK_UIGameSetting2)},
    {"quit", typeid(SORVEK_UIGamePause)},
    {"no-moves", typeid(SORVEK_UIGameOver)},
    {"level-end", typeid(SORVEK_UIGameEnd)},
    {"win", typeid(SORVEK_UIGameWin)},
    {"video", typeid(desktop::VideoPlaceholder)},
    {"notice", typeid(desktop::Notice)},
};

// Looks at direct children only and takes the first page view among them.
std::size_t openHubPage(const engine::Node& hub) {
  for (const engine::Node* child : hub.children()) {
    if (const auto* pages = dynamic_cast<const engine::PageView*>(child)) return pages->currentPage();
  }
  throw std::runtime_error("the hub has no pages");
}

}  // namespace

const char* nameOf(Screen screen) { return kScreens[static_cast<std::size_t>(screen)].name; }

Screen shownScreen(const Driver& driver) {
  const engine::Node* top = driver.topNode();
  if (!top) throw std::runtime_error("the scene is empty");
  for (std::size_t index = 0; index < kScreenCount; ++index) {
    // The match is exact: an object of a class derived from a listed one is not recognised and
    // ends in the exception below.
    if (kScreens[index].type != typeid(*top)) continue;
    const bool isHub = static_cast<Screen>(index) == Screen::HubLevels;
    // The hub matches first at index 2, so page 0 gives HubLevels, page 1 gives 3, HubMain, and
    // page 2 gives 4, HubTasks. This needs the hub's pages in the order of those three values. The
    // table's rows 3 and 4 serve only for their names.
    return static_cast<Screen>(isHub ? index + openHubPage(*top) : index);
  }
  throw std::runtime_error(std::string("an unknown screen: ") + typeid(*top).name());
}

}  // namespace playtest
