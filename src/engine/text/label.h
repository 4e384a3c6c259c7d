#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Label;
class ProgramState;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// What a label does with text that is too big for its box.
enum class TextOverflow {
  Wrap,           // breaks lines at the box's width, and may run over its height
  Shrink,         // keeps its lines and gets smaller
  WrapAndShrink,  // breaks lines, and gets smaller until they all fit
};

struct TextOutline {
  Color color;
  float width;
};

struct TextShadow {
  Color color;
  Vec2 offset{2, -2};
  float blur = 0;
};

// Everything about a label but its text, in points. A font is a TTF or OTF file. "fallback.ttf" supplies
// the characters that a font lacks, and stands for any system font (a name without an extension).
struct TextStyle {
  std::string font;
  float fontSize = 20;
  Color color{255, 255, 255, 255};
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  Size box;  // a side of 0 follows the text
  TextOverflow overflow = TextOverflow::WrapAndShrink;
};

enum class LabelEffect { Normal = 0, Outline = 1, Glow = 3 };

// Gives a label a program of its own. The program's colour is not premultiplied. The label sets its
// uniforms `u_textColor`, `u_effectColor` and `u_effectType` (0 text, 1 outline, 2 shadow); the texture
// holds the glyph in its alpha and the outline in its red.
class LabelProgramHook : public Object {
 public:
  virtual ProgramState* programFor(Label& label, LabelEffect effect, bool distanceField, bool alphaOnly,
                                   bool shadow) = 0;
};

// UTF-8 text in a scalable font, anchored at its centre. Its size follows the text at once,
// or is the style's box. The node's own colour tints text, outline and shadow alike.
class Label : public Node {
 public:
  Label();
  ~Label() override;
  bool init(const std::string& text = {}, const std::string& font = {}, float fontSize = 20);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setFont(const std::string& font);
  void setFontSize(float size);
  void setTextColor(Color color);
  void setOutline(Color color, float width);  // a width of 0 or less turns it off
  void setShadow(Color color, Vec2 offset = {2, -2}, float blur = 0);
  void setAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);
  void setBox(Size box, TextOverflow overflow = TextOverflow::WrapAndShrink);

  // The text as it is laid out: after wrapping and shrinking, without the rest of the box.
  Size textSize() const;
  int lineCount() const;
  float shownFontSize() const;

  LabelProgramHook* programHook() const { return hook_.get(); }
  void setProgramHook(LabelProgramHook* hook);

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Look;

  void layOut();
  void rebuildPasses();

  std::string text_;
  TextStyle style_;
  Ref<LabelProgramHook> hook_;
  std::unique_ptr<Look> look_;
};

}  // namespace engine
