#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/events.h"
#include "engine/scene/scheduler.h"

namespace engine {

Stage::Stage() : scheduler_(std::make_unique<Scheduler>()), events_(std::make_unique<Dispatcher>()) {}

Stage::~Stage() = default;

void Stage::replaceScene(Scene* scene, Transition* transition) {
  if (!scene) return;
  stack_.emplace_back(scene);
  if (stack_.size() > 1) discard(stack_.size() - 2, stack_.size() - 1);
  nextTransition_ = transition;
}

void Stage::pushScene(Scene* scene) {
  if (!scene) return;
  stack_.emplace_back(scene);
  nextTransition_ = nullptr;
}

void Stage::popScene() {
  if (stack_.size() > 1) discard(stack_.size() - 1, stack_.size());
}

void Stage::popToRootScene() {
  if (stack_.size() > 1) discard(1, stack_.size());
}

void Stage::dropCoveredScenes() {
  if (stack_.size() > 1) discard(0, stack_.size() - 1);
}

void Stage::discard(std::size_t first, std::size_t last) {
  const std::vector<Ref<Scene>> gone(stack_.begin() + first, stack_.begin() + last);
  stack_.erase(stack_.begin() + first, stack_.begin() + last);
  for (Scene* scene : gone) {
    if (!scene->isRunning()) retire(scene);
  }
}

// A scene that only lies covered keeps its actions and scheduled calls for its return.
void Stage::retire(Scene* scene) {
  scene->retain();
  scene->autorelease();
  scene->startExiting();
  scene->exit();
  if (std::find(stack_.begin(), stack_.end(), scene) == stack_.end()) scene->cleanup();
}

void Stage::runFrame(float seconds) {
  ++frameCount_;
  time_ += seconds;
  scheduler_->runFrame(seconds);
  if (transition_) advanceTransition(seconds);
  if (!stack_.empty() && stack_.back() != running_) changeScene();

  Node* shown = transition_ ? static_cast<Node*>(transition_) : running_;
  if (shown) renderer().drawFrame(*shown, view_);
  drainPool();
}

void Stage::changeScene() {
  if (transition_) finishTransition();
  events_->cancelTouches();
  const Ref<Scene> outgoing = running_ ? running_.get() : make<Scene>();
  running_ = stack_.back();
  transition_ = std::move(nextTransition_);
  if (!transition_) {
    retire(outgoing);
    running_->enter();
    running_->finishEntering();
    return;
  }
  transition_->outgoing_ = outgoing;
  transition_->incoming_ = running_;
  events_->setInputEnabled(false);
  outgoing->startExiting();
  running_->enter();
}

void Stage::advanceTransition(float seconds) {
  const float share = transition_->seconds_ > 0 ? seconds / transition_->seconds_ : 1;
  transition_->progress_ += share;
  if (transition_->progress_ >= 1) finishTransition();
}

void Stage::finishTransition() {
  const Ref<Transition> finished = std::move(transition_);
  retire(std::exchange(finished->outgoing_, nullptr));
  events_->setInputEnabled(true);
  std::exchange(finished->incoming_, nullptr)->finishEntering();
}

void Stage::clear() {
  if (transition_) finishTransition();
  nextTransition_ = nullptr;
  discard(0, stack_.size());
  if (running_) retire(std::exchange(running_, nullptr));
  drainPool();
}

// Never destroyed: singletons of the game hold nodes and listeners until the process ends.
Stage& stage() {
  static auto* const instance = new Stage;
  return *instance;
}

}  // namespace engine
