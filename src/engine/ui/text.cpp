#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

// The label of a text widget, which tells the widget when it changes size.
class Text::Content : public Label {
 public:
  void setSize(Size size) override {
    Label::setSize(size);
    if (auto* text = dynamic_cast<Text*>(parent())) text->contentChanged();
  }
};

Text::Text() : label_(create<Content>()) {
  label_->setAlignment(TextAlign::Center, VerticalAlign::Center);
  addPart(label_);
}

Text::Text(const std::string& text, const std::string& font, float fontSize) : Text() {
  label_->setFont(font);
  label_->setFontSize(fontSize);
  setText(text);
}

const std::string& Text::text() const { return label_->text(); }

void Text::setText(const std::string& text) { label_->setText(text); }

Size Text::naturalSize() const { return label_->size(); }

void Text::arrange() {
  if (hasFixedSize() && label_->style().box != size()) label_->setBox(size(), label_->style().overflow);
  label_->setPosition(size().centre());
}

Widget* Text::cloneContent() const {
  auto* copy = make<Text>();
  copy->label_->setStyle(label_->style());
  copy->setText(text());
  return copy;
}

RichText::RichText() : line_(make<Node>()) {
  line_->setCascadeOpacity(true);
  line_->setCascadeColor(true);
  addPart(line_);
}

void RichText::append(Label* run) {
  if (!run) return;
  line_->addChild(run);
  runs_.push_back(run);
  contentChanged();
}

void RichText::clear() {
  line_->removeAllChildren();
  runs_.clear();
  contentChanged();
}

void RichText::setMaxWidth(float width) {
  maxWidth_ = width;
  contentChanged();
}

Size RichText::lineSize() const {
  Size line;
  for (const Label* run : runs_) line = {line.width + run->width(), std::max(line.height, run->height())};
  return line;
}

float RichText::lineScale() const {
  const float width = lineSize().width;
  return maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
}

Size RichText::naturalSize() const { return lineSize() * lineScale(); }

void RichText::arrange() {
  Vec2 pen{0, lineSize().height / 2};
  for (Label* run : runs_) {
    run->setAnchor({0, 0.5f});
    run->setPosition(pen);
    pen.x += run->width();
  }
  line_->setScale(lineScale());
}

}  // namespace engine
