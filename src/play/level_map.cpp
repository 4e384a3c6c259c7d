// What the texts of a level map mean: its cell codes, its targets and its star scores.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/map_reader.h"
#include "engine/io/log.h"
#include "play/game_play.h"
#include "play/map_error.h"
#include "play/rules.h"

using Strings = Vantor::Kesto_StringTools;
using CellCodes = std::array<std::string, play::kGridCells>;

namespace {

constexpr int kDefaultStarScore = 1000;
// Start value given to flyers when they are built from a map code.
constexpr int kAsleep = -1;

const std::map<std::string, SORVEK_LEVEL_DEST_TYPE> kTargetCodes = {
    {"GE", LEVEL_DEST_GENERAL}, {"GO", LEVEL_DEST_GOLD_MEDAL}, {"YE", LEVEL_DEST_YELLOW_CARD},
    {"BE", LEVEL_DEST_BEAR},    {"CL", LEVEL_DEST_CLOTHES},    {"BO", LEVEL_DEST_BOWLING},
};

// The tile codes "An" that are no general tile.
const std::map<int, SORVEK_BOX_TYPE> kSpecialTiles = {
    {Card::AnimalMaker, BOX_TYPE_ANIMAL},   {Card::BombMaker, BOX_TYPE_BOMB},
    {Card::GoldMedal, BOX_TYPE_GOLD_MEDAL}, {Card::YellowCard, BOX_TYPE_YELLOW_CARD},
    {Card::Bear2x2, BOX_TYPE_BEAR},         {Card::Crate, BOX_TYPE_WOLD},
    {Card::Hint, BOX_TYPE_PROMPT},          {Card::LightUp, BOX_TYPE_LIGHT_UP},
    {Card::Stone, BOX_TYPE_STONE},          {Card::Clothes, BOX_TYPE_CLOTHES},
    {Card::Trunk, BOX_TYPE_TRUNK},          {Card::Bowling, BOX_TYPE_BOWLING},
    {Card::Bear3x3, BOX_TYPE_BEAR},         {Card::Bear4x4, BOX_TYPE_BEAR},
    {Card::Bear5x5, BOX_TYPE_BEAR},
};

// By place id: the overlay codes "Cn".
const std::map<int, SORVEK_BUFFER_TYPE> kMarkers = {
    {OverlayId::Firefly, BUFFER_TYPE_FIREFLY},
    {OverlayId::WrapperLeftRight, BUFFER_TYPE_WRAPPER},
    {OverlayId::WrapperUpDown, BUFFER_TYPE_WRAPPER},
    {OverlayId::WrapperAllSides, BUFFER_TYPE_WRAPPER},
    {OverlayId::Lock, BUFFER_TYPE_LOCK},
    {OverlayId::Key, BUFFER_TYPE_KEY},
    {OverlayId::Butterfly, BUFFER_TYPE_BUTTERFLY},
};

// The default letter 0 stands for "no code"; it equals none of the letters that the readers test
// for.
struct Code {
  char letter = 0;
  int number = 0;
};

// What createLsardnd needs to make a tile. `card` is the number after "A", or that number plus
// Card::GroupBase for "B".
struct TileKind {
  SORVEK_BOX_TYPE kind;
  int card;
};

// A code whose number no tile or overlay could have reads as no code.
Code parseCode(const std::string& text) {
  constexpr int kLargestNumber = 9999;
  // An empty text must leave here, since substr(1) would throw on it. "A12" gives {'A', 12}, while
  // "A10000" is over the limit and gives the empty Code.
  if (text.empty()) return {};
  const int number = Strings::SXAWRD_toLsardndInt(text.substr(1));
  return number >= 0 && number <= kLargestNumber ? Code{text[0], number} : Code{};
}

// The kind and card of the tile a tile code makes; nothing for a code that makes none.
std::optional<TileKind> tileKindOf(const std::string& code) {
  const auto [letter, number] = parseCode(code);
  if (letter == 'B') return TileKind{BOX_TYPE_GENERAL, Card::GroupBase + number};
  if (letter != 'A') return std::nullopt;
  // General cards are settled before the table is searched, so the table needs to hold just the
  // special ones.
  if (number <= Card::Flowers || number == Card::Animal || number == Card::Bomb) {
    return TileKind{BOX_TYPE_GENERAL, number};
  }
  const auto special = kSpecialTiles.find(number);
  // An "A" number in neither group makes no tile, and buildTile then notes the code as an error.
  if (special == kSpecialTiles.end()) return std::nullopt;
  return TileKind{special->second, number};
}

// Stores the layer's codes by cell index; false at a tile number that has no code.
bool readLayer(const SORVEK_TileLayer& layer, int number, const std::map<int, std::string>& codes,
               CellCodes& cells) {
  // Layer numbers start at 1, and a layer has 20 * 18 = 360 cells: layer 1 starts at cell 0, layer
  // 2 at 360. The 64-bit type keeps a huge number in a layer's name from overflowing the product.
  const std::int64_t firstCell = (std::int64_t{number} - 1) * play::kGridRows * play::kGridColumns;
  for (std::size_t row = 0; row < layer.rows.size(); ++row) {
    for (std::size_t column = 0; column < layer.rows[row].size(); ++column) {
      const auto code = codes.find(layer.rows[row][column]);
      // Tested before the index, so a number without a code fails the map even where its cell lies
      // outside the array.
      if (code == codes.end()) return false;
      const std::int64_t index = firstCell + static_cast<std::int64_t>(row * play::kGridColumns + column);
      // Row 3, column 5 of layer 2 is 360 + 3 * 18 + 5 = 419. Indexes outside the array are
      // dropped without an error.
      if (index >= 0 && index < play::kGridCells) cells[index] = code->second;
    }
  }
  return true;
}

// Every layer's codes at the cells its number gives it, tile layers into `tiles` and the others into
// `overlays`; false at a tile number that has no code.
bool readCells(const SORVEK_MapReader& map, CellCodes& tiles, CellCodes& overlays) {
  for (const SORVEK_TileLayer& layer : map.SXAWRD_getLsardndTileLayers()) {
    // A name without "Layer" in it counts as an overlay layer. What remains after the word is
    // removed is the layer's number, so "Buffer2" gives 2.
    const bool holdsTiles = Strings::SXAWRD_isLsardndContain(layer.name, "Layer");
    const int number = Strings::SXAWRD_toLsardndInt(
        Strings::SXAWRD_removeLsardndString(layer.name, holdsTiles ? "Layer" : "Buffer"));
    if (!readLayer(layer, number, map.SXAWRD_getLsardndTileProperties(), holdsTiles ? tiles : overlays))
      return false;
  }
  return true;
}

}  // namespace

void SORVEK_GamePlay::SXAWRD_initLsardndMapScene(const std::string& fileName) {
  SORVEK_MapReader map;
  if (!map.SXAWRD_parseLsardndXML(fileName)) {
    engine::reportMissing("map", fileName);
    return m_mapErrors.note("read map xml error!!");
  }

  // Targets and star scores must both be read before SXAWRD_initLsardndMahjong, which hands the
  // scores to the display and adds the tiles to the targets. A failure on the way returns before
  // any tile is built.
  readTargets(map.SXAWRD_getLsardndLevelDest());
  if (!readCells(map, m_sLayerValues, m_sBufferValues))
    return m_mapErrors.note("Title sets must be export!!!");
  readStarScores(map.SXAWRD_getLsardndStarScore());
  SXAWRD_initLsardndMahjong();
}

void SORVEK_GamePlay::readTargets(const std::string& property) {
  constexpr std::size_t kCodeLength = 2;
  constexpr const char* kInvalid = "Level Dest set error !!! dest: %s";
  for (const std::string& entry : Strings::SXAWRD_splitLsardnd(property, ",")) {
    // The first two characters name the target and the rest is its number: "GO12" is the code "GO"
    // with 12.
    const auto code = kTargetCodes.find(Strings::SXAWRD_trimLsardnd(entry.substr(0, kCodeLength)));
    if (code == kTargetCodes.end()) {
      m_mapErrors.note(kInvalid, property.c_str());
    } else if (!m_mapLevelDestCount
                    .emplace(code->second, Strings::SXAWRD_toLsardndInt(entry.substr(kCodeLength)))
                    .second) {
      m_mapErrors.note("Level Dest set is repeat !!! dest: %s", property.c_str());
    }
  }
  if (m_mapLevelDestCount.empty()) {
    m_mapErrors.note(kInvalid, property.c_str());
    // A level without a valid target asks for all its general tiles: countTargets adds each of
    // them to this 0.
    m_mapLevelDestCount[LEVEL_DEST_GENERAL] = 0;
  }
}

void SORVEK_GamePlay::readStarScores(const std::string& property) {
  // Filled first, so that each early return below leaves usable scores.
  m_arrStarScore.fill(kDefaultStarScore);
  if (property.empty()) return m_mapErrors.note("StarScore not to set,Please to set");
  const auto scores = Strings::SXAWRD_splitLsardndToIntArray(property, "-");
  // The copy below writes as many values as were read, so a different count would overrun the
  // array or leave it half replaced. Such a property is ignored as a whole.
  if (scores.size() != m_arrStarScore.size())
    return m_mapErrors.note("StarScore set is Error; str=%s", property.c_str());
  std::copy(scores.begin(), scores.end(), m_arrStarScore.begin());
}

// Gives null for a code that makes no tile; the caller has to test for it.
SORVEK_BaseBox* SORVEK_GamePlay::SXAWRD_buildLsardndMahjong(const std::string& code) {
  const auto tile = tileKindOf(code);
  return tile ? SORVEK_BaseBox::SXAWRD_createLsardnd(tile->kind, tile->card) : nullptr;
}

SORVEK_BaseBuffer* SORVEK_GamePlay::SXAWRD_buildLsardndBuffer(const std::string& code) {
  const auto [letter, number] = parseCode(code);
  if (letter == 'N') {
    // The number serves twice: it picks the place id, NumberBase + 5 for "N5", and is loaded as
    // the count.
    auto* counter =
        SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(BUFFER_TYPE_NUMBER, OverlayId::NumberBase + number);
    play::loadCounter(counter, number);
    return counter;
  }
  const auto marker = kMarkers.find(OverlayId::MarkerBase + number);
  // Null covers both an unknown letter and a "C" number without a marker; buildOverlays notes
  // either as an error.
  if (letter != 'C' || marker == kMarkers.end()) return nullptr;
  auto* overlay = SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(marker->second, marker->first);
  // Just flyers get this start value; the other markers keep the one they were created with.
  if (play::isFlyer(overlay)) overlay->SXAWRD_setLsardndBufferInitValue(kAsleep);
  return overlay;
}
