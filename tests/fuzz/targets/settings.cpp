// A settings file, read, changed and read again. Every text in it is offered, past a UTF-8 byte-order mark,
// and every other entry is written back as it was. A file that holds no settings is kept aside unchanged,
// and the generation before is read in its place.

#include <filesystem>
#include <string_view>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "engine/io/temporary_folder.h"
#include "fuzz/game.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

constexpr char kAddedKey[] = "added by the game";
constexpr char kPreviousKey[] = "from the generation before";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The folder is shared by all inputs of the process and emptied for each, since a ".previous" or
// ".damaged" file left by an earlier one would change the result.
std::string freshPath() {
  static const engine::TemporaryFolder folder;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::filesystem::remove(entry.path(), error);
  }
  return folder.path() + "settings.json";
}

void requireOffered(const engine::Settings& settings, const Json::Value& stored) {
  for (const std::string& key : stored.getMemberNames()) {
    const Json::Value& value = stored[key];
    // The fallback "absent" exposes a lost text, and an entry that is not text must not be
    // reported as present at all.
    require(value.isString() ? settings.text(key, "absent") == value.asString() : !settings.contains(key),
            "an entry is not read as it was stored");
  }
}

}  // namespace

void tryInput(const std::string& input) {
  const std::string path = freshPath();
  Json::Value before;
  before[kPreviousKey] = "yes";
  // The previous generation has to be in place before open(), which decides there whether to fall
  // back on it.
  require(engine::writeFile(path + ".previous", engine::writeJson(before)), "the settings cannot be written");
  require(engine::writeFile(path, input), "the settings cannot be written");
  engine::Settings settings;
  settings.open(path);
  require(settings.canLoad() && settings.canSave(), "a plain file is taken for one that cannot be opened");

  std::string_view text = input;
  // Only the view is shortened; the input keeps its mark, because the damaged copy is compared
  // with it byte for byte.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  const std::optional<Json::Value> stored = engine::parseJson(text);
  // Valid JSON is not enough: an array such as [1] holds no settings either and takes this branch.
  if (!stored || !stored->isObject()) {
    require(engine::readFile(path + ".damaged") == input, "a file that holds no settings is not kept aside");
    require(settings.recovery() == engine::Settings::Recovery::FromPreviousGeneration &&
                settings.text(kPreviousKey) == "yes",
            "the generation before is not read in its place");
    return;
  }
  require(settings.recovery() == engine::Settings::Recovery::None, "a file that holds settings is set aside");
  // An input that already uses the added key would have its entry overwritten below, and the final
  // comparison would then blame the settings for it.
  if (stored->isMember(kAddedKey) || stored->isMember(kPreviousKey)) return;
  requireOffered(settings, *stored);
  settings.setText(kAddedKey, "yes");
  require(settings.flush(), "the settings cannot be written");

  // A second object has to get everything from the file, so it proves what flush() wrote and not
  // what the first one remembers.
  engine::Settings reopened;
  reopened.open(path);
  requireOffered(reopened, *stored);
  require(reopened.text(kAddedKey) == "yes", "a change is lost");
  const std::optional<Json::Value> written = engine::parseJson(engine::readFile(path).value_or(""));
  require(written.has_value(), "the game writes settings that it cannot read");
  // Goes through the stored keys only, so the added entry does not count as a difference. A number
  // such as 5 must come back as 5 although it was never offered as text.
  for (const std::string& key : stored->getMemberNames()) {
    require((*written)[key] == (*stored)[key], "an entry that is no text is not kept as it was");
  }
}

}  // namespace fuzz
