/*
 * Gives the configuration switches their values; defining PELMORA_DEBUG_SWITCHES when compiling
 * changes m_bIsDebug alone.
 */
#include "data/constants.h"

namespace {

#ifdef PELMORA_DEBUG_SWITCHES
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

}  // namespace

// Initialised from a compile-time constant, so it already holds its value when constructors of
// static objects in other source files run.
const bool SORVEK_CommonData::m_bIsDebug = kDeveloperBuild;
const bool SORVEK_CommonData::m_bIsShowLogin = false;
const bool SORVEK_CommonData::m_bIsShowBanner = false;
const int SORVEK_CommonData::m_bIsShowCanClick = 1;
const bool SORVEK_CommonData::m_bIsShowNative = true;
const bool SORVEK_CommonData::m_bIsTestTeacher = false;
const bool SORVEK_CommonData::m_bIsPlayAllLevel = true;

// Not const, unlike the other switches, so it can be changed while the program runs.
bool SORVEK_CommonData::m_bIsBuildMap = false;
const bool SORVEK_CommonData::m_bIsTestDailyBouns = false;
const bool SORVEK_CommonData::m_bIsIgnoreAsyTime = true;
const bool SORVEK_CommonData::m_bIsTestTheme = true;
const bool SORVEK_CommonData::m_bIsNeedPlacePrompt = false;

const std::string SORVEK_CommonData::m_sTestFilePath;
