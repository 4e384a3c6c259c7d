#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "screens/play/widget_types.h"

class SORVEK_UISelectLevel;

namespace engine {
class ListView;
}

namespace screens {

class LayoutFile;

// The base of the hub's two outer pages: a list of rows under a heading, over the dimmed scenery.
// It takes no touches by itself; the hub hands it those that may be meant for the list.
class ListPage : public engine::Widget {
 public:
  // Fills the page, once it has its size.
  virtual void SXAWRD_initLsardndInfo(SORVEK_UISelectLevel* hub);
  // Fits the list to the page.
  virtual void SXAWRD_upLsardndInfo();
  virtual void SXAWRD_upLsardndLanguage();
  engine::ListView* getListView() const { return m_pListView; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 protected:
  explicit ListPage(const char* headingKey) : headingKey_(headingKey) {}

  // Takes the layout in, with its list and its hidden pattern for a row, "Panel_Item".
  void adoptLayout(LayoutFile& layout, const std::string& listName);
  virtual void addRows() = 0;

  SORVEK_UISelectLevel* m_pSelectLevel = nullptr;
  engine::Widget* m_pRootWidget = nullptr;
  engine::ListView* m_pListView = nullptr;
  engine::Widget* rowPattern_ = nullptr;

 private:
  void addHeading();

  const char* const headingKey_;
  engine::Text* heading_ = nullptr;
};

}  // namespace screens
