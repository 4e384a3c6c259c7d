/*
 * Writes small text files as assets and checks how they are read: as a grid of cells, as lines, as
 * tables of named fields, and through the cache of Kesto_Config. A grid holds the cells by
 * position, while a table names them by the header and the first column. Loaded tables stay in
 * their Kesto_Config, so reading a file afresh takes a new one.
 */
#include "core/config.h"
#include "core/table_parsers.h"
#include "core/text_reader.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using Tables = EngineTest;

// Rows are padded to the widest one, here three cells. Carriage returns go wherever they stand, so
// "d\rd" becomes "dd", but spaces stay. Outside the grid the getter answers an empty text, where
// the index operator throws.
TEST_F(Tables, AGridSkipsEmptyLinesAndPadsShortRows) {
  writeAsset("a.txt", "a\t\tc\r\n\r\n\n d\rd \t");
  writeAsset("empty.txt", "");
  Kesto_ExcelParser parser;
  ASSERT_TRUE(parser.SXAWRD_parserLsardnd("a.txt"));
  EXPECT_EQ(parser.SXAWRD_getLsardndContextMap(), (TextGrid::Rows{{"a", "", "c"}, {" dd ", "", ""}}));
  EXPECT_EQ(parser.SXAWRD_getLsardndContext(2, 0), "");
  EXPECT_THROW(parser[2], std::out_of_range);

  // A failed read empties the grid, and an empty file counts as read: a true does not promise a
  // row.
  EXPECT_FALSE(parser.SXAWRD_parserLsardnd("missing.txt"));
  EXPECT_EQ(parser.SXAWRD_getLsardndRowCount(), 0u);
  EXPECT_TRUE(parser.SXAWRD_parserLsardnd("empty.txt"));
}

// A quote opens a quoted cell only at the cell's start, a doubled one inside it stands for one,
// and one that is never closed runs to the end of the line.
TEST_F(Tables, CsvQuoting) {
  const std::pair<const char*, TextGrid::Row> cases[] = {
      {R"(a,"b,c",d)", {"a", "b,c", "d"}},
      {R"("x""y",z)", {"x\"y", "z"}},
      {R"("ab"x,c)", {"ab", "", "c"}},
      {R"(a"b,"open)", {"a\"b", "open"}},
      {R"("")", {""}},
      {"a,,", {"a", ""}},
      {",", {""}},
  };
  for (const auto& [line, cells] : cases) {
    Kesto_CsvParser parser;
    ASSERT_TRUE(parser.SXAWRD_parserLsardnd(writeAsset("a.csv", line)));
    EXPECT_EQ(parser[0], cells) << line;
  }
}

TEST_F(Tables, TheReaderKeepsEmptyLinesAndAppends) {
  Kesto_TxtReader reader;
  reader.SXAWRD_readLsardnd(writeAsset("a.txt", "x\r\n\ny"), true);
  reader.SXAWRD_readLsardnd(writeAsset("b.txt", "\nz\n"), false);
  // Each file is split by itself: the joined text would have no empty line between "y" and "z".
  EXPECT_THAT(reader.SXAWRD_getLsardndContexts(), ElementsAre("x", "", "y", "", "z"));
  EXPECT_EQ(reader.SXAWRD_getLsardndContextString(), "x\r\n\ny\nz\n");
  EXPECT_EQ(reader.SXAWRD_getLsardndLenght(), 8u);

  EXPECT_TRUE(reader.SXAWRD_readLsardnd("missing.txt", true));
  EXPECT_EQ(reader.SXAWRD_getLsardndContext(0), "");
}

// The first line names the fields and the first column the tables. Ids are sorted as text, so "10"
// comes before "2", and a later row replaces an earlier one with the same id.
TEST_F(Tables, RowsBecomeTablesInNameOrder) {
  writeAsset("a.txt", "id\tname\tsize\n2\told\t1\n10\tten\t7.8\n1\n2\tnew\tabc\n");
  Kesto_Config config;
  const Kesto_ConfigFile* file = config.SXAWRD_getLsardndConfigFile("a.txt");
  ASSERT_TRUE(file);
  EXPECT_THAT(file->SXAWRD_getLsardndAllTables(), ElementsAre(Key("1"), Key("10"), Key("2")));
  EXPECT_THAT(file->SXAWRD_getLsardndTable(2)->iteratorField(),
              ElementsAre(Pair("id", "2"), Pair("name", "new"), Pair("size", "abc")));

  EXPECT_EQ(file->SXAWRD_getLsardndInt(10, "size", -1), 7);
  EXPECT_EQ(file->SXAWRD_getLsardndFloat(10, "size", -1), 7.8f);
  // The fallback is for a missing table or field; "abc" is present and reads as 0.
  EXPECT_EQ(file->SXAWRD_getLsardndInt(2, "size", -1), 0);
  EXPECT_EQ(file->SXAWRD_getLsardndString(1, "name", "fallback"), "") << "a padded cell is present";
  EXPECT_EQ(file->SXAWRD_getLsardndInt(1, "colour", -1), -1);
  EXPECT_EQ(file->SXAWRD_getLsardndInt(3, "size", -1), -1);
}

// A line whose key is empty is skipped, and the later "k" replaces the earlier.
TEST_F(Tables, AKeyValueFileIsOneTableWithoutAHeader) {
  writeAsset("a.txt", "k 1\n skipped\nj\nk 2");
  Kesto_Config config;
  const auto* file = config.SXAWRD_getLsardndConfigFile("a.txt", true, Kesto_Config::CONFIG_OTHER, "");
  ASSERT_TRUE(file);
  EXPECT_THAT(file->SXAWRD_getLsardndTable(0)->iteratorField(), ElementsAre(Pair("j", ""), Pair("k", "2")));
}

TEST_F(Tables, OnlyASuccessfulLoadIsCached) {
  Kesto_Config config;
  EXPECT_EQ(config.SXAWRD_getLsardndInt("a.txt", "t", "f", 5), 5);
  writeAsset("a.txt", "id\tf\nt\t1");
  EXPECT_FALSE(config.SXAWRD_getLsardndConfigFile("a.txt", false, Kesto_Config::CONFIG_TYPE{3}));
  EXPECT_EQ(config.size(), 0u);

  const Kesto_ConfigFile* file = config.SXAWRD_getLsardndConfigFile("a.txt");
  ASSERT_TRUE(file);
  // Once loaded, the file is found by its name; the other type and header choice no longer matter.
  EXPECT_EQ(config.SXAWRD_getLsardndConfigFile("a.txt", true, Kesto_Config::CONFIG_CSV), file);
}

TEST_F(Tables, ChangesStayInMemoryAndOutOfCopies) {
  writeAsset("a.txt", "id\tf\nt\t1");
  Kesto_Config config;
  const auto before = config.SXAWRD_getLsardndConfigFile("a.txt")->copy();
  config.SXAWRD_setLsardndFloat("a.txt", "new", "f", 2);
  config.SXAWRD_deleteLsardndField("a.txt", "t", "f");

  EXPECT_EQ(config.SXAWRD_getLsardndString("a.txt", "new", "f"), "2.000000");
  EXPECT_EQ(config.SXAWRD_getLsardndInt("a.txt", "t", "f", -1), -1);
  EXPECT_EQ(before->SXAWRD_getLsardndInt("t", "f"), 1);
  EXPECT_EQ(Kesto_Config().SXAWRD_getLsardndInt("a.txt", "t", "f"), 1);
}

}  // namespace
