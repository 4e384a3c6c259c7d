/*
 * Turns a colour change into a program state for a node or a label. A key built from the change is
 * looked up in the engine's program cache; on a miss, the cheapest fitting fragment stage is
 * chosen, and the state is cached and given its uniforms once. Later requests with the same key
 * share that state, so altering its uniforms would recolour everything that uses it.
 */
#include "core/color_programs.h"

#include <cmath>

#include "core/color_stages.h"
#include "core/string_tools.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"

namespace Vantor {
namespace {

using engine::LabelEffect;
using engine::programs;
using engine::ProgramState;

constexpr char kPlainKey[] = "MyNormalProgram";

std::string keyOf(const ColorChange& change) {
  return Kesto_StringTools::SXAWRD_formatLsardnd("%d_%d_%f_%f_%f_%f_%f_%f", static_cast<int>(change.type),
                                                 change.add, change.h, change.s, change.v, change.brightness,
                                                 change.contrast, change.saturation);
}

// Adding zero in any colour model gives the drawn colour back, so the type does not matter here
// and the model conversions can be left out.
bool changesOnlyTone(const ColorChange& change) {
  return change.add && change.h == 0 && change.s == 0 && change.v == 0;
}

float toThreeDecimals(float value) { return std::round(value * 1000) / 1000; }

ProgramState& withUniforms(ProgramState& state, const ColorChange& change) {
  state.setInt("nType", static_cast<int>(change.type));
  state.setInt("nIsAddType", change.add);
  state.setFloat("fAddH", toThreeDecimals(change.h));
  state.setFloat("fAddS", toThreeDecimals(change.s));
  state.setFloat("fAddV", toThreeDecimals(change.v));
  state.setFloat("fBrightnessLevel", toThreeDecimals(change.brightness));
  state.setFloat("fContrastLevel", toThreeDecimals(change.contrast));
  state.setFloat("fStaturationLevel", toThreeDecimals(change.saturation));
  return state;
}

}  // namespace

ColorChange ColorChange::of(float ColorChange::*factor, float level) {
  ColorChange change;
  change.*factor = level;
  return change;
}

bool ColorChange::changesOnlyBrightness() const {
  return changesOnlyTone(*this) && contrast == 1 && saturation == 1;
}

ProgramState& cachedProgram(const std::string& key, const std::string& fragmentStage) {
  if (ProgramState* cached = programs().find(key)) return *cached;
  auto* state = engine::make<ProgramState>(programs().program(fragmentStage));
  programs().add(key, *state);
  return *state;
}

ProgramState& nodeProgramFor(const ColorChange& change) {
  // Neutral changes share one key whatever their type, and so one state.
  const std::string key = change.isNeutral() ? kPlainKey : "SwitchColorProperty_" + keyOf(change);
  if (ProgramState* cached = programs().find(key)) return *cached;
  // With contrast and saturation at 1, the toning formula comes down to colour times brightness,
  // which vertex colours can do as well. A brightness of 0.5 takes this path; 1.5 goes to the tone
  // stage.
  const bool onlyDims = change.changesOnlyBrightness() && change.brightness >= 0 && change.brightness <= 1;
  if (!onlyDims) {
    return withUniforms(cachedProgram(key, changesOnlyTone(change) ? nodeToneStage() : nodeColorStage()),
                        change);
  }

  ProgramState& state = cachedProgram(key, engine::kSpriteFragmentStage);
  state.setBrightness(toThreeDecimals(change.brightness));
  return state;
}

void warmUpColorPrograms() {
  engine::renderer().warmUpForPictures(programs().program(nodeToneStage()));
  // Glow and distance-field labels are not covered here, nor is the full recolouring stage for
  // nodes.
  for (const LabelEffect effect : {LabelEffect::Normal, LabelEffect::Outline}) {
    const std::string stage = labelColorStage(effect, /*distanceField=*/false, /*alphaOnly=*/true);
    engine::renderer().warmUpForText(programs().program(stage), engine::Blend::Straight);
  }
}

ProgramState* Kesto_LabelCostomProgramState::programFor(engine::Label& /*label*/, LabelEffect effect,
                                                        bool distanceField, bool alphaOnly, bool shadow) {
  // Goes through the virtual method, so a subclass can choose another program by overriding that
  // alone.
  return getCostomProgramState(effect, distanceField, alphaOnly, shadow);
}

ProgramState* Kesto_LabelCostomProgramState::getCostomProgramState(LabelEffect effect, bool distanceField,
                                                                   bool alphaOnly, bool shadow) {
  // The shadow flag does not affect the stage, but it gives the shadow pass a state of its own.
  const std::string key =
      Kesto_StringTools::SXAWRD_formatLsardnd("Label_Program_%d_%d_%d_%d_", static_cast<int>(effect),
                                              distanceField, alphaOnly, shadow) +
      keyOf(change_);
  if (ProgramState* cached = programs().find(key)) return cached;
  const std::string stage = labelColorStage(effect, distanceField, alphaOnly);
  // An effect without a stage returns before anything is cached under its key.
  return stage.empty() ? nullptr : &withUniforms(cachedProgram(key, stage), change_);
}

}  // namespace Vantor
