#include "data/map_reader.h"

#include <utility>

#include "core/little_endian.h"
#include "core/string_tools.h"
#include "core/text_reader.h"
#include "data/counting.h"
#include "data/json_fields.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"

using engine::xmlAttribute;
using Strings = Vantor::Kesto_StringTools;

namespace {

// Far beyond any board, yet small enough that a few bytes of file cannot claim much memory.
constexpr int kMaxLayerSide = 256;
constexpr std::size_t kBytesPerId = 4;
// Packed data may hold this much more than its layer needs; beyond that it is taken for damaged.
constexpr std::size_t kSurplusBytes = 64 * 1024;

bool isUsableSize(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxLayerSide && height <= kMaxLayerSide;
}

std::size_t cellCount(const SORVEK_TileLayer& layer) {
  return static_cast<std::size_t>(layer.width) * layer.height;
}

void appendId(SORVEK_TileLayer& layer, int id) {
  if (layer.rows.empty() || static_cast<int>(layer.rows.back().size()) >= layer.width)
    layer.rows.emplace_back();
  layer.rows.back().push_back(id);
}

bool isFull(const SORVEK_TileLayer& layer) {
  return static_cast<int>(layer.rows.size()) >= layer.height &&
         static_cast<int>(layer.rows.back().size()) >= layer.width;
}

std::vector<int> littleEndianIds(const std::string& bytes) {
  std::vector<int> ids;
  for (std::size_t at = 0; at + kBytesPerId <= bytes.size(); at += kBytesPerId) {
    ids.push_back(static_cast<int>(Vantor::loadWord(reinterpret_cast<const unsigned char*>(&bytes[at]))));
  }
  return ids;
}

engine::Size sizeAttributes(const char** attributes, const char* width, const char* height) {
  return {static_cast<float>(intAttribute(attributes, width)),
          static_cast<float>(intAttribute(attributes, height))};
}

// A cell that is missing or no whole number is empty.
int jsonCell(const Json::Value& rows, int row, int column) {
  if (!rows[row].isArray()) return 0;
  const Json::Value& cell = rows[row][column];
  return cell.isInt() ? cell.asInt() : 0;
}

}  // namespace

bool SORVEK_MapReader::SXAWRD_parseLsardndXML(const std::string& file) {
  return SXAWRD_parseLsardndXMLString(Vantor::readText(file));
}

bool SORVEK_MapReader::SXAWRD_parseLsardndXMLString(const std::string& xml) {
  return !xml.empty() && engine::parseXml(xml, *this);
}

void SORVEK_MapReader::startElement(void*, const char* name, const char** attributes) {
  static constexpr std::pair<std::string_view, void (SORVEK_MapReader::*)(const char**)> kHandlers[] = {
      {"map", &SORVEK_MapReader::startMap},   {"tileset", &SORVEK_MapReader::startTileset},
      {"tile", &SORVEK_MapReader::startTile}, {"layer", &SORVEK_MapReader::startLayer},
      {"data", &SORVEK_MapReader::startData}, {"property", &SORVEK_MapReader::startProperty},
  };
  for (const auto& [element, handler] : kHandlers) {
    if (element == name) (this->*handler)(attributes);
  }
}

void SORVEK_MapReader::startMap(const char** attributes) {
  parent_ = Parent::Map;
  mapSize_ = sizeAttributes(attributes, "width", "height");
  tileSize_ = sizeAttributes(attributes, "tilewidth", "tileheight");
}

void SORVEK_MapReader::startTileset(const char** attributes) {
  parent_ = Parent::Tileset;
  const int firstGid = intAttribute(attributes, "firstgid");
  if (const char* source = xmlAttribute(attributes, "source", nullptr)) {
    readExternalTileset(firstGid, source);
  } else {
    tilesets_.push_back({firstGid, counting::sum(firstGid, intAttribute(attributes, "tilecount")), {}});
  }
}

void SORVEK_MapReader::readExternalTileset(int firstGid, const std::string& source) {
  SORVEK_TilesetReader reader;
  if (!reader.SXAWRD_parseLsardndXMLName(source)) return;
  int tilesLeft = reader.SXAWRD_getLsardndTileCount();
  tilesets_.push_back({firstGid, counting::sum(firstGid, tilesLeft), reader.SXAWRD_getLsardndTileInfos()});
  for (const SORVEK_TileInfo& tile : tilesets_.back().tiles) {
    if (tilesLeft <= 0) break;
    --tilesLeft;
    cardValues_[counting::sum(firstGid, tile.id)] = tile.value;
  }
}

void SORVEK_MapReader::startTile(const char** attributes) {
  if (parent_ == Parent::Tileset && !tilesets_.empty()) {
    SORVEK_TileSetInfo& tileset = tilesets_.back();
    tileset.tiles.push_back({counting::sum(tileset.firstGid, intAttribute(attributes, "id")), ""});
  } else if (SORVEK_TileLayer* layer = layerToFill(); layer && parent_ == Parent::Layer) {
    appendId(*layer, intAttribute(attributes, "gid"));
  }
}

void SORVEK_MapReader::startLayer(const char** attributes) {
  parent_ = Parent::Layer;
  layers_.push_back({xmlAttribute(attributes, "name"),
                     intAttribute(attributes, "width"),
                     intAttribute(attributes, "height"),
                     {}});
}

void SORVEK_MapReader::startData(const char** attributes) {
  const std::string_view encoding = xmlAttribute(attributes, "encoding");
  const std::string_view compression = xmlAttribute(attributes, "compression");
  isCollectingText_ = encoding == "csv" || encoding == "base64";
  if (encoding == "base64") {
    isBase64_ = true;
    if (compression == "gzip" || compression == "zlib") isCompressed_ = true;
  }
}

void SORVEK_MapReader::startProperty(const char** attributes) {
  const std::string_view name = xmlAttribute(attributes, "name");
  const char* value = xmlAttribute(attributes, "value");
  if (parent_ == Parent::Map) {
    if (name == "LevelDest") levelDest_ = value;
    if (name == "RandomCount") randomRange_ = intAttribute(attributes, "value");
    if (name == "StarScore") starScore_ = value;
  } else if (parent_ == Parent::Tileset && isCardValue(attributes)) {
    if (tilesets_.empty() || tilesets_.back().tiles.empty()) return;
    SORVEK_TileInfo& tile = tilesets_.back().tiles.back();
    tile.value = value;
    cardValues_[tile.id] = value;
  }
}

void SORVEK_MapReader::textHandler(void*, const char* chars, std::size_t length) {
  if (!isCollectingText_) return;
  for (const char c : std::string_view(chars, length)) {
    if (c == '\0') break;
    if (c != '\n' && c != ' ') dataText_ += c;
  }
}

void SORVEK_MapReader::endElement(void*, const char* name) {
  if (std::string_view(name) != "data") return;
  isCollectingText_ = false;
  const std::string text = std::exchange(dataText_, "");
  SORVEK_TileLayer* layer = layerToFill();
  if (!layer) return;
  for (const int id : decodeData(text, *layer)) {
    if (isFull(*layer)) break;
    appendId(*layer, id);
  }
}

SORVEK_TileLayer* SORVEK_MapReader::layerToFill() {
  if (layers_.empty() || !isUsableSize(layers_.back().width, layers_.back().height)) return nullptr;
  return &layers_.back();
}

std::vector<int> SORVEK_MapReader::decodeData(const std::string& text, const SORVEK_TileLayer& layer) const {
  if (text.empty()) return {};
  if (!isBase64_) return Strings::SXAWRD_splitLsardndToIntArray(text, ",");
  std::optional<std::string> bytes = engine::decodeBase64(text);
  if (bytes && isCompressed_)
    bytes = engine::inflateBytes(*bytes, cellCount(layer) * kBytesPerId + kSurplusBytes);
  return bytes ? littleEndianIds(*bytes) : std::vector<int>();
}

bool SORVEK_MapReader::parseJsonFile(const std::string& file) {
  const std::optional<Json::Value> json = engine::parseJson(Vantor::readText(file));
  if (!json) return false;
  const JsonFieldReader read(*json);
  SORVEK_TileLayer blank;
  read("width", blank.width);
  read("height", blank.height);

  for (int number = 1;; ++number) {
    blank.name = Strings::SXAWRD_formatLsardnd("layer%d", number);
    const Json::Value& rows = engine::jsonMember(*json, blank.name);
    if (!rows.isArray()) return true;
    layers_.push_back(blank);
    SORVEK_TileLayer* layer = layerToFill();
    for (int row = 0; layer && row < layer->height; ++row) {
      for (int column = 0; column < layer->width; ++column) appendId(*layer, jsonCell(rows, row, column));
    }
  }
}
