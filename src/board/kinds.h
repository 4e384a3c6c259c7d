#pragma once

// The kinds of tile; also their ids in the tile registry.
enum SORVEK_BOX_TYPE : int {
  BOX_TYPE_NONE = 0,
  BOX_TYPE_GENERAL = 1,  // an ordinary tile with a face
  BOX_TYPE_ANIMAL = 2,
  BOX_TYPE_BOMB = 3,
  BOX_TYPE_GOLD_MEDAL = 4,
  BOX_TYPE_YELLOW_CARD = 5,
  BOX_TYPE_BEAR = 6,
  BOX_TYPE_WOLD = 7,    // wooden crate
  BOX_TYPE_PROMPT = 8,  // hint tile
  BOX_TYPE_LIGHT_UP = 9,
  BOX_TYPE_STONE = 10,
  BOX_TYPE_CLOTHES = 11,
  BOX_TYPE_TRUNK = 12,
  BOX_TYPE_BOWLING = 13,
};

// The kinds of overlay; also their ids in the overlay registry, and the order in which they step.
enum SORVEK_BUFFER_TYPE : int {
  BUFFER_TYPE_NONE = 0,
  BUFFER_TYPE_FIREFLY = 1,
  BUFFER_TYPE_WRAPPER = 2,
  BUFFER_TYPE_LOCK = 3,
  BUFFER_TYPE_KEY = 4,
  BUFFER_TYPE_BUTTERFLY = 5,
  BUFFER_TYPE_NUMBER = 6,
};

// A tile's place id: the card that an ordinary tile shows, or for any other kind the n of its map cell "An".
namespace Card {
inline constexpr int Undealt = 0;       // gets a random face when the level starts
inline constexpr int FirstSuited = 1;   // nine dots, nine bamboos, nine characters
inline constexpr int FirstHonour = 28;  // four winds, three dragons
inline constexpr int Seasons = 35;      // four pictures that all match each other
inline constexpr int Flowers = 36;      // likewise
inline constexpr int AnimalMaker = 37;
inline constexpr int BombMaker = 38;
inline constexpr int GoldMedal = 39;
inline constexpr int YellowCard = 40;
inline constexpr int Bear2x2 = 41;
inline constexpr int Crate = 42;
inline constexpr int Hint = 43;
inline constexpr int LightUp = 44;
inline constexpr int Stone = 45;
inline constexpr int Clothes = 46;
inline constexpr int Trunk = 47;
inline constexpr int Bowling = 48;
inline constexpr int Bear3x3 = 49;
inline constexpr int Bear4x4 = 50;
inline constexpr int Bear5x5 = 51;
inline constexpr int Animal = 100;
inline constexpr int Bomb = 101;
inline constexpr int GroupBase = 200;  // + n for the map cell "Bn": tiles that are dealt the same face
}  // namespace Card

// An overlay's place id: 300 + n for the map cell "Cn", 400 + n for "Nn".
namespace OverlayId {
inline constexpr int MarkerBase = 300;
inline constexpr int Firefly = 301;
inline constexpr int WrapperLeftRight = 302;
inline constexpr int WrapperUpDown = 303;
inline constexpr int WrapperAllSides = 304;
inline constexpr int Lock = 305;
inline constexpr int Key = 306;
inline constexpr int Butterfly = 307;
inline constexpr int NumberBase = 400;
}  // namespace OverlayId

// What a trunk is told to show in place of a number of missing clothes.
namespace TrunkLid {
inline constexpr int Closed = -1;
inline constexpr int Open = -2;
}  // namespace TrunkLid
