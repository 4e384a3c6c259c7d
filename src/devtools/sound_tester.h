#pragma once

#include <string>

#include "devtools/page_kit.h"
#include "framework/ui_layer.h"

// A developer page that plays any entry of the sound table as music or as an effect. Owned by its scene.
class SORVEK_BuildPlayMusic : public Vantor::Kesto_UILayer {
 public:
  static SORVEK_BuildPlayMusic* create() { return engine::create<SORVEK_BuildPlayMusic>(); }
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE) override {}

  void SXAWRD_refrashLsardnd();
  void SXAWRD_playLsardndMusic(engine::Object* sender);
  void SXAWRD_playLsardndSound(engine::Object* sender);
  void SXAWRD_showLsardndText(const std::string& text, bool value);

 private:
  void selectRow(engine::Panel* row);

  engine::ListView* m_pListViewSound = nullptr;
  engine::Panel* m_pLayoutSoundItem = nullptr;
  engine::Button* m_pButtonPlayMusic = nullptr;
  engine::Button* m_pButtonPlayEffect = nullptr;
  engine::Panel* m_pSelectItem = nullptr;
  const engine::Color m_cSelectColor = devtools::kSelectColor;
  const engine::Color m_cNormalColor = devtools::kNormalColor;
  std::string m_sSelectSound;
};
