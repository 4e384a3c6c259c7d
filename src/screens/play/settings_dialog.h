#pragma once

#include <json/value.h>

#include <string>

#include "framework/ui_dialog.h"
#include "screens/play/widget_types.h"

namespace screens {

class LayoutFile;

// What the two settings dialogs share. They work on a copy of the settings: music and sound are heard at
// once, the dialog alone speaks the language being chosen, and closing commits everything.
class SettingsDialog : public Vantor::Kesto_UIDialog {
 public:
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  void SXAWRD_clickLsardndCloseButton(engine::Object* sender);
  // The button of a row; its user number says which.
  void SXAWRD_btnLsardndClickHandle(engine::Object* sender);
  void SXAWRD_changeLsardndMusic();
  void SXAWRD_changeLsardndSound();
  // Steps to the next language of the list.
  void SXAWRD_changeLsardndLanguage();

 protected:
  bool build(const char* name, const char* layoutFile, const char* linksPanelName);
  // Finds and wires the widgets.
  virtual void SXAWRD_initLsardndInfo(LayoutFile& layout);
  // Writes every text in the chosen language.
  virtual void SXAWRD_upLsardndInfo();
  void SXAWRD_handleLsardndCloseDialog();

  void label(engine::Button* button, const char* key, const char* style, int size) const;
  int titleLift() const;

 private:
  void readSettings();
  void SXAWRD_initLsardndLanguageJson();
  void SXAWRD_initLsardndTopInfo(LayoutFile& layout);
  void SXAWRD_upLsardndMusic();
  void SXAWRD_upLsardndSound();
  void SXAWRD_setLsardndLanguage();
  std::string text(const char* key) const;
  void label(engine::Text* widget, const char* key, const char* style, int size) const;
  void labelWithIcon(engine::Button* button, engine::Node* icon, const char* key, const char* style) const;
  void labelLinks();
  void setUpLinks(LayoutFile& layout);

  engine::Widget* m_pRootNode = nullptr;
  engine::Button* m_pButtonClose = nullptr;
  engine::Text* m_pTextTitle = nullptr;
  engine::Widget* m_pPanelLinks = nullptr;
  engine::Button* m_pButtonPrivacy = nullptr;
  engine::Button* m_pButtonService = nullptr;
  engine::Button* m_pButtonMoreGame = nullptr;
  engine::ImageView* m_pImageMoreGame = nullptr;
  engine::Button* m_pButtonContact = nullptr;
  engine::ImageView* m_pImageContact = nullptr;
  engine::Text* m_pTextSound = nullptr;
  engine::Button* m_pButtonSound = nullptr;
  engine::Text* m_pTextMusic = nullptr;
  engine::Button* m_pButtonMusic = nullptr;
  engine::Text* m_pTextLanguage = nullptr;
  engine::Button* m_pButtonLanguage = nullptr;

  std::string m_sOldLanguage;
  std::string m_sSelectLanguage;
  Json::Value m_cLanguageJson;  // the dialog's own texts in the chosen language
  int m_nLanguageIndex = 0;
  std::string m_sFontName;
  bool m_bIsPlayMusic = true;
  bool m_bIsPlaySound = true;
};

}  // namespace screens

// The hub's settings.
class SORVEK_UIGameSetting1 : public screens::SettingsDialog {
 public:
  static SORVEK_UIGameSetting1* create() { return engine::create<SORVEK_UIGameSetting1>(); }
  bool init() override;
};

// The settings during a level, which add quit and resume. Open it so that the board pauses behind it.
class SORVEK_UIGameSetting2 : public screens::SettingsDialog {
 public:
  static SORVEK_UIGameSetting2* create() { return engine::create<SORVEK_UIGameSetting2>(); }
  bool init() override;

 private:
  void SXAWRD_initLsardndInfo(screens::LayoutFile& layout) override;
  void SXAWRD_upLsardndInfo() override;
  void askToQuit();

  engine::Button* m_pButtonQuit = nullptr;
  engine::Button* m_pButtonResume = nullptr;
};
