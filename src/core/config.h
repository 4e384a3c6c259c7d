#pragma once

#include <map>
#include <memory>
#include <string>

namespace Vantor {

// The name of a table or a field: a text, or a number that stands for its decimal text.
struct ConfigKey {
  ConfigKey(std::string name) : text(std::move(name)) {}
  ConfigKey(const char* name) : text(name) {}
  ConfigKey(int number) : text(std::to_string(number)) {}

  std::string text;
};

// One table: text values by field name. A getter answers `fallback` only for a field that is
// missing; a field that is empty or holds no number reads as 0.
class Kesto_ConfigTable {
 public:
  using Fields = std::map<std::string, std::string>;

  // Fallbacks by which a caller can tell that a field is missing.
  static constexpr int HAVE_NO_FIELD = -65535;
  static inline const std::string HAVE_NO_FIELD_STRING = "HAVE_NO_FIELD";

  std::string SXAWRD_getLsardndString(const ConfigKey& field,
                                      const std::string& fallback = HAVE_NO_FIELD_STRING) const;
  int SXAWRD_getLsardndInt(const ConfigKey& field, int fallback = HAVE_NO_FIELD) const;
  float SXAWRD_getLsardndFloat(const ConfigKey& field, float fallback = HAVE_NO_FIELD) const;

  void SXAWRD_setLsardndString(const ConfigKey& field, const std::string& value);
  void SXAWRD_setLsardndInt(const ConfigKey& field, int value);
  void SXAWRD_setLsardndFloat(const ConfigKey& field, float value);

  bool SXAWRD_isLsardndHaveField(const ConfigKey& field) const;
  void SXAWRD_deleteLsardndField(const ConfigKey& field);
  unsigned size() const { return m_mapFields.size(); }
  const Fields& iteratorField() const { return m_mapFields; }
  std::unique_ptr<Kesto_ConfigTable> copy() const;

 private:
  Fields m_mapFields;
};

// One table file: it owns its tables, which are ordered by the bytes of their names (1, 10, 2).
class Kesto_ConfigFile {
 public:
  using Tables = std::map<std::string, std::unique_ptr<Kesto_ConfigTable>>;

  static constexpr int HAVE_NO_TABLE = -65534;
  static inline const std::string HAVE_NO_TABLE_STRING = "HAVE_NO_TABLE";

  // Null when there is no such table.
  Kesto_ConfigTable* SXAWRD_getLsardndTable(const ConfigKey& name) const;
  const Tables& SXAWRD_getLsardndAllTables() const { return m_mapTables; }
  bool SXAWRD_isLsardndHaveTable(const ConfigKey& name) const;
  unsigned size() const { return m_mapTables.size(); }

  std::string SXAWRD_getLsardndString(const ConfigKey& table, const ConfigKey& field,
                                      const std::string& fallback = HAVE_NO_TABLE_STRING) const;
  int SXAWRD_getLsardndInt(const ConfigKey& table, const ConfigKey& field,
                           int fallback = HAVE_NO_TABLE) const;
  float SXAWRD_getLsardndFloat(const ConfigKey& table, const ConfigKey& field,
                               float fallback = HAVE_NO_TABLE) const;

  // The setters create a missing table.
  void SXAWRD_setLsardndString(const ConfigKey& table, const ConfigKey& field, const std::string& value);
  void SXAWRD_setLsardndInt(const ConfigKey& table, const ConfigKey& field, int value);
  void SXAWRD_setLsardndFloat(const ConfigKey& table, const ConfigKey& field, float value);
  void SXAWRD_setLsardndTable(const ConfigKey& name, std::unique_ptr<Kesto_ConfigTable> table);

  void SXAWRD_deleteLsardndField(const ConfigKey& table, const ConfigKey& field);
  void SXAWRD_deleteLsardndTable(const ConfigKey& name);
  std::unique_ptr<Kesto_ConfigFile> copy() const;

 private:
  Kesto_ConfigTable& tableToWrite(const ConfigKey& name);

  Tables m_mapTables;
};

// A cache of table files by file name, which owns them. Nothing is ever written back to a file.
//
// A file's first row names the fields, and every further row is a table named by its first cell.
// With `keyValue` the file is instead one table "0" with a field and its value in each row.
class Kesto_Config {
 public:
  enum CONFIG_TYPE : int {
    CONFIG_EXCEL = 0,  // tabs between the cells
    CONFIG_CSV = 1,
    CONFIG_OTHER = 2,  // the caller's separator
  };

  static constexpr int HAVE_NO_CONFIGFILE = -65533;
  static inline const std::string HAVE_NO_CONFIGFILE_STRING = "HAVE_NO_CONFIGFILE";

  virtual ~Kesto_Config() = default;

  // The file as it was first loaded under this name. Null, and tried again next time, when it
  // cannot be read.
  Kesto_ConfigFile* SXAWRD_getLsardndConfigFile(const std::string& name, bool keyValue = false,
                                                CONFIG_TYPE type = CONFIG_EXCEL,
                                                const std::string& separator = " ");
  unsigned size() const { return m_mapFiles.size(); }

  // Load a file past the cache; null when it cannot be read.
  virtual std::unique_ptr<Kesto_ConfigFile> SXAWRD_openLsardndConfigFile(const std::string& name,
                                                                         bool keyValue,
                                                                         const CONFIG_TYPE& type,
                                                                         const std::string& separator);
  virtual std::unique_ptr<Kesto_ConfigFile> SXAWRD_openLsardndConfigFileWithExcel(const std::string& name,
                                                                                  bool keyValue);
  virtual std::unique_ptr<Kesto_ConfigFile> SXAWRD_openLsardndConfigFileWithCSV(const std::string& name,
                                                                                bool keyValue);
  virtual std::unique_ptr<Kesto_ConfigFile> SXAWRD_openLsardndConfigFileWithOther(
      const std::string& name, bool keyValue, const std::string& separator);

  // Shortcuts to one field. A file that is not cached yet is loaded as tab-separated.
  std::string SXAWRD_getLsardndString(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                                      const std::string& fallback = HAVE_NO_CONFIGFILE_STRING);
  int SXAWRD_getLsardndInt(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                           int fallback = HAVE_NO_CONFIGFILE);
  float SXAWRD_getLsardndFloat(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                               float fallback = HAVE_NO_CONFIGFILE);
  void SXAWRD_setLsardndString(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                               const std::string& value);
  void SXAWRD_setLsardndInt(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                            int value);
  void SXAWRD_setLsardndFloat(const std::string& file, const ConfigKey& table, const ConfigKey& field,
                              float value);
  void SXAWRD_deleteLsardndField(const std::string& file, const ConfigKey& table, const ConfigKey& field);

 private:
  std::map<std::string, std::unique_ptr<Kesto_ConfigFile>> m_mapFiles;
};

}  // namespace Vantor
