/*
 * Turns a JSON description into a shared recipe, then simulates and paints the particles it calls
 * for. init() has to run first, since updating and drawing both read the recipe; it emits the
 * opening burst. Each update() moves and ages the particles, drops the spent ones and then emits
 * what has fallen due. A particle keeps only its two sizes and its age, from which draw() works
 * out the current size and colour.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json_values.h"
#include "engine/io/log.h"
#include "engine/render/brush.h"
#include "engine/render/sprite_frame.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;

// Any value from x to y.
using Range = Vec2;

// Clamps before the cast, because converting a float outside a byte's range is undefined; 300
// becomes 255.
Color colorOr(const Json::Value& list, Color fallback) {
  const auto channel = [&](Json::ArrayIndex index, float otherwise) {
    return static_cast<std::uint8_t>(std::clamp(numberAt(list, index, otherwise), 0.f, 255.f));
  };
  return {channel(0, fallback.r), channel(1, fallback.g), channel(2, fallback.b), channel(3, fallback.a)};
}

// The share must lie from 0 to 1, which keeps the results within a byte. Fractions are cut off:
// halfway from 255 to 0 gives 127.
Color between(Color from, Color to, float share) {
  const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(mix(a, b, share)); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Vec2 direction(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

}  // namespace

struct ParticleEffect::Recipe {
  explicit Recipe(const Json::Value& file);

  Ref<SpriteFrame> frame;
  Blend blend;
  float burst, rate, duration, drag;
  Vec2 spread, gravity;
  Range life, angle, speed, startSize, rotation, spin;
  std::optional<Range> endSize;
  Color startColor, endColor;
};

ParticleEffect::Recipe::Recipe(const Json::Value& file) {
  const auto field = [&](const char* key) -> const Json::Value& { return jsonMember(file, key); };
  // A string under "frame" wins over "image" when the file has both.
  frame = field("frame").isString() ? loadPicture(textOf(field("frame")), PictureSource::Sheet)
                                    : loadPicture(textOf(field("image")), PictureSource::File);
  blend = field("additive") == true ? Blend::Additive : Blend::Normal;
  burst = numberOr(field("burst"), 0);
  // A negative rate would run the count of owed particles below zero, and a negative drag would
  // speed particles up.
  rate = std::max(0.f, numberOr(field("rate"), 0));
  duration = numberOr(field("duration"), 0);
  drag = std::max(0.f, numberOr(field("drag"), 0));
  spread = pairOr(field("spread"), {0, 0});
  gravity = pairOr(field("gravity"), {0, 0});
  life = pairOr(field("life"), {1, 1});
  angle = pairOr(field("angle"), {0, 360});
  speed = pairOr(field("speed"), {0, 0});
  // Has to follow the loading of the picture, whose width is the default.
  startSize = pairOr(field("startSize"), Range(frame ? frame->size().width : 0));
  // Stays unset when absent instead of copying the start's range. emit() then ends each particle
  // at its own start size: one that drew 47 from [40, 60] stays at 47 and does not draw again.
  if (!field("endSize").isNull()) endSize = pairOr(field("endSize"), startSize);
  rotation = pairOr(field("rotation"), {0, 0});
  spin = pairOr(field("spin"), {0, 0});
  startColor = colorOr(field("startColor"), kWhite);
  endColor = colorOr(field("endColor"), startColor);
}

ParticleEffect* ParticleEffect::fromFile(const std::string& name) { return create<ParticleEffect>(name); }

bool ParticleEffect::init(const std::string& name) {
  recipe_ = std::make_shared<Recipe>(readJsonFile(name));
  scheduleUpdate();
  if (!recipe_->frame) {
    reportMissing("particle file", name);
    // The node is still usable: emitting_ stays false, so it counts as finished from the outset.
    return true;
  }
  // Effects that start in the same frame should not look alike.
  static unsigned effectsMade = 0;
  // Seeded directly with 1 and 2, this generator would begin with 48271 and 96542, both close to
  // zero on its scale of about two thousand million. The seed sequence scatters neighbouring
  // counts.
  std::seed_seq seed{++effectsMade};
  random_.seed(seed);
  // Set even for a bare burst without a duration; the first update finds the time used up and
  // clears it.
  emitting_ = true;
  emit(static_cast<int>(recipe_->burst));
  return true;
}

void ParticleEffect::emit(int count) {
  const auto anyOf = [this](Range range) {
    return mix(range.x, range.y, static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()));
  };
  const Recipe& recipe = *recipe_;
  // Particles beyond the limit are dropped, not emitted later.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    Particle& particle = particles_.emplace_back();
    particle.position.x = anyOf({-recipe.spread.x, recipe.spread.x});
    particle.position.y = anyOf({-recipe.spread.y, recipe.spread.y});
    particle.velocity = direction(anyOf(recipe.angle));
    particle.velocity *= anyOf(recipe.speed);
    particle.age = 0;
    particle.life = anyOf(recipe.life);
    particle.startSize = anyOf(recipe.startSize);
    particle.endSize = recipe.endSize ? anyOf(*recipe.endSize) : particle.startSize;
    particle.rotation = anyOf(recipe.rotation);
    particle.spin = anyOf(recipe.spin);
  }
}

void ParticleEffect::emitFor(float seconds) {
  const bool endless = recipe_->duration < 0;
  // Carries fractions over: a rate of 40 at 60 frames a second owes 0.67 after one frame and 1.33
  // after two, which emits one and keeps 0.33. The last frame counts only up to the end of the
  // duration.
  owed_ += recipe_->rate * (endless ? seconds : std::min(seconds, recipe_->duration - elapsed_));
  const float due = std::floor(owed_);
  owed_ -= due;
  // Limited before the cast, so that a huge rate cannot overflow the int.
  emit(static_cast<int>(std::min<float>(due, kMostParticles)));
  elapsed_ += seconds;
  emitting_ = endless || elapsed_ < recipe_->duration;
}

void ParticleEffect::update(float seconds) {
  // The exponential makes the slowdown independent of the frame rate, as two half steps multiply
  // to one whole. A drag of 1.5 leaves 22% of the speed after a second.
  const float slowing = std::exp(-recipe_->drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + recipe_->gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  const auto isSpent = [](const Particle& particle) { return particle.age >= particle.life; };
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), isSpent), particles_.end());
  // Comes last, so that spent particles have made room and new ones are first drawn at age 0.
  if (emitting_) emitFor(seconds);
}

void ParticleEffect::draw(Renderer& renderer, const Transform& toWorld) {
  // Also protects the dereference below: without a picture nothing is ever emitted.
  if (particles_.empty()) return;
  const SpriteFrame& frame = *recipe_->frame;
  const Corners source = cornersOf(frame.trimmedRect());
  Brush brush(renderer, *this, toWorld);
  brush.setTexture(frame.texture(), recipe_->blend);
  for (const Particle& particle : particles_) {
    // A life of 0 would otherwise divide zero by zero.
    const float share = particle.age < particle.life ? particle.age / particle.life : 1;
    // Sizes are widths of the untrimmed picture: 40 on a frame 80 wide scales both axes by 0.5.
    const float scale = mix(particle.startSize, particle.endSize, share) / frame.size().width;
    const Vec2 across = direction(particle.rotation) * scale;
    const Transform placing{across, {-across.y, across.x}, particle.position};
    Corners corners;
    // Measured from the untrimmed centre, so that trimming does not shift the picture or its
    // pivot.
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = placing.apply(source[i] - frame.size().centre());
    brush.setTint(between(recipe_->startColor, recipe_->endColor, share));
    brush.paint(corners, frame, source);
  }
}

}  // namespace engine
