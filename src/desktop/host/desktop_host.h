#pragma once

#include <optional>
#include <string>

#include "engine/host/host.h"

namespace desktop {

struct Player {
  std::string userId;           // empty for the anonymous player
  std::string language = "en";  // as in the language list's "lan_code"
};

// NoAnswer plays a video whose result never comes back, as a failing host might.
enum class VideoOutcome { Reward, Skip, NoneAvailable, NoAnswer };

// Stands in for the Java host for as long as it lives. The cloud copy is a file in the writable
// folder, a rewarded video is a placeholder, and there are no other ads, links or analytics.
// It has no threads of its own: it is called on the game thread and answers through the mailboxes.
class DesktopHost : public engine::Host {
 public:
  explicit DesktopHost(Player player = {});
  ~DesktopHost() override;

  // Settles every later video at once, without showing anything; nothing brings the placeholder back.
  void scriptVideo(std::optional<VideoOutcome> outcome) { scriptedVideo_ = outcome; }

  engine::HostValue call(const engine::HostCall& call) override;

 private:
  engine::HostValue callUserData(const engine::HostCall& call);
  engine::HostValue callAds(const engine::HostCall& call);

  std::string identity() const;
  std::string cloudFile() const;
  void takeOverTheEarlierCloudFile() const;
  // The cloud copy's text; empty when there is none, or it is far too large to be one, when it is set aside.
  std::string cloudCopy() const;
  void logIn() const;
  bool showVideo() const;

  Player player_;
  std::optional<VideoOutcome> scriptedVideo_;
};

}  // namespace desktop
