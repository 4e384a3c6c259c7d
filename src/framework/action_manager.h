#pragma once

#include <deque>
#include <vector>

#include "engine/actions/action.h"

namespace Vantor {

// Queues actions per node and starts each when the one before it has finished. Held by value and
// driven by its owner's per-frame update.
//
// It keeps its nodes alive, and lets one go at the first update at which nobody else holds it.
class Kesto_ActionManager {
 public:
  // Marks the action that the manager started; no other action may carry it.
  static constexpr int kActionTag = 499862;

  Kesto_ActionManager() = default;
  // For a manager that is a member of a node it serves: holding that node would keep both for ever.
  explicit Kesto_ActionManager(const engine::Node* owner) : m_pOwner(owner) {}
  virtual ~Kesto_ActionManager() = default;

  virtual void SXAWRD_updateLsardndAction(float seconds);
  // The action starts at the next update at the earliest. For a node that is already known, `clear`
  // first empties its queue and stops all that runs on it.
  virtual bool SXAWRD_addLsardndAction(engine::Node* node, engine::Action* action, bool clear = false);
  // Both leave alone what has already started, and answer false for an unknown node.
  virtual bool SXAWRD_removeLsardndAction(engine::Node* node, engine::Action* action);
  virtual bool SXAWRD_removeLsardndNode(engine::Node* node);

 private:
  struct Queue {
    engine::Node* node;
    engine::Ref<engine::Node> hold;  // null for the owner
    std::deque<engine::Ref<engine::Action>> actions;
  };

  std::vector<Queue>::iterator queueOf(const engine::Node* node);

  const engine::Node* m_pOwner = nullptr;
  // In order of arrival, so that every run of the game starts them in the same order.
  std::vector<Queue> m_cQueues;
};

}  // namespace Vantor
