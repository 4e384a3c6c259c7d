/*
 * Runs the desktop host behind the game's services: video placeholder, notices, login, and the
 * cloud copy and head picture kept in the data folder. The fixture loads the game's assets and
 * texts and opens a scene; each test then makes its own host, because user and language are given
 * at construction. Requests go in through the service classes, and the outcome is read from the
 * watcher, the overlay, the events or the files on disk.
 */
#include "desktop/host/desktop_host.h"

#include <filesystem>

#include "data/game_data.h"
#include "desktop/host/video_placeholder.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "services/advertise.h"
#include "services/common_info.h"
#include "services/fixture.h"
#include "services/user_data_manager.h"

namespace {

using namespace desktop;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DesktopHostTest : public ServicesTest {
 protected:
  DesktopHostTest() {
    useGameAssets();
    for (const char* sheet : {"UI.plist", "common.plist"}) engine::spriteFrames().addSheet(sheet);
    gameData().SXAWRD_initLsardndConfigs();
    gameData().loadLanguage("en");
    engine::stage().view().setDesignSize({1200, 2133}, engine::stage().view().frameSize());
    scene();
  }

  engine::Node* overlay() { return scene()->find(Overlay::kName); }

  // Sees only labels that are direct children of the overlay, not text nested deeper. Without an
  // overlay the list is empty.
  std::vector<std::string> overlayTexts() {
    std::vector<std::string> texts;
    if (!overlay()) return texts;
    for (engine::Node* child : overlay()->children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->text());
    }
    return texts;
  }

  // Collects one result per video, true for a reward. As a fixture member it outlives the host,
  // which is a local of each test.
  VideoWatcher watcher;
};

TEST_F(DesktopHostTest, ThePlaceholderRewardsOnlyWhenItRunsOut) {
  DesktopHost host;
  const struct {
    const char* why;
    std::function<void()> act;
    bool rewarded;
  } cases[] = {
      {"waited", [&] { advance(1.1f); }, true},
      {"skipped", [&] { tapOn(overlay()->find(Overlay::kButtonName)); }, false},
      {"back key", [&] { pressKey(engine::Key::Back); }, false},
      {"scene left", [] { engine::stage().replaceScene(engine::create<engine::Scene>()); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    watcher.results.clear();
    watcher.SXAWRD_showKjhgRewardVedio();
    // Stops one second before the end, when nothing may be reported yet. The first case then runs
    // 0.1 seconds past the end; the others cut the video short.
    advance(VideoPlaceholder::kSeconds - 1);
    ASSERT_THAT(overlayTexts(), Contains("Video placeholder"));
    EXPECT_THAT(watcher.results, IsEmpty());
    c.act();
    step(2);
    EXPECT_THAT(watcher.results, ElementsAre(c.rewarded));
    EXPECT_EQ(overlay(), nullptr);
  }
  EXPECT_THAT(engine::missingResources(), IsEmpty());
}

TEST_F(DesktopHostTest, ScriptedVideosEndAtOnce) {
  DesktopHost host;
  // NoneAvailable has to come last: it leaves a notice open, and the check at the top of the loop
  // expects no overlay.
  for (const VideoOutcome outcome : {VideoOutcome::Reward, VideoOutcome::Skip, VideoOutcome::NoneAvailable}) {
    EXPECT_EQ(overlay(), nullptr);
    host.scriptVideo(outcome);
    watcher.SXAWRD_showKjhgRewardVedio();
    step();
  }
  EXPECT_THAT(watcher.results, ElementsAre(true, false, false));
  EXPECT_THAT(overlayTexts(), Contains(gameData().text("ad_alter_title")));
}

TEST_F(DesktopHostTest, ANoticeKeepsInputFromTheGameUntilItIsClosed) {
  DesktopHost host;
  int heard = 0;
  auto* touches = engine::make<engine::TouchBatchListener>();
  touches->began = [&](const engine::Touches&) { ++heard; };
  auto* keys = engine::make<engine::KeyListener>();
  // Press and release both count, so a release that reached the game after the press had closed
  // the notice would show.
  keys->pressed = keys->released = [&](engine::Key) { ++heard; };
  engine::stage().events().add(touches, *scene());
  engine::stage().events().add(keys, *scene());

  SORVEK_Advertise::SXAWRD_showLsardndSendMail(1, 0);
  tap({10, 10});
  EXPECT_THAT(overlayTexts(), Contains("This build cannot send mail."));
  pressKey(engine::Key::Back);
  EXPECT_EQ(heard, 0);
  tap({10, 10});
  EXPECT_EQ(heard, 1);
}

TEST_F(DesktopHostTest, AUserLogsInAndKeepsTheCloudCopyInsideTheDataFolder) {
  const std::string folder = engine::files().writableFolder();
  std::filesystem::create_directory(folder + "cloud_");  // would let "/../.." lead out
  DesktopHost host({"/../../ann", "zh"});
  startServices();
  EXPECT_EQ(Vantor::Kesto_CommonInfo::m_sSystemLanague, "zh");
  hub().SXAWRD_loginLsardndAuto();
  step(3);
  EXPECT_THAT(takeEvents(), ElementsAre(Vantor::kLoginResultEvent, Vantor::kHeadDownloadOverEvent));

  // One Notebook saves and another loads, so the text can only come from the stored copy.
  Notebook().SXAWRD_savaLsardndNetData(7, "kept");
  // Each slash of the id is written as %2F, so its dots no longer lead to a parent folder.
  EXPECT_TRUE(engine::readFile(folder + "cloud_%2F..%2F..%2Fann.json"));
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  EXPECT_EQ(notebook.text, "kept");

  hub().SXAWRD_gameLsardndExit();
  EXPECT_TRUE(engine::stage().wantsToQuit());
}

// A cloud copy of megabytes is no save of this game: it is neither read nor lost, and the game plays on
// as with no cloud copy.
TEST_F(DesktopHostTest, ACloudCopyFarLargerThanASaveIsKeptAsideUnread) {
  const std::string cloud = engine::files().writableFolder() + "cloud_ann.json";
  const struct {
    std::size_t size;
    int version;
    bool read;
  } cases[] = {{std::size_t{2} << 20, 99, false}, {std::size_t{100} << 10, 150, true}};
  DesktopHost host({"ann", "en"});
  startServices();
  // The data is 2097152 characters long in the first case and 102400 in the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string text(c.size, 'x');
    const std::string stored = R"({"data":")" + text + R"(","version":)" + std::to_string(c.version) + "}";
    ASSERT_TRUE(engine::writeFile(cloud, stored));
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.text == text, c.read);
    // The second case may still find the file set aside by the first, so the content is compared
    // rather than the file's existence.
    EXPECT_EQ(engine::readFile(cloud + ".damaged") == stored, !c.read);
  }
}

}  // namespace

// An id far longer than a file name may be still has its cloud copy and its head picture on the disk.
TEST_F(DesktopHostTest, AUserIdTooLongForAFileNameStillHasItsFiles) {
  std::string id;
  // The letter takes three bytes in UTF-8, which makes an id of 270 bytes; common file systems
  // allow 255 for a name.
  for (int letter = 0; letter < 90; ++letter) id += "語";
  answerHttpWith([](const std::string&) {
    engine::HttpResponse response;
    response.status = 200;
    response.body = "picture";
    return response;
  });
  DesktopHost host({id, "en"});
  startServices();
  Notebook().SXAWRD_savaLsardndNetData(7, "kept");
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  EXPECT_EQ(notebook.text, "kept");

  Vantor::userDataManager().SXAWRD_addLsardndHeadUrl("http://pictures/ann");
  step(3);
  const std::string head = engine::settings().text(Vantor::Kesto_CommonInfo::settingsKeyOf(id) + "_headPath");
  EXPECT_EQ(engine::readFile(head), "picture") << head;
  // parent_path drops the slash that ends the writable folder, so it is added again before
  // comparing.
  EXPECT_EQ(std::filesystem::path(head).parent_path().string() + '/', engine::files().writableFolder());
}

// An earlier build named the cloud copy of an id of up to some 240 bytes after the whole id. Such a copy is
// read, and moved to the name of today, unless a copy stands under that name already.
TEST_F(DesktopHostTest, ACloudCopyUnderTheNameOfAnEarlierBuildIsReadAndMoved) {
  std::string id;
  // This makes 150 bytes, or 161 with the prefix and the extension, which still fits in a file
  // name.
  for (int letter = 0; letter < 50; ++letter) id += "語";
  const std::string folder = engine::files().writableFolder();
  const std::string earlier = folder + "cloud_" + id + ".json";
  const std::string now = folder + "cloud_" + Vantor::Kesto_CommonInfo::fileNameOf(id) + ".json";
  ASSERT_NE(earlier, now);
  const struct {
    const char* why;
    bool copyUnderTheNewName;
    std::string read;
    bool earlierLeft;
  } cases[] = {
      {"only the earlier name", false, "earlier", false},
      {"both names", true, "new", true},
  };
  DesktopHost host({id, "en"});
  startServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The first case leaves a copy under the new name, which would spoil a later case that expects
    // none.
    std::filesystem::remove(now);
    // Written for each case, since a move takes it away.
    ASSERT_TRUE(engine::writeFile(earlier, R"({"data":"earlier","version":7})"));
    if (c.copyUnderTheNewName) {
      ASSERT_TRUE(engine::writeFile(now, R"({"data":"new","version":7})"));
    }
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.text, c.read);
    EXPECT_EQ(std::filesystem::exists(earlier), c.earlierLeft);
    EXPECT_TRUE(std::filesystem::exists(now));
  }
}
