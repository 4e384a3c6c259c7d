#pragma once

#include <functional>
#include <string>

#include "engine/scene/geometry.h"
#include "screens/play/widget_types.h"

// How screens give their widgets words, looks and behaviour:
//   dress(title, gameData().text("warning"), {Font::Words, SORVEK_CommonData::m_sTextInfoIDTitleInWarning});
namespace screens {

// The fonts of the current language.
enum class Font { Words, Numbers, Slim };
const std::string& fontFile(Font font);

struct Look {
  static constexpr int kLayoutSize = -1;

  Font font;
  const char* style;  // an id of "TextInfo.txt"; null keeps the widget's colours
  int size = kLayoutSize;
};

void dress(engine::Text* label, const std::string& text, const Look& look);
// The title stays where it is.
void dress(engine::Button* button, const std::string& title, const Look& look);
// The title is centred, raised as the language asks, and shrunk to fit the button.
void dressCentred(engine::Button* button, const std::string& title, const Look& look);
void centreTitle(engine::Button* button, float lift);

engine::Text* makeText(const std::string& text, const Look& look);
// A frame of the sprite sheets, at its own size or stretched to another.
engine::ImageView* makePicture(const std::string& frame);
engine::ImageView* makePicture(const std::string& frame, engine::Size size);
// The same, resized in proportion.
engine::ImageView* makePictureOfWidth(const std::string& frame, float width);
engine::ImageView* makePictureOfHeight(const std::string& frame, float height);

// Gives a button the game's feel (it zooms and clicks under the finger) and its job.
void wire(engine::Button* button, std::function<void()> onClick);

// Sets the x of two siblings so that they stand side by side in the middle of `width`.
void centrePair(engine::Node* left, engine::Node* right, float gap, float width);
// Puts the video sign before the button's title, centres the two, and answers the sign. May be called
// again after the title has changed. The title keeps its y.
engine::ImageView* addVideoSign(engine::Button* button, float gap);

// Fills the first integer placeholder of a text from a data file ("%d", "%i", "%03d"). "%%" is a per cent
// sign; everything else is shown as it stands.
std::string formatOneNumber(const std::string& pattern, int number);
// "Level 12", in the current language.
std::string levelName(int level);
// 12345 is "12,345".
std::string withThousands(long long number);

}  // namespace screens
