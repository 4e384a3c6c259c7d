/*
 * Builds a panel of buttons that ask for test ads and a status line that says what was asked and
 * how it went. Reward, interstitial and native ads each get a grid with one button per network;
 * the banner has a single button. A click handler puts its message in m_sToast through announce(),
 * and update() copies it to the status line when it has changed. The result of a reward video is
 * written to the line directly, as the current message with a suffix.
 */
#include "devtools/ads_test_dialog.h"

#include <iterator>

#include "engine/scene/stage.h"
#include "screens/play/navigation.h"
#include "services/advertise.h"

using namespace engine;

namespace {

// In the order of SORVEK_ADS_PLATFORM_TYPE.
constexpr const char* kNetworkNames[] = {"Google",     "Facebook", "Unity",    "Charboost",
                                         "Vungle",     "Applovin", "Google_M", "Google_L",
                                         "Facebook_H", "TradPlus", "Amazon"};
// Both the grids and the range check in SXAWRD_getLsardndPlatForm() use this count. A button's
// number is an index into the names and is also cast to the enum, so a network added to one must
// be added at the same position in the other.
constexpr int kNetworks = static_cast<int>(std::size(kNetworkNames));
constexpr int kBannerNetwork = static_cast<int>(SORVEK_ADS_PLATFORM_TYPE::Amazon);

constexpr int kColumns = 5;
constexpr float kContentHeight = 1690;
constexpr float kSectionHeight = 430;
constexpr float kLineHeight = 100;
constexpr float kSideMargin = 20;
constexpr Size kButtonSize{200, 85};
constexpr float kTextSize = 72;
constexpr const char* kShownMark = "true";

int networkOf(const Widget& button) { return static_cast<int>(button.userNumber()); }

SORVEK_ADS_PLATFORM_TYPE platformOf(const Widget& button) {
  return static_cast<SORVEK_ADS_PLATFORM_TYPE>(networkOf(button));
}

}  // namespace

bool SORVEK_UIAdsTest::init() {
  if (!Kesto_UIDialog::init()) return false;
  const Rect visible = stage().visibleRect();
  // Narrower by both margins; moving it right by one margin then centres it.
  m_pPanel = make<Panel>(Size{visible.size.width - 2 * kSideMargin, visible.size.height});
  m_pPanel->setPosition(visible.origin + Vec2{kSideMargin, 0});
  m_pPanel->setBackground({0, 0, 0, 100});
  addChild(m_pPanel);

  // Centre line of the first heading, with the content centred in the panel and y growing upwards.
  // In a panel 1920 high it is (1920 + 1690) / 2 - 50 = 1755, which puts the next sections at 1325
  // and 895, the banner at 465 and the status line at 35.
  const float top = (m_pPanel->height() + kContentHeight) / 2 - kLineHeight / 2;
  addSection("Reward Vedio:", top, &SORVEK_UIAdsTest::SXAWRD_clickLsardndRewardButton);
  addSection("Interstitial:", top - kSectionHeight, &SORVEK_UIAdsTest::SXAWRD_clickLsardndInterstitialButton);
  addSection("Native:", top - 2 * kSectionHeight, &SORVEK_UIAdsTest::SXAWRD_clickLsardndNativeButton);
  const float bannerY = top - 3 * kSectionHeight;
  addHeading("Banner:", bannerY);
  // Half a column in from the left, so it lines up with the first column of the grids above.
  addButton(SXAWRD_getLsardndPlatForm(kBannerNetwork), kBannerNetwork,
            {m_pPanel->width() / kColumns / 2, bannerY - 1.5f * kLineHeight},
            &SORVEK_UIAdsTest::SXAWRD_clickLsardndBannerButton);

  const float statusY = top - 4 * kSectionHeight;
  m_pTextToast = make<Text>("", "", kTextSize);
  m_pTextToast->setPosition(m_pPanel->width() / 2, statusY);
  // A long message shrinks, so as to stay clear of the close button.
  m_pTextToast->label()->setBox({m_pPanel->width() - 2 * (kButtonSize.width + kSideMargin), 0},
                                TextOverflow::Shrink);
  m_pPanel->addChild(m_pTextToast, 0, "Status");
  // The close handler ignores its sender, so the network number passed here has no effect. The
  // button is kept because the back key hands it to that handler.
  m_pButtonClose = addButton("X", kBannerNetwork, {kButtonSize.width / 2 + 10, statusY},
                             &SORVEK_UIAdsTest::SXAWRD_clickLsardndCloseButton);
  scheduleUpdate();
  return true;
}

void SORVEK_UIAdsTest::addHeading(const char* text, float y) {
  auto* heading = make<Text>(text, "", kTextSize);
  heading->setAnchor({0, 0.5f});
  heading->setY(y);
  m_pPanel->addChild(heading);
}

void SORVEK_UIAdsTest::addSection(const char* heading, float y, Click click) {
  addHeading(heading, y);
  const float columnWidth = m_pPanel->width() / kColumns;
  for (int network = 0; network < kNetworks; ++network) {
    // Whole-number division fills the grid row by row: network 7 goes to column 2, row 1. In a
    // panel 1000 wide its centre is at x = 2.5 * 200 = 500, and 200 below the heading. Eleven
    // networks take three rows, the last 300 below the heading, which leaves room before the next
    // section at 430.
    const Vec2 cell{network % kColumns, network / kColumns};
    const Vec2 position{(cell.x + 0.5f) * columnWidth, y - (cell.y + 1) * kLineHeight};
    addButton(SXAWRD_getLsardndPlatForm(network), network, position, click);
  }
}

Button* SORVEK_UIAdsTest::addButton(const std::string& title, int network, Vec2 position, Click click) {
  auto* button = make<Button>(Picture::file("button.png"));
  button->setSize(kButtonSize);
  button->setPosition(position);
  button->setUserNumber(network);
  button->setZoomsWhenPressed(true);
  button->title()->init(title, "", 40);
  button->title()->setBox(kButtonSize * 0.9f, TextOverflow::Shrink);
  // One lambda serves all the buttons: the member pointer selects the handler, and the sender
  // tells it the network.
  button->whenClicked([this, click](Widget* sender) { (this->*click)(sender); });
  m_pPanel->addChild(button, 0, title);
  return button;
}

void SORVEK_UIAdsTest::update(float) {
  // Compares messages, not what the line shows. A result that was appended to the line therefore
  // stays until a different message is announced.
  if (m_sShowToast == m_sToast) return;
  m_sShowToast = m_sToast;
  SXAWRD_showLsardndToast(m_sShowToast);
}

void SORVEK_UIAdsTest::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_BACK) SXAWRD_clickLsardndCloseButton(m_pButtonClose);
}

void SORVEK_UIAdsTest::SXAWRD_showLsardndToast(const std::string& text) { m_pTextToast->setText(text); }

void SORVEK_UIAdsTest::SXAWRD_onLsardndWatchVedioResult(bool watched) {
  // Builds on m_sToast without changing it, so update() sees no new message and leaves the suffix
  // in place.
  SXAWRD_showLsardndToast(m_sToast + (watched ? "--Succ" : "--Faile"));
}

std::string SORVEK_UIAdsTest::SXAWRD_getLsardndPlatForm(int network) const {
  return network >= 0 && network < kNetworks ? kNetworkNames[network] : "";
}

void SORVEK_UIAdsTest::announce(const char* action, const Widget& sender) {
  // Runs before the ad call in each handler, so that a result arriving later is attached to the
  // right network's name.
  m_sToast = action + SXAWRD_getLsardndPlatForm(networkOf(sender));
}

void SORVEK_UIAdsTest::SXAWRD_clickLsardndRewardButton(Widget* sender) {
  announce("Show Reward Vedio :", *sender);
  SORVEK_Advertise::SXAWRD_showLsardndRewardVideoAdsTest(platformOf(*sender));
}

void SORVEK_UIAdsTest::SXAWRD_clickLsardndInterstitialButton(Widget* sender) {
  announce("Show Interstitial :", *sender);
  SORVEK_Advertise::SXAWRD_showLsardndChaPinAdsTest(platformOf(*sender));
}

void SORVEK_UIAdsTest::SXAWRD_clickLsardndNativeButton(Widget* sender) {
  // Each button remembers its own state in its user text. The first press finds no mark, so it
  // sets the mark and shows the ad; the second finds "true", clears it and hides the ad.
  m_bIsNativeShown = sender->userText() != kShownMark;
  sender->setUserText(m_bIsNativeShown ? kShownMark : "");
  announce(m_bIsNativeShown ? "Show Native :" : "Hide Native :", *sender);
  if (!m_bIsNativeShown) return SORVEK_Advertise::SXAWRD_hideLsardndNativeAds(true);
  // The ad is placed from the visible area's left and top edges, a quarter of its width and half
  // its height. The network appears in the message but is not part of the request.
  const Rect visible = stage().visibleRect();
  SORVEK_Advertise::SXAWRD_showLsardndNativeAds(visible.left(), visible.top(), visible.size.width / 4,
                                                visible.size.height / 2);
}

void SORVEK_UIAdsTest::SXAWRD_clickLsardndBannerButton(Widget* sender) {
  announce("Show Banner :", *sender);
  SORVEK_Advertise::SXAWRD_loadLsardndBanner(-1, -1);
  SORVEK_Advertise::SXAWRD_showLsardndBanner();
}

void SORVEK_UIAdsTest::SXAWRD_clickLsardndCloseButton(Widget*) {
  // Closing can take two presses: while a native ad is shown, the first hides it and leaves the
  // dialog open, and the next one closes it. The back key comes through here as well, so it
  // behaves the same.
  if (std::exchange(m_bIsNativeShown, false)) return SORVEK_Advertise::SXAWRD_hideLsardndNativeAds(true);
  screens::closeDialog(this);
}
