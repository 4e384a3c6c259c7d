/*
 * Runs the combo meter: moves raise a level that pays coins and score, and they fill a counter
 * towards the current reward in a queue. SXAWRD_addLsardndBatterCoin pays for a step,
 * SXAWRD_addLsardndBatter counts it, and the countdown clears level and counter when the time runs
 * out. An index marks the reward being earned, and finished ones stay in the queue. Both steps
 * write the old state to the game record before changing it, and SXAWRD_reverseLsardndBatter
 * restores it from that text.
 */
#include <algorithm>

#include "core/math_tools.h"
#include "core/string_tools.h"
#include "core/tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/image_view.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "screens/play/feedback.h"
#include "screens/play/hud.h"

namespace act = engine::act;
using Common = SORVEK_CommonData;
using Random = Vantor::Kesto_MathTools;
using Strings = Vantor::Kesto_StringTools;

namespace {

constexpr const char* kOpeningRewards[] = {"A,B", "A,C", "B,A", "C,A"};
// Coins in flight per unit of rate; the sum credited is worked out separately.
constexpr int kFlyingRewardCoins = 20;

// The first level teaches the meter with coins alone.
bool offersOnlyCoins() { return levelState().SXAWRD_getLsardndCurrentLevel() == 1; }

int comboSound(int level) { return Sound::ComboFirst + level - 1; }

}  // namespace

void SORVEK_BatterRewardInfo::SXAWRD_setLsardndBatterRewardType(const SORVEK_BatterRewardType& type) {
  m_eRewardType = type;
  // The type is the index into kComboPrizes; a type outside this range keeps the count it had.
  if (type >= BATTER_REWARD_COIN && type <= BATTER_REWARD_LIGHTUP)
    m_nBatterCount = screens::kComboPrizes[type].moves;
}

void SORVEK_UIGamePlay::SXAWRD_initLsardndBatterRewards(const std::string& list) {
  if (offersOnlyCoins()) {
    queueReward(BATTER_REWARD_COIN);
  } else {
    const std::string tokens = list.empty() ? kOpeningRewards[Random::SXAWRD_randLsardndIntNum(0, 3)] : list;
    // Queued one by one, because a coin reward changes how a later numeric token is read.
    for (const std::string& token : Strings::SXAWRD_splitLsardnd(tokens, ",")) queueReward(rewardFor(token));
  }
  SXAWRD_upLsardndBatterRewardInfo();
  SXAWRD_playLsardndBatterImageMoveAnimation(kAtOnce);
}

void SORVEK_UIGamePlay::queueReward(SORVEK_BatterRewardType type) {
  const int id = m_dequeBatterRewards.size() + 1;
  m_dequeBatterRewards.emplace_back(id).SXAWRD_setLsardndBatterRewardType(type);
  if (type == BATTER_REWARD_COIN && !offersOnlyCoins()) m_bIsHaveCoinReward = true;
}

SORVEK_BatterRewardType SORVEK_UIGamePlay::rewardFor(const std::string& token) const {
  // An empty or numeric token leaves the choice open: coins if none have been queued yet,
  // otherwise a random type from the range below. In "B,7" the 7 therefore becomes coins.
  if (token.empty() || Strings::SXAWRD_isLsardndCanToNum(token)) {
    if (!m_bIsHaveCoinReward) return BATTER_REWARD_COIN;
    return static_cast<SORVEK_BatterRewardType>(
        Random::SXAWRD_randLsardndIntNum(BATTER_REWARD_PROMPT, BATTER_REWARD_BOMB));
  }
  switch (token.front()) {
    case 'A':
      return BATTER_REWARD_COIN;
    case 'B':
      return BATTER_REWARD_BOMB;
    case 'C':
      return BATTER_REWARD_PROMPT;
    default:
      return BATTER_REWARD_LIGHTUP;
  }
}

SORVEK_BatterRewardType SORVEK_UIGamePlay::drawReward() const {
  if (offersOnlyCoins()) return BATTER_REWARD_COIN;
  // Until coins have been queued, an even draw gives light-up, bomb and prompt 20% each and coins
  // 40%. Afterwards it gives light-up 30%, bomb and prompt 35% each, and no coins. A draw of 50 is
  // a prompt in the first case and a bomb in the second.
  const float draw = Random::SXAWRD_randLsardndFloatNum(0, 100);
  if (draw > (m_bIsHaveCoinReward ? 70 : 80)) return BATTER_REWARD_LIGHTUP;
  if (draw > (m_bIsHaveCoinReward ? 35 : 60)) return BATTER_REWARD_BOMB;
  return m_bIsHaveCoinReward || draw > 40 ? BATTER_REWARD_PROMPT : BATTER_REWARD_COIN;
}

const SORVEK_BatterRewardInfo& SORVEK_UIGamePlay::SXAWRD_getLsardndBatterRewardInfo(const int& index) {
  // The queue is extended on demand, and a negative index counts as 0. Adding at the end of a
  // deque keeps earlier references valid, and an undo that steps the index back finds the same
  // reward again.
  const std::size_t place = std::max(index, 0);
  while (m_dequeBatterRewards.size() <= place) queueReward(drawReward());
  return m_dequeBatterRewards[place];
}

bool SORVEK_UIGamePlay::SXAWRD_addLsardndBatterCoin(engine::Vec2 from, bool raiseLevel, const float& delay,
                                                    bool halfScore, bool showScore, bool playSound) {
  // At the top level a further move leaves the level as it is but still renews the time.
  const int level = std::min(m_nBatterLevel + (raiseLevel ? 1 : 0), Common::m_nMaxBatterCount);
  if (playSound) run(act::after(delay, screens::soundAction(comboSound(level))));

  const int coins = levelState().SXAWRD_getLsardndStepCoin(level);
  const int score = levelState().SXAWRD_getLsardndAddScoreWithBatter(level, halfScore);
  // Has to precede the changes below: the record combines the level and time from before the step
  // with the coins and score it pays, and an undo needs both.
  record(RECORD_BATTER_ADD_COIN, coins, score);

  m_nBatterLevel = level;
  if (raiseLevel) m_fBatterTime = Common::m_nBatterValidTime[level - 1];
  saveRecord().SXAWRD_addLsardndCurrentCoin(coins);
  dailyTasks().SXAWRD_collectLsardndCoin(coins);
  levelState().SXAWRD_addLsardndCollectCoinInLevel(coins);
  levelState().SXAWRD_addLsardndCurrentScore(score);
  // Only a move announces the combo: the captions of a whole swept board would bury one another.
  SXAWRD_playLsardndAddBatterAnimation(coins, from, delay, showScore, /*announceCombo=*/raiseLevel);
  return true;
}

bool SORVEK_UIGamePlay::SXAWRD_addLsardndBatter(float delay) {
  // Recorded before the count rises. If the first reward needs 5 moves, the fifth stores count 4
  // and index 0; completion moves on to count 0 and index 1, and an undo returns to 4 and 0.
  record(RECORD_BATTER_ADD, 0, 0);
  ++m_nBatterRewardCount;
  const SORVEK_BatterRewardInfo& reward = SXAWRD_getLsardndBatterRewardInfo(m_nBatterRewardIndex);
  SXAWRD_upLsardndBatterRewardInfo();
  if (m_nBatterRewardCount < reward.SXAWRD_getLsardndBatterCount()) return false;
  SXAWRD_batterLsardndRewardComplete(reward, delay);
  return true;
}

void SORVEK_UIGamePlay::runComboCountdown(float seconds) {
  if (m_fBatterTime <= 0 || levelState().SXAWRD_getLsardndIsTutoriaStage()) return;
  if (m_pGamePlay->SXAWRD_getLsardndNowStateName() != m_pGamePlay->m_sGamePlaying) return;
  // Clamped to exactly 0, so the reset fires once; the next call already stops at the first test.
  m_fBatterTime = std::max(0.f, m_fBatterTime - seconds);
  if (m_fBatterTime == 0) SXAWRD_resetLsardndBatter();
}

bool SORVEK_UIGamePlay::SXAWRD_resetLsardndBatter() {
  // The reward index stays, so the same reward has to be earned again from the start.
  m_nBatterRewardCount = 0;
  m_nBatterLevel = 0;
  SXAWRD_upLsardndBatterRewardInfo();
  return true;
}

// Nothing here is recorded: an undo rewinds the meter, but the reward's coins and score stay given.
void SORVEK_UIGamePlay::SXAWRD_batterLsardndRewardComplete(const SORVEK_BatterRewardInfo& reward,
                                                           float delay) {
  // Rate and position are taken first, before the index moves on and the picture starts its swap.
  const int rate = SXAWRD_getLsardndRewardRate(reward);
  const engine::Vec2 from =
      Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(m_pImageBatterReward, this);
  levelState().SXAWRD_addLsardndCurrentScoreWithBatter(1, false);
  ++m_nBatterRewardIndex;
  m_nBatterRewardCount = 0;

  const SORVEK_BatterRewardType type = reward.SXAWRD_getLsardndBatterRewardType();
  if (type == BATTER_REWARD_COIN) {
    giveCoinReward(from, rate, delay);
  } else {
    giveTileReward(type, from, rate, delay);
  }
}

void SORVEK_UIGamePlay::giveCoinReward(engine::Vec2 from, int rate, float delay) {
  saveRecord().SXAWRD_addLsardndCurrentCoin(rate * levelState().SXAWRD_getLsardndBatterCompleteCoinReward());
  const float flight = SXAWRD_playLsardndGiveCoinAnimation(from, rate * kFlyingRewardCoins, delay);
  const float swap = SXAWRD_playLsardndBatterImageMoveAnimation(delay);
  // The coins are already credited; this times the display. With delay 0, flight 0.8 and swap 1.5,
  // the payment shows at 1.8 seconds and the meter is refreshed at 2.5.
  run(act::sequence({
      act::wait(delay + 1 + flight),
      showPayment(true),
      act::wait(swap - flight),
      act::call([this] { SXAWRD_upLsardndBatterRewardInfo(); }),
  }));
}

void SORVEK_UIGamePlay::giveTileReward(SORVEK_BatterRewardType type, engine::Vec2 from, int rate,
                                       float delay) {
  const screens::ComboPrize& prize = screens::kComboPrizes[type];
  m_pGamePlay->SXAWRD_rewardLsardndBox(prize.tile, prize.card, from, rate, delay);
  const float swap = SXAWRD_playLsardndBatterImageMoveAnimation(delay);
  // The refresh waits for the swap to end, although index and count have already moved on.
  run(act::sequence({
      act::wait(delay),
      screens::soundAction(Sound::ComboLast),
      act::wait(swap),
      act::call([this] { SXAWRD_upLsardndBatterRewardInfo(); }),
  }));
}

void SORVEK_UIGamePlay::record(SORVEK_RECORD_BATTER_TYPE kind, int coins, int score) {
  m_pGamePlay->m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::Combo, nullptr,
                                                   SXAWRD_getLsardndRecordParm(kind, coins, score));
}

std::string SORVEK_UIGamePlay::SXAWRD_getLsardndRecordParm(SORVEK_RECORD_BATTER_TYPE kind, int coins,
                                                           int score) const {
  // The order of the fields must match SXAWRD_parseLsardndRecordParm. Members are read as they
  // stand, so a caller records first and changes them afterwards. A kind outside the switch gives
  // an empty text, which SXAWRD_reverseLsardndBatter ignores.
  switch (kind) {
    case RECORD_BATTER_ADD_COIN:
      return Strings::SXAWRD_formatLsardnd("%d,%d,%f,%d,%d", kind, m_nBatterLevel, m_fBatterTime, coins,
                                           score);
    case RECORD_BATTER_RESET:
      return Strings::SXAWRD_formatLsardnd("%d,%d,%d,%d,%f", kind, m_nBatterLevel, m_nBatterRewardCount,
                                           m_nBatterRewardIndex, m_fBatterTime);
    case RECORD_BATTER_ADD:
      return Strings::SXAWRD_formatLsardnd("%d,%d,%d", kind, m_nBatterRewardCount, m_nBatterRewardIndex);
    case RECORD_BATTER_REWARD:
      return Strings::SXAWRD_formatLsardnd("%d,%d,%d,%d,%d", kind, m_nBatterRewardCount, m_nBatterRewardIndex,
                                           coins, score);
  }
  return {};
}

// Applies the record while reading it. If a coin step holds 2,3.5,10,40 after its kind, the level
// becomes 2 and the time 3.5; then 10 coins leave both the balance and the level's total, and the
// score drops by 40. Parsing the same record twice would deduct twice.
SORVEK_RECORD_BATTER_TYPE SORVEK_UIGamePlay::SXAWRD_parseLsardndRecordParm(const std::string& text) {
  constexpr std::size_t kMostFields = 5;
  std::vector<float> fields = Strings::SXAWRD_splitLsardndToFloatArray(text, ",");
  // Shorter records are filled up with zeros, which keeps each index used below in range.
  fields.resize(kMostFields);
  const auto whole = [&fields](int index) { return Vantor::truncateToInt(fields[index]); };

  const auto kind = static_cast<SORVEK_RECORD_BATTER_TYPE>(whole(0));
  switch (kind) {
    case RECORD_BATTER_ADD_COIN:
      m_nBatterLevel = whole(1);
      m_fBatterTime = fields[2];
      break;
    case RECORD_BATTER_RESET:
      m_nBatterLevel = whole(1);
      m_nBatterRewardCount = whole(2);
      m_nBatterRewardIndex = whole(3);
      m_fBatterTime = fields[4];
      break;
    case RECORD_BATTER_ADD:
    case RECORD_BATTER_REWARD:
      m_nBatterRewardCount = whole(1);
      m_nBatterRewardIndex = whole(2);
      break;
  }
  if (kind == RECORD_BATTER_ADD_COIN || kind == RECORD_BATTER_REWARD) {
    saveRecord().SXAWRD_addLsardndCurrentCoin(-whole(3));
    levelState().SXAWRD_addLsardndCollectCoinInLevel(-whole(3));
    levelState().SXAWRD_addLsardndCurrentScore(-whole(4));
  }
  return kind;
}

void SORVEK_UIGamePlay::SXAWRD_reverseLsardndBatter(const std::string& record) {
  if (record.empty()) return;
  // The state is already restored when the parser returns; the branches bring the display into
  // line with it.
  switch (SXAWRD_parseLsardndRecordParm(record)) {
    case RECORD_BATTER_ADD_COIN:
      SXAWRD_reverseLsardndAddBatterCoin();
      break;
    case RECORD_BATTER_RESET:
      SXAWRD_reverseLsardndResetBatter();
      break;
    case RECORD_BATTER_ADD:
    case RECORD_BATTER_REWARD:
      SXAWRD_reverseLsardndAddBatter();
      break;
    default:
      return;
  }
  SXAWRD_playLsardndBatterImageMoveAnimation(kAtOnce);
}

void SORVEK_UIGamePlay::SXAWRD_reverseLsardndAddBatterCoin() {
  // Both totals are read after the parser's deduction, so the animations run to the restored
  // values.
  SXAWRD_setLsardndCoinsPlayAnimation(saveRecord().SXAWRD_getLsardndCurrentCoin());
  SXAWRD_setLsardndScorePlayAnimation(levelState().SXAWRD_getLsardndCurrentScore());
}

void SORVEK_UIGamePlay::SXAWRD_reverseLsardndAddBatter() { SXAWRD_upLsardndBatterRewardInfo(); }

void SORVEK_UIGamePlay::SXAWRD_reverseLsardndResetBatter() { SXAWRD_upLsardndBatterRewardInfo(); }
