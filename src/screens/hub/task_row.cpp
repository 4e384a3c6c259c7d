/*
 * Builds a task row from nodes hung on its button and keeps them in step with the task.
 * SXAWRD_initLsardndTaskItemInfo has to run first, as it fills the node pointers that both update
 * methods use unchecked. One of those shows progress and status, the other writes the description
 * in the selected language. Until they have run, a new row shows neither.
 */
#include "screens/hub/task_row.h"

#include "core/tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "data/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "screens/hub/ornaments.h"
#include "screens/play/dressing.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace screens;

namespace {

// Searched by type, so the order is free; a type without an entry leaves the picture empty.
constexpr struct {
  SORVEK_TaskConfigInfo::SORVEK_TaskType type;
  const char* frame;
  float scale;
} kTaskPictures[] = {
    {SORVEK_TaskConfigInfo::CollectCoins, "gold_a3.png", 1},
    {SORVEK_TaskConfigInfo::UseCoins, "harvest_now_gold.png", 1.8f},
    {SORVEK_TaskConfigInfo::RemovePairs, "poker_QKA.png", 1},
    {SORVEK_TaskConfigInfo::WinLevels, "Golden key.png", 1},
    {SORVEK_TaskConfigInfo::PlayLevels, "life.png", 1},
};

constexpr int kDescriptionSize = 60;
constexpr float kDescriptionWidth = 660;
// The count differs from the words around it in font and style but shares their size.
constexpr Look kWordsLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTaskDesInfoInTask, kDescriptionSize};
constexpr Look kCountLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDTaskDesCountInTask,
                          kDescriptionSize};
constexpr Look kProgressLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDTaskProgressInTask, 40};
constexpr Size kBarSize{636, 57};
constexpr float kChestY = 29;
constexpr float kWaitingChestBrightness = 0.5f;

// The description as the words before the needed count, the count, and the words after it; or as a
// single part when it has no place for the count.
std::vector<std::string> describe(const SORVEK_TaskInfo& task) {
  const auto* file =
      gameData().SXAWRD_getLsardndConfigTaskDes(saveRecord().SXAWRD_getLsardndSelectLanagerName());
  const std::string pattern =
      file ? file->SXAWRD_getLsardndString(task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskName(),
                                           "des")
           : Vantor::Kesto_ConfigFile::HAVE_NO_TABLE_STRING;

  // The marker stands in for the count, so that its place is found whatever the word order. A
  // pattern that reads "Win 111 levels" once filled yields "Win ", the needed count and " levels".
  // One that opens with the count yields an empty first part, which keeps the count at index 1.
  // The search takes the first 111, so the words before the count must not contain it.
  constexpr int kMarker = 111;
  const std::string marker = std::to_string(kMarker);
  const std::string marked = formatOneNumber(pattern, kMarker);
  const std::size_t place = marked.find(marker);
  if (place == std::string::npos) return {marked};
  return {marked.substr(0, place), std::to_string(task.SXAWRD_getLsardndTaskNeedCompleteCount()),
          marked.substr(place + marker.size())};
}

}  // namespace

SORVEK_TaskInfo* SORVEK_TaskItemInfo::taskOf(const Node& button) {
  // Valid only for a button that SXAWRD_initLsardndTaskItemInfo has set up: the user data is
  // untyped and the cast checks nothing.
  return static_cast<SORVEK_TaskInfo*>(button.userData());
}

void SORVEK_TaskItemInfo::SXAWRD_initLsardndTaskItemInfo(Button* button, SORVEK_TaskInfo* task) {
  // Set first, because addTaskPicture and addProgress reach the button through it.
  m_pButton = button;
  button->setUserData(task);
  button->setZoomAmount(0.01f);
  Node* face = button->renderer();

  ImageView* ground = makePicture("bottom_0a1.png", {1140, 250});
  ground->setPosition(button->size().centre());
  face->addChild(ground, -1, "Image_Bg");

  m_pRichText = make<RichText>();
  m_pRichText->setMaxWidth(kDescriptionWidth);
  m_pRichText->setAnchor({0, 0});
  // Anchored at its lower left corner 10 above the middle, the text grows upwards, away from the
  // progress bar below.
  m_pRichText->setPosition(330, button->height() / 2 + 10);
  face->addChild(m_pRichText, 5);

  addTaskPicture(*task);
  addProgress();

  m_pImageComplete = makePicture("correct.png", {120, 120});
  m_pImageComplete->setPosition(1060, button->height() / 2);
  face->addChild(m_pImageComplete, 5, "Image_Complete");
}

void SORVEK_TaskItemInfo::addTaskPicture(const SORVEK_TaskInfo& task) {
  m_pImageTitle = make<ImageView>();
  m_pImageTitle->setPosition(180, 140);
  m_pButton->renderer()->addChild(m_pImageTitle, 5, "Image_Title");

  const auto type = task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskType();
  for (const auto& picture : kTaskPictures) {
    if (picture.type != type) continue;
    m_pImageTitle->setPicture(Picture::frame(picture.frame));
    m_pImageTitle->setScale(picture.scale);
  }
  if (type != SORVEK_TaskConfigInfo::RemovePairs) return;

  std::string tile;
  int side = 0;
  // Fills in both the picture's file and the side of its square. It then goes in at order 3,
  // beneath the title picture at 5.
  task.SXAWRD_getLsardndTaskCollectPokerInfo().SXAWRD_getLsardndImageFile(tile, side);
  m_pImagePairBox = makePicture(tile, Size{1, 1} * side);
  m_pImagePairBox->setPosition(m_pImageTitle->position());
  m_pButton->renderer()->addChild(m_pImagePairBox, 3, "image_title");
}

void SORVEK_TaskItemInfo::addProgress() {
  const TrackedBar bar = makeTrackedBar("play_schedule_02.png", "play_schedule.png", kBarSize);
  m_pImageProgress = bar.track;
  // Half the bar's height and a gap of 10 below the middle: in a row 250 high, 125 - 28.5 - 10 =
  // 86.5.
  m_pImageProgress->setPosition(630, m_pButton->height() / 2 - kBarSize.height / 2 - 10);
  m_pButton->renderer()->addChild(m_pImageProgress, 5, "Image_Progress");
  m_pBarProgress = bar.fill;
  m_pBarProgress->setName("ProgressBar");

  m_pTextProgress = makeText("", kProgressLook);
  m_pTextProgress->setPosition(kBarSize.centre());
  m_pImageProgress->addChild(m_pTextProgress, 2, "Label_Progress");

  m_pImageGift = makePicture("Treasure chest_2.png", {114, 96});
  // Positions inside the track are relative to it, so the chest stands at x = 636 - 40 = 596.
  m_pImageGift->setPosition(kBarSize.width - 40, kChestY);
  m_pImageProgress->addChild(m_pImageGift, 2, "Image_Gift");
}

void SORVEK_TaskItemInfo::SXAWRD_upLsardndTaskItemInfo(SORVEK_TaskInfo* task) {
  const int reached = task->SXAWRD_getLsardndNowCompleteCount();
  const int needed = task->SXAWRD_getLsardndTaskNeedCompleteCount();
  m_pBarProgress->setPercent(progressPercent(reached, needed));
  m_pTextProgress->setText(progressText(reached, needed));

  const bool finished = task->SXAWRD_getLsardndTaskStaus() == SORVEK_TaskInfo::Finished;
  const bool ready = task->SXAWRD_getLsardndTaskStaus() == SORVEK_TaskInfo::RewardReady;
  // Unless the task is finished, this also reopens a row that a claim has closed.
  m_bIsCanTouch = !finished;
  m_pImageComplete->setVisible(finished);
  m_pImageGift->setVisible(!finished);
  // An animation stopped halfway can leave the chest shifted or tilted. Height and angle are
  // therefore put back before it may start again, so that repeated updates do not add up.
  m_pImageGift->stopAllActions();
  m_pImageGift->setY(kChestY);
  m_pImageGift->setRotation(0);
  Vantor::Kesto_Tools::SXAWRD_switchLsardndColorBrightness(m_pImageGift, !ready, kWaitingChestBrightness);
  if (ready) SORVEK_UITools::SXAWRD_playLsardndGiftAnimation(m_pImageGift);
}

void SORVEK_TaskItemInfo::SXAWRD_upLsardndTaskItemLanguage(SORVEK_TaskInfo* task) {
  constexpr int kCountPart = 1;
  m_pRichText->clear();
  int index = 0;
  for (const std::string& part : describe(*task)) {
    // A description in a single part never reaches index 1, so all of it gets the look of the
    // words.
    const Look& look = index == kCountPart ? kCountLook : kWordsLook;
    m_pRichText->append(SORVEK_UITools::SXAWRD_createLsardndRichElementWithTextInfo(
        index++, part, fontFile(look.font), gameData().SXAWRD_getLsardndTextInfo(look.style), look.size));
  }

  if (auto* count = m_pImageTitle->find<Text>("task_count")) {
    dress(count, std::to_string(task->SXAWRD_getLsardndTaskNeedCompleteCount()),
          {Font::Numbers, nullptr, kDescriptionSize});
    count->label()->setTextColor(kWhite);
  }
  // The progress text is passed back as it stands; just its look is renewed.
  dress(m_pTextProgress, m_pTextProgress->text(), kProgressLook);
}
