#pragma once

// The ids of the sound table "music.txt", as the music manager takes them.
namespace Sound {

// Plays nothing.
inline constexpr int None = -1;

// Looping music has no names here: "scene_set.txt" picks a pair of ids for each scene set.

// Every screen.
inline constexpr int Button = 3;       // a finger comes down on any button
inline constexpr int DialogOpen = 4;   // a dialog appears
inline constexpr int CoinArrive = 45;  // a flying coin reaches the counter; often many in quick succession
inline constexpr int ItemArrive = 46;  // any other reward (prop, booster, free start) flies to its place

// Tapping and matching.
inline constexpr int TilesDrop = 5;     // the level starts: the tiles rain onto the table for a second or two
inline constexpr int TileSelect = 6;    // a free tile is tapped; the most frequent sound of the game
inline constexpr int TilesClash = 7;    // the two tiles of a pair knock together
inline constexpr int TileBlocked = 19;  // a tap on a blocked tile; also "not enough coins"

// The combo meter: ten notes that rise as a scale, one for each combo level.
inline constexpr int ComboFirst = 8;
inline constexpr int ComboMiddle = 12;  // also ticks the coin total up on the level-end dialog
inline constexpr int ComboLast = 17;    // also announces a filled combo reward
inline constexpr int RewardTile = 18;   // the combo's reward tile pops onto the board

// Special tiles.
inline constexpr int BearFreed = 20;         // a bear leaves the board; also a pet card on the win dialog
inline constexpr int ClothesCollected = 21;  // clothes fly into a trunk, or leave the board
inline constexpr int PinKnocked = 22;        // a bowling pin falls
inline constexpr int TileCleared = 23;       // a finished trunk or bowling board goes; the win sweep
inline constexpr int CrateHit = 40;          // a wooden crate cracks or breaks

// Props and boosters.
inline constexpr int BombBlast = 24;        // the bomb explodes over the board
inline constexpr int Reshuffle = 25;        // the tiles swirl together and spread out again
inline constexpr int LightUp = 26;          // a light-up tile is used; also the white flash of any light-up
inline constexpr int LightUpBooster = 39;   // the light-up booster begins at the start of a level
inline constexpr int ReshuffleChosen = 73;  // the reshuffle is chosen on the no-more-moves dialog

// Tiles turn into animals (eight sounds) or bombs (four), one after another, 0.1 s apart.
inline constexpr int TurnToAnimalFirst = 27;
inline constexpr int TurnToAnimalLast = 34;
inline constexpr int TurnToBombFirst = 35;
inline constexpr int TurnToBombLast = 38;

// Overlays that flit from tile to tile, and at last off the screen.
inline constexpr int ButterflyJump = 41;
inline constexpr int ButterflyLeave = 42;
inline constexpr int FireflyJump = 43;
inline constexpr int FireflyLeave = 44;

// Results and rewards.
inline constexpr int StarEarned = 47;   // a star lights, during play and on the win dialog
inline constexpr int LevelFailed = 48;  // jingle of the level-end dialog
inline constexpr int LevelWon = 49;     // fanfare of the win dialog
inline constexpr int GiftCard = 51;     // a reward card jumps out of a treasure chest
inline constexpr int StarsFlyIn = 60;   // back in the hub, the level's stars rise and fly to the star bar
inline constexpr int StarCounted = 61;  // the "+1" as each of them lands

}  // namespace Sound
