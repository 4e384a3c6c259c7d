/*
 * Checks that SORVEK_MapReader gets the same layers and card values from several forms of a Tiled
 * map, and that odd or oversized layers end up short or empty instead of failing the whole map.
 * The helpers build a one-layer map as text, so a case can state its size and data inline. One
 * reader gathers layers in the order read, and maps tile ids to card values, with 0 for the empty
 * cell.
 */
#include "data/map_reader.h"

#include <zlib.h>

#include "engine/io/files.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using Rows = std::vector<std::vector<int>>;
using MapReader = EngineTest;

// Takes the size as raw attributes, so that a case can leave one out or give an absurd one.
std::string layer(const std::string& size, const std::string& data) {
  return "<map><layer " + size + ">" + data + "</layer></map>";
}

// Pads with zero bytes, which a decompressor does not read.
std::string base64(std::string bytes) {
  constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Rounding up to a multiple of three avoids the "=" padding: four bytes become six, which give
  // eight symbols.
  bytes.resize((bytes.size() + 2) / 3 * 3);
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    unsigned group = 0;
    // The byte must be unsigned, or one above 127 would spread its sign over the group.
    for (const unsigned char byte : bytes.substr(at, 3)) group = group << 8 | byte;
    for (const int shift : {18, 12, 6, 0}) text += kSymbols[group >> shift & 63];
  }
  return text;
}

std::string packedZeroes(std::size_t count) {
  const std::string plain(count, '\0');
  std::string packed(compressBound(count), '\0');
  // Goes in as the room available and comes back as the bytes used, to which the text is then cut.
  uLongf length = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(plain.data()),
           count);
  return R"(<data encoding="base64" compression="zlib">)" + base64(packed.substr(0, length)) + "</data>";
}

// The files are one map as the editor wrote it with `tiled [--embed-tilesets] --export-map`.
TEST_F(MapReader, ReadsEveryFormThatTheEditorExportsAlike) {
  engine::files().addSearchPath(PELMORA_TESTS_DIR "/data/tiled");
  for (const std::string encoding : {"csv", "base64", "gzip", "zlib", "elements"}) {
    for (const std::string tileset : {"_embedded.tmx", "_external.tmx"}) {
      SCOPED_TRACE(encoding + tileset);
      SORVEK_MapReader map;
      ASSERT_TRUE(map.SXAWRD_parseLsardndXML(encoding + tileset));

      const auto& layers = map.SXAWRD_getLsardndTileLayers();
      ASSERT_EQ(layers.size(), 2u);
      EXPECT_EQ(layers[0].rows, (Rows{{1, 0, 2}, {2, 1, 0}}));
      EXPECT_EQ(layers[1].rows, (Rows{{0, 0, 0}, {0, 3, 0}}));
      EXPECT_EQ(layers[1].name, "C0");
      EXPECT_THAT(map.SXAWRD_getLsardndTileProperties(),
                  testing::IsSupersetOf({Pair(0, ""), Pair(1, "A1"), Pair(3, "C5")}));
      EXPECT_EQ(map.SXAWRD_getLsardndLevelDest(), "GE:4");
      EXPECT_EQ(map.SXAWRD_getLsardndRandomRangle(), 12);
      EXPECT_EQ(map.SXAWRD_getLsardndStarScore(), "100,200,300");
    }
  }
}

// Ids fill the rows from the left until the layer is full or the data ends, so the last row may be
// short. "AQAAgAI=" is 01 00 00 80 02: the first four bytes, lowest first, make 0x80000001, which
// is INT_MIN + 1 as an int, and the lone fifth byte is dropped. Six ids need 24 bytes; 40 are
// still taken, while 20 million leave the layer empty.
TEST_F(MapReader, FillsALayerOnlyAsFarAsItsSizeAndItsDataGo) {
  const std::string size = R"(width="3" height="2")";
  const auto csv = [](const std::string& ids) { return R"(<data encoding="csv">)" + ids + "</data>"; };
  const struct {
    const char* why;
    std::string map;
    Rows rows;
  } cases[] = {
      {"surplus ids", layer(size, csv("1,2,3,4,5,6,7")), {{1, 2, 3}, {4, 5, 6}}},
      {"too few ids", layer(size, csv("1, 2,\n3,4")), {{1, 2, 3}, {4}}},
      {"flip bits stay", layer(size, R"(<data encoding="base64">AQAAgAI=</data>)"), {{INT_MIN + 1}}},
      {"a little surplus, packed", layer(size, packedZeroes(40)), {{0, 0, 0}, {0, 0, 0}}},
      {"inflates far beyond the layer", layer(size, packedZeroes(20'000'000)), {}},
      {"does not inflate", layer(size, R"(<data encoding="base64" compression="gzip">AQAAAA==</data>)"), {}},
      {"not base64", layer(size, R"(<data encoding="base64">?!</data>)"), {}},
      {"unknown encoding", layer(size, R"(<data encoding="hex">01</data>)"), {}},
      {"no width", layer(R"(height="2")", csv("1,2")), {}},
      {"negative height", layer(R"(width="3" height="-2")", R"(<data><tile gid="1"/></data>)"), {}},
      {"huge size", layer(R"(width="2000000000" height="99999999999")", packedZeroes(20'000'000)), {}},
  };
  for (const auto& c : cases) {
    SORVEK_MapReader map;
    // A layer that cannot be read does not fail the map; it is there without rows.
    ASSERT_TRUE(map.SXAWRD_parseLsardndXMLString(c.map)) << c.why;
    EXPECT_EQ(map.SXAWRD_getLsardndTileLayers().at(0).rows, c.rows) << c.why;
  }
}

// Data outside a layer, a tile outside a tileset and a property without a tile are passed over,
// and the layer that follows is still read. With firstgid at INT_MAX, adding a tile id above 0
// would overflow.
TEST_F(MapReader, SkipsWhatHasNothingToBelongTo) {
  SORVEK_MapReader map;
  ASSERT_TRUE(map.SXAWRD_parseLsardndXMLString(R"(<map>
      <data encoding="csv">1,2</data> <tile id="1"/>
      <tileset firstgid="1" source="missing.tsx"><property name="CardValue" value="A1"/><tile id="0"/></tileset>
      <tileset firstgid="2147483647" tilecount="9"><property name="CardValue" value="A2"/></tileset>
      <property name="LevelDest" value="too late"/>
      <layer width="1" height="1"><data encoding="csv">7</data></layer></map>)"));

  EXPECT_THAT(map.SXAWRD_getLsardndTileProperties(), ElementsAre(Pair(0, "")));
  EXPECT_THAT(map.SXAWRD_getLsardndLevelDest(), IsEmpty());
  EXPECT_EQ(map.SXAWRD_getLsardndTileLayers().at(0).rows, Rows{{7}});
}

TEST_F(MapReader, FindsAnExternalTilesetByItsFileNameAndTakesNoMoreThanItsCount) {
  writeAsset("set.tsx", R"(<tileset tilecount="1"><property name="CardValue" value="stray"/>
      <tile id="0"><property name="CardValue" value="A7"/></tile>
      <tile id="1"><property name="CardValue" value="A8"/></tile></tileset>)");
  SORVEK_MapReader map;
  ASSERT_TRUE(
      map.SXAWRD_parseLsardndXMLString(R"(<map><tileset firstgid="101" source="../art/set.tsx"/></map>)"));
  // The file is found as "set.tsx" although the source names another folder. Its tile 0 becomes
  // 101 + 0; tile 1 is beyond the count of 1, and "stray" belongs to no tile.
  EXPECT_THAT(map.SXAWRD_getLsardndTileProperties(), ElementsAre(Pair(0, ""), Pair(101, "A7")));
}

TEST_F(MapReader, RefusesMissingBrokenAndSelfExpandingFiles) {
  writeAsset("empty.tmx", "");
  writeAsset("cut.tmx", R"(<map><layer width="1" height="1"><data enc)");
  // Well-formed, but each entity multiplies the one inside it; a few more levels would expand to
  // an enormous text.
  writeAsset("entities.tmx", R"(<!DOCTYPE map [<!ENTITY a "1,1,"><!ENTITY b "&a;&a;&a;">]><map>&b;</map>)");
  for (const char* file : {"missing.tmx", "empty.tmx", "cut.tmx", "entities.tmx"}) {
    EXPECT_FALSE(SORVEK_MapReader().SXAWRD_parseLsardndXML(file)) << file;
  }
}

TEST_F(MapReader, ReadsNumberedLayersFromJson) {
  writeAsset("map.json", R"({"width": 2, "height": 2, "layer1": [[1, 2, 9], [3, 4]], "layer2": [[5, "x"], 6],
                             "layer4": [[7, 7]]})");
  writeAsset("huge.json", R"({"width": 2000000000, "height": 2000000000, "layer1": []})");
  SORVEK_MapReader map;
  EXPECT_FALSE(map.parseJsonFile("missing.json"));
  ASSERT_TRUE(map.parseJsonFile("map.json"));
  ASSERT_TRUE(map.parseJsonFile("huge.json"));

  std::vector<Rows> layers;
  for (const SORVEK_TileLayer& each : map.SXAWRD_getLsardndTileLayers()) layers.push_back(each.rows);
  // Layer numbers are followed without a gap, so "layer4" is not read after "layer2". Surplus
  // cells are cut at the width, and "x" and the row that is no list become zeroes. The huge file
  // adds its layer to those of the first, and its size alone creates no rows.
  EXPECT_THAT(layers, ElementsAre(Rows{{1, 2}, {3, 4}}, Rows{{5, 0}, {0, 0}}, Rows{}));
}

}  // namespace
