/*
 * Launches the real game for a test, drives it by touch and reads back what it shows and stores.
 * The constructor runs frames until the first page is up; the waiting methods then step frames
 * until a condition holds, and the taps and the level start build on them. The destructor compares
 * the message boxes and missing resources with what the test expected.
 */
#include "screens/journey.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/scene/stage.h"
#include "engine/ui/atlas_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/game_play.h"
#include "playtest/driver/bot.h"
#include "screens/hub/hub.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/ready_dialog.h"
#include "services/hub.h"
#include "support/text_map.h"

namespace {

// The record is JSON text inside this JSON, under "data", so reading it takes a second parse. Text
// that does not parse gives a null value.
Json::Value storedEnvelope() {
  return engine::parseJson(engine::settings().text("userdata")).value_or(Json::Value());
}

}  // namespace

Journey::Journey(const std::function<void(Driver&)>& prepare) {
  if (prepare) prepare(*this);
  // A time server on loopback answers in real time, and frames take next to none.
  const auto loaded = [this] {
    if (!Vantor::Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynaTimeOver())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return page<SORVEK_UINext>();
  };
  // A throw here leaves the object unbuilt, so the destructor's checks do not run.
  require(start() && stepUntil(loaded), "the game does not load");
}

Journey::~Journey() {
  std::vector<std::string> shown;
  for (const engine::MessageBox& box : messageBoxes()) shown.push_back(box.text);
  EXPECT_EQ(shown, expectedMessages);
  EXPECT_EQ(engine::missingResources(), expectedMissing);
}

void Journey::require(bool condition, const std::string& otherwise) {
  if (!condition) throw std::runtime_error(otherwise);
}

void Journey::awaitHub() {
  const auto isWaiting = [this] {
    const auto* hub = page<SORVEK_UISelectLevel>();
    // A dialog over the hub keeps this false, so a test must deal with one before it waits here.
    return hub && !dialog() && hub->SXAWRD_getLsardndNowStateName() == "SceneWait";
  };
  require(stepUntil(isWaiting), "the hub does not come to wait for the player");
}

void Journey::awaitBoard() {
  require(stepUntil([this] { return board() && !dialog(); }) && awaitRest(), "no board comes to rest");
}

void Journey::click(const std::string& path) {
  require(stepUntil([&] { return find(path); }) && press(path), path + " does not show");
}

std::string Journey::textOf(const std::string& path) const {
  const engine::Node* node = find(path);
  // A node that was not found needs no check of its own: the casts of a null pointer give null and
  // lead to the require below.
  if (const auto* button = dynamic_cast<const engine::Button*>(node)) return button->title()->text();
  if (const auto* atlas = dynamic_cast<const engine::AtlasText*>(node)) return atlas->text();
  const auto* text = dynamic_cast<const engine::Text*>(node);
  require(text, path + " shows no text");
  return text->text();
}

bool Journey::showsNotEnoughCoins() const {
  return engine::stage().runningScene()->childNamed("NotEnoughCoins");
}

void Journey::useMap(int level, const std::string& tiles) {
  replaceLevel(level, MapFile({{tiles}, "GE", "100-300-600"}).text());
}

void Journey::startLevel() {
  awaitHub();
  click("Button_Start");
  await<SORVEK_UIGameReady>();
  click("Button_Retry");
  awaitBoard();
}

void Journey::makeMove() {
  // The taps are all worked out before the first is made, as that one can change the board. The
  // dice are made anew each time, so no draw carries over to the next move.
  playtest::Dice dice(1);
  const std::vector<engine::Vec2> points = playtest::tapsOfNextMove(*board(), dice);
  require(!points.empty(), "the board has no move");
  for (const engine::Vec2& point : points) tapAt(point);
}

Json::Value Journey::saved(const std::string& key) const {
  return engine::parseJson(storedEnvelope()["data"].asString()).value_or(Json::Value())[key];
}

Json::Value Journey::savedOnDisk() {
  const auto parse = [](const std::string& text) { return engine::parseJson(text).value_or(Json::Value()); };
  // Three parses: the file, the text under "userdata", then the text under "data".
  const Json::Value file =
      parse(engine::readFile(engine::files().writableFolder() + "settings.json").value_or(""));
  return parse(parse(file["userdata"].asString())["data"].asString());
}

int Journey::savedVersion() const { return storedEnvelope()["version"].asInt(); }

int Journey::savedTaskProgress(int row) const {
  return saved("m_cTaskInfo")["TasksInfo"][row]["m_nNowCompleteCount"].asInt();
}

void Journey::setCoins(int coins) {
  // The record takes a difference: going from 10000 coins to 8000 adds -2000.
  saveRecord().SXAWRD_addLsardndCurrentCoin(coins - saveRecord().SXAWRD_getLsardndCurrentCoin());
}
