/*
 * Builds the widgets that developer pages have in common: a translucent, centred root panel,
 * headers along its top edge, lists, buttons and a fading status line. Rows are clones of a
 * header, so a page makes its header first, with a caption named kRowLabel, and then passes it to
 * addRow for every entry. The returned pointers let the page adjust a widget that already hangs in
 * its parent.
 */
#include "devtools/page_kit.h"

#include "data/game_data.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"

namespace devtools {

using namespace engine;

namespace {

constexpr float kFontSize = 48;
constexpr std::uint8_t kBackgroundOpacity = 100;

const std::string& font() { return gameData().SXAWRD_getLsardndNumFontName(); }

}  // namespace

void paintRow(Panel* row, Color color) {
  // Null is accepted because a page has no earlier selection to repaint at the first tap.
  if (row) row->setBackground({color.r, color.g, color.b, kBackgroundOpacity});
}

Panel* addRootPanel(Node& page) {
  const Rect visible = stage().visibleRect();
  const auto [width, height] = visible.size;
  // A landscape view of 1920 x 1080 gives a root of 1536 x 1080; a portrait one of 1080 x 1920
  // gives 1080 x 1720, one row height free above and below.
  auto* root =
      make<Panel>(width > height ? Size{0.8f * width, height} : Size{width, height - 2 * kRowHeight});
  root->setPosition(visible.centre() - root->size().centre());
  paintRow(root, kNormalColor);
  page.addChild(root, 1);
  return root;
}

Panel* addHeader(Panel& root, float x) {
  auto* header = make<Panel>(Size{root.width() / 2 - kGutter, kRowHeight});
  header->setPosition(x, root.height() - kRowHeight);
  paintRow(header, kNormalColor);
  root.addChild(header);
  return header;
}

Panel* addLevelHeader(Panel& root) {
  Panel* header = addHeader(root, 0);
  addCaption(*header, kRowLabel, "Level", header->size().centre());
  return header;
}

void addCaption(Panel& header, const char* name, const char* text, Vec2 position) {
  auto* caption = make<Text>(text, font(), kFontSize);
  caption->setPosition(position);
  header.addChild(caption, 0, name);
}

ListView* addList(Panel& root, Rect place) {
  auto* list = make<ListView>();
  list->setPosition(place.origin);
  list->setSize(place.size);
  root.addChild(list, 2);
  return list;
}

Button* addButton(Panel& root, const char* title, Vec2 position, std::function<void(Widget*)> onClick) {
  auto* button = make<Button>();
  button->setSize({200, kRowHeight});
  button->setPosition(position);
  button->setZoomsWhenPressed(true);
  button->title()->init(title, font(), kFontSize);
  button->whenClicked(std::move(onClick));
  root.addChild(button, 0, title);
  return button;
}

Panel* addRow(ListView& list, const Panel& header, const std::string& caption,
              std::function<void(Panel*)> onTap) {
  auto* row = static_cast<Panel*>(header.clone());
  // The lookup goes by name and its result is used at once, so the header must already have its
  // kRowLabel caption.
  row->find<Text>(kRowLabel)->setText(caption);
  row->setTouchEnabled(true);
  row->whenTouched([row, onTap = std::move(onTap)](Widget*, TouchPhase phase) {
    // Any phase but Began restores the size, so a drag or a cancelled touch leaves no row swollen.
    row->setScale(phase == TouchPhase::Began ? 1.1f : 1);
    if (phase == TouchPhase::Ended) onTap(row);
  });
  list.addItem(row);
  return row;
}

void showStatus(Node& page, const std::string& text, bool value) {
  constexpr const char* kName = "ShowText";
  auto* status = dynamic_cast<Text*>(page.childNamed(kName));
  if (!status) {
    const Rect visible = stage().visibleRect();
    status = make<Text>("", font(), 80.f);
    status->setAnchor({0, 1});
    status->setPosition(visible.left() + kGutter, visible.top() - kGutter);
    page.addChild(status, 1000, kName);
  }
  status->setText(text + " : " + (value ? "true" : "false"));
  // Without this, the sequence of an earlier message would go on and hide the new one too soon: a
  // text shown 1.5 seconds after the last would begin to fade after half a second.
  status->stopAllActions();
  status->setOpacity(255);
  status->setVisible(true);
  status->run(act::sequence({act::wait(2), act::fadeOut(0.2f), act::hide()}));
}

}  // namespace devtools
