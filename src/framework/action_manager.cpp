#include "framework/action_manager.h"

#include <algorithm>

namespace Vantor {
namespace {

bool isAlive(const engine::Node* node) { return node && node->referenceCount() > 0; }

bool isBusy(const engine::Node& node) {
  const engine::Action* started = node.actionTagged(Kesto_ActionManager::kActionTag);
  return started && !started->isDone();
}

}  // namespace

void Kesto_ActionManager::SXAWRD_updateLsardndAction(float) {
  const auto isAbandoned = [](const Queue& queue) { return queue.hold && queue.node->referenceCount() == 1; };
  m_cQueues.erase(std::remove_if(m_cQueues.begin(), m_cQueues.end(), isAbandoned), m_cQueues.end());

  // By index, because an action that starts may queue further ones.
  for (size_t i = 0; i < m_cQueues.size(); ++i) {
    Queue& queue = m_cQueues[i];
    if (queue.actions.empty() || isBusy(*queue.node)) continue;
    const engine::Ref<engine::Action> action = std::move(queue.actions.front());
    queue.actions.pop_front();
    queue.node->run(action, kActionTag);
  }
}

bool Kesto_ActionManager::SXAWRD_addLsardndAction(engine::Node* node, engine::Action* action, bool clear) {
  if (!isAlive(node) || !action) return false;
  const auto queue = queueOf(node);
  if (queue == m_cQueues.end()) {
    m_cQueues.push_back({node, node == m_pOwner ? nullptr : node, {action}});
  } else if (clear) {
    queue->actions = {action};
    node->stopAllActions();
  } else {
    queue->actions.push_back(action);
  }
  return true;
}

bool Kesto_ActionManager::SXAWRD_removeLsardndAction(engine::Node* node, engine::Action* action) {
  const auto queue = queueOf(node);
  if (queue == m_cQueues.end() || !action) return false;
  queue->actions.erase(std::remove(queue->actions.begin(), queue->actions.end(), action),
                       queue->actions.end());
  return true;
}

bool Kesto_ActionManager::SXAWRD_removeLsardndNode(engine::Node* node) {
  const auto queue = queueOf(node);
  if (queue == m_cQueues.end()) return false;
  m_cQueues.erase(queue);
  return true;
}

std::vector<Kesto_ActionManager::Queue>::iterator Kesto_ActionManager::queueOf(const engine::Node* node) {
  return std::find_if(m_cQueues.begin(), m_cQueues.end(),
                      [node](const Queue& queue) { return queue.node == node; });
}

}  // namespace Vantor
