#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/view.h"

namespace engine {

class Dispatcher;
class Scheduler;

// The running game as the engine sees it: the stack of scenes, the view and the frame.
// There is one, made on first use and kept until the process ends.
class Stage {
 public:
  Stage();
  ~Stage();

  View& view() { return view_; }
  Rect visibleRect() const { return view_.visibleRect(); }
  Size designSize() const { return view_.designSize(); }
  Scheduler& scheduler() { return *scheduler_; }
  Dispatcher& events() { return *events_; }

  // These change the stack at once; its top becomes the running scene before the next drawing.
  // Replacing the top of an empty stack starts the first scene.
  void replaceScene(Scene* scene, Transition* transition = nullptr);
  void pushScene(Scene* scene);
  // The last scene is never popped.
  void popScene();
  void popToRootScene();
  void dropCoveredScenes();
  // Makes the top of the stack run now. Only between frames; every frame does it by itself.
  void changeScene();
  Scene* runningScene() const { return running_; }
  std::size_t sceneCount() const { return stack_.size(); }
  bool isInTransition() const { return transition_ != nullptr; }

  // Updates by `seconds`, changes the scene when asked to, draws, and empties the pool.
  void runFrame(float seconds);
  std::uint64_t frameCount() const { return frameCount_; }
  // The sum of all frames' seconds.
  double time() const { return time_; }

  // What the game asks of the platform's loop.
  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  bool isAnimating() const { return animating_; }
  void setAnimating(bool animating) { animating_ = animating; }
  bool wantsToQuit() const { return wantsToQuit_; }
  void quit() { wantsToQuit_ = true; }

  // Ends and releases every scene.
  void clear();

 private:
  void discard(std::size_t first, std::size_t last);
  void advanceTransition(float seconds);
  void finishTransition();
  void retire(Scene* scene);

  View view_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Dispatcher> events_;
  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Transition> nextTransition_;
  Ref<Transition> transition_;
  std::uint64_t frameCount_ = 0;
  double time_ = 0;
  float frameInterval_ = 1.f / 60;
  bool animating_ = true;
  bool wantsToQuit_ = false;
};

Stage& stage();

}  // namespace engine
