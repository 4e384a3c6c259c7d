/*
 * Carries what the list pages share: the layout, the dimmed backdrop, the heading and the
 * forwarding of touches. A derived page calls adoptLayout() in its init(); the page then needs its
 * size before SXAWRD_initLsardndInfo() builds the heading, the derived class's rows and a closing
 * spacer, in that order from the top. The heading stays blank until SXAWRD_upLsardndLanguage()
 * gives it its text.
 */
#include "screens/hub/list_page.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/hub/theme.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"

using namespace engine;

namespace screens {
namespace {

constexpr Color kDimmed{104, 120, 130, 255};
constexpr Look kHeadingLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTitleInFreeCoin, 76};
constexpr float kHeadingHeight = 190;

}  // namespace

void ListPage::adoptLayout(LayoutFile& layout, const std::string& listName) {
  m_pRootWidget = layout.root();
  addChild(m_pRootWidget);
  m_pListView = layout.find<ListView>(listName);
  // Touches reach the list through the four forwarding methods at the end, not through its own
  // touch handling.
  m_pListView->setTouchEnabled(false);
  m_pListView->setBounces(true);
  rowPattern_ = layout.find("Panel_Item");
  // A centred anchor lets a copy be placed at the middle of a slot of the same size and fill it
  // exactly.
  rowPattern_->setAnchor(kCentre);
  rowPattern_->setVisible(false);
}

void ListPage::SXAWRD_initLsardndInfo(SORVEK_UISelectLevel* hub) {
  m_pSelectLevel = hub;
  // Takes the page's size once; a later call of SXAWRD_upLsardndInfo() resizes the root and the
  // list but not this picture.
  ImageView* scenery = makeBackdrop(themePicture("level_bg.jpg"), {{0, 0}, size()});
  scenery->setColor(kDimmed);
  addChild(scenery, -1);
  SXAWRD_upLsardndInfo();

  addHeading();
  addRows();
  // Lets the last row scroll clear of the raised tab.
  m_pListView->addItem(make<Panel>(Size{rowPattern_->width(), rowPattern_->height() / 2}));
}

void ListPage::SXAWRD_upLsardndInfo() {
  m_pRootWidget->setSize(size());
  m_pListView->setSize({width(), height() - 80});
  m_pListView->setPosition(0, 50);
}

void ListPage::addHeading() {
  auto* row = make<Panel>(Size{rowPattern_->width(), kHeadingHeight});
  ImageView* ribbon = makePicture("ribbon.png", {900, 170});
  ribbon->setSliceCentre(Rect{{170, 0}, {140, 170}});
  ribbon->setPosition(row->size().centre());
  row->addChild(ribbon);

  // Created empty, since the key is looked up only when the language is applied.
  heading_ = makeText("", kHeadingLook);
  heading_->setSize({620, 110});
  heading_->setPosition(ribbon->width() / 2, 98);
  ribbon->addChild(heading_);
  m_pListView->addItem(row);
}

void ListPage::SXAWRD_upLsardndLanguage() { dress(heading_, gameData().text(headingKey_), kHeadingLook); }

bool ListPage::onTouchBegan(const Touch& touch) { return m_pListView->onTouchBegan(touch); }

void ListPage::onTouchMoved(const Touch& touch) { m_pListView->onTouchMoved(touch); }

void ListPage::onTouchEnded(const Touch& touch) { m_pListView->onTouchEnded(touch); }

void ListPage::onTouchCancelled(const Touch& touch) { m_pListView->onTouchCancelled(touch); }

}  // namespace screens
