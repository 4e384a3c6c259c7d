/*
 * Presents an atlas label as a part of a widget: the label gives the natural size, and new text
 * reports changed content. The label may be null, as after default construction, so its uses check
 * it.
 */
#include "engine/ui/atlas_text.h"

#include "engine/text/atlas_label.h"

namespace engine {

AtlasText::AtlasText(const std::string& text, const std::string& picture, Size cell, char firstCharacter)
    : label_(create<AtlasLabel>(text, picture, cell, firstCharacter)) {
  if (label_) addPart(label_);
  contentChanged();
}

std::string AtlasText::text() const { return label_ ? label_->text() : std::string(); }

void AtlasText::setText(const std::string& text) {
  if (label_) label_->setText(text);
  contentChanged();
}

Size AtlasText::naturalSize() const { return label_ ? label_->size() : Size{}; }

void AtlasText::arrange() {
  if (label_) label_->setPosition(size().centre());
}

}  // namespace engine
