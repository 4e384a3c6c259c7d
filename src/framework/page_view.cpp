/*
 * Keeps three layouts in a row along one axis and turns them into an endless ring by moving the
 * one left behind to the front and swapping roles. Drags and the automatic scroll both end in
 * movePages, which shifts the layouts and changes the current page. A release or a call of
 * scrollToPage sets a signed distance and a speed, which update then uses up frame by frame until
 * the pages are put exactly at rest. Layouts are filled through the callback just as they come
 * into view.
 */
#include "framework/page_view.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <tuple>

namespace Vantor {
namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr float kMinScrollSpeed = 0.0001f;
// The layouts change roles once the current one has left the view by this share of a page.
constexpr float kTurnShare = 0.75f;

}  // namespace

void Kesto_PageView::setPageSize(long count) {
  m_nPageCount = count;
  // Later calls change only the count; the layouts are made once and placed by the layout pass
  // requested below.
  if (m_pCurrent) return;
  m_pCurrent = addLayout();
  m_pNext = addLayout();
  m_pPrevious = addLayout();
  requestLayout();
}

void Kesto_PageView::scrollToPage(long index) {
  if (!m_pCurrent) return;
  // A pending layout pass would put the pages at rest and cancel the scroll, so it has to run
  // before the distance is measured.
  doLayout();
  // With a view of 400, page 2 current and shifted by -100, going to page 3 gives 400 * (2 - 3) +
  // 100 = -300, at 1500 points a second.
  const float distance = viewLength() * static_cast<float>(currentPage() - index) - displacement();
  m_fScrollSpeed = std::abs(distance) / kScrollSeconds;
  m_fScrollLeft = m_fScrollSpeed > kMinScrollSpeed && viewLength() > 0 ? distance : 0;
  if (index != currentPage()) fillNeighbour(distance);
  updateShowLayout(currentPage(), m_pCurrent, true);
}

bool Kesto_PageView::scrollPages(engine::Vec2 delta) {
  if (m_nPageCount < 1) return false;
  movePages(delta);
  return true;
}

void Kesto_PageView::movePages(engine::Vec2 delta) {
  if (!m_pCurrent) return;
  for (engine::Panel* layout : {m_pPrevious, m_pCurrent, m_pNext})
    layout->setPosition(layout->position() + delta);
  if (std::abs(displacement()) <= kTurnShare * viewLength()) return;

  const int step = displacement() < 0 ? 1 : -1;
  engine::Panel*& behind = step > 0 ? m_pPrevious : m_pNext;
  engine::Panel*& ahead = step > 0 ? m_pNext : m_pPrevious;
  // With a view of 400 and the current page at -310, the next lies at 90, so the previous one is
  // moved to 90 + 400 = 490 and becomes the new next.
  behind->setPosition(ahead->position() + axis() * viewLength() * static_cast<float>(step));
  // The right-hand tuple copies the three pointers first; `behind` and `ahead` refer to the
  // members themselves, so assigning them one by one would overwrite values still needed.
  std::tie(behind, m_pCurrent, ahead) = std::tuple(m_pCurrent, ahead, behind);
  setCurrentPage(wrapped(currentPage() + step));
  updateShowLayout(currentPage(), m_pCurrent, true);
}

void Kesto_PageView::updateShowLayout(long index, engine::Panel* layout, bool force) {
  index = wrapped(index);
  if (!layout || (!force && layout->tag() == index)) return;
  layout->setTag(static_cast<int>(index));
  if (m_cFillCallback) m_cFillCallback(layout, index);
}

void Kesto_PageView::updateAllPagesSize() {
  if (!m_pCurrent) return;
  for (engine::Panel* layout : {m_pPrevious, m_pCurrent, m_pNext}) layout->setSize(size());
}

void Kesto_PageView::updateAllPagesPosition() {
  if (!m_pCurrent) return;
  m_fScrollLeft = 0;
  m_pPrevious->setPosition(-axis() * viewLength());
  m_pCurrent->setPosition(0, 0);
  m_pNext->setPosition(axis() * viewLength());
}

void Kesto_PageView::doLayout() {
  if (!needsLayout()) return;
  updateAllPagesPosition();
  updateAllPagesSize();
  Panel::doLayout();  // NOLINT(bugprone-parent-virtual-call): the page view's own would lay the ring out in a
                      // row
}

void Kesto_PageView::update(float seconds) {
  // Half a page at a time, so that a long frame skips no change of roles.
  for (float budget = m_fScrollSpeed * seconds; m_fScrollLeft != 0 && budget > 0;) {
    // Half a page stays below the share at which roles change, so the check in movePages runs
    // often enough: 600 points in a view of 400 go as three steps of 200.
    const float length = std::min({std::abs(m_fScrollLeft), budget, viewLength() / 2});
    const float step = std::copysign(length, m_fScrollLeft);
    budget -= length;
    m_fScrollLeft -= step;
    // The last step equals what was left, so the difference is exactly 0. Putting the pages at
    // rest then removes rounding errors.
    if (length == 0 || !scrollPages(axis() * step) || m_fScrollLeft == 0) return updateAllPagesPosition();
    fillNeighbour(displacement());
  }
}

void Kesto_PageView::handlePressLogic(const engine::Touch& touch) {
  PageView::handlePressLogic(touch);
  m_fScrollLeft = 0;
}

void Kesto_PageView::handleMoveLogic(const engine::Touch& touch) {
  PageView::handleMoveLogic(touch);
  fillNeighbour(glm::dot(dragVelocity(), axis()));
}

// Settles on the page of which more shows.
void Kesto_PageView::handleReleaseLogic(const engine::Touch&) {
  if (m_nPageCount < 1 || !m_pCurrent) return;
  const float half = viewLength() / 2;
  // With a view of 400, a shift of -200 or less goes on to the next page and 200 or more goes
  // back; anything between returns to the current one. The index may be -1 or the page count,
  // which keeps the direction of the scroll.
  scrollToPage(currentPage() + (displacement() <= -half) - (displacement() >= half));
}

void Kesto_PageView::dragBy(engine::Vec2 step) { scrollPages(step * axis()); }

engine::Panel* Kesto_PageView::addLayout() {
  auto* layout = engine::make<engine::Panel>(size());
  addChild(layout);
  return layout;
}

engine::Vec2 Kesto_PageView::axis() const {
  return direction() == engine::Direction::Horizontal ? engine::Vec2{1, 0} : engine::Vec2{0, 1};
}

float Kesto_PageView::displacement() const { return glm::dot(m_pCurrent->position(), axis()); }

// With 5 pages, -1 gives 4 and 5 gives 0. Any index further out lands on the same two pages.
long Kesto_PageView::wrapped(long index) const {
  if (index < 0) return m_nPageCount - 1;
  return index < m_nPageCount ? index : 0;
}

void Kesto_PageView::fillNeighbour(float motion) {
  if (motion > 0) updateShowLayout(currentPage() - 1, m_pPrevious);
  if (motion < 0) updateShowLayout(currentPage() + 1, m_pNext);
}

}  // namespace Vantor
