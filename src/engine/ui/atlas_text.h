#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace engine {

class AtlasLabel;

// An atlas label as a widget, as large as its text. Without a picture it stays empty.
class AtlasText : public Widget {
 public:
  AtlasText() = default;
  AtlasText(const std::string& text, const std::string& picture, Size cell, char firstCharacter);

  std::string text() const;
  void setText(const std::string& text);

 protected:
  Size naturalSize() const override;
  void arrange() override;

 private:
  AtlasLabel* label_ = nullptr;
};

}  // namespace engine
