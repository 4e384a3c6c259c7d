#pragma once

#include <vector>

#include "screens/hub/list_page.h"

namespace screens {

// The hub's left page: the levels won so far, the latest first, with their best stars and score.
class LevelsPage : public ListPage {
 public:
  static LevelsPage* create() { return engine::create<LevelsPage>(); }

  LevelsPage() : ListPage("levels_heading") {}
  bool init() override;
  void SXAWRD_upLsardndLanguage() override;

 private:
  // A row is an empty slot until it first scrolls into view: most of the two hundred never do.
  struct Row {
    int level;
    engine::Widget* slot;
  };

  void addRows() override;
  void showRowsInView();
  engine::Widget* makeCard(int level) const;

  std::vector<Row> rows_;
  engine::Widget* emptyNotice_ = nullptr;
  engine::Text* emptyText_ = nullptr;
};

}  // namespace screens
