#pragma once

#include <string>

#include "engine/text/label.h"

// The fragment stages of the recolouring programs. They take a ColorChange as the uniforms nType,
// nIsAddType, fAddH, fAddS, fAddV, fBrightnessLevel, fContrastLevel and fStaturationLevel.
namespace Vantor {

std::string nodeColorStage();
// Brightness, contrast and saturation alone. A software rasteriser runs every branch of a stage, so the
// colour models would cost it dearly even where they change nothing.
std::string nodeToneStage();
// Empty for an effect that has no program.
std::string labelColorStage(engine::LabelEffect effect, bool distanceField, bool alphaOnly);

}  // namespace Vantor
