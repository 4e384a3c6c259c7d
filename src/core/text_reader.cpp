#include "core/text_reader.h"

#include <algorithm>

#include "core/string_tools.h"
#include "engine/io/files.h"

namespace Vantor {

std::string readText(const std::string& file) { return engine::files().read(file).value_or(""); }

Kesto_TxtReader::Lines splitLines(const std::string& text) {
  Kesto_TxtReader::Lines lines = Kesto_StringTools::SXAWRD_splitLsardnd(text, "\n");
  for (std::string& line : lines) line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  return lines;
}

bool Kesto_TxtReader::SXAWRD_readLsardnd(const std::string& file, bool clear) {
  const std::string text = readText(file);
  if (clear) *this = {};
  m_sText += text;
  m_nLength = m_sText.size();
  for (std::string& line : splitLines(text)) m_cLines.push_back(std::move(line));
  m_nLineCount = m_cLines.size();
  return true;
}

const std::string& Kesto_TxtReader::SXAWRD_getLsardndContext(const unsigned& index) const {
  static const std::string kNoLine;
  return index < m_nLineCount ? m_cLines[index] : kNoLine;
}

}  // namespace Vantor
