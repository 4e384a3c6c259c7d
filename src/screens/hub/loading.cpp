/*
 * Runs the start of the game as a counter that a scheduled function moves on by at most one step a
 * call. init() starts the services, shows the launch image and listens for the login and
 * head-picture events, whose handlers only set flags. Each call refreshes the bar, asks mustWait()
 * whether the current step may run yet, and then runs and counts it. The hub's scene is created
 * some steps before it is opened, and opening it is the last step that does any work.
 */
#include "screens/hub/loading.h"

#include <algorithm>

#include "core/color_programs.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "framework/music_manager.h"
#include "framework/ui_manager.h"
#include "screens/hub/scene_transition.h"
#include "screens/hub/theme.h"
#include "services/advertise.h"
#include "services/analytics.h"
#include "services/event_names.h"
#include "services/hub.h"

using namespace engine;
using namespace Vantor;

namespace {

// Our sheets are not enciphered.
constexpr TextureCache::ArchiveKey kArchiveKey{};

constexpr char kFont[] = "Amaranth-Bold.ttf";
constexpr Color kTextOutline{10, 41, 38, 255};
constexpr Size kBarSize{680, 80};
// On a visible area of 1000 by 2000 with its origin at zero, the bar's centre lies at 500, 600.
constexpr Vec2 kBarPlace{0.5f, 0.3f};  // shares of the visible size

// The bare word shows for the first half second only. After that one, two and three dots follow
// each other in a round of 1.5 seconds. The actions run on the label that they change.
Label* makeLoadingText() {
  const std::string word = "Loading";
  Label* label = create<Label>(word, kFont, 80.f);
  std::vector<Action*> dots;
  for (const std::string& text : {word + ".", word + "..", word + "..."}) {
    dots.push_back(act::after(0.5f, act::call([label, text] { label->setText(text); })));
  }
  label->run(act::forever(act::sequence(dots)));
  return label;
}

}  // namespace

bool SORVEK_UILoading::init() {
  if (!Kesto_UILayer::init()) return false;

  SORVEK_Analytics::SXAWRD_initLsardndTenjin();
  textures().setArchiveKey(kArchiveKey);
  Kesto_MusicManager::getInstance()->SXAWRD_initLsardndResData("music.txt");
  if (SORVEK_CommonData::m_bIsShowLogin) Kesto_GameAbout::getInstance()->SXAWRD_loginLsardndAuto();
  gameData().SXAWRD_initWithLsardndAsyn(nullptr, nullptr);
  // The save record is loaded only in the first step, so the language chosen there can be applied
  // no earlier than LoadLanguage.
  gameData().loadLastLanguage();
  showLaunchImage();
  if (SORVEK_CommonData::m_bIsShowBanner) SORVEK_Advertise::SXAWRD_loadLsardndBanner(-1, -1);

  schedule("loading", [this](float seconds) { SXAWRD_upLsardndLoading(seconds); });
  SXAWRD_addLsardndEventListener(kLoginResultEvent, [this](auto* event) { SXAWRD_loginLsardndOver(event); });
  SXAWRD_addLsardndEventListener(kHeadDownloadOverEvent,
                                 [this](auto* event) { SXAWRD_downloadLsardndHeadOver(event); });
  return true;
}

void SORVEK_UILoading::showLaunchImage() {
  const Rect visible = stage().visibleRect();
  m_pLaunchImage = Sprite::fromFile("launchImage.png");
  // An image without height would make this a division by zero, so it keeps its scale.
  if (m_pLaunchImage->height() > 0) m_pLaunchImage->setScale(visible.size.height / m_pLaunchImage->height());
  m_pLaunchImage->setPosition(visible.centre());
  // Lets the fade-out in SXAWRD_initLsardndUIs() take the loading text along with the image.
  m_pLaunchImage->setCascadeOpacity(true);
  addChild(m_pLaunchImage);

  // Anchored at the left, so that the word stands still while its dots come and go.
  Label* text = makeLoadingText();
  text->setAnchor({0, 0});
  text->setPosition(m_pLaunchImage->width() / 2 - 200, visible.size.height * 0.25f);
  m_pLaunchImage->addChild(text, 0, "Label_Loading");
}

void SORVEK_UILoading::SXAWRD_initLsardndUIs() {
  m_pLaunchImage->run(act::sequence({act::fadeOut(0.2f), act::removeSelf()}));
  // The image removes itself after its fade, so the pointer is dropped now rather than left
  // dangling.
  m_pLaunchImage = nullptr;

  const Rect visible = stage().visibleRect();
  addChild(screens::makeBackdrop(screens::themePicture("loading.jpg"), visible));

  m_pLoadingBarBg = make<ImageView>(screens::themePicture("schedule_1.png"));
  m_pLoadingBarBg->setSize(kBarSize);
  m_pLoadingBar = make<LoadingBar>(screens::themePicture("schedule_2.png"), 0.f);
  m_pLoadingBar->setSize(kBarSize);
  m_pTextPercent = engine::create<Label>("0%", kFont, 40.f);
  m_pTextPercent->setOutline(kTextOutline, 3);

  int z = 0;
  // The rising z order puts the bar over its track and the percentage over both, all three at the
  // same place.
  for (Node* part : std::initializer_list<Node*>{m_pLoadingBarBg, m_pLoadingBar, m_pTextPercent}) {
    part->setPosition(visible.origin + visible.size.toVec() * kBarPlace);
    addChild(part, ++z);
  }
  // From now on showProgress() may run; the bar and the text that it writes to were null before.
  m_bIsInitUIs = true;
}

// A waiting step leaves the counter alone and is asked again at the next call, so each step runs
// exactly once. The very first call that passes runs step -1, and the next one shows 0%.
void SORVEK_UILoading::SXAWRD_upLsardndLoading(float /*seconds*/) {
  if (m_nLoadingStep >= Done) return;
  if (m_bIsInitUIs) showProgress();
  if (mustWait()) return;
  runStep();
  ++m_nLoadingStep;
}

void SORVEK_UILoading::showProgress() {
  // Step 101 still runs with the bar on show, so the value is held at 100. Step -1 is never shown,
  // because the bar is created in that step.
  const int percent = std::min(m_nLoadingStep, 100);
  m_pTextPercent->setText(std::to_string(percent) + "%");
  m_pLoadingBar->setPercent(percent);
}

// Until the network-time attempt has ended the counter stays at -1, with the launch image on show.
// At AwaitLogin the bar rests at 15% until both the login and the head picture are over; with
// login switched off that step passes straight through.
bool SORVEK_UILoading::mustWait() const {
  switch (m_nLoadingStep) {
    case LoadSaveRecord:
    case AwaitNetworkTime:
      return !Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynaTimeOver();
    case AwaitLogin:
      return SORVEK_CommonData::m_bIsShowLogin && !(m_bIsLoginOver && m_bIsHeadOver);
    default:
      return false;
  }
}

void SORVEK_UILoading::runStep() {
  // Numbers without a case do nothing but move the bar on: steps 22 to 60, for example, are 39
  // calls between the banner and the language.
  switch (m_nLoadingStep) {
    case LoadSaveRecord:
      // The tasks come first: the record restores their progress.
      dailyTasks().SXAWRD_initLsardnd();
      saveRecord().SXAWRD_loadLsardndData();
      SXAWRD_initLsardndUIs();
      break;
    case LogIn:
      if (SORVEK_CommonData::m_bIsShowLogin) Kesto_GameAbout::getInstance()->SXAWRD_loginLsardndAuto();
      break;
    case ShowBanner:
      if (SORVEK_CommonData::m_bIsShowBanner) SORVEK_Advertise::SXAWRD_showLsardndBanner();
      break;
    case LoadLanguage:
      // Relies on the record loaded in step -1.
      gameData().loadLanguage(saveRecord().SXAWRD_getLsardndSelectLanagerName());
      break;
    case PrepareHub:
      // Held in a Ref until OpenHub, thirty steps later.
      m_pNextScene = SORVEK_UINext::create(SORVEK_NEXT_SCENE::Launch);
      break;
    case WarmUpPrograms:
      renderer().warmUp();
      warmUpColorPrograms();
      break;
    case OpenHub:
      SXAWRD_gotoLsardndMainGame();
      break;
  }
}

void SORVEK_UILoading::SXAWRD_loginLsardndOver(Kesto_Event* /*event*/) {
  m_bIsLoginOver = true;
  // After a failed login no head picture is awaited, so its flag is set here; otherwise AwaitLogin
  // would go on waiting. After a successful one the download event sets it.
  if (!Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsLoginSuc()) m_bIsHeadOver = true;
}

void SORVEK_UILoading::SXAWRD_downloadLsardndHeadOver(Kesto_Event* /*event*/) { m_bIsHeadOver = true; }

void SORVEK_UILoading::SXAWRD_gotoLsardndMainGame() {
  // The pointer is cleared after the scene is opened, so a second call does nothing.
  if (!m_pNextScene) return;
  // Only now, so that the snapshot shows the full bar.
  m_pNextScene->SXAWRD_initLsardndOldScene(false);
  Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(m_pNextScene.get());
  m_pNextScene = nullptr;
}
