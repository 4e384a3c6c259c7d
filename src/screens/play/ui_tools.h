#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/input.h"
#include "screens/play/widget_types.h"

struct SORVEK_TextInfo;

namespace Vantor {
class Kesto_MyTime;
}

// Static helpers of every screen and of the board. Lengths are design points, times seconds.
class SORVEK_UITools {
 public:
  // The reward icons that can fly.
  enum AddType : int {
    ADD_TYPE_COIN,
    ADD_TYPE_FREE,
    ADD_TYPE_PROMPT,
    ADD_TYPE_BOMB,
    ADD_TYPE_RESHUFFLE,
    ADD_TYPE_INIT_BOMB,
    ADD_TYPE_INIT_ANIMAL,
    ADD_TYPE_INIT_LIGHTUP,
  };

  // The forms of a time string. Any other value also means hours.
  enum TimeForm : int { TIME_SECONDS = 1, TIME_MINUTES = 2, TIME_HOURS = 3 };

  using Nodes = std::initializer_list<engine::Node*>;

  SORVEK_UITools() = delete;

  // "RRGGBB" or "RRGGBBAA". A shorter text is filled up with "F"; an empty one is black.
  static engine::Color SXAWRD_getLsardndColor4B(const std::string& hex);
  static engine::Color SXAWRD_getLsardndColor3B(const std::string& hex);

  // Styling. A font size of 0 or less keeps the widget's own.

  static void SXAWRD_setLsardndTextInfo(engine::Text* text, const SORVEK_TextInfo& style, int fontSize = -1,
                                        float scale = 1);
  static void SXAWRD_setLsardndButtonInfo(engine::Button* button, const SORVEK_TextInfo& style,
                                          int fontSize = -1, float scale = 1);
  // One run of an engine::RichText.
  static engine::Label* SXAWRD_createLsardndRichElementWithTextInfo(int tag, const std::string& text,
                                                                    const std::string& font,
                                                                    const SORVEK_TextInfo& style, int size);
  // Scales a label, a text or a button's title down to the width, or back to 1 when it fits.
  static void SXAWRD_setLsardndAdjustText(engine::Node* node, float maxWidth);
  static void SXAWRD_setLsardndTestLayout(engine::Panel* panel, engine::Color color);

  // Layout

  // Makes the node cover the visible part of the design space.
  static void SXAWRD_adjustmentLsardndNodeScale(engine::Node* node);
  // How far top bars keep clear of a notch.
  static engine::Vec2 SXAWRD_getLsardndAdjustPoint() { return g_cAdjustPoint; }
  static void SXAWRD_setLsardndAdjustPoint(float x, float y) { g_cAdjustPoint = {x, y}; }
  static float SXAWRD_getLsardndBannerHeight() { return 0; }
  // The node's actions keep running.
  static void SXAWRD_changeLsardndNodeParentNode(engine::Node* node, engine::Node* parent);
  // Centres the nodes in the box as a row, or as a column from the bottom up, scaled down to `maxLength`.
  static void SXAWRD_setLsardndAdjustChildPoint(engine::Rect box, bool horizontal, float gap, float maxLength,
                                                Nodes nodes);
  static void SXAWRD_setLsardndAdjustChildPoint(engine::Node* box, bool horizontal, float gap,
                                                float maxLength, Nodes nodes);
  static void SXAWRD_setLsardndAdjustButtonChildPoint(engine::Button* button, float gap, engine::Node* icon,
                                                      float maxLength, bool horizontal, bool iconFirst);

  // Touch listeners. Each plays the button sound when the touch begins.

  static void SXAWRD_playLsardndButtonEffect(engine::Object* sender, engine::TouchPhase phase);
  static void SXAWRD_playLsardndZoomInAnimation(engine::Object* sender, engine::TouchPhase phase);
  static void SXAWRD_playLsardndZoomOutAnimation(engine::Object* sender, engine::TouchPhase phase);

  // Flights of reward icons. Rectangles are in the parent's space; the answer leaves out the delay.

  static void SXAWRD_getLsardndAnimationAbout(AddType kind, std::string& image, std::string& sound);
  // At most 20 icons swoop to one point of `to`. Answers when the first arrives.
  static float SXAWRD_playLsardndGiveAnimation(engine::Node* parent, AddType kind, engine::Rect from,
                                               engine::Rect to, const int& amount, float delay);
  static float SXAWRD_playLsardndGiveAnimation(engine::Node* parent, const std::string& image,
                                               engine::Size fit, const std::string& sound, engine::Rect from,
                                               engine::Rect to, const int& count, float delay);
  // A fountain of icons that fall off the screen. Answers when the last is gone.
  static float SXAWRD_playLsardndThrowAnimation(engine::Node* parent, AddType kind, engine::Rect from,
                                                const int& count, float height, float delay);
  static float SXAWRD_playLsardndThrowAnimation(engine::Node* parent, const std::string& image,
                                                const std::string& sound, engine::Rect from, const int& count,
                                                float height, float delay);
  // The same flights, after which the label counts from `start` up by `amount`.
  static float SXAWRD_playLsardndAddAnimation(engine::Node* parent, engine::Node* label, AddType kind,
                                              engine::Rect from, engine::Rect to, int start, int amount,
                                              float delay);
  static float SXAWRD_playLsardndAddThrowAnimation(engine::Node* parent, engine::Node* label, AddType kind,
                                                   engine::Rect from, float height, int start, int amount,
                                                   float delay);
  // The endless wobble of a chest that wants to be opened.
  static float SXAWRD_playLsardndGiftAnimation(engine::Node* node);

  // Sprite sheets, named without their extension

  static void SXAWRD_addLsardndSpriteAndTexture(const std::string& name);
  static void SXAWRD_removeLsardndSpriteAndTexture(const std::string& name);

  // Time and festivals

  static std::string SXAWRD_getLsardndTimeString(float seconds, int type);
  static std::string SXAWRD_getLsardndFestivalDayInfo(const Vantor::Kesto_MyTime& time);
  static bool SXAWRD_getLsardndIsFestivalDay(const Vantor::Kesto_MyTime& time);

  // Links that the host opens

  static void SXAWRD_openLsardndPrivacyPolicy();
  static void SXAWRD_openLsardndSetvice();
  static void SXAWRD_openLsardndSendMail();
  static void SXAWRD_openLsardndMoreGame();
  static void SXAWRD_openLsardndRateGame();

 private:
  static inline engine::Vec2 g_cAdjustPoint{0, 0};
};
