#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "support/game_test.h"

// The real game, loaded, and then played by touch. The hub is built with the first further frame, so a test
// sets the save record up before it calls anything else. A step that cannot be taken throws, which ends the
// test with its reason. A message box or a missing resource that the test does not expect fails it.
class Journey : public GameTest {
 public:
  // `prepare` sets the world up before the game is launched.
  explicit Journey(const std::function<void(Driver&)>& prepare = nullptr);
  ~Journey() override;

  // Runs frames until the player has the hub.
  void awaitHub();
  // Runs frames until a board is in play and at rest.
  void awaitBoard();
  template <class Dialog>
  Dialog& await() {
    require(awaitDialog<Dialog>(), "the dialog does not open");
    step();
    return *dialog<Dialog>();
  }

  // Taps a widget as soon as it shows; the path is as for `find`.
  void click(const std::string& path);
  void pressBack() { pressKey(engine::Key::Back); }
  // Of a text, an atlas text or a button that shows.
  std::string textOf(const std::string& path) const;
  bool showsNotEnoughCoins() const;

  // Puts one layer of a text map (support/text_map.h) in the level's place. Its stars need 100, 300 and 600
  // points.
  void useMap(int level, const std::string& tiles);
  // From the hub through the ready dialog to the board.
  void startLevel();
  // Taps the tiles of a possible move, and does not wait.
  void makeMove();

  // A member of the save record as it is stored, and how often it was.
  Json::Value saved(const std::string& key) const;
  // The whole save record as the settings file on disk holds it.
  static Json::Value savedOnDisk();
  int savedVersion() const;
  int savedCoins() const { return saved("m_nCurrentCoin").asInt(); }
  // Of the task in that row of "task.txt", from 0.
  int savedTaskProgress(int row) const;
  static void setCoins(int coins);

  // For a test that damages a resource on purpose.
  std::vector<std::string> expectedMissing;
  // The texts of the message boxes that the test means to raise.
  std::vector<std::string> expectedMessages;

 private:
  static void require(bool condition, const std::string& otherwise);
};
