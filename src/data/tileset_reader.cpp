/*
 * Collects tile ids with their card values from a tileset's XML, along with the declared tile
 * count. The parser reports opening tags in document order, and two flags remember what has been
 * opened, so a property goes to the latest tile.
 */
#include "data/tileset_reader.h"

#include "core/string_tools.h"
#include "core/text_reader.h"

using engine::xmlAttribute;

int intAttribute(const char** attributes, const char* name) {
  return Vantor::Kesto_StringTools::SXAWRD_toLsardndInt(xmlAttribute(attributes, name));
}

bool isCardValue(const char** propertyAttributes) {
  return std::string_view(xmlAttribute(propertyAttributes, "name")) == "CardValue";
}

bool SORVEK_TilesetReader::SXAWRD_parseLsardndXMLName(const std::string& source) {
  tileCount_ = 0;
  // "sets/cards.tsx" is looked up as "cards.tsx"; a source without a slash is used whole.
  const std::size_t slash = source.rfind('/');
  return engine::parseXml(Vantor::readText(slash == std::string::npos ? source : source.substr(slash + 1)),
                          *this);
}

void SORVEK_TilesetReader::startElement(void*, const char* name, const char** attributes) {
  const std::string_view element = name;
  if (element == "tileset") {
    inTileset_ = true;
    inTile_ = false;
    tileCount_ = intAttribute(attributes, "tilecount");
  } else if (element == "tile" && inTileset_) {
    inTile_ = true;
    tiles_.push_back({intAttribute(attributes, "id"), ""});
  } else if (element == "property" && inTile_ && isCardValue(attributes)) {
    // inTile_ is set only together with a push, so back() has a tile here.
    tiles_.back().value = xmlAttribute(attributes, "value");
  }
}
