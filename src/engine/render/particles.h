#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Emits and shows the particles that a file describes. They move in the node's own space and never
// draw from the game's random numbers. The file holds JSON, in points, seconds and degrees
// (counter-clockwise, 90 is up); wherever a pair [low, high] stands, one number will do too:
//
//   {"frame": "spark.png",         a sprite frame; or "image": a picture file
//    "additive": true,             lights up what lies below (default: covers it)
//    "burst": 20,                  particles emitted at once, at the start
//    "rate": 40, "duration": 0.5,  particles a second, and for how long (-1: until stopped)
//    "life": [0.4, 0.8],
//    "spread": [30, 10],           half the width and height of the area they start in
//    "angle": [0, 360], "speed": [100, 300],
//    "gravity": [0, -400], "drag": 1.5,
//    "startSize": [40, 60], "endSize": 0,       width; the end defaults to the start
//    "rotation": [0, 360], "spin": [-180, 180],
//    "startColor": [255, 240, 180, 255], "endColor": [255, 160, 0, 0]}
class ParticleEffect : public Node {
 public:
  // Never null: a missing or damaged file is reported and gives an effect that shows nothing.
  static ParticleEffect* fromFile(const std::string& name);

  bool init(const std::string& name);

  // Emits no more; the particles under way live out their lives.
  void stop() { emitting_ = false; }
  bool isFinished() const { return !emitting_ && particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }

  void update(float seconds) override;
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Recipe;
  struct Particle {
    Vec2 position, velocity;
    float age, life;
    float startSize, endSize;
    float rotation, spin;
  };

  void emit(int count);
  void emitFor(float seconds);

  std::shared_ptr<const Recipe> recipe_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
