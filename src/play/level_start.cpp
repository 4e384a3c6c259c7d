// The states before play: the tiles drop in, then the chosen boosters act one after another.

#include "data/level_state.h"
#include "data/sounds.h"
#include "framework/state_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/map_error.h"
#include "play/rules.h"
#include "screens/play/hud.h"

using namespace play;
using Vantor::Kesto_StateUserData;

namespace {

constexpr float kSecondsPerLayer = 0.5f;

// The user number of "GameBegin".
enum StartStep { BombBooster, AnimalBooster, LightUpBooster, Ready };

// The step travels as the state's user number, so "GameBegin" can be entered again for each step
// without a member to remember it.
int stepOf(const Vantor::Kesto_State& state) {
  return static_cast<int>(state.SXAWRD_getLsardndUserDate().SXAWRD_getLsardndUserNumber());
}

}  // namespace

void SORVEK_GamePlay::SXAWRD_beginLsardndGameInit(State*) {
  if (m_pUIGamePlay) m_pUIGamePlay->SXAWRD_playLsardndBackAnimaiton(0);
  playSound(Sound::TilesDrop);
  const float duration = dropTilesIn();
  dealFaces();
  // Told once, after the build, so that the notes gathered there come out together.
  m_mapErrors.tell();
  SXAWRD_initLsardndDestUIInfo();
  // The boosters wait for the time that dropTilesIn reports.
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameBegin, Kesto_StateUserData(BombBooster), duration);
}

float SORVEK_GamePlay::dropTilesIn() {
  float start = 0;
  for (const auto& layer : m_vecBoxLayers) {
    const BoxInfoSet& nodes = layer->SXAWRD_getLsardndSetBoxInfos();
    // An empty layer takes no time, and skipping it keeps the next line from dividing by zero.
    if (nodes.empty()) continue;
    // Each layer gets half a second however full it is: 20 tiles start 0.025 seconds apart, 5
    // tiles 0.1.
    const float stagger = kSecondsPerLayer / nodes.size();
    int index = 0;
    for (const SORVEK_BoxInfo* node : nodes) {
      auto* drop = act::eased(act::moveTo(0.2f, node->SXAWRD_getLsardndBoxPlacePoint()),
                              engine::ease::elasticOut(0.95f));
      tileOf(node)->SXAWRD_addLsardndAction(act::after(start + stagger * index++, drop), false);
    }
    start += kSecondsPerLayer;
  }
  return start;
}

// Handles one step per entry. When a step's booster wasn't chosen, no branch is taken and the
// update moves on to the next step.
void SORVEK_GamePlay::SXAWRD_beginLsardndGameBegin(State* state) {
  const int step = stepOf(*state);
  const SORVEK_GamePlayData& level = levelState();
  if (step == BombBooster && level.SXAWRD_getLsardndIsAddInsterBombInInit()) {
    // The step goes along as the user number, so that requestNextStartStep can count on from it.
    m_pStateManager->SXAWRD_changeLsardndState(m_sGameBuildBomb, Kesto_StateUserData(step));
  } else if (step == AnimalBooster && level.SXAWRD_getLsardndIsAddInsterAnimalInInit()) {
    m_pStateManager->SXAWRD_changeLsardndState(m_sGameBuildAnimal, Kesto_StateUserData(step));
  } else if (step == LightUpBooster && level.SXAWRD_getLsardndIsAddInsterLightUpInInit()) {
    SXAWRD_lightLsardndUp(false);
  } else if (step >= Ready) {
    startPlay();
  }
}

// Holds the step while anything is on the animation layer, such as the sun of the light-up; with
// nothing there, the next step follows at once.
void SORVEK_GamePlay::SXAWRD_updateLsardndGameBegin(State* state, float) {
  if (m_pAnimateLayer->children().empty()) requestNextStartStep(*state, 0);
}

void SORVEK_GamePlay::requestNextStartStep(const State& state, float delay) {
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameBegin, Kesto_StateUserData(stepOf(state) + 1), delay);
}

void SORVEK_GamePlay::startPlay() {
  hasPlayBegun_ = true;
  m_pGameRecord->forget();  // what a booster set off is not the player's to take back
  SXAWRD_upLsardndLightUpAnimation(0);
  SXAWRD_goLsardndToGameState(0);
}
