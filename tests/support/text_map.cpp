/*
 * Turns the words of a Map into the XML text of a level file. The constructor gives each word a
 * cell, add splits the word into name and codes, and put files each code in codes_ and its number
 * in a layer's grid. text then writes these members out and changes none of them.
 */
#include "support/text_map.h"

#include <iterator>
#include <sstream>

#include "core/string_tools.h"

using Strings = Vantor::Kesto_StringTools;

namespace {

std::string property(const std::string& name, const std::string& value) {
  return "<property name='" + name + "' value='" + value + "'/>";
}

}  // namespace

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

MapFile::MapFile(Map map) : map_(std::move(map)) {
  for (int layer = 0; layer < static_cast<int>(map_.layers.size()); ++layer) {
    int row = 1;
    for (const std::string& line : Strings::SXAWRD_splitLsardnd(map_.layers[layer], "/")) {
      int column = 0;
      for (const std::string& word : wordsOf(line)) {
        // A "." adds nothing but still takes its two columns: in "A1 . A2" the last tile lands in
        // column 4.
        if (word != ".") add(word, {column, row, layer});
        column += 2;
      }
      row += 2;
    }
  }
}

std::string MapFile::text() const {
  std::string xml = "<map><properties>" + property("LevelDest", map_.targets) +
                    property("StarScore", map_.stars) + "</properties><tileset firstgid='1'>";
  for (std::size_t id = 0; id < codes_.size(); ++id) {
    xml += "<tile id='" + std::to_string(id) + "'><properties>" + property("CardValue", codes_[id]) +
           "</properties></tile>";
  }
  xml += "</tileset>";
  for (const auto& [name, cells] : layers_) {
    xml += "<layer name='" + name + "' width='18' height='20'><data encoding='csv'>";
    for (const int& id : cells) xml += std::to_string(id) + (&id == &cells.back() ? "" : ",");
    xml += "</data></layer>";
  }
  return xml + "</map>";
}

void MapFile::add(const std::string& word, play::Cell cell) {
  const std::size_t equals = word.find('=');
  if (equals != std::string::npos) names[word.substr(0, equals)] = cell;
  // Without "=" the position is npos, and npos + 1 wraps to 0, so the whole word is read as codes.
  const auto codes = Strings::SXAWRD_splitLsardnd(word.substr(equals + 1), "+");
  put("Layer", cell, codes[0]);
  for (std::size_t i = 1; i < codes.size(); ++i, ++cell.column) put("Buffer", cell, codes[i]);
}

void MapFile::put(const std::string& layerKind, play::Cell cell, const std::string& code) {
  codes_.push_back(code);
  // Numbers count from 1 to match firstgid: the first code has tile id 0 and number 1. An
  // untouched cell keeps the 0 that a new array in the map starts with.
  layers_[layerKind + std::to_string(cell.layer + 1)][cell.row * play::kGridColumns + cell.column] =
      static_cast<int>(codes_.size());
}
