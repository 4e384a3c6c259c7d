#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace engine {

// Plays sound files, found through the search paths. Each playing gets an id, counted from 1; an id
// that has ended or never existed is ignored everywhere. Main thread only.
class Audio {
 public:
  static constexpr int kNoId = -1;
  using FinishCallback = std::function<void(int id, const std::string& file)>;

  // Files are decoded in turn, one a frame, so that a long list does not hold up the first picture.
  void preload(const std::string& file);

  // Volumes run from 0 to 1. A missing or damaged file is reported and answers kNoId.
  int play(const std::string& file, bool loop = false, float volume = 1);
  void stop(int id);
  void pause(int id);
  void resume(int id);
  void setVolume(int id, float volume);
  void setLoop(int id, bool loop);

  // Called when the sound plays to its end, not when it is stopped.
  void setFinishCallback(int id, FinishCallback callback);

  void pauseAll();
  void resumeAll();
  void stopAll();

  // Preloads a file, forgets the sounds that have ended and runs their call-backs. The platform calls it
  // every frame.
  void update();

 private:
  struct Playing {
    std::string file;
    FinishCallback finished;
  };

  void preloadNext();

  std::deque<std::string> toPreload_;
  std::map<int, Playing> playing_;
  int lastId_ = 0;
};

Audio& audio();

}  // namespace engine
