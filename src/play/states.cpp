// The board's state machine, and the states that a level passes through during play.

#include <algorithm>

#include "data/constants.h"
#include "data/level_state.h"
#include "data/sounds.h"
#include "framework/state_manager.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

namespace play {

// How a bomb or an animal tile changes the faces of other tiles.
struct Conversion {
  // An upper limit; fewer tiles change when the board offers fewer.
  std::size_t tileCount;
  int card;
  // Each further tile plays the next sound number up to lastSound, which the rest repeat.
  int firstSound;
  int lastSound;
  RecordKind record;
};

}  // namespace play

using namespace play;

namespace {

constexpr Conversion kToBombs{SORVEK_CommonData::m_nBuildBombCount, Card::Bomb, Sound::TurnToBombFirst,
                              Sound::TurnToBombLast, RecordKind::TurnedToBomb};
constexpr Conversion kToAnimals{SORVEK_CommonData::m_nBuildAnimalCount, Card::Animal,
                                Sound::TurnToAnimalFirst, Sound::TurnToAnimalLast,
                                RecordKind::TurnedToAnimal};
constexpr float kConversionStagger = 0.1f;
constexpr float kConversionPause = 0.2f;  // before the first tile, and after the last
constexpr float kUndoSeconds = 0.5f;

}  // namespace

// A new state needs a row here, with its name and all three methods, before anything asks the
// manager for it.
void SORVEK_GamePlay::createStates() {
  using Board = SORVEK_GamePlay;
  const struct {
    const std::string& name;
    void (Board::*begin)(State*);
    void (Board::*update)(State*, float);
    void (Board::*end)(State*);
  } states[] = {
      {m_sGameInit, &Board::SXAWRD_beginLsardndGameInit, &Board::SXAWRD_updateLsardndGameInit,
       &Board::SXAWRD_endLsardndGameInit},
      {m_sGameBegin, &Board::SXAWRD_beginLsardndGameBegin, &Board::SXAWRD_updateLsardndGameBegin,
       &Board::SXAWRD_endLsardndGameBegin},
      {m_sGamePlaying, &Board::SXAWRD_beginLsardndGamePlaying, &Board::SXAWRD_updateLsardndGamePlaying,
       &Board::SXAWRD_endLsardndGamePlaying},
      {m_sGameTutorialing, &Board::SXAWRD_beginLsardndGameTutorialing,
       &Board::SXAWRD_updateLsardndGameTutorialing, &Board::SXAWRD_endLsardndGameTutorialing},
      {m_sGameReverseing, &Board::SXAWRD_beginLsardndGameReverseing,
       &Board::SXAWRD_updateLsardndGameReverseing, &Board::SXAWRD_endLsardndGameReverseing},
      {m_sGameAutoMatch, &Board::SXAWRD_beginLsardndGameAutoMatch, &Board::SXAWRD_updateLsardndGameAutoMatch,
       &Board::SXAWRD_endLsardndGameAutoMatch},
      {m_sGameBuildAnimal, &Board::SXAWRD_beginLsardndGameBuildAnimal,
       &Board::SXAWRD_updateLsardndGameBuildAnimal, &Board::SXAWRD_endLsardndGameBuildAnimal},
      {m_sGameBuildBomb, &Board::SXAWRD_beginLsardndGameBuildBomb, &Board::SXAWRD_updateLsardndGameBuildBomb,
       &Board::SXAWRD_endLsardndGameBuildBomb},
      {m_sGameReshuffle, &Board::SXAWRD_beginLsardndGameReshuffle, &Board::SXAWRD_updateLsardndGameReshuffle,
       &Board::SXAWRD_endLsardndGameReshuffle},
      {m_sGameOver, &Board::SXAWRD_beginLsardndGameOver, &Board::SXAWRD_updateLsardndGameOver,
       &Board::SXAWRD_endLsardndGameOver},
      {m_sGameOverHandle, &Board::SXAWRD_beginLsardndGameOverHandle,
       &Board::SXAWRD_updateLsardndGameOverHandle, &Board::SXAWRD_endLsardndGameOverHandle},
      {m_sGameWin, &Board::SXAWRD_beginLsardndGameWin, &Board::SXAWRD_updateLsardndGameWin,
       &Board::SXAWRD_endLsardndGameWin},
      {m_sGameEnd, &Board::SXAWRD_beginLsardndGameEnd, &Board::SXAWRD_updateLsardndGameEnd,
       &Board::SXAWRD_endLsardndGameEnd},
  };
  for (const auto& entry : states) {
    State* state = m_pStateManager->createState(entry.name, this, entry.begin, entry.update, entry.end);
    state->SXAWRD_setLsardndIsSingleState(entry.name != m_sGameBegin);  // it re-enters itself for each step
  }
}

// Tutorial levels play in a state of their own, so a return to play goes through here rather than
// naming one state.
void SORVEK_GamePlay::SXAWRD_goLsardndToGameState(float delay) {
  const bool isTutorial = levelState().SXAWRD_getLsardndIsTutoriaStage();
  m_pStateManager->SXAWRD_changeLsardndState(isTutorial ? m_sGameTutorialing : m_sGamePlaying, delay);
}

// Whichever way play is reached, the player is never left with targets, no move and no dialog. A map that
// could not be read has no targets, and is not to be won by that.
void SORVEK_GamePlay::resumePlay() {
  m_bIsCanTouch = true;
  // A state already asked for goes first, because the judgement could ask for GameOver in its
  // place.
  if (!m_pStateManager->hasRequest() && !m_mapDestUIInfo.empty()) SXAWRD_judgeLsardndGameOver();
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGamePlaying(State*) { resumePlay(); }

// Counts down to a hint that the player did not ask for. The clock stands still while
// m_bIsAutoPrompt is off, while m_nPromptCount is above 0 and while an automatic hint is marked as
// shown.
void SORVEK_GamePlay::SXAWRD_updateLsardndGamePlaying(State*, float seconds) {
  if (!m_bIsAutoPrompt || m_nPromptCount > 0 || m_nAutoPromptShow > 0) return;
  m_fAutoPromptTime -= seconds;
  if (m_fAutoPromptTime > 0) return;
  // The clock restarts in full and the mark is set, so the next automatic hint needs
  // m_nAutoPromptShow back at 0 and then a whole interval more.
  m_fAutoPromptTime = SORVEK_CommonData::m_fMaxAutoPromptTime;
  m_nAutoPromptShow = 1;
  SXAWRD_promptLsardnd(true);
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameTutorialing(State*) {
  resumePlay();
  SXAWRD_showLsardndTutorial();
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameReverseing(State*) {
  m_pGameRecord->SXAWRD_reverseLsardnd();
  // Asked after the undo, which may have used up the last recorded step.
  if (!m_pGameRecord->SXAWRD_getLsardndIsHavaReverse()) showUndoButton(false);
  // When the judgement answers false it has asked for GameOver itself, and a request for play
  // would compete with that.
  if (SXAWRD_judgeLsardndGameOver()) SXAWRD_goLsardndToGameState(kUndoSeconds);
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameReshuffle(State*) {
  // The selection goes first, so that no node stays selected across the deal.
  dropSelection();
  // The reshuffle answers how long to wait, and that becomes the delay before play resumes.
  SXAWRD_goLsardndToGameState(SXAWRD_reshuffleLsardnd());
}

void SORVEK_GamePlay::SXAWRD_endLsardndGameReshuffle(State*) { SXAWRD_endLsardndLoopHandler(false, 0); }

void SORVEK_GamePlay::SXAWRD_beginLsardndGameBuildAnimal(State* state) { convertTiles(*state, kToAnimals); }

// The new faces may have saved a board that the move before left undimmed as lost.
void SORVEK_GamePlay::SXAWRD_endLsardndGameBuildAnimal(State*) {
  // A booster converts tiles before play has begun, and the lighting is then left alone.
  if (hasPlayBegun_) SXAWRD_upLsardndLightUpAnimation(0);
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameBuildBomb(State* state) { convertTiles(*state, kToBombs); }

void SORVEK_GamePlay::SXAWRD_endLsardndGameBuildBomb(State*) { SXAWRD_endLsardndLoopHandler(false, 0); }

// Serves both a tile used in play and a booster at the start of a level. Only the path in play
// records its changes for undo and goes back to the play state; a booster hands on to the next
// start step. With no tile to convert, the state still moves on after one pause of 0.2 s.
void SORVEK_GamePlay::convertTiles(const State& state, const Conversion& conversion) {
  const State* before = state.SXAWRD_getLsardndBeforState();
  // The state before this one tells the two uses apart, so a booster has to be started from
  // m_sGameBegin. No earlier state counts as a use in play.
  const bool isBooster = before && before->SXAWRD_getLsardndStateName() == m_sGameBegin;
  NodeList nodes = SXAWRD_getLsardndRandomPaireBoxs(false, true);
  // Without the min, resize would pad a short list with null nodes, which the loop would
  // dereference.
  nodes.resize(std::min(nodes.size(), conversion.tileCount));

  float duration = 0;
  int index = 0;
  for (SORVEK_BoxInfo* node : nodes) {
    // Recorded before the face changes below, while the node still holds what an undo has to bring
    // back.
    if (!isBooster) m_pGameRecord->SXAWRD_recordLsardnd(conversion.record, node);
    // A bomb never counts toward the target, so the tile that it replaces is done.
    if (conversion.card == Card::Bomb)
      SXAWRD_addLsardndNowLevelDestCountAndRecord(LEVEL_DEST_GENERAL, -1, !isBooster);
    // The third tile, index 2, starts at 0.1 * 2 + 0.2 = 0.4 s.
    const float delay = kConversionStagger * index + kConversionPause;
    const int sound = std::min(conversion.firstSound + index, conversion.lastSound);
    const float change = tileOf(node)->SXAWRD_changleLsardndBoxSpriteAnimate(conversion.card, delay, sound);
    // The latest end counts, since an earlier tile may take longer to change than the last one. If
    // a tile that starts at 0.4 s takes 0.5 s and ends last, the changes are over at 0.9 s and the
    // state moves on at 1.1 s.
    duration = std::max(duration, delay + change);
    ++index;
  }
  duration += kConversionPause;

  if (isBooster) return requestNextStartStep(state, duration);
  // Closes the undo step that the tap on the tile began, so the tap and the new faces belong to
  // one step.
  m_pGameRecord->SXAWRD_flushLsardnd();
  SXAWRD_goLsardndToGameState(duration);
}
