/*
 * Builds the warning dialog from its layout and closes it by its one button or the Back key. Both
 * ways go through SXAWRD_clickLsardndButton(), so closing behaves the same.
 */
#include "screens/play/warning_dialog.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"

using screens::Font;
using Common = SORVEK_CommonData;

namespace {

// The shift for the font is added to the label's present height, so a second call on the same
// label would move it again.
void write(engine::Text* label, const char* key, const char* style, int size) {
  screens::dress(label, gameData().text(key), {Font::Words, style, size});
  label->setY(label->position().y + gameData().reviseHeight());
}

}  // namespace

bool SORVEK_UIWarning::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGameWarningName);
  screens::LayoutFile layout("UIWarning.csb", *this, 0);
  write(layout.find<engine::Text>("Label_Title"), "warning", Common::m_sTextInfoIDTitleInWarning, 100);
  write(layout.find<engine::Text>("Label_Prompt"), "time_warning", Common::m_sTextInfoIDTextInWarning, 60);

  okButton_ = layout.find<engine::Button>("Button_Yes");
  screens::dressCentred(okButton_, gameData().text("ok"),
                        {Font::Words, Common::m_sTextInfoIDButtonInWarning, 60});
  screens::wire(okButton_, [this] { SXAWRD_clickLsardndButton(okButton_); });
  screens::playOpeningSoundOnEnter(*this);
  // Checked last, after every lookup, so that any missing part makes init() fail.
  return layout.isComplete();
}

void SORVEK_UIWarning::SXAWRD_clickLsardndButton(engine::Object* sender) {
  // Any sender other than the OK button is ignored.
  if (sender == okButton_) screens::closeDialog(this);
}

void SORVEK_UIWarning::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_BACK) SXAWRD_clickLsardndButton(okButton_);
}
