/*
 * Checks how a player's identity is read, how file names and settings keys are made from a player
 * id, and how login results, head pictures and calls from Java threads reach the game. The
 * identity is held in static members of Info, so one step's result is the next step's starting
 * point. Results reported by the host are queued and take effect in a later frame, which is why
 * the login tests run frames between reporting and checking.
 */
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "services/android/natives.h"
#include "services/common_info.h"
#include "services/fixture.h"
#include "services/user_data_manager.h"
#include "support/full_disk.h"
#include "support/scripted_host.h"

namespace {

using namespace Vantor;
using Info = Kesto_CommonInfo;
using testing::ElementsAre;
using testing::IsEmpty;

// The members are static and a call changes just what its JSON gives in a usable form, so the name
// "Ann" from the first row lasts to the end. An empty userid stands for "userdata".
TEST(Identity, TakesOnlyMembersOfTheRightType) {
  // Each row builds on the one before.
  const struct {
    std::string json;
    const char* id;
    const char* name;
    // netLogin is worked out anew by each call and is true just in the rows that bring a non-empty
    // text as userid. debug is kept where IsDebug is no usable integer: -1 turns it on, "1" and
    // 1e300 leave it on, and 1 turns it off.
    bool debug, netLogin;
  } steps[] = {
      {R"({"userid":"","UserName":"Ann","IsDebug":-1})", "userdata", "Ann", true, false},
      {R"({"userid":"u1","IsDebug":"1"})", "u1", "Ann", true, true},
      {R"({"userid":7,"UserName":[],"IsDebug":1e300})", "u1", "Ann", true, false},
      {R"({"userid":"u2","IsDebug":1})", "u2", "Ann", false, true},
      {R"({"userid":"u3")", "u2", "Ann", false, false},
      {R"(["userid"])", "u2", "Ann", false, false},
      {std::string(5000, '['), "u2", "Ann", false, false},
  };
  // The last three texts are cut short, not an object, and nested 5000 deep. They must change
  // neither id nor name, but they do clear netLogin.
  for (const auto& s : steps) {
    Info::SXAWRD_setLsardndCommonInfo(s.json);
    EXPECT_THAT(std::tie(Info::m_sUserId, Info::m_sUserName, Info::m_bIsDebug, Info::m_bIsNetLogin),
                testing::FieldsAre(s.id, s.name, s.debug, s.netLogin))
        << s.json;
  }
}

// A player's files are named for their id: as it is where that is short, and bounded in length otherwise.
TEST(Identity, EveryPlayerIdMakesAFileNameOfItsOwnThatTheDiskTakes) {
  const auto times = [](const std::string& part, int count) {
    std::string text;
    for (int time = 0; time < count; ++time) text += part;
    return text;
  };
  // The bound is counted in bytes: 120 letters x and 40 signs of three bytes each are both 120
  // bytes long and stay whole. Only characters that a path could trip over are escaped.
  const std::pair<std::string, std::string> whole[] = {
      {"ann", "ann"},
      {"a/b%c\n", "a%2Fb%25c%0A"},
      {times("x", 120), times("x", 120)},
      {times("語", 40), times("語", 40)},
  };
  for (const auto& [id, name] : whole) EXPECT_EQ(Info::fileNameOf(id), name);

  // These go past 120 bytes, some only once escaped: 300 slashes become 900 bytes. Three of the
  // ids share their first 270 bytes, so a name that was merely cut off would be the same for them.
  const std::string longIds[] = {times("x", 121),       times("語", 80),       times("語", 90),
                                 times("語", 90) + "a", times("語", 90) + "b", times("/", 300),
                                 times("%", 300)};
  std::set<std::string> names;
  for (const std::string& id : longIds) {
    const std::string name = Info::fileNameOf(id);
    // The longest name built around a player's part adds 21 bytes to it, which leaves 234 of the
    // 255 bytes that common file systems allow for one name.
    EXPECT_LE(name.size() + std::string("kept_save__99.txt.new").size(), 255u) << id;
    EXPECT_EQ(name.substr(0, 8), engine::escapeFileName(id).substr(0, 8)) << "begins as the id does";
    EXPECT_TRUE(names.insert(name).second) << name;
  }
}

// An id that equals one of the game's own keys, or that ends like a key derived from another
// player's id, gets a "~" appended. An id that already ends in "~" gets one more as well,
// otherwise the ids "LastLoginUser" and "LastLoginUser~" would share the key "LastLoginUser~".
TEST(Identity, EachPlayersSettingsKeysAreTheirsAlone) {
  const struct {
    const char* id;
    const char* key;
  } ids[] = {
      {"ann", "ann"},
      {"userdata", "userdata"},
      {"ann_head", "ann_head"},
      {"ann_damaged_x", "ann_damaged_x"},
      {"Path", "Path"},
      {"LastLoginUser", "LastLoginUser~"},
      {"TENJIN_INIT", "TENJIN_INIT~"},
      {"LastLanguage", "LastLanguage~"},
      {"ann_headPath", "ann_headPath~"},
      {"ann_headUrl", "ann_headUrl~"},
      {"_headPath", "_headPath~"},
      {"ann_damaged", "ann_damaged~"},
      {"ann_damaged2", "ann_damaged2~"},
      {"ann_damaged17", "ann_damaged17~"},
      {"ann~", "ann~~"},
      {"ann~~", "ann~~~"},
      {"~", "~~"},
      {"LastLoginUser~", "LastLoginUser~~"},
      {"ann_headPath~", "ann_headPath~~"},
      {"ann_headPath~_headPath", "ann_headPath~_headPath~"},
  };
  // Maps each key to what made it. The game's own three keys go in first, so a player's key that
  // equals one of them is caught like a clash between two players.
  std::map<std::string, std::string> madeBy;
  for (const char* key : {"LastLoginUser", "TENJIN_INIT", "LastLanguage"}) madeBy.emplace(key, key);
  for (const auto& [id, key] : ids) {
    EXPECT_EQ(Info::settingsKeyOf(id), key);
    for (const char* suffix : {"", "_headPath", "_headUrl", "_damaged", "_damaged2", "_damaged17"}) {
      // emplace leaves an existing entry as it is, so on a clash the message can name the first
      // maker of the key.
      const auto [made, isNew] = madeBy.emplace(Info::settingsKeyOf(id) + suffix, id + std::string(suffix));
      EXPECT_TRUE(isNew) << made->first << " of " << id << " is also that of " << made->second;
    }
  }
}

// Builds before the keys were kept apart stored such a player's save under the id itself. That place is
// looked at only where it is no player's key today, or one player would go on from another's progress.
TEST(Identity, AnEarlierKeyIsNeverAnotherPlayersKeyToday) {
  // An empty text in the second column means that there is no earlier place to look at. "ann~" may
  // look under "ann~", since that player's key is now "ann~~" and "ann" saves under "ann"; "ann~~"
  // may not, since "ann~" saves there today.
  const struct {
    const char* id;
    const char* earlier;
  } ids[] = {
      {"ann", ""},
      {"userdata", ""},
      {"ann~", "ann~"},
      {"ann~~", ""},
      {"ann~~~", ""},
      {"~", "~"},
      {"~~", ""},
      {"ann_head~", "ann_head~"},
      {"LastLoginUser", "LastLoginUser"},
      {"LastLoginUser~", ""},
      {"bob_headPath", "bob_headPath"},
      {"bob_headPath~", ""},
      {"bob_damaged2", "bob_damaged2"},
      {"bob_damaged2~", ""},
      {"ann_headPath~_headPath", "ann_headPath~_headPath"},
  };
  std::map<std::string, std::string> keyOf;
  for (const auto& [id, earlier] : ids) keyOf.emplace(Info::settingsKeyOf(id), id);
  for (const auto& [id, earlier] : ids) {
    const std::string found = Info::earlierSettingsKeyOf(id);
    EXPECT_EQ(found, earlier) << id;
    const auto owner = keyOf.find(found);
    EXPECT_TRUE(found.empty() || owner == keyOf.end()) << found << " is where " << owner->second << " saves";
  }
}

class Login : public ServicesTest {
 protected:
  void SetUp() override {
    startServices();
    // Calls made while the services started are dropped, so the tests see only their own.
    host.takeCalls();
    answerHttpWith([](const std::string& url) {
      engine::HttpResponse response;
      response.status = url == "http://pictures/ann" ? 200 : 404;
      response.body = "picture";
      return response;
    });
  }

  // The new id must be set before the address, as the picture is stored for the user of that
  // moment. The frames let the id take effect and the download end.
  void downloadHead(const std::string& user, const std::string& url = "http://pictures/ann") {
    manager.SXAWRD_setLsardndNewUserId(user);
    manager.SXAWRD_addLsardndHeadUrl(url);
    step(3);
  }

  ScriptedHost host;
  Kesto_UserDataManager& manager = userDataManager();
};

TEST_F(Login, ResultsWaitForTheNextFrameAndKeepTheirOrder) {
  host.answer("getCommonInfo", std::string(R"({"UserName":"Ann"})"));
  hub().SXAWRD_loginLsardndAuto();
  step();
  EXPECT_EQ(manager.SXAWRD_getLsardndLoginResult(), Kesto_UserDataManager::Progress::UnderWay);

  manager.SXAWRD_setLsardndLoginOutOver(false, "busy");
  // The login event is expected ahead of the logout event although the logout result was reported
  // first. Until a frame runs, neither an event nor the new id may show.
  manager.SXAWRD_setLsardndLoginInOver(true, "");
  manager.SXAWRD_setLsardndNewUserId("ann");
  EXPECT_THAT(takeEvents(), IsEmpty());
  EXPECT_EQ(Info::m_sUserId, "userdata");
  step(2);
  EXPECT_THAT(takeEvents(), ElementsAre(kLoginResultEvent, kLogoutResultEvent));
  EXPECT_THAT(host.takeCalls(), ElementsAre("loginAuto()", "getCommonInfo()"));
  // The name comes from the common info that a successful login fetches, the id from the call
  // above. That info holds no userid, so it does not undo the id.
  EXPECT_EQ(Info::m_sUserId + "/" + Info::m_sUserName, "ann/Ann");
  EXPECT_TRUE(hub().SXAWRD_getLsardndIsLoginSuc());

  manager.SXAWRD_setLsardndLoginInOver(false, "refused");
  step();
  EXPECT_THAT(takeEvents(), ElementsAre(kLoginResultEvent));
  EXPECT_THAT(host.takeCalls(), IsEmpty());
  EXPECT_EQ(manager.SXAWRD_getLsardndIsLoginError(), "refused");
}

TEST_F(Login, TheCloudRefreshFiresOnceAfterItsLatestDelay) {
  // The second delay replaces the first. Were the first still running, 0.1 s would be over within
  // the first of the one-second frames, and a second call would turn up later.
  manager.SXAWRD_toLsardndContaingGetNetData(0.1f);
  manager.SXAWRD_toLsardndContaingGetNetData(2);
  runFrame(1);
  runFrame(1);
  EXPECT_THAT(host.takeCalls(), IsEmpty());
  step(5);
  EXPECT_THAT(host.takeCalls(), ElementsAre("toGetNetData()"));
}

TEST_F(Login, TheHeadPictureStaysInTheWritableFolderWhateverTheUserId) {
  const std::string folder = engine::files().writableFolder();
  std::filesystem::create_directory(folder + "head_");  // would let "/../.." lead out
  for (const auto& [user, file] :
       {std::pair("ann", "head_ann.png"), {"/../../out", "head_%2F..%2F..%2Fout.png"}}) {
    // The file name is made from the escaped id, so its slashes open no folders, while the
    // settings keys are made from the id as it stands.
    downloadHead(user);
    EXPECT_EQ(engine::readFile(folder + file), "picture");
    EXPECT_EQ(engine::settings().text(user + std::string("_headPath")), folder + file);
    EXPECT_EQ(engine::settings().text(user + std::string("_headUrl")), "http://pictures/ann");
    EXPECT_THAT(takeEvents(), ElementsAre(kHeadDownloadOverEvent));
  }
}

TEST_F(Login, AHeadPictureThatFailsStoresNoKeysButEndsTheWait) {
  downloadHead("ann", "http://pictures/nobody");
  {
    // The disk is full only inside these braces. The address answers 200 here, so it is the
    // storing that fails, not the download as before.
    const FullDisk full;
    downloadHead("ann");
  }
  EXPECT_THAT(takeEvents(), ElementsAre(kHeadDownloadOverEvent, kHeadDownloadOverEvent));
  EXPECT_FALSE(engine::settings().contains("ann_headPath") || engine::settings().contains("ann_headUrl"));
}

TEST_F(Login, AHeadPictureBelongsToTheUserItWasStartedFor) {
  // The download starts while the player is still "userdata", so the picture is stored under that
  // id. The change to "bob" comes before it ends, and bob gets no event for it.
  manager.SXAWRD_loadLsardndUserHead("http://pictures/ann");
  manager.SXAWRD_setLsardndNewUserId("bob");
  step(3);
  EXPECT_TRUE(engine::settings().contains("userdata_headPath"));
  EXPECT_THAT(takeEvents(), IsEmpty());
}

// Under the thread sanitizer this shows that no native races with the game thread.
TEST_F(Login, NativesMayArriveOnOtherThreadsWhileFramesRun) {
  constexpr int kThreads = 3, kRounds = 300;
  int downloads = 0;
  answerHttpWith([&](const std::string&) { return ++downloads, engine::HttpResponse(); });
  VideoWatcher watcher;
  watcher.SXAWRD_showKjhgRewardVedio();

  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([] {
      for (int round = 0; round < kRounds; ++round) {
        // The environment, the class and the texts are all null, so each native has to manage
        // without them.
        Java_com_vantor_pay_JniApi_nativeSetCommonInfoUserId(nullptr, nullptr, nullptr);
        Java_com_vantor_pay_JniApi_nativeLoginInResult(nullptr, nullptr, true, nullptr);
        Java_com_vantor_pay_JniApi_nativeLoginOutResult(nullptr, nullptr, false, nullptr);
        Java_com_vantor_pay_JniApi_nativeToContaingGetNetData(nullptr, nullptr, 0);
        Java_com_vantor_pay_JniApi_nativeGetNowTime(nullptr, nullptr);
        Java_com_vantor_ad_AdsApi_nativeOnMainUIThread(nullptr, nullptr, 0, false);
        Java_com_vantor_ad_AdsApi_nativePlayRewardResult(nullptr, nullptr, true);
        Java_com_vantor_ad_common_AdsAbout_nativePlayRewardResult(nullptr, nullptr, 1);
        // The download is asked for last in a round. Once 3 * 300 = 900 downloads have been
        // counted, the other calls of all rounds have therefore been made too.
        Java_com_vantor_pay_JniApi_nativeDownLoadHeadUrl(nullptr, nullptr, nullptr);
      }
    });
  }
  EXPECT_TRUE(waitUntil([&] {
    // The condition also acts: each time it is checked it starts a login and asks for a video, so
    // that the game's side runs against the natives.
    hub().SXAWRD_loginLsardndHand();
    watcher.SXAWRD_showKjhgRewardVedio();
    return downloads == kThreads * kRounds;
  }));
  // Joining first means that no native can arrive later; the frame after it delivers what is still
  // queued.
  for (std::thread& thread : threads) thread.join();
  step();
  EXPECT_THAT(watcher.results, testing::Contains(true));
}

}  // namespace
