/*
 * Sends reward icons across the screen, either swooping to a target or thrown off the lower edge,
 * and counts a label up to match. The overloads that take an AddType look up picture and sound and
 * hand them to the ones that build the icons; the Add methods run such a flight and append the
 * count. The delay goes into the actions, while the flights return seconds measured from its end,
 * so a caller adds the two to time the next step.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/math_tools.h"
#include "core/truncate.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "framework/music_manager.h"
#include "framework/value_actions.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/swoop.h"
#include "screens/play/ui_tools.h"

namespace act = engine::act;
using engine::Vec2;
using Random = Vantor::Kesto_MathTools;

namespace {

// By SORVEK_UITools::AddType.
constexpr const char* kRewardIcons[] = {
    "level_coins.png",   "free_small.png", "light.png", "poker_gold_small-02.png",
    "poker_shell02.png", "a38.png",        "a37.png",   "a43.png",
};
// Limits the icons, not the sum: 500 coins fly as 20 icons, yet the label counts all 500.
constexpr int kMostGivenIcons = 20;
constexpr engine::Size kGivenIconSize{140, 140};
constexpr float kTwoTurns = 720;

Vec2 randomPointIn(const engine::Rect& rect) {
  const float x = Random::SXAWRD_randLsardndFloatNum(rect.left(), rect.right());
  return {x, Random::SXAWRD_randLsardndFloatNum(rect.bottom(), rect.top())};
}

void playSoundAfter(engine::Node& node, float delay, const std::string& sound) {
  node.run(act::after(delay, act::call([sound] {
                        Vantor::Kesto_MusicManager::getInstance()->SXAWRD_playLsardndSoundActionWithName(
                            sound);
                      })));
}

// Two turns about a random axis, over and over.
engine::Action* tumble() {
  glm::vec3 axis{0};
  for (int i = 0; i < 3; ++i) axis[i] = Random::SXAWRD_randLsardndFloatNum(0, 10);
  // All three draws can be 0, and a zero vector cannot be normalised, so the x axis steps in. An
  // axis of (3, 4, 0) becomes (0.6, 0.8, 0) and a spin of (432, 576, 0).
  const glm::vec3 spin = (axis == glm::vec3{0} ? glm::vec3{1, 0, 0} : glm::normalize(axis)) * kTwoTurns;
  return act::forever(act::tiltBy(Random::SXAWRD_randLsardndFloatNum(1, 1.5f), {spin.x, spin.y}, spin.z));
}

// Answers how long after the delay the icon is gone.
float throwIcon(engine::Node& parent, const std::string& image, Vec2 start, float height, float delay) {
  auto* icon = engine::Sprite::fromSheet(image);
  icon->setPosition(start);
  icon->setVisible(false);
  parent.addChild(icon, 100);

  const int side = Random::SXAWRD_randLsardndFloatNum(0, 100) > 50 ? 1 : -1;
  // The end lies 100 to 500 to one side and 200 below the visible edge, so the icon drops out of
  // view.
  const Vec2 end{start.x + side * Random::SXAWRD_randLsardndIntNum(100, 500),
                 engine::stage().visibleRect().bottom() - 200};
  const float wait = Random::SXAWRD_randLsardndFloatNum(0, 1);
  const float jumpSeconds = Random::SXAWRD_randLsardndFloatNum(1.2f, 1.5f);
  // Runs beside the sequence, because an endless action inside it would keep the later steps from
  // starting.
  icon->run(tumble());
  icon->run(act::sequence({
      act::wait(wait + delay),
      act::together({act::show(), act::scaleTo(0.5f, 3), act::jumpTo(jumpSeconds, end, height, 1)}),
      act::hide(),
  }));
  // The jump outlasts the 0.5 s of scaling, so it decides when the icon is hidden.
  return wait + jumpSeconds;
}

// Answers how long the counting takes.
float countUp(engine::Node* label, int start, int amount, float delay) {
  constexpr unsigned kPulses = 5;
  engine::Action* pulses = act::repeat(screens::pulseAction(), kPulses);
  const auto format = [](float value) { return screens::withThousands(Vantor::truncateToInt(value)); };
  const float from = start;
  auto* count = Vantor::Kesto_ContinuousGrowth::create(pulses->duration(), from, from + amount, true, format);
  // Without a label nothing is shown, but the duration is still returned, so the caller's timing
  // stays the same.
  if (label) label->run(act::after(delay, act::together({count, pulses})));
  return pulses->duration();
}

engine::Action* hopAndRock(float height) {
  return act::together({act::jumpBy(0.4f, {0, 0}, height, 1), screens::rockAction(-5, 0.1f)});
}

}  // namespace

// The curve's two control points lie at one and two thirds of the straight way, each lowered by
// its own random dip, so icons with the same ends take different paths. From (0, 0) to (300, 600)
// with dips of 100 and 300 they are (100, 100) and (200, 100). minDip should not exceed kMaxDip.
// The flight takes 0.7 to 1.5 s.
engine::Action* screens::swoop(Vec2 from, Vec2 to, float minDip) {
  constexpr float kMaxDip = 450;
  const float seconds = Random::SXAWRD_randLsardndFloatNum(0.2f, 1) + 0.5f;
  const Vec2 firstDip{0, Random::SXAWRD_randLsardndFloatNum(minDip, kMaxDip)};
  const Vec2 secondDip{0, Random::SXAWRD_randLsardndFloatNum(minDip, kMaxDip)};
  const Vec2 third = (to - from) / 3.f;
  return act::eased(act::curveTo(seconds, from + third - firstDip, from + 2.f * third - secondDip, to),
                    engine::ease::sineIn);
}

// The icon starts tiny and fully transparent; the caller has to scale it up and fade it in.
engine::Sprite* screens::addSwoopingIcon(engine::Node& parent, const char* frame, Vec2 position) {
  auto* icon = engine::Sprite::fromSheet(frame);
  icon->setPosition(position);
  icon->setScale(0.1f);
  icon->setOpacity(0);
  parent.addChild(icon, 1000);
  return icon;
}

void SORVEK_UITools::SXAWRD_getLsardndAnimationAbout(AddType kind, std::string& image, std::string& sound) {
  sound.clear();
  // Checked before kind serves as an index. Outside the range the image stays as passed in and the
  // sound is empty.
  if (kind < ADD_TYPE_COIN || kind > ADD_TYPE_INIT_LIGHTUP) return;
  image = kRewardIcons[kind];
  sound = Vantor::Kesto_MusicManager::getInstance()->SXAWRD_getLsardndMusicNameWithID(
      kind == ADD_TYPE_COIN ? Sound::CoinArrive : Sound::ItemArrive);
}

float SORVEK_UITools::SXAWRD_playLsardndGiveAnimation(engine::Node* parent, AddType kind, engine::Rect from,
                                                      engine::Rect to, const int& amount, float delay) {
  std::string image, sound;
  SXAWRD_getLsardndAnimationAbout(kind, image, sound);
  return SXAWRD_playLsardndGiveAnimation(parent, image, kGivenIconSize, sound, from, to,
                                         std::min(amount, kMostGivenIcons), delay);
}

float SORVEK_UITools::SXAWRD_playLsardndGiveAnimation(engine::Node* parent, const std::string& image,
                                                      engine::Size fit, const std::string& sound,
                                                      engine::Rect from, engine::Rect to, const int& count,
                                                      float delay) {
  if (!parent) return 0;
  // Drawn once, so the icons of one call meet at a single point, though each starts from its own.
  const Vec2 goal = randomPointIn(to);
  float firstArrival = 0;
  for (int i = 0; i < count; ++i) {
    engine::Sprite* icon = screens::addSwoopingIcon(*parent, image.c_str(), randomPointIn(from));
    // The smaller ratio fits the icon without distorting it: 280 by 200 in a 140 square gives
    // min(0.5, 0.7) = 0.5. Without a frame there is no size to divide by.
    const float scale = icon->frame() ? std::min(fit.width / icon->width(), fit.height / icon->height()) : 1;
    engine::Action* way = screens::swoop(icon->position(), goal, 100);
    const float seconds = way->duration();
    icon->run(act::sequence({
        act::wait(delay),
        act::together(
            {act::tiltTo(seconds, {0, kTwoTurns}), act::fadeIn(0.5f), act::scaleTo(0.2f, scale), way}),
        act::removeSelf(),
    }));
    // The first icon sets the value, since a minimum against the initial 0 would stay 0. Flights
    // of 0.9, 1.3 and 0.8 s give 0.8.
    firstArrival = i == 0 ? seconds : std::min(firstArrival, seconds);
  }
  playSoundAfter(*parent, delay, sound);
  return firstArrival;
}

float SORVEK_UITools::SXAWRD_playLsardndThrowAnimation(engine::Node* parent, AddType kind, engine::Rect from,
                                                       const int& count, float height, float delay) {
  std::string image, sound;
  SXAWRD_getLsardndAnimationAbout(kind, image, sound);
  return SXAWRD_playLsardndThrowAnimation(parent, image, sound, from, count, height, delay);
}

float SORVEK_UITools::SXAWRD_playLsardndThrowAnimation(engine::Node* parent, const std::string& image,
                                                       const std::string& sound, engine::Rect from,
                                                       const int& count, float height, float delay) {
  if (!parent) return 0;
  // Any icon's time replaces this start value. With a count of 0 it is returned, and delay +
  // flight then comes to 0, so the label counts at once.
  float lastGone = -delay;
  for (int i = 0; i < count; ++i) {
    lastGone = std::max(lastGone, throwIcon(*parent, image, randomPointIn(from), height, delay));
  }
  playSoundAfter(*parent, delay, sound);
  return lastGone;
}

float SORVEK_UITools::SXAWRD_playLsardndAddAnimation(engine::Node* parent, engine::Node* label, AddType kind,
                                                     engine::Rect from, engine::Rect to, int start,
                                                     int amount, float delay) {
  // Counting starts when the first icon lands: with a delay of 0.5 s and a flight of 0.8 s, after
  // 1.3 s. Without a parent the flight is 0 and the label still counts.
  const float flight = SXAWRD_playLsardndGiveAnimation(parent, kind, from, to, amount, delay);
  return flight + countUp(label, start, amount, delay + flight);
}

float SORVEK_UITools::SXAWRD_playLsardndAddThrowAnimation(engine::Node* parent, engine::Node* label,
                                                          AddType kind, engine::Rect from, float height,
                                                          int start, int amount, float delay) {
  // The throwing overloads do not limit the icons, so it is done here. Counting waits until the
  // last icon is gone.
  const float flight =
      SXAWRD_playLsardndThrowAnimation(parent, kind, from, std::min(amount, kMostGivenIcons), height, delay);
  return flight + countUp(label, start, amount, delay + flight);
}

float SORVEK_UITools::SXAWRD_playLsardndGiftAnimation(engine::Node* node) {
  constexpr float kPeriod = 1.5f;
  constexpr float kRest = 0.5f;
  // Chests side by side must not hop in step.
  const float lead = Random::SXAWRD_randLsardndIntNum() % 6 * 0.1f;
  if (node) {
    // The lead is taken off the closing rest, 0.3 s leaving 0.2 s, so the loop is equally long for
    // any lead and neighbours keep the offset they drew.
    node->run(act::forever(act::sequence({act::wait(lead), act::rotateTo(0.1f, 10), hopAndRock(30),
                                          hopAndRock(10), act::wait(kRest - lead)})));
  }
  return kPeriod;
}
