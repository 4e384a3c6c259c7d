#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine {

// A label as a widget. It is as large as its text, however the label is changed; given a size of its
// own, it wraps the text into that box and shrinks it until it fits.
class Text : public Widget {
 public:
  Text();
  Text(const std::string& text, const std::string& font, float fontSize);

  const std::string& text() const;
  void setText(const std::string& text);
  // Font, colour, outline, shadow and alignment are the label's.
  Label* label() const { return label_; }
  Label* renderer() override { return label_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;
  Widget* cloneContent() const override;

 private:
  class Content;

  Label* label_;
};

// One line made of differently styled labels, left to right on a common centre line.
class RichText : public Widget {
 public:
  RichText();

  void append(Label* run);
  void clear();
  const std::vector<Label*>& runs() const { return runs_; }
  // A longer line is scaled down to this width; 0 is no limit.
  void setMaxWidth(float width);

 protected:
  Size naturalSize() const override;
  void arrange() override;

 private:
  Size lineSize() const;
  float lineScale() const;

  Node* line_;
  std::vector<Label*> runs_;
  float maxWidth_ = 0;
};

}  // namespace engine
