// A table file: through the three parsers, and then as each of the tables that the game reads.

#include "core/config.h"
#include "core/table_parsers.h"
#include "data/game_data.h"
#include "data/task_manager.h"
#include "engine/io/json.h"
#include "fuzz/game.h"
#include "fuzz/target.h"

using namespace Vantor;

namespace fuzz {
namespace {

template <class Parser, class... Options>
void requireRectangle(const std::string& path, const Options&... options) {
  Parser grid;
  require(grid.SXAWRD_parserLsardnd(path, options...), "a readable table is refused");
  require(grid.SXAWRD_getLsardndContextMap().size() == grid.SXAWRD_getLsardndRowCount(), "wrong row count");
  for (const TextGrid::Row& row : grid.SXAWRD_getLsardndContextMap()) {
    require(row.size() == grid.SXAWRD_getLsardndColumnCount(), "a row is not padded");
  }
}

void readAsKeysAndValues(const std::string& path) {
  Kesto_Config config;
  const Kesto_ConfigFile* file = config.SXAWRD_getLsardndConfigFile(path, true, Kesto_Config::CONFIG_CSV);
  const Kesto_ConfigTable* table = file->SXAWRD_getLsardndTable(0);
  for (const auto& [field, text] : table->iteratorField()) {
    table->SXAWRD_getLsardndInt(field);
    table->SXAWRD_getLsardndFloat(field);
  }
}

void readAsGameTables(const std::string& input) {
  for (const char* name : {"lan.txt", "scene_set.txt", "TextInfo.txt", "task.txt"}) game().plant(name, input);
  SORVEK_GameData data;
  data.SXAWRD_initLsardndConfigs();
  data.SXAWRD_initLsardndTextInfoConfig();

  dailyTasks().SXAWRD_initLsardnd();
  for (unsigned index = 0; SORVEK_TaskInfo* task = dailyTasks().SXAWRD_getLsardndTaskInfo(index); ++index) {
    task->SXAWRD_addLsardndNowCompleteCount(1);
    task->SXAWRD_addLsardndTaskCount();
  }
  // The tasks are part of every save, and what the game writes of them it reads back whole.
  const std::string saved = engine::writeJson(dailyTasks().SXAWRD_getTaskLsardndJsonValue());
  const std::optional<Json::Value> json = engine::parseJson(saved);
  require(json.has_value(), "the tasks spoil the save: " + saved);
  require(dailyTasks().refusalsIn(*json) == 0, "the tasks' own save is not read back whole: " + saved);
}

}  // namespace

void tryInput(const std::string& input) {
  const std::string path = game().plant("fuzzed.txt", input);
  requireRectangle<Kesto_ExcelParser>(path);
  requireRectangle<Kesto_CsvParser>(path);
  requireRectangle<Kesto_TxtParser>(path, input.substr(0, 2));  // the input chooses its own separator
  readAsKeysAndValues(path);
  readAsGameTables(input);
}

}  // namespace fuzz
