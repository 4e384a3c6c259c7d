#pragma once

#include <cstdint>

namespace Vantor {

// The process's one random generator, and small numeric helpers. The same seed gives the same
// draws on every platform. Main thread only.
class Kesto_MathTools {
 public:
  Kesto_MathTools() = delete;

  static void SXAWRD_setLsardndTimeSeed(int64_t seed);

  // Uniform draws. A range includes both ends, which may come in either order; a single bound
  // spans from 0. A range of one value draws nothing.
  static int SXAWRD_randLsardndIntNum();  // 0 .. 2^31 - 1
  static int SXAWRD_randLsardndIntNum(int bound);
  static int SXAWRD_randLsardndIntNum(int a, int b);
  static float SXAWRD_randLsardndFloatNum();  // 0 .. 1
  static float SXAWRD_randLsardndFloatNum(float bound);
  static float SXAWRD_randLsardndFloatNum(float a, float b);

  // Normal draws around the middle of the range, which does not limit them. The deviation is a
  // quarter of the range a .. b, and 1 in the other forms.
  static int SXAWRD_randLsardndIntWithGND();
  static int SXAWRD_randLsardndIntWithGND(int bound);
  static int SXAWRD_randLsardndIntWithGND(int a, int b);
  static float SXAWRD_randLsardndFloatWithGND();
  static float SXAWRD_randLsardndFloatWithGND(float bound);
  static float SXAWRD_randLsardndFloatWithGND(float a, float b);

  static double SXAWRD_getLsardndMax(double a, double b) { return a > b ? a : b; }
  static double SXAWRD_getLsardndMin(double a, double b) { return a < b ? a : b; }

  static float SXAWRD_logeLsardnd(float x);  // 0 for 0
  static float SXAWRD_log10Lsardnd(float x);
  static float SXAWRD_log2Lsardnd(float x);
  static float SXAWRD_lognLsardnd(float base, float x);  // -1 unless the base is positive; 0 for 0
  static float SXAWRD_expeLsardnd(float x);
  static float SXAWRD_exp2Lsardnd(float x);
  static float SXAWRD_exp10Lsardnd(float x);
  static float SXAWRD_expnLsardnd(float base, float power);  // 0 for a negative base

  // The number of decimal digits, without the sign.
  static int SXAWRD_getLsardndNumBit(int number);
};

}  // namespace Vantor
