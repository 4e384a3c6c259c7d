/*
 * Lists the won levels as empty slots of the pattern's size and puts a card into a slot the first
 * time that slot is in view. Scrolling and a change of language both end in showRowsInView(),
 * which decides what is visible, builds the missing cards and sets the fading. The cards read
 * stars and scores from the save record while they are built, so a finished card keeps its values
 * until its slot is emptied.
 */
#include "screens/hub/levels_page.h"

#include <algorithm>

#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"

using namespace engine;

namespace screens {
namespace {

constexpr Look kWordsLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTaskDesInfoInTask};
constexpr Look kScoreLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDTaskDesCountInTask};
constexpr const char* kStarNames[] = {"Image_Star1", "Image_Star2", "Image_Star3"};

// A level without a stored score and a negative stored score both count as 0.
int bestScore(int level) {
  const auto& scores = saveRecord().SXAWRD_getLsardndHeightScores();
  const auto found = scores.find(SORVEK_GamePlayData::levelFileName(level));
  return found == scores.end() ? 0 : std::max(0, found->second);
}

}  // namespace

bool LevelsPage::init() {
  LayoutFile layout("WidgetLevels.csb");
  adoptLayout(layout, "ListView_Levels");
  emptyNotice_ = layout.find("Panel_Empty");
  emptyText_ = layout.find<Text>("Label_Empty");

  // The cards are copies of the pattern, so it is checked here once for all of them.
  for (const char* name : {"Label_Level", "Label_Score"}) layout.find<Text>(name, rowPattern_);
  for (const char* name : kStarNames) layout.find<ImageView>(name, rowPattern_);
  return layout.isComplete();
}

void LevelsPage::addRows() {
  // An active stage of 5 gives the rows 4, 3, 2, 1. Stage 1 gives none, so the empty notice shows,
  // and a stage beyond the maximum is cut to maximum + 1, so that the list starts at the last
  // level.
  const int nextLevel =
      std::clamp(saveRecord().SXAWRD_getLsardndActiveStage(), 1, SORVEK_CommonData::m_nMaxStage + 1);
  for (int level = nextLevel - 1; level >= 1; --level) {
    rows_.push_back({level, make<Panel>(rowPattern_->size())});
    m_pListView->addItem(rows_.back().slot);
  }
  emptyNotice_->setVisible(rows_.empty());
  m_pListView->whenScrolled([this](ScrollEvent) { showRowsInView(); });
}

void LevelsPage::SXAWRD_upLsardndLanguage() {
  ListPage::SXAWRD_upLsardndLanguage();
  dress(emptyText_, gameData().text("levels_empty"), kWordsLook);
  // A card is built only for a slot without children, so the old cards must go before new ones
  // appear in the new language.
  for (const Row& row : rows_) row.slot->removeAllChildren();
  showRowsInView();
}

void LevelsPage::showRowsInView() {
  // The container moves against the scrolling, so its negated position is the corner of the
  // visible part in the slots' own coordinates.
  const Rect view{-m_pListView->container()->position(), m_pListView->size()};
  for (const Row& row : rows_) {
    row.slot->setVisible(row.slot->bounds().intersects(view));
    if (!row.slot->isVisible()) continue;
    if (row.slot->children().empty()) row.slot->addChild(makeCard(row.level));
    // The raised tab stands on the foot of the list: a row fades away as it sinks behind it.
    const float clearance = row.slot->bounds().bottom() - view.bottom();
    // For a row 200 high, a foot 50 above the view's foot gives 50 / 100, half opacity; from 100
    // upwards the row is opaque.
    row.slot->setOpacity(255 * std::clamp(clearance / (row.slot->height() / 2), 0.f, 1.f));
  }
}

Widget* LevelsPage::makeCard(int level) const {
  Widget* card = rowPattern_->clone();
  // adoptLayout() hides the pattern, so its copy is shown explicitly.
  card->setVisible(true);
  card->setPosition(card->size().centre());
  dress(card->find<Text>("Label_Level"), levelName(level), kWordsLook);
  dress(card->find<Text>("Label_Score"), withThousands(bestScore(level)), kScoreLook);

  int stars = saveRecord().SXAWRD_getLsardndHeightStarCount(level);
  for (const char* name : kStarNames) {
    // With 2 stars the first two pictures are replaced and the third stays as the pattern has it.
    if (stars <= 0) break;
    card->find<ImageView>(name)->setPicture(Picture::frame("star_full.png"));
    --stars;
  }
  return card;
}

}  // namespace screens
