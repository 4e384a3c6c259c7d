#include "services/common_info.h"

#include <algorithm>
#include <string_view>

#include "core/md5.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "services/settings_keys.h"

namespace Vantor {
namespace {

constexpr Json::Int64 kDebugMark = -1;

// File names are at most 255 bytes; the longest that the game makes of a name adds some 30 to it.
constexpr std::size_t kMostWholeNameBytes = 120;
constexpr std::size_t kNameStartBytes = 64;
// Never in an escaped name, where every '%' begins a code of two hex digits.
constexpr char kDigestMark[] = "%%";

bool readText(const Json::Value& identity, const char* key, std::string& field) {
  const Json::Value& value = engine::jsonMember(identity, key);
  if (value.isString()) field = value.asString();
  return value.isString();
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether some key of the file's own ends where the id does.
bool endsLikeOwnKey(std::string_view id) {
  using namespace settings_keys;
  const std::string_view numbered = id.substr(0, id.find_last_not_of("0123456789") + 1);
  return !id.empty() && (id.back() == Kesto_CommonInfo::kKeyMark || endsWith(id, kHeadPathSuffix) ||
                         endsWith(id, kHeadUrlSuffix) || endsWith(numbered, kOldKeptCopySuffix));
}

bool isFixedKey(std::string_view id) {
  return std::any_of(std::begin(settings_keys::kFixed), std::end(settings_keys::kFixed),
                     [id](const char* key) { return id == key; });
}

// Only the id without its last mark can have the key: any other id's key is the id or the id and one mark.
bool isKeyOfAnotherId(const std::string& key) {
  if (key.empty() || key.back() != Kesto_CommonInfo::kKeyMark) return false;
  return Kesto_CommonInfo::settingsKeyOf(key.substr(0, key.size() - 1)) == key;
}

std::string hexDigestOf(const std::string& text) {
  MD5_CONTEXT context;
  Kesto_Md5::SXAWRD_MD5LsardndInit(&context);
  Kesto_Md5::SXAWRD_MD5LsardndUpdate(&context, reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<unsigned>(text.size()));
  unsigned char digest[Kesto_Md5::kDigestSize];
  Kesto_Md5::SXAWRD_MD5LsardndFinal(digest, &context);
  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return hex;
}

// The start of an escaped name, cut neither inside a code nor inside a character of several bytes.
std::string_view startOf(std::string_view name) {
  std::size_t end = kNameStartBytes;
  const auto inside = [name](std::size_t at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    return (byte & 0xC0) == 0x80 || name[at - 1] == '%' || (at >= 2 && name[at - 2] == '%');
  };
  while (end > 0 && inside(end)) --end;
  return name.substr(0, end);
}

}  // namespace

std::string Kesto_CommonInfo::fileNameOf(const std::string& userId) {
  std::string escaped = engine::escapeFileName(userId);
  if (escaped.size() <= kMostWholeNameBytes) return escaped;
  return std::string(startOf(escaped)) + kDigestMark + hexDigestOf(userId);
}

std::string Kesto_CommonInfo::earlierSettingsKeyOf(const std::string& userId) {
  return settingsKeyOf(userId) == userId || isKeyOfAnotherId(userId) ? std::string() : userId;
}

std::string Kesto_CommonInfo::settingsKeyOf(const std::string& userId) {
  return isFixedKey(userId) || endsLikeOwnKey(userId) ? userId + kKeyMark : userId;
}

void Kesto_CommonInfo::SXAWRD_setLsardndCommonInfo(const std::string& json) {
  m_bIsNetLogin = false;
  const std::optional<Json::Value> identity = engine::parseJson(json);
  if (!identity || !identity->isObject()) return;

  m_bIsNetLogin = readText(*identity, "userid", m_sUserId) && !m_sUserId.empty();
  if (m_sUserId.empty()) m_sUserId = m_sDefaultUserID;
  readText(*identity, "UserName", m_sUserName);
  readText(*identity, "SystemLanaguage", m_sSystemLanague);
  if (const Json::Value& mark = engine::jsonMember(*identity, "IsDebug"); mark.isInt64()) {
    m_bIsDebug = mark.asInt64() == kDebugMark;
  }
}

}  // namespace Vantor
