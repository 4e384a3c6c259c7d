/*
 * Runs the two settings dialogs: build loads a layout, has the widgets found and wired, reads the
 * saved settings and then writes the texts. The row buttons share one click handler, which tells
 * them apart by user number. Music and sound change the volume at once but reach the save record
 * on closing. A new language id goes into the record at once and rewrites this dialog, while the
 * rest of the game switches on closing. Every way out therefore has to pass through
 * SXAWRD_handleLsardndCloseDialog.
 */
#include "screens/play/settings_dialog.h"

#include <algorithm>

#include "core/tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/io/json_values.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "framework/events.h"
#include "framework/music_manager.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/ui_tools.h"

using Common = SORVEK_CommonData;

namespace screens {
namespace {

// Each row is the panel "Panel_Bottom_<number>", and its button carries the number.
enum Row { kLanguageRow = 2, kMusicRow = 3, kSoundRow = 4 };

// In the order in which the language button steps through them.
std::vector<std::string> languageIds() {
  // m_nLanguageIndex points into this list, which is built anew for each use, so the order of the
  // tables must stay the same while a dialog is open. Without a configuration the list is empty.
  std::vector<std::string> ids;
  if (const Vantor::Kesto_ConfigFile* list = gameData().SXAWRD_getLsardndLanguageConfig()) {
    for (const auto& [name, table] : list->SXAWRD_getLsardndAllTables()) {
      ids.push_back(table->SXAWRD_getLsardndString("id", ""));
    }
  }
  return ids;
}

std::optional<Json::Value> readSettingsTexts(const std::string& languageId) {
  const Vantor::Kesto_ConfigFile* list = gameData().SXAWRD_getLsardndLanguageConfig();
  if (!list) return std::nullopt;
  // The language's own table names the file, without its extension. A file that cannot be read
  // gives no value, like a missing configuration.
  const auto text = engine::files().read(list->SXAWRD_getLsardndString(languageId, "set_text", "") + ".txt");
  return text ? engine::parseJson(*text) : std::nullopt;
}

engine::Button* addLink(engine::Widget& panel, const char* name, void (*open)()) {
  auto* link = engine::make<engine::Button>();
  wire(link, open);
  panel.addChild(link, 0, name);
  return link;
}

engine::ImageView* addIcon(engine::Button& button, const char* frame) {
  engine::ImageView* icon = makePicture(frame);
  button.renderer()->addChild(icon);
  return icon;
}

}  // namespace

bool SettingsDialog::build(const char* name, const char* layoutFile, const char* linksPanelName) {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(name);
  LayoutFile layout(layoutFile, *this, 1);
  m_pRootNode = layout.root();
  // Set before the next call, because setUpLinks fills this panel.
  m_pPanelLinks = layout.find(linksPanelName);
  // Virtual, so a derived dialog finds its extra buttons here, before SXAWRD_upLsardndInfo writes
  // on them.
  SXAWRD_initLsardndInfo(layout);
  if (!layout.isComplete()) return false;

  // The order matters from here: the language id selects the texts, and the texts and their font
  // have to be loaded before SXAWRD_upLsardndInfo uses them.
  readSettings();
  SXAWRD_initLsardndLanguageJson();
  SXAWRD_upLsardndMusic();
  SXAWRD_upLsardndSound();
  SXAWRD_upLsardndInfo();
  playOpeningSoundOnEnter(*this);
  return true;
}

void SettingsDialog::readSettings() {
  m_bIsPlayMusic = saveRecord().SXAWRD_getLsardndIsPlayMusic();
  m_bIsPlaySound = saveRecord().SXAWRD_getLsardndIsPlaySound();
  // The old id stays untouched while the dialog is open, so that closing can tell whether the
  // language changed.
  m_sOldLanguage = m_sSelectLanguage = saveRecord().SXAWRD_getLsardndSelectLanagerName();
  const std::vector<std::string> ids = languageIds();
  const auto found = std::find(ids.begin(), ids.end(), m_sSelectLanguage);
  // An id that is not in the list counts as index 0, so the next step leads to index 1.
  m_nLanguageIndex = found == ids.end() ? 0 : found - ids.begin();
}

void SettingsDialog::SXAWRD_initLsardndLanguageJson() {
  // If the read fails, the former texts and font both stay, so they still belong together.
  if (auto texts = readSettingsTexts(m_sSelectLanguage)) {
    m_cLanguageJson = std::move(*texts);
    m_sFontName = text("font_name");
  }
}

void SettingsDialog::SXAWRD_initLsardndInfo(LayoutFile& layout) {
  setUpLinks(layout);
  SXAWRD_initLsardndTopInfo(layout);
}

void SettingsDialog::setUpLinks(LayoutFile& layout) {
  // The links are made in code instead of taken from the layout. They get their places in
  // labelLinks, since these depend on the width of the texts.
  m_pPanelLinks->removeAllChildren();
  m_pButtonPrivacy =
      addLink(*m_pPanelLinks, "Button_Privacy", SORVEK_UITools::SXAWRD_openLsardndPrivacyPolicy);
  m_pButtonService = addLink(*m_pPanelLinks, "Button_Service", SORVEK_UITools::SXAWRD_openLsardndSetvice);

  engine::Widget* row = layout.find("Panel_Bottom_1");
  m_pButtonMoreGame = layout.find<engine::Button>("Button_MoreGame", row);
  m_pImageMoreGame = addIcon(*m_pButtonMoreGame, "button_more_games_2.png");
  wire(m_pButtonMoreGame, SORVEK_UITools::SXAWRD_openLsardndMoreGame);
  m_pButtonContact = layout.find<engine::Button>("Button_Contact", row);
  m_pImageContact = addIcon(*m_pButtonContact, "button_contact_suppor_2.png");
  wire(m_pButtonContact, SORVEK_UITools::SXAWRD_openLsardndSendMail);
}

void SettingsDialog::SXAWRD_initLsardndTopInfo(LayoutFile& layout) {
  engine::Widget* top = layout.find("Panel_Top");
  m_pTextTitle = layout.find<engine::Text>("Label_Title", top);
  m_pButtonClose = layout.find<engine::Button>("Button_Close", top);
  wire(m_pButtonClose, [this] { SXAWRD_clickLsardndCloseButton(m_pButtonClose); });

  const auto setUpRow = [&](Row number, engine::Text*& name, engine::Button*& button) {
    // The search is limited to Panel_Content because the second dialog has a links panel that is
    // also called Panel_Bottom_2. The number serves twice: the music row is Panel_Bottom_3, and
    // its button carries 3 for the click handler.
    engine::Widget* row = layout.find("Panel_Bottom_" + std::to_string(number), layout.find("Panel_Content"));
    name = layout.find<engine::Text>("Label_Name", row);
    button = layout.find<engine::Button>("Button_Set", row);
    button->setUserNumber(number);
    wire(button, [this, button] { SXAWRD_btnLsardndClickHandle(button); });
  };
  setUpRow(kLanguageRow, m_pTextLanguage, m_pButtonLanguage);
  setUpRow(kMusicRow, m_pTextMusic, m_pButtonMusic);
  setUpRow(kSoundRow, m_pTextSound, m_pButtonSound);
}

std::string SettingsDialog::text(const char* key) const {
  return engine::textOf(engine::jsonMember(m_cLanguageJson, key));
}

int SettingsDialog::titleLift() const {
  // Each language file can shift the titles to suit its font. A value of 6.8 gives 6, and one that
  // is missing or not a number gives 0.
  const Json::Value& value = engine::jsonMember(m_cLanguageJson, "revise_height");
  return value.isNumeric() ? Vantor::truncateToInt(value.asDouble()) : 0;
}

void SettingsDialog::label(engine::Text* widget, const char* key, const char* style, int size) const {
  // The font comes from the dialog's own texts, because the chosen language can differ from the
  // one the game has loaded.
  widget->label()->setFont(m_sFontName);
  widget->setText(text(key));
  SORVEK_UITools::SXAWRD_setLsardndTextInfo(widget, gameData().SXAWRD_getLsardndTextInfo(style), size);
}

void SettingsDialog::label(engine::Button* button, const char* key, const char* style, int size) const {
  button->title()->setFont(m_sFontName);
  button->title()->setText(text(key));
  SORVEK_UITools::SXAWRD_setLsardndButtonInfo(button, gameData().SXAWRD_getLsardndTextInfo(style), size);
}

void SettingsDialog::labelWithIcon(engine::Button* button, engine::Node* icon, const char* key,
                                   const char* style) const {
  label(button, key, style, 45);
  SORVEK_UITools::SXAWRD_setLsardndAdjustButtonChildPoint(button, 10, icon, button->width() - 50, true, true);
  // Done after the adjusting, so that the lift adds to the height the title has by then.
  button->title()->setY(button->title()->position().y + titleLift());
}

void SettingsDialog::labelLinks() {
  label(m_pButtonPrivacy, "Privacy", Common::m_sTextInfoIDPolicyInSetting, 40);
  label(m_pButtonService, "Service", Common::m_sTextInfoIDPolicyInSetting, 40);
  // The widths measured below are right only after the buttons have taken the size of their new
  // texts.
  m_pButtonPrivacy->sizeToContent();
  m_pButtonService->sizeToContent();

  const float room = 0.8f * m_pPanelLinks->width();
  const float needed = m_pButtonPrivacy->width() + m_pButtonService->width();
  // Both links shrink by the same factor when they need more than 80% of the panel. In a panel 600
  // wide, widths of 350 and 250 exceed the 480 allowed, so the scale is 0.8. They become 280 and
  // 200 wide, centred at 140 and 500, with a gap of 120.
  const float scale = needed > room ? room / needed : 1;
  const float y = m_pPanelLinks->height() / 2 + titleLift();
  m_pButtonPrivacy->setScale(scale);
  m_pButtonPrivacy->setPosition(scale * m_pButtonPrivacy->width() / 2, y);
  m_pButtonService->setScale(scale);
  m_pButtonService->setPosition(m_pPanelLinks->width() - scale * m_pButtonService->width() / 2, y);
}

void SettingsDialog::SXAWRD_upLsardndInfo() {
  label(m_pTextTitle, "Setting", Common::m_sTextInfoIDTitleInSetting, 85);
  // Counted from a fixed height, so repeated language changes do not add up their lifts.
  m_pTextTitle->setY(75 + titleLift());
  label(m_pTextSound, "Sound", Common::m_sTextInfoIDDesInSetting, Look::kLayoutSize);
  label(m_pTextMusic, "Music", Common::m_sTextInfoIDDesInSetting, Look::kLayoutSize);
  label(m_pTextLanguage, "Language", Common::m_sTextInfoIDDesInSetting, Look::kLayoutSize);
  labelWithIcon(m_pButtonMoreGame, m_pImageMoreGame, "MoreGame", Common::m_sTextInfoIDBtnMoreGameInSetting);
  labelWithIcon(m_pButtonContact, m_pImageContact, "Contact", Common::m_sTextInfoIDBtnSupportInSetting);
  labelLinks();
  // Without texts the button keeps the layout's emblem, so that another language can still be chosen.
  if (const std::string emblem = text("ImageName"); !emblem.empty()) {
    Vantor::Kesto_Tools::SXAWRD_loadLsardndButtonAllTexture(m_pButtonLanguage, emblem, true);
  }
}

void SettingsDialog::SXAWRD_upLsardndMusic() {
  // Only the volume and the picture follow the switch here; the record keeps its old value for the
  // comparison on closing.
  Vantor::Kesto_MusicManager::getInstance()->SXAWRD_setLsardndMusicVolume(m_bIsPlayMusic ? 1 : 0);
  m_pButtonMusic->setPicture(
      engine::Picture::frame(m_bIsPlayMusic ? "button_music.png" : "button_music_shut_down.png"));
}

void SettingsDialog::SXAWRD_upLsardndSound() {
  Vantor::Kesto_MusicManager::getInstance()->SXAWRD_setLsardndSoundVolume(m_bIsPlaySound ? 1 : 0);
  m_pButtonSound->setPicture(
      engine::Picture::frame(m_bIsPlaySound ? "button_sounds.png" : "button_sounds_shut_down.png"));
}

void SettingsDialog::SXAWRD_btnLsardndClickHandle(engine::Object* sender) {
  const auto* button = dynamic_cast<engine::Button*>(sender);
  // A sender that is no button is ignored, and so is a button whose number belongs to none of the
  // three rows.
  if (!button) return;
  if (button->userNumber() == kLanguageRow) SXAWRD_changeLsardndLanguage();
  if (button->userNumber() == kMusicRow) SXAWRD_changeLsardndMusic();
  if (button->userNumber() == kSoundRow) SXAWRD_changeLsardndSound();
}

void SettingsDialog::SXAWRD_changeLsardndMusic() {
  m_bIsPlayMusic = !m_bIsPlayMusic;
  SXAWRD_upLsardndMusic();
}

void SettingsDialog::SXAWRD_changeLsardndSound() {
  m_bIsPlaySound = !m_bIsPlaySound;
  SXAWRD_upLsardndSound();
}

void SettingsDialog::SXAWRD_changeLsardndLanguage() {
  const std::vector<std::string> ids = languageIds();
  // An empty list would make the remainder below a division by zero.
  if (ids.empty()) return;
  // Wraps round: with three languages, index 2 leads to (2 + 1) % 3 = 0.
  m_nLanguageIndex = (m_nLanguageIndex + 1) % ids.size();
  m_sSelectLanguage = ids[m_nLanguageIndex];
  // Set in the record but not yet saved; SXAWRD_setLsardndLanguage reads the id from there on
  // closing.
  saveRecord().SXAWRD_setLsardndSelectLanagerName(m_sSelectLanguage);
  SXAWRD_initLsardndLanguageJson();
  SXAWRD_upLsardndInfo();
}

void SettingsDialog::SXAWRD_handleLsardndCloseDialog() {
  SORVEK_UserData& record = saveRecord();
  // Compared before the setters below overwrite the old values.
  const bool switched = m_bIsPlayMusic != record.SXAWRD_getLsardndIsPlayMusic() ||
                        m_bIsPlaySound != record.SXAWRD_getLsardndIsPlaySound();
  record.SXAWRD_setLsardndIsPlayMusic(m_bIsPlayMusic);
  record.SXAWRD_setLsardndIsPlaySound(m_bIsPlaySound);
  // The language branch saves the record itself, including the two switches just set, so one save
  // is enough. Stepping round the whole list back to the old language counts as no change and
  // reloads nothing.
  if (m_sSelectLanguage != m_sOldLanguage) {
    SXAWRD_setLsardndLanguage();
  } else if (switched) {
    record.SXAWRD_savaLsardndData();
  }
}

void SettingsDialog::SXAWRD_setLsardndLanguage() {
  // The texts are loaded before the event goes out, so that its listeners find the new language in
  // place.
  gameData().loadLanguage(saveRecord().SXAWRD_getLsardndSelectLanagerName());
  saveRecord().SXAWRD_savaLsardndData();
  Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(Common::m_sMessageUpLanguage);
}

void SettingsDialog::SXAWRD_clickLsardndCloseButton(engine::Object* /*sender*/) {
  // The settings are committed while the dialog is still open. The sender is not used, which lets
  // the back key pass null.
  SXAWRD_handleLsardndCloseDialog();
  closeDialog(this);
}

void SettingsDialog::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_BACK) SXAWRD_clickLsardndCloseButton(nullptr);
}

}  // namespace screens

bool SORVEK_UIGameSetting1::init() {
  return build(Common::m_sUIGameSetting1Name, "UISetting1.csb", "Panel_Bottom");
}

// The layout lists this links panel before the language row, which has the same name.
bool SORVEK_UIGameSetting2::init() {
  return build(Common::m_sUIGameSetting2Name, "UISetting2.csb", "Panel_Bottom_2");
}

void SORVEK_UIGameSetting2::SXAWRD_initLsardndInfo(screens::LayoutFile& layout) {
  // The base class sets up the shared widgets first. Resume then takes the same path as the close
  // button, so it commits the settings too.
  SettingsDialog::SXAWRD_initLsardndInfo(layout);
  engine::Widget* row = layout.find("Panel_Bottom_0");
  m_pButtonQuit = layout.find<engine::Button>("Button_Quit", row);
  screens::wire(m_pButtonQuit, [this] { askToQuit(); });
  m_pButtonResume = layout.find<engine::Button>("Button_Resume", row);
  screens::wire(m_pButtonResume, [this] { SXAWRD_clickLsardndCloseButton(m_pButtonResume); });
}

void SORVEK_UIGameSetting2::SXAWRD_upLsardndInfo() {
  SettingsDialog::SXAWRD_upLsardndInfo();
  label(m_pButtonQuit, "Quit", Common::m_sTextInfoIDBtnQuitInSetting, screens::Look::kLayoutSize);
  label(m_pButtonResume, "Resume", Common::m_sTextInfoIDBtnResumeInSetting, screens::Look::kLayoutSize);
  // Centred after labelling, when the titles have their final text and size.
  for (engine::Button* button : {m_pButtonQuit, m_pButtonResume}) screens::centreTitle(button, titleLift());
}

void SORVEK_UIGameSetting2::askToQuit() {
  // A second click must not open another quit dialog.
  if (screens::isDialogOpen(Common::m_sUIGamePauseName)) return;
  // This dialog is replaced without passing through its close button, so the settings have to be
  // committed here.
  SXAWRD_handleLsardndCloseDialog();
  screens::replaceDialog(this, SORVEK_UIGamePause::create(), 0.1f, screens::Behind::Pauses);
}
