/*
 * Builds the widgets of the ready dialog and redraws them when the data behind them changes.
 * Set-up runs once: it wires the buttons, decorates the booster slots and prepares the cost rows.
 * Later changes go through showFare() and SXAWRD_upLsardndPropsBtnInfo(), which read the price,
 * the free plays and the stock anew, so a caller changes the data first and redraws afterwards.
 */
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/play/booster.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/result_sheet.h"

using engine::Vec2;
using screens::Font;
using Common = SORVEK_CommonData;

namespace {

constexpr char kCountBadge[] = "small_button_2.png";
constexpr char kTickBadge[] = "correct.png";
constexpr int kLargestShownStock = 9;

void edgeInBlack(engine::Text& text) {
  text.label()->setOutline(engine::kBlack, 1);
  text.label()->setShadow(engine::kBlack);
}

}  // namespace

void SORVEK_UIGameReady::SXAWRD_initLsardndInfo(screens::LayoutFile& layout) {
  const auto wired = [&](const char* name, engine::Node* parent) {
    auto* button = layout.find<engine::Button>(name, parent);
    // One handler serves these buttons and tells them apart by the pointer passed as sender.
    screens::wire(button, [this, button] { SXAWRD_clickLsardndButton(button); });
    return button;
  };
  closeButton_ = wired("Button_Close", nullptr);
  helpButton_ = wired("Button_Help", nullptr);
  playButton_ = wired("Button_Retry", layout.find("Panel_Bottom"));
  screens::dressCentred(playButton_, gameData().text("play"),
                        {Font::Words, Common::m_sTextInfoIDButtonPlayInReady});
  screens::dressLevelTitle(layout, Common::m_sTextInfoIDTitleInReady, 120, 100);

  constexpr const char* kSlotNames[] = {"Button_PropBgLeft", "Button_PropBgMid", "Button_PropBgRight"};
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // The booster and the button must be set before decorate(), which uses both. The slot points
    // into kBoosters, and its index also picks the button's name.
    slots_[i].booster = &screens::kBoosters[i];
    slots_[i].button = wired(kSlotNames[i], layout.find("Panel_Props"));
    slots_[i].decorate();
  }
  // decorate() leaves the badge, count, coin and price all visible; this first redraw hides what
  // does not apply.
  SXAWRD_upLsardndPropsBtnInfo();
  setUpCosts(layout);
}

void SORVEK_UIGameReady::setUpCosts(screens::LayoutFile& layout) {
  const auto findRow = [&layout](const char* panelName, const char* iconName, const screens::Look& look) {
    engine::Widget* panel = layout.find(panelName);
    // The rows share widget names, so each search is limited to its own panel.
    const CostRow row{panel, layout.find<engine::ImageView>(iconName, panel),
                      layout.find<engine::Text>("Label_Count", panel)};
    screens::dress(row.amount, {}, look);
    return row;
  };

  const screens::Look fareLook{Font::Numbers, Common::m_sTextInfoIDUseCountInReady, 60};
  fareRows_[FARE_COINS] = findRow("Panel_Info_NoHaveLife", "Image", fareLook);
  fareRows_[FARE_FREE_PLAY] = findRow("Panel_Info_HaveLife", "Image", fareLook);
  // The same test as in play(), so the row on show is the fare that a start will take.
  showFare(saveRecord().SXAWRD_getLsardndFreeCount() > 0 ? FARE_FREE_PLAY : FARE_COINS);

  spentRows_[FARE_COINS] = findRow("Panel_Ani_Coin", "Image_Ani", {Font::Numbers, nullptr});
  spentRows_[FARE_FREE_PLAY] = findRow("Panel_Ani_Free", "Image_Ani", {Font::Numbers, nullptr});
  for (const CostRow& row : spentRows_) {
    edgeInBlack(*row.amount);
    // Hidden until the fare animation shows it.
    row.panel->setVisible(false);
  }
}

void SORVEK_UIGameReady::showFare(Fare fare) {
  fareRows_[FARE_COINS].write(std::to_string(levelState().SXAWRD_getLsardndStartNeedCoin(level_)));
  fareRows_[FARE_FREE_PLAY].write(std::to_string(saveRecord().SXAWRD_getLsardndFreeCount()));
  // Rows are compared by address, so just the one at index `fare` is visible. Both were written
  // above, so either can be shown.
  for (const CostRow& row : fareRows_) row.panel->setVisible(&row == &fareRows_[fare]);
}

void SORVEK_UIGameReady::CostRow::write(const std::string& text) const {
  // The text is set before the pair is centred, because the number's width changes with it.
  amount->setText(text);
  screens::centrePair(icon, amount, 10, panel->width());
}

void SORVEK_UIGameReady::SXAWRD_upLsardndPropsBtnInfo() {
  for (const BoosterSlot& slot : slots_) slot.redraw();
}

// Meant to run once for each slot: it adds new children to the button, and a second call would put
// another set on top.
void SORVEK_UIGameReady::BoosterSlot::decorate() {
  engine::Node* face = button->renderer();
  engine::ImageView* icon = screens::makePicture(booster->icon);
  icon->setPosition(button->size().centre());
  face->addChild(icon);

  badge = screens::makePicture(kCountBadge);
  badge->setPosition(button->width() - 30, 30);
  face->addChild(badge, 1);
  count = screens::makeText({}, {Font::Numbers, nullptr, 35});
  edgeInBlack(*count);
  // Placed relative to the badge, its parent, and 5 off its centre.
  count->setPosition(badge->size().centre() + Vec2{0, 5});
  badge->addChild(count);

  coin = screens::makePictureOfHeight("level_coins.png", 50);
  price = screens::makeText(std::to_string(booster->price),
                            {Font::Numbers, Common::m_sTextInfoIDUseCountInReady, 30});
  for (engine::Node* part : std::initializer_list<engine::Node*>{coin, price}) {
    part->setY(-15);
    face->addChild(part, 1);
  }
  screens::centrePair(coin, price, 5, button->width());
}

void SORVEK_UIGameReady::BoosterSlot::redraw() const {
  const bool on = booster->isOn();
  const int stock = booster->stock();
  // Being on wins over the stock. Off with stock 0 shows the coin and the price; off with 3 shows
  // the badge and "3"; on shows the tick alone, even with stock 0, as can happen in the tutorial.
  const bool forSale = !on && stock <= 0;
  badge->setVisible(!forSale);
  badge->setPicture(engine::Picture::frame(on ? kTickBadge : kCountBadge));
  count->setVisible(!on && !forSale);
  // A stock of 9 is written as "9" and one of 10 as "9+", which keeps the text short enough for
  // the badge.
  count->setText(stock > kLargestShownStock ? "9+" : std::to_string(stock));
  coin->setVisible(forSale);
  price->setVisible(forSale);
}
