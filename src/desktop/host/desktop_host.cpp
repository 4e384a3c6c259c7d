#include "desktop/host/desktop_host.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>

#include "data/game_data.h"
#include "desktop/host/notice.h"
#include "desktop/host/video_placeholder.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/scene/stage.h"
#include "services/android/ads_api.h"
#include "services/android/host_classes.h"
#include "services/common_info.h"
#include "services/user_data_manager.h"

namespace desktop {
namespace {

// What this build cannot open, and the language key of the text that says so.
const std::map<std::string_view, const char*> kUnavailable = {
    {"goPolicyWebsite", "host_no_links"}, {"goTearmsOfService", "host_no_links"},
    {"showMoreGames", "host_no_links"},   {"sendMail", "host_no_mail"},
    {"rateApp", "host_no_rating"},
};

// A save record that holds every level is a few kilobytes. A cloud copy far beyond that is no save of this
// game, and is not read into memory.
constexpr std::size_t kCloudMostBytes = 1 << 20;

const std::string& textAt(const engine::HostCall& call, std::size_t index) {
  return std::get<std::string>(call.arguments.at(index));
}

// Kept for whoever wants to look at it, once for the same bytes however often it comes back; the game plays
// on as with no cloud copy.
void setAside(const std::string& path) {
  const std::string what =
      "The cloud copy " + path + " is too large for a save, and the game plays on without it";
  const engine::MovedAside aside = engine::moveAside(path);
  if (!aside) return engine::logText(what + "; it could not be set aside");
  const std::string name = std::filesystem::path(aside.path).filename().string();
  if (aside.outcome == engine::KeptFiles::Outcome::Kept)
    return engine::logText(what + "; it is set aside as " + name);
  engine::logText(what + "; it was set aside before, and " + name + " holds it");
}

void showAlert(const engine::HostCall& call) {
  const std::string& message = textAt(call, 1);
  Notice::show(message.empty() ? textAt(call, 0) : textAt(call, 0) + '\n' + message, textAt(call, 2));
}

}  // namespace

DesktopHost::DesktopHost(Player player) : player_(std::move(player)) { engine::setHost(this); }

DesktopHost::~DesktopHost() { engine::setHost(nullptr); }

engine::HostValue DesktopHost::call(const engine::HostCall& call) {
  if (call.className == host_classes::kUserData.name()) return callUserData(call);
  if (call.className == host_classes::kAds.name()) return callAds(call);
  return {};
}

engine::HostValue DesktopHost::callUserData(const engine::HostCall& call) {
  const std::string& method = call.method;
  const bool hasCloud = !player_.userId.empty();
  if (method == "getCommonInfo") return identity();
  if (method == "getNetSavaData" && hasCloud) return cloudCopy();

  if (method == "savaNetData" && hasCloud) {
    if (!engine::writeFile(cloudFile(), textAt(call, 0))) engine::logText("Cannot write " + cloudFile());
  } else if (method == "loginAuto" || method == "loginHand") {
    logIn();
  } else if (method == "loginOut") {
    Vantor::userDataManager().SXAWRD_setLsardndLoginOutOver(true, {});
  } else if (method == "gameExit") {
    engine::stage().quit();
  }
  return {};
}

engine::HostValue DesktopHost::callAds(const engine::HostCall& call) {
  const std::string& method = call.method;
  if (method.rfind("showADSRewardVideo_", 0) == 0) return showVideo();

  if (method == "runOnUIMainThread") {
    SORVEK_AdsApi::runStoredStep(std::get<int>(call.arguments.at(0)), std::get<bool>(call.arguments.at(1)));
  } else if (method == "showAlert") {
    showAlert(call);
  } else if (const auto found = kUnavailable.find(method); found != kUnavailable.end()) {
    Notice::show(gameData().text(found->second), gameData().text("ad_alter_yes"));
  }
  return {};
}

std::string DesktopHost::identity() const {
  Json::Value identity;
  identity["SystemLanaguage"] = player_.language;
  if (!player_.userId.empty()) identity["userid"] = identity["UserName"] = player_.userId;
  return engine::writeJson(identity);
}

std::string DesktopHost::cloudCopy() const {
  takeOverTheEarlierCloudFile();
  engine::FileRead file = engine::readRegularFile(cloudFile(), kCloudMostBytes);
  if (file.outcome == engine::FileRead::TooLarge) setAside(cloudFile());
  return file.outcome == engine::FileRead::Read ? std::move(file.bytes) : std::string();
}

std::string DesktopHost::cloudFile() const {
  return engine::files().writableFolder() + "cloud_" + Vantor::Kesto_CommonInfo::fileNameOf(player_.userId) +
         ".json";
}

// Builds before a long id's file name was shortened named the cloud copy after the whole escaped id, which
// the disk took up to some 240 bytes. Where nothing stands under the new name, a copy under the old one is
// moved there.
void DesktopHost::takeOverTheEarlierCloudFile() const {
  const std::string earlier =
      engine::files().writableFolder() + "cloud_" + engine::escapeFileName(player_.userId) + ".json";
  const std::string now = cloudFile();
  std::error_code error;
  if (earlier == now ||
      std::filesystem::symlink_status(now, error).type() != std::filesystem::file_type::not_found ||
      !engine::fileStamp(earlier))
    return;
  if (std::rename(earlier.c_str(), now.c_str()) == 0) {
    engine::logText("The cloud copy " + earlier + " is moved to " + now);
  } else {
    engine::logText("The cloud copy " + earlier + " could not be moved to " + now + "; it is left unread");
  }
}

void DesktopHost::logIn() const {
  Vantor::Kesto_UserDataManager& manager = Vantor::userDataManager();
  if (player_.userId.empty()) return manager.SXAWRD_setLsardndLoginInOver(false, "no user was given");
  manager.SXAWRD_setLsardndLoginInOver(true, {});
  // After a login the game waits for the head picture. There is none, and this download says so at once.
  manager.SXAWRD_addLsardndHeadUrl({});
}

bool DesktopHost::showVideo() const {
  if (!scriptedVideo_) return VideoPlaceholder::show(SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete);
  if (scriptedVideo_ == VideoOutcome::NoneAvailable) return false;
  if (scriptedVideo_ == VideoOutcome::NoAnswer) return true;
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(scriptedVideo_ == VideoOutcome::Reward);
  return true;
}

}  // namespace desktop
