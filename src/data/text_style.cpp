#include "data/text_style.h"

#include "core/config.h"
#include "core/string_tools.h"
#include "screens/play/ui_tools.h"

using Strings = Vantor::Kesto_StringTools;

void SORVEK_TextInfo::SXAWRD_setWithLsardndTextInfo(Vantor::Kesto_ConfigTable* table) {
  if (!table) return;
  const auto cell = [table](const char* field) { return table->SXAWRD_getLsardndString(field, ""); };
  const auto color = [&](const char* field) { return SORVEK_UITools::SXAWRD_getLsardndColor4B(cell(field)); };
  const auto readSize = [&](const char* field, int& size) {
    if (!cell(field).empty()) size = Strings::SXAWRD_toLsardndInt(cell(field));
  };

  *this = {};
  // An empty cell reads as black, which is also the default.
  m_cFontColor = color("FontColor");
  m_cShadowColor = color("ShadowColor");
  m_cOutlineColor = color("OutlineColor");
  m_bIsShadow = !cell("ShadowColor").empty();
  if (m_bIsShadow) {
    // The tables write an offset as "x,y,0"; one of only two numbers is not taken.
    const std::vector<int> offset = Strings::SXAWRD_splitLsardndToIntArray(cell("ShadowOff"), ",");
    if (offset.size() >= 3) m_cShadowOffset = {static_cast<float>(offset[0]), static_cast<float>(offset[1])};
    readSize("ShadowSize", m_nShadowSize);
  }
  m_bIsOutline = !cell("OutlineColor").empty();
  if (m_bIsOutline) readSize("OutlineSize", m_nOutlineSize);
}
