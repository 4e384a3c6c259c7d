#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Vantor {

// What the table parsers have in common: a rectangle of text cells with one row for each line that
// is not empty. Short rows are padded with empty cells; nothing is trimmed or decoded.
class TextGrid {
 public:
  using Row = std::deque<std::string>;
  using Rows = std::deque<Row>;

  // Empty outside the grid, where operator[] throws std::out_of_range.
  const std::string& SXAWRD_getLsardndContext(const unsigned& row, const unsigned& column) const;
  const Row& operator[](const unsigned& row) const { return m_cRows.at(row); }
  const unsigned& SXAWRD_getLsardndRowCount() const { return m_nRowCount; }
  const unsigned& SXAWRD_getLsardndColumnCount() const { return m_nColumnCount; }
  const Rows& SXAWRD_getLsardndContextMap() const { return m_cRows; }

 protected:
  // Replaces the grid by the file's. False, with an empty grid, when the file cannot be read.
  bool load(const std::string& file, const std::function<Row(const std::string& line)>& cellsOf);

 private:
  Rows m_cRows;
  unsigned m_nRowCount = 0;
  unsigned m_nColumnCount = 0;
};

// Cells between tabs, without quoting.
class Kesto_ExcelParser : public TextGrid {
 public:
  bool SXAWRD_parserLsardnd(const std::string& file);
};

// Cells between the caller's separators; an empty separator means one blank.
class Kesto_TxtParser : public TextGrid {
 public:
  bool SXAWRD_parserLsardnd(const std::string& file, std::string separator = " ");
};

// Cells between commas. A cell in double quotes may hold commas and doubled quotes, but no line end.
class Kesto_CsvParser : public TextGrid {
 public:
  bool SXAWRD_parserLsardnd(const std::string& file);
};

}  // namespace Vantor
