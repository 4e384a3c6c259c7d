#pragma once

#include <deque>
#include <string>

namespace Vantor {

// The text of one or more files from the resource search paths, whole and as lines.
class Kesto_TxtReader {
 public:
  using Lines = std::deque<std::string>;

  // Appends the file, after dropping what was read before if `clear` is set. A missing file reads
  // as empty text, so the answer is always true.
  bool SXAWRD_readLsardnd(const std::string& file, bool clear = true);

  const std::string& SXAWRD_getLsardndContextString() const { return m_sText; }
  const unsigned long long& SXAWRD_getLsardndLenght() const { return m_nLength; }

  const Lines& SXAWRD_getLsardndContexts() const { return m_cLines; }
  const unsigned& SXAWRD_getLsardndLineCount() const { return m_nLineCount; }
  // Empty beyond the last line, where operator[] throws std::out_of_range.
  const std::string& SXAWRD_getLsardndContext(const unsigned& index) const;
  const std::string& operator[](const unsigned& index) const { return m_cLines.at(index); }

 private:
  std::string m_sText;
  unsigned long long m_nLength = 0;
  Lines m_cLines;
  unsigned m_nLineCount = 0;
};

// The whole text of one file; empty when it is missing.
std::string readText(const std::string& file);

// Cuts at line feeds and drops every carriage return. A final line feed starts no further line.
Kesto_TxtReader::Lines splitLines(const std::string& text);

}  // namespace Vantor
