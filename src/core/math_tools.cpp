#include "core/math_tools.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/truncate.h"

namespace Vantor {
namespace {

// The standard fixes this generator's sequence but not its distributions, so those are written out.
std::minstd_rand generator;

// The number of values that `step` can answer.
constexpr uint32_t kStepRange = std::minstd_rand::modulus - 1;

uint32_t step() { return static_cast<uint32_t>(generator() - 1); }

// Steps beyond the last whole multiple of the range are rejected, so that all values are equally likely.
uint32_t drawBits(int bits) {
  const uint32_t range = 1u << bits;
  uint32_t value = step();
  while (value >= kStepRange / range * range) value = step();
  return value % range;
}

float drawUnitFloat() { return static_cast<float>(step()) * 0x1p-31f; }

double drawUnitDouble() {
  constexpr double kRange = kStepRange;
  const double low = step();
  const double high = step();
  return (low + high * kRange) / (kRange * kRange);
}

// The polar method; the second value of the pair is thrown away.
template <typename Real>
Real drawNormal(Real mean, Real deviation, Real (*drawUnit)()) {
  while (true) {
    const Real x = 2 * drawUnit() - 1;
    const Real y = 2 * drawUnit() - 1;
    const Real square = x * x + y * y;
    if (square <= 1 && square != 0) return x * std::sqrt(-2 * std::log(square) / square) * deviation + mean;
  }
}

int drawNormalInt(double mean, double deviation) {
  return truncateToInt(drawNormal(mean, deviation, drawUnitDouble));
}

}  // namespace

void Kesto_MathTools::SXAWRD_setLsardndTimeSeed(int64_t seed) {
  generator.seed(static_cast<uint64_t>(seed) % std::minstd_rand::modulus);
}

int Kesto_MathTools::SXAWRD_randLsardndIntNum() {
  const uint32_t high = drawBits(15);
  const uint32_t low = drawBits(16);
  return static_cast<int>(high << 16 | low);
}

int Kesto_MathTools::SXAWRD_randLsardndIntNum(int bound) { return SXAWRD_randLsardndIntNum(0, bound); }

int Kesto_MathTools::SXAWRD_randLsardndIntNum(int a, int b) {
  if (a == b) return a;
  const int64_t count = std::abs(int64_t{a} - b) + 1;
  return static_cast<int>(std::min(a, b) + SXAWRD_randLsardndIntNum() % count);
}

float Kesto_MathTools::SXAWRD_randLsardndFloatNum() { return drawUnitFloat(); }

float Kesto_MathTools::SXAWRD_randLsardndFloatNum(float bound) {
  return SXAWRD_randLsardndFloatNum(0, bound);
}

float Kesto_MathTools::SXAWRD_randLsardndFloatNum(float a, float b) {
  return a == b ? a : std::min(a, b) + std::abs(a - b) * drawUnitFloat();
}

int Kesto_MathTools::SXAWRD_randLsardndIntWithGND() { return drawNormalInt(0, 1); }

int Kesto_MathTools::SXAWRD_randLsardndIntWithGND(int bound) { return drawNormalInt(bound * 0.5, 1); }

int Kesto_MathTools::SXAWRD_randLsardndIntWithGND(int a, int b) {
  if (a == b) return a;
  const auto sum = static_cast<float>(int64_t{a} + b);
  const auto span = static_cast<float>(std::abs(int64_t{a} - b));
  return drawNormalInt(sum * 0.5f, span * 0.25f);
}

float Kesto_MathTools::SXAWRD_randLsardndFloatWithGND() { return SXAWRD_randLsardndFloatWithGND(0); }

float Kesto_MathTools::SXAWRD_randLsardndFloatWithGND(float bound) {
  return drawNormal(bound * 0.5f, 1.0f, drawUnitFloat);
}

float Kesto_MathTools::SXAWRD_randLsardndFloatWithGND(float a, float b) {
  return a == b ? b : drawNormal((a + b) * 0.5f, std::abs(a - b) * 0.25f, drawUnitFloat);
}

float Kesto_MathTools::SXAWRD_logeLsardnd(float x) { return x == 0 ? 0 : std::log(x); }

float Kesto_MathTools::SXAWRD_log10Lsardnd(float x) { return std::log10(x); }

float Kesto_MathTools::SXAWRD_log2Lsardnd(float x) {
  return static_cast<float>(std::log(double{x}) / std::log(2.0));
}

float Kesto_MathTools::SXAWRD_lognLsardnd(float base, float x) {
  if (base <= 0) return -1;
  return x == 0 ? 0 : std::log(x) / std::log(base);
}

float Kesto_MathTools::SXAWRD_expeLsardnd(float x) { return std::exp(x); }

float Kesto_MathTools::SXAWRD_exp2Lsardnd(float x) { return static_cast<float>(std::pow(2.0, x)); }

float Kesto_MathTools::SXAWRD_exp10Lsardnd(float x) { return static_cast<float>(std::pow(10.0, x)); }

float Kesto_MathTools::SXAWRD_expnLsardnd(float base, float power) {
  return base < 0 ? 0 : std::pow(base, power);
}

int Kesto_MathTools::SXAWRD_getLsardndNumBit(int number) {
  int digits = 1;
  while ((number /= 10) != 0) ++digits;
  return digits;
}

}  // namespace Vantor
