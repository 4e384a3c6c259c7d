/*
 * Fills a help page with one description for each booster and closes it on the button or the back
 * key. The texts come from the shared booster table and are written once, in init(), so nothing is
 * redrawn while the dialog is open.
 */
#include "screens/play/props_help_dialog.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/booster.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"

using screens::Font;
using Common = SORVEK_CommonData;

bool SORVEK_UIShowProps::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIShowPropsName);
  screens::LayoutFile layout("UIShowProps.csb", *this, 1);
  SXAWRD_initLsardndInfo(layout);
  screens::playOpeningSoundOnEnter(*this);
  return layout.isComplete();
}

void SORVEK_UIShowProps::SXAWRD_initLsardndInfo(screens::LayoutFile& layout) {
  screens::wire(layout.find<engine::Button>("Button_Close"), [this] { SXAWRD_clickLsardndClose(nullptr); });
  screens::dress(layout.find<engine::Text>("Label_Title"), gameData().text("Props"),
                 {Font::Words, Common::m_sTextInfoIDTitleInBuyProps, 70});

  // The order has to match kBoosters, since panel i gets the description of booster i. The loop
  // runs over kBoosters, so this list must not be the shorter one.
  constexpr const char* kPanels[] = {"Panel_Props_Bomb", "Panel_Props_Animal", "Panel_Props_Lightup"};
  for (std::size_t i = 0; i < screens::kBoosters.size(); ++i) {
    // The label has the same name in each panel, so the search is limited to one panel at a time.
    auto* description = layout.find<engine::Text>("Label_Des", layout.find(kPanels[i]));
    description->label()->setAlignment(engine::TextAlign::Left, engine::VerticalAlign::Center);
    screens::dress(description, gameData().text(screens::kBoosters[i].descriptionKey),
                   {Font::Words, Common::m_sTextInfoIDDesInfoInBuyProps, 36});
  }
}

void SORVEK_UIShowProps::SXAWRD_clickLsardndClose(engine::Object* /*sender*/) { screens::closeDialog(this); }

void SORVEK_UIShowProps::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_BACK) SXAWRD_clickLsardndClose(nullptr);
}
