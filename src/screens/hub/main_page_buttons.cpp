// The looks of the main page's buttons.
#include "core/tools.h"
#include "data/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "screens/hub/main_page.h"
#include "screens/hub/ornaments.h"
#include "screens/play/dressing.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

// The track and its fill share this size, and addGauge derives the icon's and the text's offsets
// from it.
constexpr Size kGaugeSize{236, 30};
constexpr Look kGaugeLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDFangProgressInMain, 40};
constexpr Look kLevelLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDLevelInMain, 60};

// A stage past the last one means that the game is won, so the title names the level before it.
// With m_nMaxStage at 100, stage 101 gives "Max " and the name of level 100, while stage 100 gives
// its plain name.
std::string levelButtonTitle(int stage) {
  const bool allWon = stage > SORVEK_CommonData::m_nMaxStage;
  return allWon ? "Max " + levelName(stage - 1) : levelName(stage);
}

}  // namespace

Button* SORVEK_WidgetMain::addButton(const char* name) {
  auto* button = make<Button>();
  wireButton(button);
  m_pPanelMain->addChild(button, 2, name);
  return button;
}

// The button is dressed before the gauge is added, because dressing sets the size that addGauge
// measures from. At a width of 510 the gauge lies at x = 321, right of the picture, with its key
// icon near the track's right end at 236 - 10 = 226.
void SORVEK_WidgetMain::addTimedChest() {
  m_pButtonTimeReward = addButton("Button_GetTimeReward");
  SXAWRD_setLsardndFangButton(m_pButtonTimeReward, "Treasure chest_2.png", true);
  const Box box = addGauge(m_pButtonTimeReward, 0.63f, "yaoshi.png", kGaugeSize.width - 10);
  m_pTextTimeReward = box.text;
  m_pImageTimeRewardBar = box.track;
  m_pBarTimeReward = box.bar;
}

// Mirrors the timed chest: the picture is on the right, the gauge at 510 * 0.38 = 194, and the
// icon on the track's left end.
void SORVEK_WidgetMain::addStarBox() {
  m_pButtonStar = addButton("Button_Star");
  SXAWRD_setLsardndFangButton(m_pButtonStar, "Treasure chest_1.png", false);
  const Box box = addGauge(m_pButtonStar, 0.38f, "level_down5.png", 0);
  m_pTextStar = box.text;
  m_pImageStarBar = box.track;
  m_pBarStar = box.bar;
}

// Builds the track with its fill, an icon on the track and a text above it. The icon is a child of
// the track and moves with it. The text is the track's sibling, so it is placed from the track's
// position, 30 / 2 + 40 = 55 higher, and has to be shown and hidden separately.
SORVEK_WidgetMain::Box SORVEK_WidgetMain::addGauge(Button* button, float shareOfWidth, const char* icon,
                                                   float iconX) {
  const TrackedBar bar = makeTrackedBar("level_down3.png", "level_down4.png", kGaugeSize);
  bar.track->setPosition(button->width() * shareOfWidth, button->height() / 2 - 25);
  button->renderer()->addChild(bar.track, 1);

  ImageView* sign = makePicture(icon, {50, 50});
  sign->setPosition(iconX, kGaugeSize.height / 2);
  // flyStar finds the icon by this tag, to aim the stars at it and to make it pulse.
  sign->setTag(kGaugeIconTag);
  bar.track->addChild(sign, 2);

  Text* text = makeText("", kGaugeLook);
  text->setPosition(bar.track->position() + Vec2{0, kGaugeSize.height / 2 + 40});
  button->renderer()->addChild(text, 1);
  return {button, text, bar.track, bar.fill};
}

// Gauge and title exclude each other: the button shows either progress or its title.
void SORVEK_WidgetMain::Box::showGauge(bool shown) const {
  text->setVisible(shown);
  track->setVisible(shown);
  button->title()->setVisible(!shown);
}

// Switches between a gauge that is still filling, with the button off, and a button that can be
// pressed, with its picture animated. The button must have been dressed first, since the picture
// is looked up by name.
void SORVEK_WidgetMain::Box::setFull(bool full) const {
  showGauge(!full);
  button->setTouchEnabled(full);
  button->setEnabled(full);

  Node* picture = button->renderer()->childNamed(kPictureName);
  // A stopped animation may leave the picture shifted or tilted, so it is put back to rest before
  // a new one starts. This also lets the method be called twice with the same value.
  picture->stopAllActions();
  picture->setY(button->height() / 2);
  picture->setRotation(0);
  if (full) SORVEK_UITools::SXAWRD_playLsardndGiftAnimation(picture);
}

void SORVEK_WidgetMain::SXAWRD_setLsardndYuanButton(Button* button, const std::string& image,
                                                    bool withLight) {
  button->removeAllChildren();
  button->title()->setVisible(false);
  button->setPicture(Picture::frame("pushLvBG_01.png"));
  button->setSize({250, 250});

  // On the 250 by 250 button the picture's position is (125, 153). The rays take the same point
  // but a lower z, so they shine from behind it.
  ImageView* picture = makePictureOfWidth(image, 200);
  picture->setPosition(button->size().centre() + Vec2{0, 28});
  button->renderer()->addChild(picture, 2, kPictureName);
  if (!withLight) return;

  ImageView* rays = makeRays();
  rays->setPosition(picture->position());
  button->renderer()->addChild(rays, 1);
}

void SORVEK_WidgetMain::SXAWRD_setLsardndFangButton(Button* button, const std::string& image,
                                                    bool imageLeft) {
  button->removeAllChildren();
  Kesto_Tools::SXAWRD_loadLsardndButtonTexture(button, "level_down6.png", "level_down6.png",
                                               "level_down2.png", true);
  button->setSize({510, 200});

  ImageView* picture = makePictureOfWidth(image, 150);
  const float half = picture->width() / 2;
  // The margin is 30 on the left or 40 on the right. For a picture 150 wide this gives x = 105 or
  // 510 - 40 - 75 = 395. The button's size has to be set before this line, as the right-hand case
  // reads it.
  picture->setPosition(imageLeft ? 30 + half : button->width() - 40 - half, button->height() / 2);
  button->renderer()->addChild(picture, 1, kPictureName);
}

void SORVEK_WidgetMain::SXAWRD_setLsardndLevelButton() {
  constexpr char kSignName[] = "PlayStart";
  // showStage comes here again whenever the shown level changes, so the sign is added once and
  // then found by name.
  if (!m_pButtonStart->renderer()->childNamed(kSignName)) {
    ImageView* sign = makePicture("play+button.png", {100, 100});
    sign->setPosition(m_pButtonStart->size().centre());
    m_pButtonStart->renderer()->addChild(sign, 0, kSignName);
  }

  dress(m_pButtonStart, levelButtonTitle(m_nShowStage), kLevelLook);
  Label* title = m_pButtonStart->title();
  // Placed after dressing, because the title's height depends on its text and look. Half that
  // height above the button's top edge puts the title just over the button.
  title->setPosition(m_pButtonStart->width() / 2, m_pButtonStart->height() + title->height() / 2);
}
