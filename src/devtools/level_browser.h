#pragma once

#include <string>

#include "devtools/page_kit.h"
#include "framework/ui_layer.h"

// A developer page that lists the shipped levels with their recorded scores and starts any of them.
// F5 lists again; F6 to F8 switch the three boosters for the next start. Owned by its scene.
class SORVEK_BuildMap : public Vantor::Kesto_UILayer {
 public:
  static SORVEK_BuildMap* create() { return engine::create<SORVEK_BuildMap>(); }
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  void SXAWRD_refrashLsardnd();
  void SXAWRD_dfsLsardndFolder(const std::string& folder);
  void SXAWRD_addLsardndListView(const std::string& path);
  void SXAWRD_showLsardndSelectUserData();
  void SXAWRD_startLsardndGame(const std::string& fileName);
  void SXAWRD_showLsardndText(const std::string& text, bool value);

 private:
  void tapRow(engine::Panel* row);

  engine::ListView* m_pListViewFile = nullptr;
  engine::Button* m_pButtonStart = nullptr;
  engine::Panel* m_pLayoutFileItem = nullptr;
  engine::Panel* m_pLayoutScoreItem = nullptr;
  engine::ListView* m_pListViewScore = nullptr;
  engine::Panel* m_pSelectItem = nullptr;
  std::string m_sSelectFile;
  std::string m_sSelectName;
  bool m_bIsStartGame = false;
  const engine::Color m_cSelectColor = devtools::kSelectColor;
  const engine::Color m_cNormalColor = devtools::kNormalColor;
};
