#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tileset_reader.h"
#include "engine/scene/geometry.h"

// One layer of a level map. Width and height are as the file declares them; the rows hold only what its
// data gave, so there may be fewer and the last may be short. A layer with an absurd size has no rows.
struct SORVEK_TileLayer {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::vector<int>> rows;  // tile ids from the top left; 0 is an empty cell
};

struct SORVEK_TileSetInfo {
  int firstGid = 0;
  int endGid = 0;
  std::vector<SORVEK_TileInfo> tiles;  // with map-wide ids when embedded, local ids when external
};

// Reads a level from a TMX file of the Tiled editor. It only collects: what the cells and properties
// mean is the board's business. Made for one parse.
class SORVEK_MapReader : public engine::XmlHandler {
 public:
  // False when the file is missing, empty or not well formed.
  bool SXAWRD_parseLsardndXML(const std::string& file);
  bool SXAWRD_parseLsardndXMLString(const std::string& xml);
  // Reads layers alone from {"width": w, "height": h, "layer1": [[id, ...], ...], "layer2": ...}.
  bool parseJsonFile(const std::string& file);

  void startElement(void* context, const char* name, const char** attributes) override;
  void endElement(void* context, const char* name) override;
  void textHandler(void* context, const char* chars, std::size_t length) override;

  // The "CardValue" of each tile id; 0, the empty cell, has the empty text.
  const std::map<int, std::string>& SXAWRD_getLsardndTileProperties() const { return cardValues_; }
  const std::vector<SORVEK_TileLayer>& SXAWRD_getLsardndTileLayers() const { return layers_; }
  // The map properties "LevelDest", "RandomCount" and "StarScore".
  const std::string& SXAWRD_getLsardndLevelDest() const { return levelDest_; }
  int SXAWRD_getLsardndRandomRangle() const { return randomRange_; }
  const std::string& SXAWRD_getLsardndStarScore() const { return starScore_; }

  const std::vector<SORVEK_TileSetInfo>& tilesets() const { return tilesets_; }
  engine::Size mapSize() const { return mapSize_; }  // in tiles
  engine::Size tileSize() const { return tileSize_; }

 private:
  enum class Parent { Map, Tileset, Layer };

  void startMap(const char** attributes);
  void startTileset(const char** attributes);
  void readExternalTileset(int firstGid, const std::string& source);
  void startTile(const char** attributes);
  void startLayer(const char** attributes);
  void startData(const char** attributes);
  void startProperty(const char** attributes);
  // The latest layer; null when there is none or its size is absurd.
  SORVEK_TileLayer* layerToFill();
  std::vector<int> decodeData(const std::string& text, const SORVEK_TileLayer& layer) const;

  std::map<int, std::string> cardValues_{{0, ""}};
  std::vector<SORVEK_TileLayer> layers_;
  std::string levelDest_;
  int randomRange_ = 0;
  std::string starScore_;
  engine::Size mapSize_;
  engine::Size tileSize_;
  std::vector<SORVEK_TileSetInfo> tilesets_;

  Parent parent_ = Parent::Map;  // to which the next tile or property belongs
  // A map has one encoding for all its layers, so these are never cleared.
  bool isBase64_ = false;
  bool isCompressed_ = false;
  bool isCollectingText_ = false;
  std::string dataText_;
};
