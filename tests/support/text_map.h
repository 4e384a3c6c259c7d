#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "play/grid.h"

// A small map as text, one string for each layer from the table up. Rows of tiles are separated by "/",
// and a word stands for two by two cells: "." for none, else a tile code with any overlay codes after "+"
// and perhaps a name before "=". So "A1 x=A2+C5 A1" has a locked tile named x between two others.
struct Map {
  std::vector<std::string> layers;
  std::string targets = "GE";
  std::string stars = "1000-2000-3000";
};

// The level file of such a map.
class MapFile {
 public:
  explicit MapFile(Map map);

  std::string text() const;

  std::map<std::string, play::Cell> names;

 private:
  void add(const std::string& word, play::Cell cell);
  void put(const std::string& layerKind, play::Cell cell, const std::string& code);

  Map map_;
  std::vector<std::string> codes_;
  std::map<std::string, std::array<int, play::kGridRows * play::kGridColumns>> layers_;
};

std::vector<std::string> wordsOf(const std::string& text);
