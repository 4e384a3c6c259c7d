/*
 * Builds a widget tree from JSON by recursion. For an entry, build finds a maker by its type,
 * place works out size and position from the parent's size, describe sets the properties common to
 * all kinds, and the children follow, measured against the size just set. Entry answers a default
 * for a key that is absent or mistyped, so such values do no harm to the rest, while an unknown
 * type, an entry that is no object or too deep a nesting gives up the whole tree.
 */
#include "engine/ui/layout_loader.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/io/files.h"
#include "engine/io/json_values.h"
#include "engine/io/log.h"
#include "engine/ui/atlas_text.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// No sane layout comes near these; they keep a damaged one from exhausting the machine.
constexpr int kMaxDepth = 32;
constexpr float kMaxSide = 1e5;
constexpr float kMaxFontSize = 500;

// One widget's entry. A key of the wrong type reads as absent.
class Entry {
 public:
  // Keeps a reference, so the JSON value must outlive the entry.
  explicit Entry(const Json::Value& json) : json_(json) {}

  const Json::Value& operator[](const char* key) const { return jsonMember(json_, key); }

  std::string text(const char* key, const std::string& absent = {}) const {
    return textOf((*this)[key], absent);
  }
  bool flag(const char* key, bool absent) const {
    return (*this)[key].isBool() ? (*this)[key].asBool() : absent;
  }
  float number(const char* key, float absent) const { return numberOr((*this)[key], absent); }
  int integer(const char* key, int absent) const {
    return static_cast<int>(number(key, static_cast<float>(absent)));
  }
  Vec2 pair(const char* key, Vec2 absent = {0, 0}) const { return pairOr((*this)[key], absent); }
  std::optional<Color> color(const char* key) const {
    std::string hex = text(key);
    // Six digits mean an opaque colour: "FF8000" is read as FF8000FF and gives 255, 128, 0, 255.
    if (hex.size() == 6) hex += "FF";
    std::uint32_t rgba = 0;
    const char* const end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so stopping before the end means
    // a bad colour. The length check keeps the value within 32 bits.
    if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end) return std::nullopt;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
  }

 private:
  const Json::Value& json_;
};

template <class Kind>
Kind* withPicture(const Entry& entry) {
  auto* widget = make<Kind>(entry["file"].isString() ? Picture::file(entry.text("file"))
                                                     : Picture::frame(entry.text("frame")));
  // The four numbers are the borders at the left, top, right and bottom. With 10, 8, 10, 8 and a
  // widget of 100 by 60, the centre starts at (10, 8) and measures 80 by 44. This runs before
  // place can give the widget another size.
  if (entry["slice"].isArray()) {
    const Vec2 leftTop = entry.pair("slice");
    const Vec2 rightBottom{numberAt(entry["slice"], 2, 0), numberAt(entry["slice"], 3, 0)};
    const Vec2 centre = widget->size().toVec() - leftTop - rightBottom;
    widget->setSliceCentre(Rect{leftTop, {centre.x, centre.y}});
  }
  return widget;
}

void dress(Label& label, const Entry& entry) {
  static const std::map<std::string, TextAlign> kAlignments{{"left", TextAlign::Left},
                                                            {"right", TextAlign::Right}};
  TextStyle style = label.style();
  style.font = entry.text("font");
  style.fontSize = std::clamp(entry.number("fontSize", style.fontSize), 1.f, kMaxFontSize);
  style.color = entry.color("color").value_or(style.color);
  // Any other word keeps the label's own alignment, so a button's title stays centred by default.
  if (const auto found = kAlignments.find(entry.text("align")); found != kAlignments.end()) {
    style.align = found->second;
  }
  label.setStyle(style);
  label.setText(entry.text("text"));
}

Widget* makeImage(const Entry& entry) { return withPicture<ImageView>(entry); }

Widget* makeBar(const Entry& entry) {
  auto* bar = withPicture<LoadingBar>(entry);
  bar->setPercent(entry.number("percent", bar->percent()));
  return bar;
}

Widget* makeButton(const Entry& entry) {
  auto* button = withPicture<Button>(entry);
  dress(*button->title(), entry);
  // An absent key gives an empty name, which loads no frame, and the button then shows its normal
  // picture for that state.
  button->setPicture(Picture::frame(entry.text("pressed")), Button::State::Pressed);
  button->setPicture(Picture::frame(entry.text("disabled")), Button::State::Disabled);
  return button;
}

Widget* makeText(const Entry& entry) {
  auto* text = make<Text>();
  dress(*text->label(), entry);
  return text;
}

Widget* makeAtlas(const Entry& entry) {
  const Vec2 cell = entry.pair("cell");
  return make<AtlasText>(entry.text("text"), entry.text("file"), Size{cell.x, cell.y}, '0');
}

template <class Kind>
Widget* makePanel(const Entry& entry) {
  auto* panel = make<Kind>();
  // The default is the kind's own: a plain panel does not clip, a scroll view does.
  panel->setClipsChildren(entry.flag("clip", panel->clipsChildren()));
  if (const auto background = entry.color("background")) panel->setBackground(*background);
  return panel;
}

void place(Widget& widget, const Entry& entry, Size parentSize) {
  const Vec2 pin = entry.pair("pin");
  // Shares above 1 would multiply from parent to child, until a size is no longer a number.
  const Vec2 asked = entry.pair("stretch");
  const Vec2 stretch{std::clamp(asked.x, 0.f, 1.f), std::clamp(asked.y, 0.f, 1.f)};
  // With neither key the widget keeps the size it has from its content.
  if (!entry["size"].isNull() || !entry["stretch"].isNull()) {
    // Size adds to the stretched share, so it may be negative: -20 with a stretch of 1 in a parent
    // 300 wide gives 280. The sum is clamped, as a side below 0 makes no sense.
    const Vec2 size = entry.pair("size") + stretch * parentSize.toVec();
    const auto side = [](float length) { return std::clamp(length, 0.f, kMaxSide); };
    widget.setSize({side(size.x), side(size.y)});
  }
  widget.setPin(pin);
  widget.setStretch(stretch);
  // The pin is a share of the parent and "pos" an offset from it: pin (0.5, 1) and pos (0, -10) in
  // a parent of 300 by 200 give (150, 190).
  widget.setPosition(pin * parentSize.toVec() + entry.pair("pos"));
  widget.setAnchor(entry.pair("anchor", widget.anchor()));
  const Vec2 scale = entry.pair("scale", {1, 1});
  widget.setScale(scale.x, scale.y);
  widget.setRotation(entry.number("rotation", 0));
  widget.setZ(entry.integer("z", 0));
}

void describe(Widget& widget, const Entry& entry) {
  widget.setName(entry.text("name"));
  widget.setTag(entry.integer("tag", Node::kNoTag));
  widget.setVisible(entry.flag("visible", true));
  // Without the key, buttons and scroll views keep the touch flag that their constructors turn on.
  widget.setTouchEnabled(entry.flag("touch", widget.isTouchEnabled()));
  widget.setColor(entry.color("tint").value_or(kWhite));
  // Clamped before the cast, which would turn 256 into 0.
  widget.setOpacity(static_cast<std::uint8_t>(std::clamp(entry.integer("opacity", 255), 0, 255)));
}

Widget* build(const Json::Value& json, Size parentSize, int depth) {
  static const std::map<std::string, Widget* (*)(const Entry&)> kMakers{
      {"panel", makePanel<Panel>},
      {"list", makePanel<ListView>},
      {"pages", makePanel<PageView>},
      {"image", makeImage},
      {"button", makeButton},
      {"text", makeText},
      {"bar", makeBar},
      {"atlas", makeAtlas},
  };
  const Entry entry(json);
  const auto maker = kMakers.find(entry.text("type", "panel"));
  // Checked before anything is made. The root has depth 0, so a widget at depth 32 is still built
  // and one at 33 is refused.
  if (!json.isObject() || maker == kMakers.end() || depth > kMaxDepth) return nullptr;

  Widget* widget = maker->second(entry);
  place(*widget, entry, parentSize);
  describe(*widget, entry);
  for (const Json::Value& childJson : entry["children"]) {
    // The child reads this widget's final size, so place must have run by now.
    Widget* child = build(childJson, widget->size(), depth + 1);
    // One bad child fails its parent, and so on up to the root; no partial layout is returned.
    if (!child) return nullptr;
    // Scrolling kinds take children as items, since they lay those out in an inner container.
    if (auto* scrollView = dynamic_cast<ScrollView*>(widget)) {
      scrollView->addItem(child);
    } else {
      widget->addChild(child);
    }
  }
  return widget;
}

}  // namespace

Panel* parseLayout(const std::string& text) {
  const auto json = parseJson(text);
  // The root has a parent size of zero, so its own pin and stretch add nothing. A root that is not
  // a Panel, such as an image, answers null.
  return json ? dynamic_cast<Panel*>(build(*json, {}, 0)) : nullptr;
}

Panel* loadLayout(const std::string& file) {
  const auto text = files().read(file);
  Panel* root = text ? parseLayout(*text) : nullptr;
  if (!root) reportMissing("layout", file);
  return root;
}

}  // namespace engine
