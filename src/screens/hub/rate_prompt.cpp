/*
 * Loads the rating dialog from its layout, gives its text and two buttons their words and actions,
 * and springs it into view. Loading has to succeed before the animation starts, because the
 * animation works on the layout's root. Both buttons close the dialog, but accepting also changes
 * the save.
 */
#include "screens/hub/rate_prompt.h"

#include "core/tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "services/advertise.h"

using namespace engine;
using namespace screens;

bool SORVEK_UIContact::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(SORVEK_CommonData::m_sUIContactName);
  if (!SXAWRD_initLsardndInfo()) return false;
  playOpeningSoundOnEnter(*this);
  springUp();
  return true;
}

bool SORVEK_UIContact::SXAWRD_initLsardndInfo() {
  LayoutFile layout("UIContact.csb", *this, 0);
  root_ = layout.root();
  dress(layout.find<Text>("Label_Content"), gameData().text("show_contact"),
        {Font::Words, SORVEK_CommonData::m_sTextInfoIDTextInContact});

  auto* later = layout.find<Button>("Button_Later");
  dressCentred(later, gameData().text("no"),
               {Font::Words, SORVEK_CommonData::m_sTextInfoIDButtonNoInContact});
  wire(later, [this] { closeDialog(this); });

  auto* rate = layout.find<Button>("Button_Contact");
  dressCentred(rate, gameData().text("yes"),
               {Font::Words, SORVEK_CommonData::m_sTextInfoIDButtonYesInContact});
  wire(rate, [this] {
    SORVEK_Advertise::SXAWRD_rateLsardndTheApp();
    // Clears the saved flag for showing this dialog. The other button leaves the flag as it is.
    saveRecord().SXAWRD_setLsardndIsShowContact(false);
    closeDialog(this);
  });
  // Asked last, so that the answer covers the lookups above.
  return layout.isComplete();
}

// The order matters: the actions take the layout's position and scale as their targets, so they
// are made before the root is shrunk to start the spring. The root is hidden until the first
// action shows it, so it is not seen jumping to its small size.
void SORVEK_UIContact::springUp() {
  constexpr float kSeconds = 0.5f;
  const ease::Curve spring = ease::elasticOut(0.7f);
  root_->run(act::sequence({
      act::show(),
      act::together({act::eased(act::moveTo(kSeconds, root_->position()), spring),
                     act::eased(act::scaleTo(kSeconds, root_->scale()), spring)}),
  }));
  Vantor::Kesto_Tools::SXAWRD_adjustmentLsardndNodeScale(root_, 0.1f, kCentre);
  root_->setVisible(false);
}
