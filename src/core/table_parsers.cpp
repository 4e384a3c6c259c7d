#include "core/table_parsers.h"

#include <algorithm>

#include "core/string_tools.h"
#include "core/text_reader.h"
#include "engine/io/files.h"

namespace Vantor {
namespace {

constexpr char kQuote = '"';

// Both readers start on the cell's first character and leave `at` on the one that follows the cell.
std::string readPlainCell(const std::string& line, size_t& at) {
  const size_t start = at;
  at = std::min(line.find(',', start), line.size());
  return line.substr(start, at - start);
}

std::string readQuotedCell(const std::string& line, size_t& at) {
  std::string cell;
  for (++at; at < line.size(); ++at) {
    if (line[at] == kQuote && line[++at] != kQuote) break;
    cell += line[at];
  }
  return cell;
}

TextGrid::Row csvCells(const std::string& line) {
  TextGrid::Row cells;
  for (size_t at = 0; at < line.size(); ++at) {
    cells.push_back(line[at] == kQuote ? readQuotedCell(line, at) : readPlainCell(line, at));
  }
  return cells;
}

auto cellsBetween(const std::string& separator) {
  return [separator](const std::string& line) {
    return Kesto_StringTools::SXAWRD_splitLsardnd(line, separator);
  };
}

}  // namespace

const std::string& TextGrid::SXAWRD_getLsardndContext(const unsigned& row, const unsigned& column) const {
  static const std::string kNoCell;
  return row < m_nRowCount && column < m_nColumnCount ? m_cRows[row][column] : kNoCell;
}

bool TextGrid::load(const std::string& file, const std::function<Row(const std::string&)>& cellsOf) {
  *this = {};
  const std::optional<std::string> text = engine::files().read(file);
  if (!text) return false;
  for (const std::string& line : splitLines(*text)) {
    if (line.empty()) continue;
    m_cRows.push_back(cellsOf(line));
    m_nColumnCount = std::max<unsigned>(m_nColumnCount, m_cRows.back().size());
  }
  for (Row& row : m_cRows) row.resize(m_nColumnCount);
  m_nRowCount = m_cRows.size();
  return true;
}

bool Kesto_ExcelParser::SXAWRD_parserLsardnd(const std::string& file) {
  return load(file, cellsBetween("\t"));
}

bool Kesto_TxtParser::SXAWRD_parserLsardnd(const std::string& file, std::string separator) {
  return load(file, cellsBetween(separator.empty() ? " " : std::move(separator)));
}

bool Kesto_CsvParser::SXAWRD_parserLsardnd(const std::string& file) { return load(file, csvCells); }

}  // namespace Vantor
