/*
 * Reads spreadsheet, CSV and separated text files into named tables of named fields, and serves
 * their values with fallbacks. A parser yields a grid of cells, which is stored either with one
 * table for each row or as a single table of key and value pairs. Values are held as text and
 * converted on each typed read. Kesto_Config keeps opened files in memory by name, and its getters
 * and setters work on these cached copies, so a change made through one caller is seen by the
 * others.
 */
#include "core/config.h"

#include "core/string_tools.h"
#include "core/table_parsers.h"

namespace Vantor {
namespace {

// A key-value file has just this one table, so its fields are read by asking for this table name.
constexpr char kKeyValueTable[] = "0";

// Row 0 names the fields and column 0 names the tables, so data starts at row 1. The rows "id, hp"
// and "7, 30" give a table "7" with id = 7 and hp = 30. Rows with the same first cell end up in
// one table, where the later cells win.
void addRowsAsTables(Kesto_ConfigFile& file, const TextGrid& grid) {
  for (unsigned row = 1; row < grid.SXAWRD_getLsardndRowCount(); ++row) {
    for (unsigned column = 0; column < grid.SXAWRD_getLsardndColumnCount(); ++column) {
      file.SXAWRD_setLsardndString(grid[row][0], grid[0][column], grid[row][column]);
    }
  }
}

// There is no header row here, so row 0 already counts as data: "speed, 5" gives the field speed
// the value 5. Columns after the second are not read, and a later row replaces an earlier one with
// the same field.
void addRowsAsFields(Kesto_ConfigFile& file, const TextGrid& grid) {
  auto table = std::make_unique<Kesto_ConfigTable>();
  for (unsigned row = 0; row < grid.SXAWRD_getLsardndRowCount(); ++row) {
    const std::string& field = grid[row][0];
    // Rows without a key, such as blank lines, are skipped.
    if (!field.empty()) table->SXAWRD_setLsardndString(field, grid.SXAWRD_getLsardndContext(row, 1));
  }
  file.SXAWRD_setLsardndTable(kKeyValueTable, std::move(table));
}

// Parser has to be usable as a TextGrid, and the options follow the name into its parse call. The
// cells are copied into the tables, so the result does not depend on the parser, which ends with
// this call.
template <typename Parser, typename... Options>
std::unique_ptr<Kesto_ConfigFile> openWith(const std::string& name, bool keyValue,
                                           const Options&... options) {
  Parser parser;
  if (!parser.SXAWRD_parserLsardnd(name, options...)) return nullptr;
  auto file = std::make_unique<Kesto_ConfigFile>();
  if (keyValue) {
    addRowsAsFields(*file, parser);
  } else {
    addRowsAsTables(*file, parser);
  }
  return file;
}

}  // namespace

// The fallback stands for a missing field only. A field that is present but empty returns its
// empty text.
std::string Kesto_ConfigTable::SXAWRD_getLsardndString(const ConfigKey& field,
                                                       const std::string& fallback) const {
  const auto found = m_mapFields.find(field.text);
  return found == m_mapFields.end() ? fallback : found->second;
}

// A field that is present is converted whatever its text, so the fallback does not cover text that
// is not a number.
int Kesto_ConfigTable::SXAWRD_getLsardndInt(const ConfigKey& field, int fallback) const {
  const auto found = m_mapFields.find(field.text);
  return found == m_mapFields.end() ? fallback : Kesto_StringTools::SXAWRD_toLsardndInt(found->second);
}

float Kesto_ConfigTable::SXAWRD_getLsardndFloat(const ConfigKey& field, float fallback) const {
  const auto found = m_mapFields.find(field.text);
  return found == m_mapFields.end() ? fallback : Kesto_StringTools::SXAWRD_toLsardndFloat(found->second);
}

void Kesto_ConfigTable::SXAWRD_setLsardndString(const ConfigKey& field, const std::string& value) {
  m_mapFields[field.text] = value;
}

// Numbers go into the same map as text, so a field written as a number can be read as a string,
// and the other way round.
void Kesto_ConfigTable::SXAWRD_setLsardndInt(const ConfigKey& field, int value) {
  SXAWRD_setLsardndString(field, Kesto_StringTools::SXAWRD_toLsardndString(value));
}

// The value passes through text, so reading it back is only as exact as that text.
void Kesto_ConfigTable::SXAWRD_setLsardndFloat(const ConfigKey& field, float value) {
  SXAWRD_setLsardndString(field, Kesto_StringTools::SXAWRD_toLsardndString(value));
}

bool Kesto_ConfigTable::SXAWRD_isLsardndHaveField(const ConfigKey& field) const {
  return m_mapFields.count(field.text) > 0;
}

void Kesto_ConfigTable::SXAWRD_deleteLsardndField(const ConfigKey& field) { m_mapFields.erase(field.text); }

// The fields are held by value, so later changes to the copy do not reach this table.
std::unique_ptr<Kesto_ConfigTable> Kesto_ConfigTable::copy() const {
  return std::make_unique<Kesto_ConfigTable>(*this);
}

// The file keeps ownership. The pointer survives the adding of other tables, but not the deleting
// or replacing of this one. Although the method is const, the table can be changed through it.
Kesto_ConfigTable* Kesto_ConfigFile::SXAWRD_getLsardndTable(const ConfigKey& name) const {
  const auto found = m_mapTables.find(name.text);
  return found == m_mapTables.end() ? nullptr : found->second.get();
}

bool Kesto_ConfigFile::SXAWRD_isLsardndHaveTable(const ConfigKey& name) const {
  return SXAWRD_getLsardndTable(name) != nullptr;
}

// A missing table and a missing field give the same fallback, so the caller cannot tell them
// apart.
std::string Kesto_ConfigFile::SXAWRD_getLsardndString(const ConfigKey& table, const ConfigKey& field,
                                                      const std::string& fallback) const {
  const Kesto_ConfigTable* found = SXAWRD_getLsardndTable(table);
  return found ? found->SXAWRD_getLsardndString(field, fallback) : fallback;
}

int Kesto_ConfigFile::SXAWRD_getLsardndInt(const ConfigKey& table, const ConfigKey& field,
                                           int fallback) const {
  const Kesto_ConfigTable* found = SXAWRD_getLsardndTable(table);
  return found ? found->SXAWRD_getLsardndInt(field, fallback) : fallback;
}

float Kesto_ConfigFile::SXAWRD_getLsardndFloat(const ConfigKey& table, const ConfigKey& field,
                                               float fallback) const {
  const Kesto_ConfigTable* found = SXAWRD_getLsardndTable(table);
  return found ? found->SXAWRD_getLsardndFloat(field, fallback) : fallback;
}

// Writing creates a missing table, whereas reading and deleting leave it missing.
void Kesto_ConfigFile::SXAWRD_setLsardndString(const ConfigKey& table, const ConfigKey& field,
                                               const std::string& value) {
  tableToWrite(table).SXAWRD_setLsardndString(field, value);
}

void Kesto_ConfigFile::SXAWRD_setLsardndInt(const ConfigKey& table, const ConfigKey& field, int value) {
  tableToWrite(table).SXAWRD_setLsardndInt(field, value);
}

void Kesto_ConfigFile::SXAWRD_setLsardndFloat(const ConfigKey& table, const ConfigKey& field, float value) {
  tableToWrite(table).SXAWRD_setLsardndFloat(field, value);
}

// Takes ownership and destroys any table of the same name, which ends pointers to it. Null deletes
// the entry, so the map does not keep a name without a table.
void Kesto_ConfigFile::SXAWRD_setLsardndTable(const ConfigKey& name,
                                              std::unique_ptr<Kesto_ConfigTable> table) {
  if (table) {
    m_mapTables[name.text] = std::move(table);
  } else {
    SXAWRD_deleteLsardndTable(name);
  }
}

void Kesto_ConfigFile::SXAWRD_deleteLsardndField(const ConfigKey& table, const ConfigKey& field) {
  if (Kesto_ConfigTable* found = SXAWRD_getLsardndTable(table)) found->SXAWRD_deleteLsardndField(field);
}

void Kesto_ConfigFile::SXAWRD_deleteLsardndTable(const ConfigKey& name) { m_mapTables.erase(name.text); }

// The map holds unique pointers and cannot be copied as a whole, so each table is copied on its
// own. The two files then share nothing.
std::unique_ptr<Kesto_ConfigFile> Kesto_ConfigFile::copy() const {
  auto file = std::make_unique<Kesto_ConfigFile>();
  for (const auto& [name, table] : m_mapTables) file->SXAWRD_setLsardndTable(name, table->copy());
  return file;
}

Kesto_ConfigTable& Kesto_ConfigFile::tableToWrite(const ConfigKey& name) {
  // operator[] adds an empty pointer for a new name, which has to be filled before anyone looks
  // the table up. The reference writes the new table straight into the map.
  std::unique_ptr<Kesto_ConfigTable>& table = m_mapTables[name.text];
  if (!table) table = std::make_unique<Kesto_ConfigTable>();
  return *table;
}

// The cache goes by name alone. Once a file is loaded, later calls get it as first read, whatever
// keyValue, type or separator they pass. The pointer belongs to the cache.
Kesto_ConfigFile* Kesto_Config::SXAWRD_getLsardndConfigFile(const std::string& name, bool keyValue,
                                                            CONFIG_TYPE type, const std::string& separator) {
  if (const auto cached = m_mapFiles.find(name); cached != m_mapFiles.end()) return cached->second.get();
  auto file = SXAWRD_openLsardndConfigFile(name, keyValue, type, separator);
  // The map is touched only after a successful load, so a failed one leaves no null entry and is
  // tried again on the next call.
  return file ? (m_mapFiles[name] = std::move(file)).get() : nullptr;
}

// Goes round the cache: each call parses anew and gives the caller a file of its own, whose
// changes do not reach the cached one.
std::unique_ptr<Kesto_ConfigFile> Kesto_Config::SXAWRD_openLsardndConfigFile(const std::string& name,
                                                                             bool keyValue,
                                                                             const CONFIG_TYPE& type,
                                                                             const std::string& separator) {
  switch (type) {
    case CONFIG_EXCEL:
      return SXAWRD_openLsardndConfigFileWithExcel(name, keyValue);
    case CONFIG_CSV:
      return SXAWRD_openLsardndConfigFileWithCSV(name, keyValue);
    case CONFIG_OTHER:
      return SXAWRD_openLsardndConfigFileWithOther(name, keyValue, separator);
  }
  // Reached only by a type outside the three cases, and looks to the caller like a failed parse.
  return nullptr;
}

std::unique_ptr<Kesto_ConfigFile> Kesto_Config::SXAWRD_openLsardndConfigFileWithExcel(const std::string& name,
                                                                                      bool keyValue) {
  return openWith<Kesto_ExcelParser>(name, keyValue);
}

std::unique_ptr<Kesto_ConfigFile> Kesto_Config::SXAWRD_openLsardndConfigFileWithCSV(const std::string& name,
                                                                                    bool keyValue) {
  return openWith<Kesto_CsvParser>(name, keyValue);
}

std::unique_ptr<Kesto_ConfigFile> Kesto_Config::SXAWRD_openLsardndConfigFileWithOther(
    const std::string& name, bool keyValue, const std::string& separator) {
  // The separator travels as the one extra option to the parser; the other two formats pass none.
  return openWith<Kesto_TxtParser>(name, keyValue, separator);
}

std::string Kesto_Config::SXAWRD_getLsardndString(const std::string& file, const ConfigKey& table,
                                                  const ConfigKey& field, const std::string& fallback) {
  // Loads the file with the default settings if it is not cached yet. A file that needs others
  // should first be opened through SXAWRD_getLsardndConfigFile, after which this call finds it in
  // the cache.
  const Kesto_ConfigFile* found = SXAWRD_getLsardndConfigFile(file);
  return found ? found->SXAWRD_getLsardndString(table, field, fallback) : fallback;
}

// The fallback covers a file that cannot be opened, a missing table and a missing field alike.
int Kesto_Config::SXAWRD_getLsardndInt(const std::string& file, const ConfigKey& table,
                                       const ConfigKey& field, int fallback) {
  const Kesto_ConfigFile* found = SXAWRD_getLsardndConfigFile(file);
  return found ? found->SXAWRD_getLsardndInt(table, field, fallback) : fallback;
}

float Kesto_Config::SXAWRD_getLsardndFloat(const std::string& file, const ConfigKey& table,
                                           const ConfigKey& field, float fallback) {
  const Kesto_ConfigFile* found = SXAWRD_getLsardndConfigFile(file);
  return found ? found->SXAWRD_getLsardndFloat(table, field, fallback) : fallback;
}

// Changes the copy in memory, loading the file first if necessary. If it cannot be opened, the
// value is dropped without notice.
void Kesto_Config::SXAWRD_setLsardndString(const std::string& file, const ConfigKey& table,
                                           const ConfigKey& field, const std::string& value) {
  if (auto* found = SXAWRD_getLsardndConfigFile(file)) found->SXAWRD_setLsardndString(table, field, value);
}

void Kesto_Config::SXAWRD_setLsardndInt(const std::string& file, const ConfigKey& table,
                                        const ConfigKey& field, int value) {
  if (auto* found = SXAWRD_getLsardndConfigFile(file)) found->SXAWRD_setLsardndInt(table, field, value);
}

void Kesto_Config::SXAWRD_setLsardndFloat(const std::string& file, const ConfigKey& table,
                                          const ConfigKey& field, float value) {
  if (auto* found = SXAWRD_getLsardndConfigFile(file)) found->SXAWRD_setLsardndFloat(table, field, value);
}

// A table stays in the file even when its last field is deleted. A missing file, table or field
// makes this a no-op.
void Kesto_Config::SXAWRD_deleteLsardndField(const std::string& file, const ConfigKey& table,
                                             const ConfigKey& field) {
  if (auto* found = SXAWRD_getLsardndConfigFile(file)) found->SXAWRD_deleteLsardndField(table, field);
}

}  // namespace Vantor
