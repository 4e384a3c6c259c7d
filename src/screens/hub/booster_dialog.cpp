/*
 * Offers one booster for coins in a dialog that opens in place of the ready dialog. The booster's
 * kind selects a row of a shared table, which supplies the icon, the texts, the price and the
 * functions that store a purchase. Buying spends the coins, changes the stock, saves and then
 * takes the same way out as closing does. That way out replaces the dialog with a newly built
 * ready dialog, so the record has to be up to date before it is taken.
 */
#include "screens/hub/booster_dialog.h"

#include "core/tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/booster.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/ready_dialog.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr int kPackSize = 3;
constexpr float kReturnDelay = 0.1f;

constexpr Look kTitleLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTitleInBuyProps, 70};
constexpr Look kDescriptionLook{Font::Slim, SORVEK_CommonData::m_sTextInfoIDDesInfoInBuyProps, 36};
constexpr Look kCountLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDShopCountInBuyProps, 120};
constexpr Look kBuyLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDButtonBuyInBuyProps};
constexpr Look kPriceLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDUseCountInReady};

// The kind is used as an index, so the order of SORVEK_PropType must match that of kBoosters. A
// kind past the end gives null, and so does a negative one, which the cast turns into a huge
// index.
const Booster* boosterOf(SORVEK_PropType kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kBoosters.size() ? &kBoosters[index] : nullptr;
}

void showPrice(LayoutFile& layout, int price) {
  Widget* row = layout.find("Panel_Info");
  dress(layout.find<Text>("Label_Name", row), "", {Font::Words, nullptr, 50});
  auto* amount = layout.find<Text>("Label_Price", row);
  dress(amount, withThousands(price), kPriceLook);
  centrePair(layout.find("Image_Coin", row), amount, 10, row->width());
}

}  // namespace

SORVEK_UIBuyProps* SORVEK_UIBuyProps::create(SORVEK_PropType kind, int level) {
  return initialised(new SORVEK_UIBuyProps(kind, level));
}

bool SORVEK_UIBuyProps::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(SORVEK_CommonData::m_sUIBuyPropsName);
  // Closing by this route runs the same handler as the close button; otherwise the player would
  // not be brought back to the ready dialog.
  SXAWRD_setLsardndIsAutoCloseSelf(true, [this](auto*) { SXAWRD_clickLsardndClose(nullptr); });

  // Has to exist before SXAWRD_initLsardndInfo, which loads the layout into it. The opening
  // animation can then scale one node instead of the separate widgets.
  m_pColorLayer = engine::create<ColorLayer>(Color{0, 0, 0, 0});
  m_pColorLayer->setAnchor(kCentre);
  m_pColorLayer->setPosition(size().centre());
  addChild(m_pColorLayer, 1);
  if (!SXAWRD_initLsardndInfo()) return false;

  // Comes after the layout check, so a dialog that fails to build leaves the level state alone.
  levelState().SXAWRD_initLsardnd(m_nLevel);
  // Starts hidden at a hundredth of its size, then appears and grows to full size within 0.3
  // seconds.
  m_pColorLayer->setVisible(false);
  m_pColorLayer->setScale(0.01f);
  m_pColorLayer->run(act::sequence({act::show(), act::scaleTo(0.3f, 1)}));
  playSound(Sound::DialogOpen);
  return true;
}

bool SORVEK_UIBuyProps::SXAWRD_initLsardndInfo() {
  LayoutFile layout("UIBuyProps.csb", *m_pColorLayer, 1);
  m_pRootNode = layout.root();
  m_pButtonClose = layout.find<Button>("Button_Close");
  // The layout calls the buy button Button_Retry; the name has to stay as it is in the layout
  // file.
  m_pButtonBuy = layout.find<Button>("Button_Retry", layout.find("Panel_Bottom"));
  m_pButtonProps = layout.find<Button>("Button_Props", layout.find("Panel_Props"));
  m_pTextCount = layout.find<Text>("Label_Count", m_pButtonProps);
  m_pTextTitle = layout.find<Text>("Label_Title");
  m_pTextDes = layout.find<Text>("Label_Des");

  wire(m_pButtonClose, [this] { SXAWRD_clickLsardndClose(m_pButtonClose); });
  for (Button* button : {m_pButtonBuy, m_pButtonProps}) {
    wire(button, [this, button] { SXAWRD_clickLsardndBuyButton(button); });
  }
  dressCentred(m_pButtonBuy, gameData().text("buy"), kBuyLook);
  dress(m_pTextCount, "x" + std::to_string(kPackSize), kCountLook);

  // For a kind without a row the icon, texts and price are left as the layout has them, and the
  // buy handler does nothing.
  if (const Booster* booster = boosterOf(m_ePropType)) {
    Kesto_Tools::SXAWRD_loadLsardndButtonAllTexture(m_pButtonProps, booster->icon, true);
    dress(m_pTextTitle, gameData().text(booster->titleKey), kTitleLook);
    dress(m_pTextDes, gameData().text(booster->descriptionKey), kDescriptionLook);
    showPrice(layout, booster->price);
  }
  // Asked last, because showPrice looks up widgets too.
  return layout.isComplete();
}

void SORVEK_UIBuyProps::SXAWRD_keyLsardndOnRelease(KEY_CODE key) {
  if (key == KEY_CODE_BACK) SXAWRD_clickLsardndClose(nullptr);
}

void SORVEK_UIBuyProps::SXAWRD_clickLsardndClose(Object* /*sender*/) {
  // The level is handed on, so the player returns to the one they were about to start.
  replaceDialog(this, SORVEK_UIGameReady::create(m_nLevel), kReturnDelay);
}

void SORVEK_UIBuyProps::SXAWRD_clickLsardndBuyButton(Object* /*sender*/) {
  const Booster* booster = boosterOf(m_ePropType);
  // An unknown booster is turned away before any coins are touched. If the coins cannot be spent,
  // the dialog stays open and nothing is granted.
  if (!booster || !spendCoins(booster->price)) return;
  booster->switchOn(true);
  booster->addStock(kPackSize);
  // One save after both changes stores the switch and the pack of three together. It also precedes
  // the close, which builds the next ready dialog.
  saveRecord().SXAWRD_savaLsardndData();
  announceCoins();
  SXAWRD_clickLsardndClose(nullptr);
}
