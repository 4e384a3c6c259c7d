/*
 * Keeps the undo history. New records gather in the current list, a flush pushes that list onto
 * the stack as one step, and an undo reverses the current list and then the top step. Reversed
 * records go to a free list, from which append takes them again.
 */
#include "play/game_record.h"

#include <utility>

#include "play/game_play.h"

void SORVEK_GameRecord::SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node, int number,
                                             void* object) {
  append(kind, node, {object, static_cast<float>(number)});
}

void SORVEK_GameRecord::SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node, std::string text,
                                             void* object) {
  append(kind, node, {object, std::move(text), 0});
}

void SORVEK_GameRecord::append(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node,
                               const SORVEK_RecordUserdata& payload) {
  if (m_dequeFreeRecords.empty())
    m_dequeFreeRecords.push_back(std::make_unique<SORVEK_RecordInfo>(m_pGamePlay));
  m_dequeNowRecords.push_back(std::move(m_dequeFreeRecords.front()));
  m_dequeFreeRecords.pop_front();
  m_dequeNowRecords.back()->SXAWRD_recordLsardnd(kind, node, payload);
}

void SORVEK_GameRecord::beginStep() {
  if (std::exchange(isInStep_, true)) return;
  // With no step to join, the aftermath goes to the free records and can no longer be undone.
  // Otherwise a step {a, b} with the aftermath {c} becomes {a, b, c}.
  Records& earlier = m_stackRecords.empty() ? m_dequeFreeRecords : m_stackRecords.top();
  std::move(m_dequeNowRecords.begin(), m_dequeNowRecords.end(), std::back_inserter(earlier));
  m_dequeNowRecords.clear();
}

void SORVEK_GameRecord::SXAWRD_flushLsardnd() {
  isInStep_ = false;
  // An empty step is not pushed, so no undo is spent on nothing.
  if (!m_dequeNowRecords.empty()) m_stackRecords.push(std::exchange(m_dequeNowRecords, {}));
}

void SORVEK_GameRecord::SXAWRD_reverseLsardnd() {
  reverseAll(m_dequeNowRecords);
  if (!m_stackRecords.empty()) {
    reverseAll(m_stackRecords.top());
    m_stackRecords.pop();
  }
  // These follow from the whole board, so they wait until every record is back.
  m_pGamePlay->SXAWRD_handleLsardndCardZOrder(false, true);
  m_pGamePlay->SXAWRD_upLsardndLightUpAnimation(0);
  m_pGamePlay->refreshHintWobble();
}

void SORVEK_GameRecord::reverseAll(Records& records) {
  // Newest first, because each record holds what was there just before its own change.
  for (; !records.empty(); records.pop_back()) {
    records.back()->SXAWRD_reverseLsardnd();
    m_dequeFreeRecords.push_back(std::move(records.back()));
  }
}

// Also drops the free records and ends the current step; only the board pointer is kept.
void SORVEK_GameRecord::forget() { *this = SORVEK_GameRecord(m_pGamePlay); }
