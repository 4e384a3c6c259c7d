/*
 * Answers the player with sounds, short motions and the notice of missing coins. Motions are
 * handed out as actions for the caller to run or to build into a longer sequence, and a sound can
 * be such a step too. Coin counters are not touched from here: an event tells their owners to read
 * the save record again.
 */
#include "screens/play/feedback.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "framework/events.h"
#include "framework/music_manager.h"
#include "screens/play/dressing.h"

namespace act = engine::act;

namespace screens {
namespace {

constexpr char kNoticeName[] = "NotEnoughCoins";
constexpr int kAboveDialogs = 5000;

// A coin and a line of text on a plate.
engine::Node* makeCoinNotice(const std::string& line) {
  constexpr float kHeight = 160;
  constexpr float kMargin = 60;
  constexpr float kGap = 24;
  engine::ImageView* coin = makePicture("level_coins.png", {84, 72});
  engine::Text* text = makeText(line, {Font::Words, nullptr, 60});
  // The plate grows with the translated line: a text 300 wide gives 84 + 24 + 300 + 120 = 528.
  engine::ImageView* plate =
      makePicture("plate_lacquer.png", {coin->width() + kGap + text->width() + 2 * kMargin, kHeight});
  plate->setSliceCentre(engine::Rect{{60, 60}, {40, 40}});
  for (engine::Node* part : std::initializer_list<engine::Node*>{coin, text}) {
    part->setY(kHeight / 2 + 4);
    plate->addChild(part);
  }
  centrePair(coin, text, kGap, plate->width());
  return plate;
}

}  // namespace

void playSound(int id) { Vantor::Kesto_MusicManager::getInstance()->SXAWRD_playLsardndSound(id); }

engine::Action* soundAction(int id) {
  return act::call([id] { playSound(id); });
}

void playOpeningSoundOnEnter(engine::Node& dialog) {
  dialog.whenEntered([] { playSound(Sound::DialogOpen); });
}

engine::Action* pulseAction(float seconds) {
  return act::sequence({act::scaleTo(seconds, 1.2f), act::scaleTo(seconds, 1)});
}

void keepPulsing(engine::Node& node, int tag) {
  // Meant to be called each frame while a number rolls: a new pulse starts when the last has
  // ended, so pulses do not pile up on one node. The tag must not be shared with another action of
  // that node, or the pulse would wait for it.
  if (!node.actionTagged(tag)) node.run(pulseAction(), tag);
}

engine::Action* rockAction(float degrees, float seconds) {
  // Takes four times `seconds` and ends upright, so it can be repeated without a jump.
  return act::sequence({act::rotateTo(seconds, degrees), act::rotateTo(seconds, 0),
                        act::rotateTo(seconds, -degrees), act::rotateTo(seconds, 0)});
}

void announceCoins() {
  Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageUpCoin);
}

void showNotEnoughCoins() {
  playSound(Sound::TileBlocked);
  engine::Scene* scene = engine::stage().runningScene();
  if (!scene) return;
  // Repeated refusals replace the notice instead of stacking several over each other.
  if (engine::Node* earlier = scene->childNamed(kNoticeName)) earlier->removeFromParent();

  engine::Node* notice = makeCoinNotice(gameData().text("not_enough_coins"));
  notice->setPosition(engine::stage().visibleRect().centre());
  notice->setScale(0.7f);
  scene->addChild(notice, kAboveDialogs, kNoticeName);
  // The notice is on the screen for 1.6 seconds in all and then removes itself.
  notice->run(act::sequence({
      act::eased(act::scaleTo(0.2f, 1), engine::ease::backOut),
      act::wait(1.1f),
      act::together({act::moveBy(0.3f, {0, 80}), act::fadeOut(0.3f)}),
      act::removeSelf(),
  }));
}

}  // namespace screens
