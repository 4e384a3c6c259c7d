#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"

namespace Vantor {

// An endless ring of pages shown with only three layouts, which take turns as the previous, the
// current and the next page. The next one lies to the right, or above. A layout's tag is the index
// of the page that it was last filled with.
class Kesto_PageView : public engine::PageView {
 public:
  // Gives a layout the contents of a page.
  std::function<void(engine::Panel* layout, long index)> m_cFillCallback;

  static Kesto_PageView* create() { return engine::create<Kesto_PageView>(); }

  // The number of pages. The first call makes the layouts.
  virtual void setPageSize(long count);
  // Scrolls there in 0.2 seconds. The index may lie beyond either end, to go round that way.
  void scrollToPage(long index) override;
  // Both move the pages, by less than a page; the first refuses while there are none.
  virtual bool scrollPages(engine::Vec2 delta);
  virtual void movePages(engine::Vec2 delta);
  // Fills the layout unless it already holds that page.
  virtual void updateShowLayout(long index, engine::Panel* layout, bool force = false);
  virtual void updateAllPagesSize();
  // Brings the current page to rest in the view.
  virtual void updateAllPagesPosition();

  void doLayout() override;
  void update(float seconds) override;

 protected:
  void handlePressLogic(const engine::Touch& touch) override;
  void handleMoveLogic(const engine::Touch& touch) override;
  void handleReleaseLogic(const engine::Touch& touch) override;
  void dragBy(engine::Vec2 step) override;

 private:
  engine::Panel* addLayout();
  // A unit vector toward the next page.
  engine::Vec2 axis() const;
  // How far the current page lies from its place of rest, toward the next.
  float displacement() const;
  long wrapped(long index) const;
  // The sign tells the neighbour: positive when the pages move so that the previous one comes into view.
  void fillNeighbour(float motion);

  engine::Panel* m_pPrevious = nullptr;
  engine::Panel* m_pCurrent = nullptr;
  engine::Panel* m_pNext = nullptr;
  long m_nPageCount = 0;
  float m_fScrollLeft = 0;   // of the automatic scroll, in points along the axis
  float m_fScrollSpeed = 0;  // points a second
};

}  // namespace Vantor
