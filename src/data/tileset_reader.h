#pragma once

#include <string>
#include <vector>

#include "engine/io/xml.h"

struct SORVEK_TileInfo {
  int id = 0;
  std::string value;  // its "CardValue" property
};

// Reads a tileset that a level map keeps in a file of its own. Made for one parse.
class SORVEK_TilesetReader : public engine::XmlHandler {
 public:
  // Only the file name of `source` counts; it is found through the search paths.
  bool SXAWRD_parseLsardndXMLName(const std::string& source);

  void startElement(void* context, const char* name, const char** attributes) override;
  void endElement(void*, const char*) override {}
  void textHandler(void*, const char*, std::size_t) override {}

  // The tiles carry their ids within the tileset.
  std::vector<SORVEK_TileInfo> SXAWRD_getLsardndTileInfos() const { return tiles_; }
  int SXAWRD_getLsardndTileCount() const { return tileCount_; }

 private:
  bool inTileset_ = false;
  bool inTile_ = false;
  std::vector<SORVEK_TileInfo> tiles_;
  int tileCount_ = 0;
};

// An attribute's leading decimal number; 0 when it is missing or has none.
int intAttribute(const char** attributes, const char* name);
bool isCardValue(const char** propertyAttributes);
