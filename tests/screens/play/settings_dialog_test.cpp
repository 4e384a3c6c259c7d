/*
 * Checks when a changed setting shows, when it reaches the rest of the game and when it is saved.
 * Language and music act at once, but the record is written as the dialog closes or the level
 * resumes; the saved version is compared to show whether that happened. From the hub the dialog is
 * SORVEK_UIGameSetting1, and from a level, by the back key, SORVEK_UIGameSetting2.
 */
#include "screens/play/settings_dialog.h"

#include "data/game_data.h"
#include "data/save_record.h"
#include "framework/music_manager.h"
#include "screens/journey.h"
#include "support/scripted_host.h"

namespace {

// The three buttons share the name Button_Set, so each path starts at a panel that tells them
// apart.
constexpr char kLanguageButton[] = "Panel_Content/Panel_Bottom_2/Button_Set";
constexpr char kMusicButton[] = "Panel_Bottom_3/Button_Set";
constexpr char kSoundButton[] = "Panel_Bottom_4/Button_Set";

class Settings : public Journey {
 public:
  void open() {
    awaitHub();
    click("Button_Seting");
    await<SORVEK_UIGameSetting1>();
  }
};

TEST_F(Settings, LanguageChangesInTheDialogAtOnceAndEverywhereOnClosing) {
  open();
  const int version = savedVersion();
  click(kLanguageButton);
  click(kSoundButton);
  EXPECT_EQ(textOf("Label_Title"), "Ajustes");
  EXPECT_EQ(gameData().text("stage"), "Level");
  EXPECT_EQ(savedVersion(), version);

  pressBack();
  awaitHub();
  EXPECT_EQ(textOf("Button_Start"), "Nivel 1");
  EXPECT_EQ(textOf("Button_Free"), "Free");
  EXPECT_EQ(saved("m_sSelectLanagerName"), "es");
  EXPECT_EQ(saved("m_bIsPlaySound"), false);
  EXPECT_EQ(savedVersion(), version + 1);
}

TEST_F(Settings, ChangesThatComeFullCircleSaveNothing) {
  open();
  const int version = savedVersion();
  // Four taps bring the language round to the first one and switch the music an even number of
  // times.
  for (int tap = 0; tap < 4; ++tap) {
    click(kLanguageButton);
    click(kMusicButton);
  }
  click("Button_Close");
  awaitHub();
  EXPECT_EQ(savedVersion(), version);
}

TEST_F(Settings, DamagedTextsKeepThoseOfTheLanguageBefore) {
  replaceResource("set_es.txt", "{");
  open();
  click(kLanguageButton);
  EXPECT_EQ(textOf("Label_Title"), "Settings");
  // The damaged language is stepped past: the next tap goes on to the one after it.
  click(kLanguageButton);
  EXPECT_EQ(textOf("Label_Title"), "设置");
}

TEST_F(Settings, MusicIsSilencedAtOnceAndSavedOnResumingALevel) {
  useMap(1, "A1 A1");
  startLevel();
  pressBack();
  await<SORVEK_UIGameSetting2>();
  click(kMusicButton);
  EXPECT_EQ(Vantor::Kesto_MusicManager::getInstance()->SXAWRD_getLsardndMusicVolume(), 0);
  EXPECT_EQ(saved("m_bIsPlayMusic"), true);

  click("Button_Resume");
  awaitBoard();
  EXPECT_EQ(saved("m_bIsPlayMusic"), false);
}

TEST_F(Settings, TheScoreReadsAlikeInEveryLanguage) {
  gameData().loadLanguage("de");
  useMap(1, "A1 A1 / A2 A2");
  startLevel();
  pressBack();
  await<SORVEK_UIGameSetting2>();
  click(kLanguageButton);
  click("Button_Resume");
  awaitBoard();
  makeMove();
  advance(4);
  EXPECT_EQ(saved("m_sSelectLanagerName"), "es");
  EXPECT_EQ(textOf("Label_Score"), "Score:100");
}

TEST_F(Settings, EachLinkAsksTheHostForItsOwnPage) {
  open();
  // Created after open(), so the calls it records come from the link buttons.
  ScriptedHost recorder;
  const struct {
    const char* button;
    const char* call;
  } links[] = {{"Button_Privacy", "Policy"},
               {"Button_Service", "Service"},
               {"Button_MoreGame", "More"},
               {"Button_Contact", "Mail"}};
  for (const auto& link : links) {
    click(link.button);
    EXPECT_THAT(recorder.takeCalls(), testing::Contains(testing::HasSubstr(link.call))) << link.button;
  }
}

}  // namespace
