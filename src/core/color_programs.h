#pragma once

#include <string>

#include "engine/text/label.h"

namespace Vantor {

enum class NODE_COLOR_TYPE { Rgb, Hsl, Hsv };

// How to recolour what a node draws. As constructed, it changes nothing.
struct ColorChange {
  NODE_COLOR_TYPE type = NODE_COLOR_TYPE::Rgb;
  // Whether the three values are added to the drawn colour or replace it.
  bool add = true;
  // Red, green and blue; or hue in degrees, saturation, and lightness or value.
  float h = 0, s = 0, v = 0;
  float brightness = 1;
  float contrast = 1;
  float saturation = 1;

  // A change of one factor alone.
  static ColorChange of(float ColorChange::*factor, float level);

  bool isNeutral() const { return brightness == 1 && changesOnlyBrightness(); }
  bool changesOnlyBrightness() const;
};

// Every change has a cached program state of its own, but they all share a handful of linked programs:
// the values travel as uniforms. Dimming needs no program at all; it is done in the vertex colours, so
// dimmed and bright sprites draw together.

// For nodes other than labels. A neutral change gives the plain program.
engine::ProgramState& nodeProgramFor(const ColorChange& change);
// The state cached under `key`, made from `fragmentStage` when there is none yet.
engine::ProgramState& cachedProgram(const std::string& key, const std::string& fragmentStage);

// Has the driver compile the recolouring programs now, during loading, and not in mid-play.
void warmUpColorPrograms();

// Recolours a label, which holds it.
class Kesto_LabelCostomProgramState : public engine::LabelProgramHook {
 public:
  explicit Kesto_LabelCostomProgramState(const ColorChange& change) : change_(change) {}

  engine::ProgramState* programFor(engine::Label& label, engine::LabelEffect effect, bool distanceField,
                                   bool alphaOnly, bool shadow) override;
  // Null for an effect that has no program.
  virtual engine::ProgramState* getCostomProgramState(engine::LabelEffect effect, bool distanceField,
                                                      bool alphaOnly, bool shadow);

 private:
  ColorChange change_;
};

}  // namespace Vantor
