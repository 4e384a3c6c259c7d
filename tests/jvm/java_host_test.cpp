/*
 * Runs the service layer against a real Java VM inside the test process. The fixture first has
 * startJava create the VM on a short-lived thread, and only then starts the services, which need
 * it. Tests drive the services or call the Java class kScript directly, and see the outcome in two
 * streams: events from the services, gathered by expectEvents, and notes that kScript returns from
 * takeNotes, gathered by expectNotes.
 */
#include "services/android/java_host.h"

#include <thread>

#include "engine/io/settings.h"
#include "services/advertise.h"
#include "services/common_info.h"
#include "services/fixture.h"
#include "services/library/ad_service.h"
#include "services/user_data_manager.h"

// Tells the VM that the library "pelmora" is part of this program, whose natives it then finds by name.
extern "C" JNIEXPORT jint JNI_OnLoad_pelmora(JavaVM* vm, void* reserved) {
  // This call is made for its effect only. A library linked into the program must report at least
  // JNI 1.8, so the version is stated here instead of passing on the one that JNI_OnLoad returns.
  JNI_OnLoad(vm, reserved);
  return JNI_VERSION_1_8;
}

namespace {

using namespace Vantor;
using testing::ElementsAre;

constexpr engine::HostClass kScript("com/vantor/Script");

// On a thread of its own, so that the game thread is a stranger to Java, as on a phone.
void startJava() {
  // The check option makes the VM test the arguments and state of JNI calls, so that a misuse is
  // reported instead of passing unnoticed.
  char check[] = "-Xcheck:jni", classPath[] = "-Djava.class.path=" PELMORA_TEST_HOST_JAR;
  JavaVMOption options[] = {{check, nullptr}, {classPath, nullptr}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  // A process can create only one VM and a second attempt fails, so each test of this fixture
  // needs a process of its own.
  ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
  jclass script = env->FindClass(kScript.name());
  ASSERT_NE(script, nullptr);
  env->CallStaticVoidMethod(script, env->GetStaticMethodID(script, "load", "()V"));
  ASSERT_FALSE(env->ExceptionCheck());
  // The thread that creates the VM is attached to it and has to detach before it ends. The VM
  // lives on for the tests.
  vm->DetachCurrentThread();
}

class JavaHostTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The join makes sure that the VM is up and the script loaded before the first service looks
    // for Java.
    std::thread(startJava).join();
    startServices();
  }

  // Runs frames until Java has noted the last of the expected calls.
  void expectNotes(const std::string& expected) {
    std::string notes;
    // Notes may arrive over several frames, so each poll appends to the text. Waiting ends by
    // length alone, and the comparison afterwards shows wrong or surplus notes.
    waitUntil([&] { return (notes += kScript.call<std::string>("takeNotes")).size() >= expected.size(); });
    EXPECT_EQ(notes, expected);
  }

  void expectEvents(const std::vector<std::string>& expected) {
    std::vector<std::string> events;
    waitUntil([&] {
      for (const std::string& event : takeEvents()) events.push_back(event);
      return events.size() >= expected.size();
    });
    EXPECT_EQ(events, expected);
  }
};

TEST_F(JavaHostTest, IdentityAndLogin) {
  // This character lies outside the basic plane: four bytes in UTF-8, but a surrogate pair of six
  // bytes in JNI's modified UTF-8. Text converted without regard to that would not match.
  EXPECT_EQ(Kesto_CommonInfo::m_sUserId, "ann🀄");
  EXPECT_EQ(Kesto_CommonInfo::m_sSystemLanague, "de");

  hub().SXAWRD_loginLsardndHand();
  expectEvents({kLoginResultEvent});
  EXPECT_EQ(userDataManager().SXAWRD_getLsardndIsLoginError(), "no 😞");

  serveNetworkTime();  // any answer with status 200 serves as a picture
  hub().SXAWRD_loginLsardndAuto();
  expectEvents({kLoginResultEvent, kHeadDownloadOverEvent});
  EXPECT_EQ(Kesto_CommonInfo::m_sUserName, "Ann");
  EXPECT_EQ(engine::settings().text("ann🀄_headUrl"), "http://pictures/ann");
  expectNotes("toGetNetData;");

  hub().SXAWRD_loginLsardndOut();
  expectEvents({kLogoutResultEvent});
  EXPECT_FALSE(hub().SXAWRD_getLsardndIsLoginSuc());
}

TEST_F(JavaHostTest, TheCloudCopyGoesBothWays) {
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  EXPECT_EQ(notebook.text, "from the cloud 🀄");

  notebook.text = "to the cloud 🀅";
  notebook.SXAWRD_savaLsardndData(10);
  expectNotes("savaNetData 50;");
  // A second object has nothing in its own text yet, so what it returns has to come from the saved
  // copy.
  Notebook other;
  EXPECT_TRUE(other.SXAWRD_getLsardndNetData());
  EXPECT_EQ(other.SXAWRD_getLsardndNetDataToLua(), notebook.text);
}

TEST_F(JavaHostTest, ARewardedVideoGetsPastNetworksThatAreMissingOrThrow) {
  VideoWatcher watcher;
  watcher.SXAWRD_showKjhgRewardVedio();
  expectNotes("wait on ui;video;hide;");
  EXPECT_THAT(watcher.results, ElementsAre(true));
  EXPECT_EQ(SORVEK_Advertise::SXAWRD_getLsardndBannerViewHeight(), 90);
}

TEST_F(JavaHostTest, AFailedCallLeavesNothingPendingAndTextSurvives) {
  // The length is needed because of the zero inside: two bytes for é, one for the zero and four
  // for the tile make 7.
  const std::string text("é\0🀄", 7);
  for (int round = 0; round < 100; ++round) {  // enough for leaked local references to show
    // A call that fails or finds no target yields the empty value of its type: "", 0 or false. The
    // call of measure that ends each round works only if no exception is still pending.
    EXPECT_EQ(kScript.call<std::string>("fail", text), "");
    EXPECT_EQ(kScript.call<std::string>("nothing"), "");
    EXPECT_EQ(kScript.call<int>("absent"), 0);
    EXPECT_FALSE(engine::HostClass("com/vantor/Absent").call<bool>("any"));
    engine::HostClass(kScript.name(), engine::HostReceiver::Singleton).call("takeNotes");
    ASSERT_EQ(kScript.call<std::string>("measure", text, 0.5), "[" + text + "]1.5");
  }
}

TEST_F(JavaHostTest, TheLibraryAdServiceReachesItsSingletons) {
  Kesto_AdsAbout& ads = *Kesto_AdsAbout::getInstance();
  Kesto_EventDelegate listener;
  // The listener hides the ad and leaves from within the reward event, which is why "hide 5;exit;"
  // follows "show 5;" in the notes.
  listener.SXAWRD_addLsardndEventListener(ads.g_sNotificationShowRewardComplete, [&](Kesto_Event* event) {
    EXPECT_TRUE(event->SXAWRD_getLsardndDataBool());
    ads.SXAWRD_hideLsardndAd(AdType::RewardVideo);
    ads.SXAWRD_gameLsardndExit();
  });
  ads.init();
  ads.SXAWRD_openLsardndUrlWithWebView("page");
  ads.SXAWRD_sendLsardndMail("a", "b", "c");
  ads.SXAWRD_rateLsardndGame();
  ads.SXAWRD_showLsardndAd(AdType::RewardVideo, nullptr);
  expectNotes("view 1 540;open page;mail abc;rate;show 5;hide 5;exit;");
  EXPECT_TRUE(ads.SXAWRD_getLsardndIsHasAD(AdType::RewardVideo));
  EXPECT_TRUE(ads.SXAWRD_getLsardndAdIsShow(AdType::Banner));
  EXPECT_EQ(ads.SXAWRD_getLsardndAdViewHeight(AdType::Banner), 12.5f);
}

}  // namespace
