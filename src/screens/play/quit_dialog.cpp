/*
 * Asks for a yes or a no before a level is left. No and the back key close the dialog and let play
 * go on; yes runs quit(), which saves and then opens the scene transition. Once quit() has set
 * leaving_, a second yes does nothing and the back key no longer closes the dialog.
 */
#include "screens/play/quit_dialog.h"

#include <utility>

#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"

using screens::Font;
using Common = SORVEK_CommonData;

bool SORVEK_UIGamePause::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGamePauseName);
  screens::LayoutFile layout("UIGamePause.csb", *this, 1);
  SXAWRD_initLsardndInfo(layout);
  screens::playOpeningSoundOnEnter(*this);
  return layout.isComplete();
}

void SORVEK_UIGamePause::SXAWRD_initLsardndInfo(screens::LayoutFile& layout) {
  engine::Widget* bottom = layout.find("Panel_Bottom");
  auto* yes = layout.find<engine::Button>("Button_Yes", bottom);
  screens::dressCentred(yes, gameData().text("yes"),
                        {Font::Words, Common::m_sTextInfoIDButtonYesInGamePause});
  screens::wire(yes, [this] { quit(); });

  auto* no = layout.find<engine::Button>("Button_No", bottom);
  screens::dressCentred(no, gameData().text("no"), {Font::Words, Common::m_sTextInfoIDButtonNoInGamePause});
  screens::wire(no, [this] { SXAWRD_closeLsardndDialog(nullptr); });

  screens::dress(layout.find<engine::Text>("Label_Title"), gameData().text("quitPrompt"),
                 {Font::Words, Common::m_sTextInfoIDTileInGamePause});
  screens::dress(layout.find<engine::Text>("Label_Content"), gameData().text("quitContent"),
                 {Font::Words, Common::m_sTextInfoIDTextInfoInGamePause});
}

void SORVEK_UIGamePause::quit() {
  // std::exchange sets the flag and returns its old value: the first tap reads false and goes on,
  // the next reads true and stops, so the transition is opened once.
  if (std::exchange(leaving_, true)) return;
  // Saved before the transition opens, so the coins held in the record are kept when the level's
  // scene goes.
  saveRecord().SXAWRD_savaLsardndData();
  SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterQuit);
}

void SORVEK_UIGamePause::SXAWRD_closeLsardndDialog(engine::Object* /*sender*/) { screens::closeDialog(this); }

void SORVEK_UIGamePause::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_BACK && !leaving_) SXAWRD_closeLsardndDialog(nullptr);
}
