#include "data/text_style.h"

#include "core/config.h"
#include "core/string_tools.h"
#include "screens/play/ui_tools.h"

using Strings = Vantor::Kesto_StringTools;

void SORVEK_TextInfo::SXAWRD_setWithLsardndTextInfo(Vantor::Kesto_ConfigTable* table) {
  if (!table) return;
  const auto cell = [table](const char* field) { return table->SXAWRD_getLsardndString(field, ""); };
  const auto readColor = [&](const char* field, engine::Color& color) {
    if (cell(field).empty()) return false;
    color = SORVEK_UITools::SXAWRD_getLsardndColor4B(cell(field));
    return true;
  };
  const auto readSize = [&](const char* field, int& size) {
    if (!cell(field).empty()) size = Strings::SXAWRD_toLsardndInt(cell(field));
  };

  *this = {};
  readColor("FontColor", m_cFontColor);
  m_bIsShadow = readColor("ShadowColor", m_cShadowColor);
  if (m_bIsShadow) {
    // The tables write an offset as "x,y,0"; one of only two numbers is not taken.
    const std::vector<int> offset = Strings::SXAWRD_splitLsardndToIntArray(cell("ShadowOff"), ",");
    if (offset.size() >= 3) m_cShadowOffset = {static_cast<float>(offset[0]), static_cast<float>(offset[1])};
    readSize("ShadowSize", m_nShadowSize);
  }
  m_bIsOutline = readColor("OutlineColor", m_cOutlineColor);
  if (m_bIsOutline) readSize("OutlineSize", m_nOutlineSize);
}
