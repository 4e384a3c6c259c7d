/*
 * Declares the bar of holdings and the kinds by which its counters are found. The bar owns a
 * UIInfo for each kind of holding and keeps plain pointers to the widgets those counters show.
 * init() fills both, so the getters answer null before it has run. Callers normally ask for a
 * counter by kind, and use the widget getters to place or animate something at an icon or label.
 */
#pragma once

#include <array>
#include <memory>

#include "framework/ui_layer.h"
#include "screens/play/counter.h"
#include "screens/play/widget_types.h"

namespace screens {
class LayoutFile;
}

// The values are also indexes into the bar's array of counters. SHOW_INFO_COUNT has to stay last,
// since it gives the array its length. A new kind goes before it and needs its own counter made in
// SXAWRD_initLsardndTopInfo(), or its lookup answers null.
enum SORVEK_SHOW_INFO_TYPE : int {
  SHOW_INFO_NONE,
  SHOW_INFO_COIN,
  SHOW_INFO_FREE,
  SHOW_INFO_BOMB,
  SHOW_INFO_SHUFFLE,
  SHOW_INFO_PROMPT,
  SHOW_INFO_COUNT,
};

// A strip as wide as the screen that shows the player's holdings. It reads the save record once, when it
// is built; after that its owner drives the counters, and gives the close button its job.
class SORVEK_UITopCommon : public Vantor::Kesto_UILayer {
 public:
  static SORVEK_UITopCommon* create() { return engine::create<SORVEK_UITopCommon>(); }
  bool init() override;
  void update(float seconds) override;

  // Null for a kind that names no holding.
  UIInfo* SXAWRD_getLsardndTopUIInfo(SORVEK_SHOW_INFO_TYPE kind) const;

  // Size and lower left corner of the strip.
  engine::Size SXAWRD_getLsardndTopContentSize() const;
  void SXAWRD_setLsardndTopContentSize(engine::Size size);
  engine::Vec2 SXAWRD_getLsardndTopPosition() const;
  void SXAWRD_setLsardndTopPosition(engine::Vec2 position);
  void SXAWRD_setLsardndTopPosition(float x, float y) { SXAWRD_setLsardndTopPosition({x, y}); }

  // This getter and those below hand out the bar's own pointers; the caller must not delete them.
  engine::Widget* SXAWRD_getLsardndTopPanel() const { return m_pTopPanel; }
  engine::Button* SXAWRD_getLsardndTopButtonClose() const { return m_pTopButtonClose; }
  engine::ImageView* SXAWRD_getLsardndTopImageCoin() const { return m_pTopImageCoin; }
  engine::Text* SXAWRD_getLsardndTopLabelCoin() const { return m_pTopLabelCoin; }
  engine::ImageView* SXAWRD_getLsardndTopImageFree() const { return m_pTopImageFree; }
  engine::Text* SXAWRD_getLsardndTopLabelFree() const { return m_pTopLabelFree; }
  engine::ImageView* SXAWRD_getLsardndTopImageBomb() const { return m_pTopImageBomb; }
  engine::Text* SXAWRD_getLsardndTopLabelBomb() const { return m_pTopLabelBomb; }
  engine::ImageView* SXAWRD_getLsardndTopImageShuffle() const { return m_pTopImageShuffle; }
  engine::Text* SXAWRD_getLsardndTopLabelShuffle() const { return m_pTopLabelShuffle; }
  engine::ImageView* SXAWRD_getLsardndTopImagePrompt() const { return m_pTopImagePrompt; }
  engine::Text* SXAWRD_getLsardndTopLabelPrompt() const { return m_pTopLabelPrompt; }

 private:
  // Finds the widgets and makes the counters. init() checks the layout for completeness only
  // afterwards.
  void SXAWRD_initLsardndTopInfo(screens::LayoutFile& layout);

  // Indexed by kind: six slots, of which slot 0 stays empty. The counters die with the bar, so a
  // pointer to one must not outlive it.
  std::array<std::unique_ptr<UIInfo>, SHOW_INFO_COUNT> m_pTopUIInfos;
  engine::Widget* m_pTopPanel = nullptr;
  engine::Button* m_pTopButtonClose = nullptr;
  engine::ImageView* m_pTopImageCoin = nullptr;
  engine::Text* m_pTopLabelCoin = nullptr;
  engine::ImageView* m_pTopImageFree = nullptr;
  engine::Text* m_pTopLabelFree = nullptr;
  engine::ImageView* m_pTopImageBomb = nullptr;
  engine::Text* m_pTopLabelBomb = nullptr;
  engine::ImageView* m_pTopImageShuffle = nullptr;
  engine::Text* m_pTopLabelShuffle = nullptr;
  engine::ImageView* m_pTopImagePrompt = nullptr;
  engine::Text* m_pTopLabelPrompt = nullptr;
};
