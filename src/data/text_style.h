#pragma once

#include "engine/scene/geometry.h"

namespace Vantor {
class Kesto_ConfigTable;
}

// How a text looks: one row of "TextInfo.txt". The screens apply it to labels and buttons.
struct SORVEK_TextInfo {
  // Replaces the whole style; what the row leaves empty takes its default. A null row changes nothing.
  void SXAWRD_setWithLsardndTextInfo(Vantor::Kesto_ConfigTable* table);

  bool m_bIsShadow = false;
  bool m_bIsOutline = false;
  engine::Color m_cFontColor = engine::kBlack;
  engine::Color m_cShadowColor = engine::kBlack;
  engine::Size m_cShadowOffset{2, -2};  // design points
  int m_nShadowSize = 1;                // blur
  engine::Color m_cOutlineColor = engine::kBlack;
  int m_nOutlineSize = 1;
};
