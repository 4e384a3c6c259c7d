// How the hub shares a drag between paging sideways and scrolling the current page's list.
#include <cmath>

#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "screens/hub/hub.h"
#include "screens/hub/levels_page.h"
#include "screens/hub/main_page.h"
#include "screens/hub/task_page.h"

using namespace engine;

namespace {

// A move within 30 degrees of an axis decides for that axis: these are the tangents of 60 and 30 degrees.
constexpr float kPagingSlope = 1.73205f;
constexpr float kScrollingSlope = 0.57735f;
// Positions are floats, so a page counts as settled within this distance and not only on an exact
// match.
constexpr float kSettledDistance = 0.0001f;

}  // namespace

// Null for the main page, which has no list; callers take null to mean that a drag there can only
// page.
screens::ListPage* SORVEK_UISelectLevel::listPage(long index) const {
  if (index == LevelsPage) return m_pWidgetLevels;
  return index == TaskPage ? m_pWidgetTask : nullptr;
}

// Judges the previous gesture, so it must run before onTouchBegan overwrites the mode, and only
// with m_pTouchListView set.
bool SORVEK_UISelectLevel::isLastGestureUnsettled() const {
  if (m_nTouchMode == TouchMode::Paging) {
    // With pages 1242 wide, page 1 rests at an offset of 1242; a container at -1200 is 42 short
    // and still sliding.
    const float restingPlace = m_pPageView->width() * m_pPageView->currentPage();
    return std::abs(std::abs(m_pPageView->container()->position().x) - restingPlace) >= kSettledDistance;
  }
  const Widget* rows = m_pTouchListView->container();
  // Rows 3000 high in a view of 1800 may stand at up to 1200; beyond that the list is still out of
  // bounds.
  return m_nTouchMode == TouchMode::Scrolling &&
         rows->position().y > rows->height() - m_pTouchListView->height();
}

bool SORVEK_UISelectLevel::onTouchBegan(const Touch& touch) {
  if (SXAWRD_getLsardndNowStateName() != m_sSceneWait) return false;
  if (!m_pPageView->bounds().contains(toLocal(touch.location))) return false;
  // With paging off the main page gets the whole touch, and the hub's own tracking stays out of
  // it.
  if (!m_bIsPageViewCanTouch) return m_pWidgetMain->onTouchBegan(touch);

  followsTouch_ = true;
  touchedPage_ = listPage(m_pPageView->currentPage());
  m_pTouchListView = touchedPage_ ? touchedPage_->getListView() : nullptr;
  m_cSelectBgPosition = m_pImageSelectBg->position();

  // List and page view both receive the press, because either may win the drag. Without a list the
  // drag is paging from the start.
  if (touchedPage_) {
    touchedPage_->onTouchBegan(touch);
    m_nTouchMode = isLastGestureUnsettled() ? TouchMode::Held : TouchMode::Undecided;
  } else {
    m_nTouchMode = TouchMode::Paging;
  }
  m_pPageView->onTouchBegan(touch);
  return true;
}

void SORVEK_UISelectLevel::onTouchMoved(const Touch& touch) {
  if (!m_bIsPageViewCanTouch) return m_pWidgetMain->onTouchMoved(touch);
  if (!followsTouch_) return;

  // A held touch that moves is a drag after all, and its direction decides as usual.
  if (m_nTouchMode == TouchMode::Held) m_nTouchMode = TouchMode::Undecided;
  // A zero move would pass both tests below. A move of (10, 5) pages, as 10 >= 8.66; (5, 10)
  // scrolls, as 5 <= 5.77; (10, 10) decides nothing and leaves it to the next move.
  if (m_nTouchMode == TouchMode::Undecided && touch.delta() != Vec2{0, 0}) {
    const float across = std::abs(touch.delta().x);
    const float along = std::abs(touch.delta().y);
    if (across >= kPagingSlope * along) m_nTouchMode = TouchMode::Paging;
    if (across <= kScrollingSlope * along) m_nTouchMode = TouchMode::Scrolling;
  }

  if (m_nTouchMode == TouchMode::Paging) m_pPageView->onTouchMoved(touch);
  // touchedPage_ is set here: the main page starts in Paging and never reaches Scrolling.
  if (m_nTouchMode == TouchMode::Scrolling) touchedPage_->onTouchMoved(touch);
}

void SORVEK_UISelectLevel::onTouchEnded(const Touch& touch) {
  if (!m_bIsPageViewCanTouch) return m_pWidgetMain->onTouchEnded(touch);
  // The press stopped whatever was sliding; a cancel lets that settle without tapping anything.
  if (m_nTouchMode == TouchMode::Held) return onTouchCancelled(touch);
  // Clears the flag, so the release of a touch that was abandoned earlier does nothing.
  if (!std::exchange(followsTouch_, false)) return;

  // The side that lost the drag gets a cancel, the other the release. An undecided touch is a tap,
  // and both get the release.
  if (m_nTouchMode == TouchMode::Scrolling) {
    m_pPageView->onTouchCancelled(touch);
  } else {
    m_pPageView->onTouchEnded(touch);
  }
  if (!touchedPage_) return;
  if (m_nTouchMode == TouchMode::Paging) {
    touchedPage_->onTouchCancelled(touch);
  } else {
    touchedPage_->onTouchEnded(touch);
  }
}

// Also serves abandonTouch, which passes an empty touch; when no touch is being followed, it ends
// here.
void SORVEK_UISelectLevel::onTouchCancelled(const Touch& touch) {
  if (!m_bIsPageViewCanTouch) return m_pWidgetMain->onTouchCancelled(touch);
  if (!std::exchange(followsTouch_, false)) return;
  if (touchedPage_) touchedPage_->onTouchCancelled(touch);
  m_pPageView->onTouchCancelled(touch);
}

// A finger that is still down when the hub takes over must not drag the pages away from under it.
void SORVEK_UISelectLevel::abandonTouch() { onTouchCancelled({}); }
