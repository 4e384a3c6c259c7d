// How the ladder shows its steps, its watch button and its two clocks.
#include "data/constants.h"
#include "data/game_data.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/hub/free_ladder.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/ui_tools.h"
#include "services/game_time.h"
#include "services/hub.h"

using namespace engine;
using namespace screens;

namespace {

constexpr Look kTitleLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTitleInFreeCoin, 78};
constexpr Look kStepLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDWatchTitleInFreeCoin, 48};
constexpr Look kCountLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDRewardTextInFreeCoin, 48};
constexpr Look kWatchLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDWatchInFreeCoin, 60};

// Dividing a step's index by this gives its row: steps 0 to 2 are row 0, 3 to 5 row 1, 6 to 8 row
// 2, and step 9 has row 3 to itself.
constexpr int kStepsPerRow = 3;
constexpr int kLastStep = SORVEK_UIFree::kSteps - 1;
constexpr int kRewardKinds = 3;
// The first steps have words of their own, because "1st", "2nd" and "3rd" follow no pattern.
constexpr int kIrregularTitles = 3;

// Takes the number as the player counts, from 1. Number 2 reads the text "free_watch_2", while 4
// is put into the shared pattern "free_watch".
std::string stepTitle(int number) {
  return number <= kIrregularTitles ? gameData().text("free_watch_" + std::to_string(number))
                                    : formatOneNumber(gameData().text("free_watch"), number);
}

const char* groundPicture(int step, bool lit) {
  if (step == kLastStep) return lit ? "lattice_3b.png" : "lattice_3.png";
  return lit ? "lattice_2.png" : "lattice_1.png";
}

// Swaps a step's amounts for a tick, or back. The tick is made on the first call and found again
// by its name afterwards, so repeated refreshes add no second one.
void showTick(Node& item, const std::vector<Text*>& counts, bool shown) {
  constexpr char kName[] = "TagHava";
  Node* tick = item.childNamed(kName);
  if (!tick) {
    Vec2 sum{0, 0};
    for (const Text* count : counts) sum += count->position();
    tick = makePicture("dlg_yes.png");
    // The tick sits at the mean position of the labels, so labels at x 60 and 140 put it at 100.
    // The division needs at least one label, which findRungs provides.
    tick->setPosition(sum / static_cast<float>(counts.size()));
    item.addChild(tick, 5, kName);
  }
  tick->setVisible(shown);
  for (Text* count : counts) count->setVisible(!shown);
}

std::string waitText(float seconds) {
  return SORVEK_UITools::SXAWRD_getLsardndTimeString(seconds, SORVEK_UITools::TIME_MINUTES);
}

std::string timeToMidnightText() {
  auto* clock = Vantor::Kesto_GameAbout::getInstance()->SXAWRD_getLsardndGameTimeManager();
  return SORVEK_UITools::SXAWRD_getLsardndTimeString(clock->SXAWRD_getLsardndTimeToNight(),
                                                     SORVEK_UITools::TIME_HOURS);
}

}  // namespace

void SORVEK_UIFree::findRungs(LayoutFile& layout) {
  for (int step = 0; step < kSteps; ++step) {
    Rung& rung = rungs_[step];
    rung.item = layout.find("Panel_Item" + std::to_string(step + 1), m_pPanelLadder);
    rung.title = layout.find<Text>("Label_Title", rung.item);
    rung.arrow = layout.find("Image_Arrow", rung.item);
    rung.ground = layout.find<ImageView>("Image_Bg", rung.item);
    rung.counts = {layout.find<Text>("Label_Count0", rung.item)};
    // Label 0 is looked up through the layout, but a step may do without the others. Stopping at
    // the first kind that lacks its label or picture, rather than skipping it, keeps counts[kind]
    // in line with the reward kinds.
    for (int kind = 1; kind < kRewardKinds; ++kind) {
      auto* count = rung.item->find<Text>("Label_Count" + std::to_string(kind));
      if (!count || !rung.item->find<ImageView>("Image_Reward" + std::to_string(kind))) break;
      rung.counts.push_back(count);
    }
  }
}

void SORVEK_UIFree::SXAWRD_upLsardndInfo() {
  dress(m_pLabelTitle, gameData().text("free_coin_and_more"), kTitleLook);
  SXAWRD_upLsardndPanelInfo(m_pPanelLadder);
}

// The panel passed in is ignored; the widgets come from rungs_, so findRungs has to run first.
void SORVEK_UIFree::SXAWRD_upLsardndPanelInfo(Widget* /*panel*/) {
  for (int step = 0; step < kSteps; ++step) {
    const Rung& rung = rungs_[step];
    dress(rung.title, stepTitle(step + 1), kStepLook);
    // The height is set afresh from 200 instead of being added to the current one, so a repeated
    // call does not push the title further.
    rung.title->setY(200 + gameData().reviseHeight());

    const SORVEK_FreeReward& reward = m_vecFreeRewards[step];
    // The order must match the numbering of the Label_Count widgets, because a label's index picks
    // its amount.
    const int amounts[kRewardKinds] = {reward.coins, reward.freePlays, reward.bombs};
    for (std::size_t kind = 0; kind < rung.counts.size(); ++kind) {
      dress(rung.counts[kind], std::to_string(amounts[kind]), kCountLook);
    }
  }
}

void SORVEK_UIFree::SXAWRD_upLsardndPanelRewardBtnInfo() {
  for (int step = 0; step < kSteps; ++step) showRung(step);

  // After the tenth step stepsClimbed() equals kSteps, which is no valid index into rungs_, so the
  // highlight is moved only below that.
  if (stepsClimbed() < kSteps) {
    moveHighlight(stepsClimbed());
    showWatchButton();
    return;
  }
  m_pButtonWatch->setTouchEnabled(false);
  m_pButtonWatch->setVisible(false);
  m_pTextDayTime->setText(timeToMidnightText());
  // The visibility of this text doubles as the sign for the frame clock to keep its countdown
  // running.
  m_pTextDayTime->setVisible(true);
  // The pointer is cleared along with the removal, so moveHighlight makes a new frame if a lower
  // step is shown again later.
  if (m_pImageChoose) std::exchange(m_pImageChoose, nullptr)->removeFromParent();
}

// Done steps are lit and ticked, and the current one is lit once no wait is left. Arrows appear on
// the unfinished steps of the current row: with 4 steps done, steps 4 and 5 have them, but step 3
// (done) and step 6 (next row) do not.
void SORVEK_UIFree::showRung(int step) {
  const Rung& rung = rungs_[step];
  const int current = stepsClimbed();
  const bool done = step < current;
  rung.arrow->setVisible(!done && step / kStepsPerRow == current / kStepsPerRow);
  rung.ground->setPicture(Picture::frame(groundPicture(step, done || (step == current && waitLeft() <= 0))));
  showTick(*rung.item, rung.counts, done);
}

// Makes the pulsing frame on first use and afterwards moves that same one from step to step.
void SORVEK_UIFree::moveHighlight(int step) {
  if (!m_pImageChoose) {
    m_pImageChoose = makePicture("choose.png");
    m_pImageChoose->setSliceCentre(Rect{{40, 40}, {20, 20}});
    m_pImageChoose->run(act::forever(act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.2f, 1)})));
  }
  Widget* item = rungs_[step].item;
  if (m_pImageChoose->parent() != item) item->addChild(m_pImageChoose, 2);
  // The last step has a row of its own and gets a much wider frame, 770 instead of 250.
  m_pImageChoose->setSize({step == kLastStep ? 770.f : 250.f, 250});
  m_pImageChoose->setPosition(item->size().centre());
}

void SORVEK_UIFree::showWatchButton() {
  const bool waiting = waitLeft() > 0;
  dressCentred(m_pButtonWatch, waiting ? waitText(waitLeft()) : gameData().text("watch"), kWatchLook);
  addVideoSign(m_pButtonWatch, 10);
  // A video already asked for blocks the button just as a wait does, so a refresh in between
  // cannot open it for a second request.
  setWatchable(!waiting && !isAwaitingVideo());
}

// The sign of m_fWaitSign remembers whether the last refresh showed a wait. It starts at -1, so
// the first frame with time left flips it to 1 and redraws the steps; when the time runs out it
// flips back and redraws once more. Other frames touch just the clock texts.
void SORVEK_UIFree::SXAWRD_upLsardndRewardBtnIndoTime(float /*seconds*/) {
  const bool waiting = waitLeft() > 0;
  if (waiting != (m_fWaitSign > 0)) {
    m_fWaitSign = -m_fWaitSign;
    SXAWRD_upLsardndPanelRewardBtnInfo();
  }
  // Without a wait the button carries the word set by showWatchButton, which must not be
  // overwritten here.
  if (waiting) m_pButtonWatch->title()->setText(waitText(waitLeft()));
  if (m_pTextDayTime->isVisible()) m_pTextDayTime->setText(timeToMidnightText());
}
