/*
 * Checks how asset names are looked up through search paths, how a name is escaped into a single
 * file name, and how missing resources are logged. The lookup test plants files of the same name
 * in several folders, so the contents read tell which folder won.
 */
#include "engine/io/files.h"

#include "engine/io/log.h"
#include "support/engine_test.h"

namespace {

using engine::files;
using testing::ElementsAre;
using FilesTest = EngineTest;

TEST_F(FilesTest, EarlierSearchPathsWinAndTheAssetFolderComesLast) {
  writeAsset("a.txt", "root");
  writeAsset("first/a.txt", "first");
  writeAsset("second/a.txt", "second");
  // Makes first/b.txt a folder, so the lookup of b.txt has to pass over it and find second/b.txt.
  writeAsset("first/b.txt/inner", "a folder is no file");
  const std::string absolute = writeAsset("second/b.txt", std::string("with\0zero", 9));
  files().setSearchPaths({"first", "second", "first"});

  EXPECT_THAT(files().searchPaths(), ElementsAre("first", "second"));
  EXPECT_EQ(files().read("a.txt"), "first");
  EXPECT_EQ(files().fullPath("b.txt"), absolute);
  EXPECT_EQ(files().read(absolute), std::string("with\0zero", 9));
  EXPECT_EQ(files().read("c.txt"), std::nullopt);
  EXPECT_EQ(files().fullPath(""), "");

  files().setSearchPaths({});
  EXPECT_EQ(files().read("a.txt"), "root");
  EXPECT_THAT(files().listAssets(),
              ElementsAre("a.txt", "first/a.txt", "first/b.txt/inner", "second/a.txt", "second/b.txt"));
}

TEST_F(FilesTest, EscapedNamesStayInTheFolderAndApart) {
  EXPECT_EQ(engine::escapeFileName("ann.42@example"), "ann.42@example");
  EXPECT_EQ(engine::escapeFileName(std::string("../a\\b\0", 7)), "..%2Fa%5Cb%00");
  // The percent sign has to be escaped as well, or both names would become a%2Fb.
  EXPECT_NE(engine::escapeFileName("a/b"), engine::escapeFileName("a%2Fb"));
}

TEST_F(FilesTest, AMissingResourceIsLoggedOnceByName) {
  for (const char* name : {"a.png", "b.png", "a.png"}) engine::reportMissing("picture", name);
  EXPECT_THAT(engine::missingResources(), ElementsAre("a.png", "b.png"));
  EXPECT_THAT(logLines(), ElementsAre(testing::HasSubstr("a.png"), testing::HasSubstr("b.png")));
}

}  // namespace
