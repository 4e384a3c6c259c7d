/*
 * Builds the bar of holdings from a layout file and keeps its counters running. init() loads the
 * layout, has one UIInfo made for each holding from the save record, and then stretches the strip
 * to the screen's width. After that update() passes the frame time to the counters, while other
 * code reaches a counter by its kind. Size and position calls act on the layout's root panel, not
 * on the layer itself.
 */
#include "screens/play/top_bar.h"

#include "data/save_record.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"

namespace {

constexpr engine::Color kCoinColor{181, 91, 93};

// dress() gets no style name here, so the text colour comes from the parameter and is set after
// it. The caller owns the returned counter.
std::unique_ptr<UIInfo> makeCounter(engine::Node* icon, engine::Text* label, engine::Color color, int value) {
  screens::dress(label, {}, {screens::Font::Numbers, nullptr, 52});
  label->label()->setTextColor(color);
  return std::make_unique<UIInfo>(icon, label, value);
}

}  // namespace

bool SORVEK_UITopCommon::init() {
  if (!Kesto_UILayer::init()) return false;
  screens::LayoutFile layout("UITopCommon.csb");
  m_pTopPanel = layout.root();
  addChild(m_pTopPanel);

  engine::Widget* strip = layout.find("Panel_Root");
  SXAWRD_initLsardndTopInfo(layout);
  // A layout with a missing part ends here, before the strip is measured and before updates are
  // scheduled.
  if (!layout.isComplete()) return false;

  const float width = engine::stage().visibleRect().size.width;
  // One factor serves both directions, so the strip keeps its proportions. A strip of 720 by 100
  // on a screen 1080 wide gets scale 1.5, and the panel becomes 1080 by 150.
  strip->setScale(width / strip->width());
  m_pTopPanel->setSize({width, strip->height() * strip->scale()});
  scheduleUpdate();
  return true;
}

void SORVEK_UITopCommon::SXAWRD_initLsardndTopInfo(screens::LayoutFile& layout) {
  m_pTopButtonClose = layout.find<engine::Button>("Button_Close");
  // No action is attached yet; the owner supplies it through the button's getter.
  screens::wire(m_pTopButtonClose, nullptr);

  const SORVEK_UserData& record = saveRecord();
  m_pTopImageCoin = layout.find<engine::ImageView>("Image_Coin");
  m_pTopLabelCoin = layout.find<engine::Text>("Label_CoinCount");
  m_pTopUIInfos[SHOW_INFO_COIN] =
      makeCounter(m_pTopImageCoin, m_pTopLabelCoin, kCoinColor, record.SXAWRD_getLsardndCurrentCoin());

  // `icon` and `label` are references to the member pointers, so the loop below fills the members
  // through this table although the table itself is const.
  const struct {
    SORVEK_SHOW_INFO_TYPE kind;
    const char* panel;
    engine::ImageView*& icon;
    engine::Text*& label;
    int value;
  } holdings[] = {
      {SHOW_INFO_FREE, "Panel_Free", m_pTopImageFree, m_pTopLabelFree, record.SXAWRD_getLsardndFreeCount()},
      {SHOW_INFO_BOMB, "Panel_Bomb", m_pTopImageBomb, m_pTopLabelBomb,
       record.SXAWRD_getLsardndPropsBombCount()},
      {SHOW_INFO_SHUFFLE, "Panel_Shuffle", m_pTopImageShuffle, m_pTopLabelShuffle,
       record.SXAWRD_getLsardndPropsReshuffleCount()},
      {SHOW_INFO_PROMPT, "Panel_Prompt", m_pTopImagePrompt, m_pTopLabelPrompt,
       record.SXAWRD_getLsardndPropsPromptCount()},
  };
  for (const auto& holding : holdings) {
    engine::Widget* panel = layout.find(holding.panel);
    // The panels use the same child names, so the search has to start at the holding's own panel.
    holding.icon = layout.find<engine::ImageView>("Image", panel);
    holding.label = layout.find<engine::Text>("Label_Count", panel);
    m_pTopUIInfos[holding.kind] = makeCounter(holding.icon, holding.label, engine::kWhite, holding.value);
  }
}

void SORVEK_UITopCommon::update(float seconds) {
  for (const auto& counter : m_pTopUIInfos) {
    // The slot of SHOW_INFO_NONE is never filled, so the null test is needed on every pass.
    if (counter) counter->SXAWRD_updateLsardndUIInfo(seconds);
  }
}

UIInfo* SORVEK_UITopCommon::SXAWRD_getLsardndTopUIInfo(SORVEK_SHOW_INFO_TYPE kind) const {
  // Both ends are excluded, which also keeps a number cast to the enum from indexing outside the
  // array.
  return kind > SHOW_INFO_NONE && kind < SHOW_INFO_COUNT ? m_pTopUIInfos[kind].get() : nullptr;
}

engine::Size SORVEK_UITopCommon::SXAWRD_getLsardndTopContentSize() const { return m_pTopPanel->size(); }

// Changes the panel's size alone; the strip keeps the scale that init() gave it.
void SORVEK_UITopCommon::SXAWRD_setLsardndTopContentSize(engine::Size size) { m_pTopPanel->setSize(size); }

engine::Vec2 SORVEK_UITopCommon::SXAWRD_getLsardndTopPosition() const { return m_pTopPanel->position(); }

void SORVEK_UITopCommon::SXAWRD_setLsardndTopPosition(engine::Vec2 position) {
  m_pTopPanel->setPosition(position);
}
