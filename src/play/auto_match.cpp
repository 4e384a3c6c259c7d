// The bomb: once it has fallen, the board matches some pairs by itself, free or not, as one undo step.

#include <optional>

#include "core/tools.h"
#include "data/constants.h"
#include "data/sounds.h"
#include "engine/render/sprite.h"
#include "framework/state_manager.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

// Runs from the start of the state. The bomb lands after 0.5 s and bursts at 0.7 s, so the fuse
// outlasts the start of the blast.
constexpr float kFuseSeconds = 1.2f;
constexpr float kDropHeight = 300;
constexpr int kBombZ = 1000;

using Pair = std::pair<SORVEK_BoxInfo*, SORVEK_BoxInfo*>;

// The tiles that the bomb may take, by card.
class Candidates {
 public:
  // A covered tile is entered in all_ only, an uncovered one in both maps, so each card in
  // uncovered_ has a group in all_ as well. The other methods keep it that way.
  explicit Candidates(const std::vector<SORVEK_BoxInfo*>& nodes) {
    for (SORVEK_BoxInfo* node : nodes) {
      if (!isPairable(node)) continue;
      all_[cardOf(node)].insert(node);
      if (!isCovered(node)) uncovered_[cardOf(node)].insert(node);
    }
  }

  // The bomb does not do the player's work on the targets while it has something else to take.
  void spareMedalsAndCards() {
    // Counts cards, not tiles. With three uncovered cards, two of them medal and yellow card, one
    // other is still left after both are dropped.
    if (uncovered_.size() <= 2) return;
    dropCard(Card::GoldMedal);
    dropCard(Card::YellowCard);
  }

  void spareNeighbours(const BoxInfoSet& bears) {
    BoxInfoSet neighbours;
    for (const SORVEK_BoxInfo* bear : bears) {
      for (const BoxInfoSet* side :
           {&bear->SXAWRD_getLsardndLeftBoxInfos(), &bear->SXAWRD_getLsardndRightBoxInfos()}) {
        neighbours.insert(side->begin(), side->end());
      }
    }
    // Sparing one tile drops at most one card, so fewer neighbours than cards leave at least one
    // card to draw. With 4 neighbours and 4 cards nothing is spared; with 3 neighbours all of them
    // are.
    if (neighbours.size() >= all_.size()) return;
    for (SORVEK_BoxInfo* neighbour : neighbours) spare(neighbour);
  }

  // Takes an uncovered tile for one half of the pair as long as there is any. Only a board without
  // one gives two covered tiles.
  std::optional<Pair> drawPair() {
    if (!uncovered_.empty()) return drawWithUncovered();
    if (all_.empty()) return std::nullopt;
    // The card is drawn before its tiles, so a card with many tiles is no likelier than one with
    // two.
    const BoxInfoSet& nodes = drawFrom(all_)->second;
    if (nodes.size() < 2) return std::nullopt;
    std::vector<SORVEK_BoxInfo*> list(nodes.begin(), nodes.end());
    stir(list);
    return Pair{list[0], list[1]};
  }

 private:
  void dropCard(int card) {
    all_.erase(card);
    uncovered_.erase(card);
  }

  void spare(SORVEK_BoxInfo* node) {
    const int card = cardOf(node);
    const auto group = all_.find(card);
    // The card may be gone already, dropped with the medals or by an earlier neighbour.
    if (group == all_.end()) return;
    group->second.erase(node);
    // A single tile makes no pair: a group of two that loses one goes altogether, a group of three
    // stays with two.
    if (group->second.size() < 2) return dropCard(card);
    uncovered_[card].erase(node);
    // The lookup by index creates an empty set when the card had no uncovered tile. Erasing it
    // keeps drawWithUncovered from meeting a set without a first element.
    if (uncovered_[card].empty()) uncovered_.erase(card);
  }

  std::optional<Pair> drawWithUncovered() {
    const auto& [card, nodes] = *drawFrom(uncovered_);
    SORVEK_BoxInfo* first = *nodes.begin();
    BoxInfoSet& partners = all_[card];
    // Without this the tile could be drawn as its own partner. The partner comes from all_, so it
    // may be covered.
    partners.erase(first);
    if (partners.empty()) return std::nullopt;
    return Pair{first, *drawFrom(partners)};
  }

  std::map<int, BoxInfoSet> all_;
  std::map<int, BoxInfoSet> uncovered_;
};

}  // namespace

void SORVEK_GamePlay::SXAWRD_beginLsardndGameAutoMatch(State* state) {
  const int asked = static_cast<int>(state->SXAWRD_getLsardndUserDate().SXAWRD_getLsardndUserNumber());
  // A state that brings no positive number gets the default count.
  m_nAutoMatchCount = asked > 0 ? asked : SORVEK_CommonData::m_nAutoMatchTimes;
  m_fAutoMatchTime = kFuseSeconds;
  // Opened once, ahead of all the pairs; the update flushes the record after the last one.
  m_pGameRecord->beginStep();
  dropSelection();
  showFallingBomb();
}

void SORVEK_GamePlay::showFallingBomb() {
  auto* bomb = engine::Sprite::fromSheet("bomb_0.png");
  bomb->setScale(3);
  bomb->setPosition(m_cViewRect.centre().x, aboveScreen(kDropHeight).y);
  m_pAnimateLayer->addChild(bomb, kBombZ);
  auto* flames = Vantor::Kesto_Tools::SXAWRD_getLsardndSimpleAnimate("huoguang_%d.png", 2, 5, 0.5f, true);
  // The bomb must remove itself at the end, because no pair is taken while the animation layer has
  // children.
  bomb->run(act::sequence({act::eased(act::moveTo(0.5f, focusOf(m_cViewRect)), engine::ease::bounceOut),
                           act::wait(0.2f),
                           act::together({soundAction(Sound::BombBlast), act::scaleTo(0.05f, 5.5f), flames}),
                           act::hide(), act::removeSelf()}));
}

// Goes through three phases, one branch a frame: the fuse burns down, the pairs are taken, and
// then the running animations finish before the state changes.
void SORVEK_GamePlay::SXAWRD_updateLsardndGameAutoMatch(State*, float seconds) {
  if (m_fAutoMatchTime > 0) {
    m_fAutoMatchTime -= seconds;
  } else if (m_nAutoMatchCount > 0) {
    // Waits for the bomb at first, and later for whatever the previous match has put on this
    // layer.
    if (m_pAnimateLayer->children().empty()) matchOnePair();
  } else if (!isAnimatingLogic()) {
    m_pGameRecord->SXAWRD_flushLsardnd();
    SXAWRD_goLsardndToGameState(0);
  }
}

// A try that finds no pair is used up all the same.
void SORVEK_GamePlay::matchOnePair() {
  // Counting before the draw lets the update reach its last phase even on a board that has no
  // pair.
  --m_nAutoMatchCount;
  // Collected afresh for each pair, since the match before may have uncovered or removed tiles.
  Candidates candidates(nodesBottomUp());
  // Goes first, so that spareNeighbours measures the neighbours against the cards that are really
  // left.
  candidates.spareMedalsAndCards();
  candidates.spareNeighbours(m_setBearBoxInfos);
  if (const auto pair = candidates.drawPair()) {
    std::tie(m_pSelectBoxInfo, m_pMatchBoxInfo) = *pair;
    SXAWRD_handleLsardndMatch(true);
  }
}

void SORVEK_GamePlay::SXAWRD_endLsardndGameAutoMatch(State*) { SXAWRD_endLsardndLoopHandler(false, 0); }
