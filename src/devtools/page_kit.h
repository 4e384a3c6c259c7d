#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The plain widgets that the developer pages are built from. Each is added to the given parent.
namespace devtools {

inline constexpr engine::Color kSelectColor{29, 111, 201};
inline constexpr engine::Color kNormalColor{150, 200, 255};
inline constexpr float kRowHeight = 100;
inline constexpr float kGutter = 10;
inline constexpr const char* kRowLabel = "Label_Level";

engine::Panel* addRootPanel(engine::Node& page);
// The heading of a list, half as wide as the root, which also serves as the pattern of its rows.
engine::Panel* addHeader(engine::Panel& root, float x);
engine::Panel* addLevelHeader(engine::Panel& root);
void addCaption(engine::Panel& header, const char* name, const char* text, engine::Vec2 position);
engine::ListView* addList(engine::Panel& root, engine::Rect place);
engine::Button* addButton(engine::Panel& root, const char* title, engine::Vec2 position,
                          std::function<void(engine::Widget*)> onClick);

// A copy of a level header that shows `caption`, swells under the finger and reports a tap.
engine::Panel* addRow(engine::ListView& list, const engine::Panel& header, const std::string& caption,
                      std::function<void(engine::Panel*)> onTap);
void paintRow(engine::Panel* row, engine::Color color);

// Shows "text : true" in the page's top left corner for a moment.
void showStatus(engine::Node& page, const std::string& text, bool value);

}  // namespace devtools
