/*
 * Checks how a saved game is loaded from and written to two places, the player's settings entry
 * and the cloud text kept by the host, and what becomes of copies that are damaged or outdated. A
 * test names the player, plants texts, loads a Notebook and compares what was applied, what each
 * place then holds, which texts were kept aside and which notices came. Versions rank the readable
 * copies; a save normally adds one, and the cloud is due after ten. The player must be named
 * before the load, since the load takes the id from the host.
 */
#include <climits>
#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "services/common_info.h"
#include "services/fixture.h"
#include "support/full_disk.h"
#include "support/kept_copies.h"
#include "support/scripted_host.h"

namespace {

using engine::settings;
using Notice = Vantor::Kesto_SavaDataListener::Notice;
using Texts = std::vector<std::string>;

// The text goes in as it is, so a caller has to escape quotes and backslashes. The result, with
// its closing line break, matches byte for byte what a save stores: envelope("L", 57) is
// {"data":"L","version":57} and a line break.
std::string envelope(const std::string& text, int version) {
  return R"({"data":")" + text + R"(","version":)" + std::to_string(version) + "}\n";
}

// Plays the host's part in saving: the cloud member is the cloud's whole content, handed out on a
// read and replaced on a write. Tests set it directly to plant a copy and read it to see what was
// uploaded.
class SaveProtocol : public ServicesTest {
 protected:
  SaveProtocol() {
    host.handle("getNetSavaData", [this](const engine::HostCall&) { return cloud; });
    host.handle("savaNetData", [this](const engine::HostCall& call) {
      cloud = std::get<std::string>(call.arguments[0]);
      return engine::HostValue();
    });
  }

  // Only prepares the host's answer. The id takes effect when a load asks for the common info, so
  // this comes before the load.
  void playAs(const std::string& user) { host.answer("getCommonInfo", R"({"userid":")" + user + "\"}"); }

  ScriptedHost host;
  std::string cloud;
};

// In each row the three planted texts stand for the player's local copy, the cloud copy and the
// anonymous player's record. The anonymous record is taken on only where the player has neither of
// the other two: a damaged local copy still shows that this is no first login, so the game starts
// fresh instead.
TEST_F(SaveProtocol, TheLocalCopyAgainstTheCloudCopy) {
  // A bare record has no envelope and ranks as version 100. It therefore beats the cloud's 70, and
  // it is uploaded inside an envelope, with its quotes escaped, while the local text stays bare.
  const std::string bare = R"({"coins":5})", bareEscaped = R"({\"coins\":5})";
  const std::string cut = R"({"data":"L","vers)", deep(5000, '[');
  // Both would still yield a number 57 to a loose reader, but neither is a whole envelope, so they
  // count as damaged.
  const std::string headless = R"("data":"L","version":57})", misspelt = R"({"dbta":"L","version":57})";
  // The envelope is sound here and its version is the highest, but the Notebook refuses the text.
  // The choice has to fall back to the other copy after trying this one.
  const std::string unreadable = envelope(Notebook::kUnreadable, 80);
  const std::string l57 = envelope("L", 57), c57 = envelope("C", 57), c40 = envelope("C", 40),
                    c70 = envelope("C", 70), belowZero = envelope("C", -50);
  const std::string fresh = envelope("fresh", 1);
  // A version that is negative, missing, a text or a fraction cannot be trusted for ranking. Such
  // a copy is still applied when nothing better exists, but it is neither uploaded nor copied to
  // the other place. Against a properly numbered copy it loses and is kept aside.
  const std::string lBelowZero = envelope("L", -1), cBelowZero = envelope("C", -3);
  const std::string lUnnumbered = R"({"data":"L"})", cUnnumbered = R"({"data":"C","version":"57"})";
  const std::string lFraction = R"({"data":"L","version":57.5})";
  // An envelope without text loses to the older copy but is not kept aside, as it holds nothing to
  // rescue. A version of 1e30 does not fit an int, so that cloud copy is treated as damaged: it is
  // kept aside and replaced.
  const std::string emptyAt80 = envelope("", 80), cloudOutOfRange = R"({"data":"C","version":1e30})";
  const struct {
    const char* why;
    std::string local, cloud, anonymous;
    // At equal versions the cloud text is applied and the local one is kept aside, yet neither
    // place is rewritten. In the row with nothing anywhere, version 1 comes from the Notebook,
    // which saves itself when it is handed an empty text.
    std::string applied, localAfter, cloudAfter, keptAside;
  } cases[] = {
      {"nothing anywhere", "", "", "", "fresh", fresh, "", ""},
      {"local newer", l57, c40, "", "L", l57, l57, ""},
      {"cloud newer", l57, c70, "", "C", c70, c70, ""},
      {"equal versions", l57, c57, "", "C", l57, c57, l57},
      {"new device", "", c40, l57, "C", c40, c40, ""},
      {"first login", "", "", l57, "L", "", l57, ""},
      {"first login with a bare record", "", "", bare, bare, "", "", ""},
      {"first login with a damaged record", "", "", cut, "fresh", fresh, "", ""},
      {"a bare record counts as 100", bare, c70, "", bare, bare, envelope(bareEscaped, 100), ""},
      {"damaged cloud", l57, cut, "", "L", l57, l57, cut},
      {"cloud version out of range", l57, cloudOutOfRange, "", "L", l57, l57, cloudOutOfRange},
      {"newer cloud text unreadable", l57, unreadable, "", "L", l57, unreadable, unreadable},
      {"local cut short", cut, c40, "", "C", c40, c40, cut},
      {"local without its first byte", headless, c40, "", "C", c40, c40, headless},
      {"local with a spoilt key", misspelt, c40, "", "C", c40, c40, misspelt},
      {"local nested too deeply", deep, c40, "", "C", c40, c40, deep},
      {"newer local text unreadable", unreadable, c40, "", "C", c40, c40, unreadable},
      {"local cut short, no cloud", cut, "", l57, "fresh", fresh, "", cut},
      {"local cut short, cloud below zero", cut, belowZero, "", "C", cut, belowZero, cut},
      {"local below zero, no cloud", lBelowZero, "", "", "L", lBelowZero, "", ""},
      {"local without a version, no cloud", lUnnumbered, "", "", "L", lUnnumbered, "", ""},
      {"local version a fraction, no cloud", lFraction, "", "", "L", lFraction, "", ""},
      {"first login below zero", "", "", lBelowZero, "L", "", "", ""},
      {"cloud below zero, no local", "", cBelowZero, "", "C", "", cBelowZero, ""},
      {"cloud version as text, no local", "", cUnnumbered, "", "C", "", cUnnumbered, ""},
      {"local below zero, cloud numbered", lBelowZero, c40, "", "C", c40, c40, lBelowZero},
      {"local without a version, cloud below zero", lUnnumbered, belowZero, "", "C", lUnnumbered, belowZero,
       lUnnumbered},
      {"cloud without a version, local below zero", lBelowZero, cUnnumbered, "", "L", lBelowZero, cUnnumbered,
       cUnnumbered},
      {"newer cloud envelope holds no text", l57, emptyAt80, "", "L", l57, emptyAt80, ""},
      {"newer local envelope holds no text", emptyAt80, c40, "", "C", emptyAt80, c40, ""},
  };
  const std::string folder = engine::files().writableFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each row plays as a user named after the row, so that settings entries and kept files of one
    // row cannot show up in another.
    playAs(c.why);
    // An empty text serves as no copy at all.
    settings().setText(c.why, c.local);
    settings().setText("userdata", c.anonymous);
    cloud = c.cloud;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.text, c.applied);
    EXPECT_EQ(settings().text(c.why), c.localAfter);
    EXPECT_EQ(cloud, c.cloudAfter);
    EXPECT_EQ(keptCopies(folder, c.why), c.keptAside.empty() ? Texts() : Texts{c.keptAside});
  }
}

// The newer readable copy wins; when it is read only in part, the older readable one is applied under it,
// and what the object then holds is written back to both at the newer version.
TEST_F(SaveProtocol, TwoCopiesOneOfThemDamaged) {
  const std::string l80 = envelope("L", 80), partL80 = envelope("partL", 80), partL57 = envelope("partL", 57);
  const std::string c57 = envelope("C", 57), partC80 = envelope("partC", 80), partC57 = envelope("partC", 57);
  // Cut off inside a key, so it is no JSON and yields neither text nor version.
  const std::string cut = R"({"data":"L","vers)";
  const struct {
    const char* why;
    std::string local, cloud;
    // All texts handed to the Notebook, in order. With {"C", "partL"} the whole copy at 57 goes in
    // first and the partly read one at 80 over it; a single empty text means that the game started
    // fresh.
    Texts applied;
    // After a merge both places hold the same text at the newer version, 80 in these rows. At
    // equal versions the whole copy is applied alone, and both places stay as they were.
    std::string localAfter, cloudAfter;
    // A damaged copy is kept aside also where it is the older one and would have lost anyway, as
    // with the cloud's partC at 57 under a whole local copy at 80.
    Texts keptAside;
    std::vector<Notice> notices;
  } cases[] = {
      {"newer local in part over an older cloud",
       partL80,
       c57,
       {"C", "partL"},
       partL80,
       partL80,
       {partL80},
       {Notice::ReadInPartOverOlder}},
      {"newer cloud in part over an older local",
       envelope("L", 57),
       partC80,
       {"L", "partC"},
       partC80,
       partC80,
       {partC80},
       {Notice::ReadInPartOverOlder}},
      {"newer local in part, cloud unreadable",
       partL80,
       cut,
       {"partL"},
       partL80,
       partL80,
       {partL80, cut},
       {Notice::ReadInPart}},
      {"newer local whole, older cloud in part",
       l80,
       partC57,
       {"L"},
       l80,
       l80,
       {partC57},
       {Notice::CloudCopyDamaged}},
      {"newer cloud whole, local unreadable", cut, c57, {"C"}, c57, c57, {cut}, {Notice::LocalCopyDamaged}},
      {"equal versions, local in part",
       partL57,
       c57,
       {"C"},
       partL57,
       c57,
       {partL57},
       {Notice::LocalCopyDamaged}},
      {"equal versions, cloud in part",
       envelope("L", 57),
       partC57,
       {"L"},
       envelope("L", 57),
       partC57,
       {partC57},
       {Notice::CloudCopyDamaged}},
      {"neither readable",
       cut,
       "[1]",
       {""},
       envelope("fresh", 1),
       "[1]",
       {"[1]", cut},
       {Notice::NothingRead}},
  };
  const std::string folder = engine::files().writableFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    playAs(c.why);
    settings().setText(c.why, c.local);
    cloud = c.cloud;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.applied, c.applied);
    EXPECT_EQ(settings().text(c.why), c.localAfter);
    EXPECT_EQ(cloud, c.cloudAfter);
    EXPECT_EQ(keptCopies(folder, c.why), c.keptAside);
    EXPECT_EQ(notebook.takeNotices(), c.notices);
    // Taking the notices empties the list, so a second call shows that none is given twice.
    EXPECT_TRUE(notebook.takeNotices().empty()) << "told once";
  }
}

// A local copy that is not whole has beside it the one that the settings file held a save before, and that
// one ranks with the cloud copy by version: it is adopted in place of an unreadable local copy, applied under
// one read in part, and beaten by a newer readable cloud copy. A whole local copy never looks at it.
TEST_F(SaveProtocol, TheLocalCopyOfTheGenerationBefore) {
  const std::string cut = R"({"data":"L","vers)", l80 = envelope("L", 80), partL80 = envelope("partL", 80);
  // The versions lie on both sides of the previous copy's 79: against a cloud at 50 the previous
  // copy wins and is written to both places, against a cloud at 81 it loses.
  const std::string p79 = envelope("P", 79), c50 = envelope("C", 50), c81 = envelope("C", 81);
  const struct {
    const char* why;
    // previous is the text that the settings file of the generation before holds under the
    // player's key.
    std::string local, previous, cloud;
    Texts applied;
    std::string localAfter, cloudAfter;
    // FromPreviousLocal and PreviousForMissing tell apart why the previous copy was used: the
    // first where the local text could not be read, the second where there was none.
    std::vector<Notice> notices;
    Texts previousKept = {};  // the next replace of the settings takes the generation before away
  } cases[] = {
      {"local unreadable", cut, p79, "", {"P"}, p79, p79, {Notice::FromPreviousLocal}},
      {"local unreadable, previous too",
       cut,
       envelope(Notebook::kUnreadable, 79),
       "",
       {""},
       envelope("fresh", 1),
       "",
       {Notice::NothingRead},
       {envelope(Notebook::kUnreadable, 79)}},
      {"local unreadable, no generation before",
       cut,
       "",
       "",
       {""},
       envelope("fresh", 1),
       "",
       {Notice::NothingRead}},
      {"local unreadable, previous older than the cloud",
       cut,
       p79,
       c81,
       {"C"},
       c81,
       c81,
       {Notice::LocalCopyDamaged}},
      {"local unreadable, previous newer than the cloud",
       cut,
       p79,
       c50,
       {"P"},
       p79,
       p79,
       {Notice::FromPreviousLocal}},
      {"local in part over the previous",
       partL80,
       p79,
       c50,
       {"P", "partL"},
       partL80,
       partL80,
       {Notice::ReadInPartOverOlder}},
      {"local in part over a cloud newer than the previous",
       partL80,
       envelope("P", 40),
       c50,
       {"C", "partL"},
       partL80,
       partL80,
       {Notice::ReadInPartOverOlder}},
      {"local whole, previous newer", l80, envelope("P", 90), "", {"L"}, l80, l80, {}},
      {"local gone", "", p79, "", {"P"}, p79, p79, {Notice::PreviousForMissing}},
      {"local gone, previous no record",
       "",
       cut,
       "",
       {""},
       envelope("fresh", 1),
       "",
       {Notice::NothingRead},
       {cut}},
      {"local gone, previous no record, cloud whole",
       "",
       cut,
       c50,
       {"C"},
       c50,
       c50,
       {Notice::LocalCopyDamaged},
       {cut}},
  };
  const std::string previous = engine::files().writableFolder() + "settings.json.previous";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    playAs(c.why);
    settings().setText(c.why, c.local);
    // The generation before is written by hand as a settings file with this one entry. An empty
    // text removes the file instead, because an earlier row may have left one.
    Json::Value generation;
    generation[c.why] = c.previous;
    if (c.previous.empty()) {
      std::filesystem::remove(previous);
    } else {
      ASSERT_TRUE(engine::writeFile(previous, engine::writeJson(generation)));
    }
    cloud = c.cloud;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.applied, c.applied);
    EXPECT_EQ(settings().text(c.why), c.localAfter);
    EXPECT_EQ(cloud, c.cloudAfter);
    // A local copy that is neither whole nor absent is expected among the kept ones, also when it
    // was read in part. l80 is the only whole local text in the table.
    const bool damaged = c.local != l80 && !c.local.empty();
    Texts kept = damaged ? Texts{c.local} : Texts();
    kept.insert(kept.end(), c.previousKept.begin(), c.previousKept.end());
    EXPECT_EQ(keptCopies(engine::files().writableFolder(), c.why), kept);
    EXPECT_EQ(notebook.takeNotices(), c.notices);
  }
}

// An earlier build stored the save of a player whose key now differs from their id under the id itself, in
// the generation before as in the file. A record found there is theirs; anything else is another entry's.
TEST_F(SaveProtocol, TheGenerationBeforeIsReadUnderTheKeyOfAnEarlierBuild) {
  const std::string p79 = envelope("P", 79);
  const struct {
    // The key of each of these players has a "~" more than the id, so the text planted under the
    // id itself is found only by looking in the earlier place. For "ann~~" that place is not
    // looked at, as it is today the key of "ann~".
    const char* id;
    std::string underTheId;
    Texts applied;
    // A picture path or a partly read text under the id is not taken for this player's save. It is
    // then neither applied nor kept aside nor told of.
    std::vector<Notice> notices;
  } cases[] = {
      {"ann~", p79, {"P"}, {Notice::PreviousForMissing}},
      {"bob_headPath", "/pictures/head_bob.png", {""}, {}},
      {"cat_damaged", envelope("partP", 79), {""}, {}},
      {"ann~~", p79, {""}, {}},
  };
  const std::string previous = engine::files().writableFolder() + "settings.json.previous";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    playAs(c.id);
    // The row before may have uploaded its save, and that cloud copy would decide this row.
    cloud.clear();
    Json::Value generation;
    generation[c.id] = c.underTheId;
    ASSERT_TRUE(engine::writeFile(previous, engine::writeJson(generation)));
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.applied, c.applied);
    EXPECT_EQ(notebook.takeNotices(), c.notices);
    EXPECT_TRUE(keptCopies(engine::files().writableFolder(), c.id).empty());
  }
}

// Stands for a record restored into the data folder while the game runs.
void placeOnDisk(const std::string& key, const std::string& text) {
  // Changes the settings file behind the back of the open settings, which go on holding what they
  // last read or wrote. Only a look at the disk finds the new text.
  const std::string path = engine::files().writableFolder() + "settings.json";
  // The other entries of the file are carried over; a file that is absent or cannot be parsed
  // counts as empty.
  Json::Value file = engine::parseJson(engine::readFile(path).value_or("{}")).value_or(Json::Value());
  file[key] = text;
  // A failed assertion leaves only this helper, not the test that called it.
  ASSERT_TRUE(engine::writeFile(path, engine::writeJson(file)));
}

// A record stored in a copy's place since the game read or wrote it there, at a higher version, is kept
// aside before a save writes over it, and the saves go on above its version.
TEST_F(SaveProtocol, ASaveKeepsAsideANewerRecordFoundInItsPlace) {
  const std::string l57 = envelope("L", 57), r80 = envelope("R", 80);
  const struct {
    const char* why;
    std::string placedLocal, placedCloud;
    // The cloud was last in step at 57 and is due from 67 on. Nine saves reach 66 and leave the
    // cloud alone; the tenth looks there, finds 80 and goes on at 81 in both places.
    int saves;
    // In the last row the first save finds 80 on disk and moves to 81, which makes the cloud due
    // at once. There it finds 85 and stores 86 in both places; the nine other saves take the local
    // copy to 95.
    std::string localAfter, cloudAfter;
    // Equal versions are told apart by their content: another text at 57 is kept, while the same
    // data with its members in another order is not. A text that is no record is simply written
    // over.
    Texts keptAside;
  } cases[] = {
      {"a newer local record", r80, "", 1, envelope("N", 81), envelope("N", 81), {r80}},
      {"a newer bare local record",
       R"({"coins":5})",
       "",
       1,
       envelope("N", 101),
       envelope("N", 101),
       {R"({"coins":5})"}},
      {"an older local record", envelope("R", 3), "", 1, envelope("N", 58), l57, {}},
      {"another local record at the same version",
       envelope("R", 57),
       "",
       1,
       envelope("N", 58),
       l57,
       {envelope("R", 57)}},
      {"the same local record written otherwise",
       R"({"version":57,"data":"L"})",
       "",
       1,
       envelope("N", 58),
       l57,
       {}},
      {"a newer local text that is no record", "{cut", "", 1, envelope("N", 58), l57, {}},
      {"a newer cloud record, once the cloud is due",
       "",
       r80,
       10,
       envelope("N", 81),
       envelope("N", 81),
       {r80}},
      {"a newer cloud record, before it is due", "", r80, 9, envelope("N", 66), r80, {}},
      {"newer records in both places at one save",
       r80,
       envelope("C", 85),
       10,
       envelope("N", 95),
       envelope("N", 86),
       {r80, envelope("C", 85)}},
  };
  const std::string folder = engine::files().writableFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    playAs(c.why);
    settings().setText(c.why, l57);
    // The entry has to be on disk before the load, because placeOnDisk edits the file and not the
    // open settings.
    ASSERT_TRUE(settings().flush());
    cloud = l57;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    // Planted after the load, so the Notebook has already noted version 57 for both places and
    // meets these texts only when it saves.
    if (!c.placedLocal.empty()) placeOnDisk(c.why, c.placedLocal);
    if (!c.placedCloud.empty()) cloud = c.placedCloud;
    notebook.text = "N";
    for (int save = 0; save < c.saves; ++save) notebook.SXAWRD_savaLsardndData();
    // Read from the disk, since the open settings could show a text that never reached the file.
    EXPECT_EQ(settings().textOnDisk(c.why), c.localAfter);
    EXPECT_EQ(cloud, c.cloudAfter);
    EXPECT_EQ(keptCopies(folder, c.why), c.keptAside);
    EXPECT_EQ(notebook.takeNotices(),
              c.keptAside.empty() ? std::vector<Notice>() : std::vector{Notice::NewerCopyKept});
  }
}

// A copy that is to be kept aside before it is written over, and cannot be, is told of once and written over
// by no later save until it has been kept.
TEST_F(SaveProtocol, ACopyThatCannotBeKeptAsideIsToldOfAndNotSavedOverUntilItIs) {
  const std::string l57 = envelope("L", 57), cut = R"({"data":"L","vers)";
  const struct {
    const char* why;
    std::string local, cloud, placed;
    // Says which of the two places is under watch, and held is the text that must stay there as
    // long as it cannot be kept aside.
    bool inTheCloud;
    std::string held;
    // The notices that follow once keeping succeeds. Only the record found at a save brings one
    // then; for the others the list stays empty.
    std::vector<Notice> onceKept;
  } cases[] = {
      {"a local copy read in part",
       envelope("partL", 80),
       envelope("C", 57),
       "",
       false,
       envelope("partL", 80),
       {}},
      {"a damaged cloud copy", l57, cut, "", true, cut, {}},
      {"a newer record found at a save",
       l57,
       l57,
       envelope("R", 80),
       false,
       envelope("R", 80),
       {Notice::NewerCopyKept}},
  };
  const std::string folder = engine::files().writableFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    playAs(c.why);
    settings().setText(c.why, c.local);
    ASSERT_TRUE(settings().flush());
    cloud = c.cloud;
    const std::string draft = folder + "kept_save_" + c.why + "_1.txt.new";  // where the copy is drafted
    // A folder of the draft's name stands in the way: a file cannot be created there, so keeping
    // aside fails while other writes still work.
    ASSERT_TRUE(std::filesystem::create_directory(draft));
    // Looks at the place under watch anew at each call, as both are rewritten by the saves.
    const auto held = [&] { return c.inTheCloud ? cloud : settings().textOnDisk(c.why).value_or(""); };
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    if (!c.placed.empty()) placeOnDisk(c.why, c.placed);
    notebook.text = "N";
    for (int save = 0; save < 10; ++save) notebook.SXAWRD_savaLsardndData();  // the cloud is due too
    EXPECT_EQ(held(), c.held) << "not saved over";
    EXPECT_EQ(notebook.takeNotices(), std::vector{Notice::CopyNotKept}) << "told once";
    EXPECT_TRUE(keptCopies(folder, c.why).empty());

    // With the folder gone the next save can keep the copy, and only then may it write over it.
    std::filesystem::remove(draft);
    for (int save = 0; save < 10; ++save) notebook.SXAWRD_savaLsardndData();
    EXPECT_EQ(keptCopies(folder, c.why), Texts{c.held});
    EXPECT_THAT(held(), testing::StartsWith(R"({"data":"N")")) << "saved once kept";
    EXPECT_EQ(notebook.takeNotices(), c.onceKept);
  }
}

// However often a damaged copy comes back, the player's kept copies are a few, the newest kept, and one text
// is kept once.
TEST_F(SaveProtocol, ADamagedCopyThatComesBackAtEachStartLeavesAFewKeptCopies) {
  playAs("ann");
  settings().setText("ann", envelope("L", 57));
  Texts damaged;
  for (int start = 0; start < 12; ++start) {
    // The version rises from 80 to 87 over the first eight starts and then stays, so the last text
    // comes back at the four starts that follow.
    cloud = envelope(Notebook::kUnreadable, 80 + std::min(start, 7));
    if (damaged.empty() || damaged.back() != cloud) damaged.push_back(cloud);
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.text, "L");
  }
  ASSERT_EQ(damaged.size(), 8u);
  // Of the eight different texts, the five newest remain, those at 83 to 87. The repeated one
  // takes up a single place among them.
  EXPECT_EQ(keptCopies(engine::files().writableFolder(), "ann"), Texts(damaged.end() - 5, damaged.end()));
}

// A player id of any length keeps its copies aside like any other.
TEST_F(SaveProtocol, AnyPlayerIdHasACopyReadInPartKeptAsideAndTold) {
  std::string id;
  // Ninety signs of three bytes make 270 bytes, more than common file systems take for a name. The
  // copy can only be kept if its file name is shortened.
  for (int letter = 0; letter < 90; ++letter) id += "語";
  playAs(id);
  settings().setText(id, envelope("partL", 80));
  cloud = envelope("C", 57);
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  // The local copy at 80 is read in part over the cloud's 57, so it has to be kept before the
  // merged text is written back.
  EXPECT_EQ(keptCopies(engine::files().writableFolder(), id), Texts{envelope("partL", 80)});
  EXPECT_EQ(notebook.takeNotices(), std::vector{Notice::ReadInPartOverOlder});
}

// Earlier builds stored the save of a player whose key now differs from their id under the id itself. Where
// the player's key holds nothing, a save record there is moved to it; anything else is left alone.
TEST_F(SaveProtocol, AnEarlierBuildsSaveUnderTheIdItselfIsMovedToThePlayersKey) {
  const std::string l57 = envelope("L", 57), bare = R"({"coins":5})";
  const struct {
    const char* id;
    // underKey is what lies under today's key, underId what an earlier build left under the bare
    // id. A save under today's key wins: "eve~" goes on from K, and the entry under the id is not
    // touched.
    std::string underKey, underId, cloud;
    // An "A" here means that nothing under the id was taken for the player's own, so the anonymous
    // record was taken on as for a new player.
    std::string applied;
    bool moved;
  } cases[] = {
      {"ann~", "", l57, envelope("C", 40), "L", true},
      {"bob_damaged2", "", bare, "", bare, true},
      {"cat_headUrl", "", R"({"data":"L"})", "", "L", true},
      {"dan_headPath", "", "/pictures/head_dan.png", "", "A", false},
      {"LastLanguage", "", "de", "", "A", false},
      {"eve~", envelope("K", 80), l57, "", "K", false},
      {"fay~", "", "{cut", "", "A", false},
      // A damaged copy that an earlier build kept for bob under "bob_damaged" is not the new player's.
      {"bob_damaged", "", envelope("partL", 57), "", "A", false},
      // "ann~~" is the key of "ann~" today, and holds their save.
      {"ann~~", "", l57, "", "A", false},
  };
  const std::string file = engine::files().writableFolder() + "settings.json";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string key = Vantor::Kesto_CommonInfo::settingsKeyOf(c.id);
    Json::Value earlier;
    if (!c.underKey.empty()) earlier[key] = c.underKey;
    earlier[c.id] = c.underId;
    earlier["userdata"] = envelope("A", 9);  // what any new player takes on
    ASSERT_TRUE(engine::writeFile(file, engine::writeJson(earlier)));
    // Opening the folders again makes the settings read the file just written; without it they
    // would go on with what they held from the row before.
    ASSERT_TRUE(openFolders(engine::files().assetFolder(), engine::files().writableFolder()));
    playAs(c.id);
    cloud = c.cloud;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.text, c.applied);
    // Parsed straight from the file, to show that the move has reached the disk and what has
    // become of both entries.
    const Json::Value stored = engine::parseJson(engine::readFile(file).value_or("")).value_or(Json::Value());
    if (c.moved) {
      EXPECT_EQ(stored[key], c.underId) << "as it was stored";
      EXPECT_FALSE(stored.isMember(c.id));
    } else {
      EXPECT_EQ(stored[c.id], c.underId) << "left alone";
    }
    EXPECT_TRUE(notebook.takeNotices().empty());
    EXPECT_TRUE(keptCopies(engine::files().writableFolder(), c.id).empty());
  }
}

// A negative version is not counted on from. In the first row the applied cloud copy is at -50,
// yet the next save is stored as 1. In the second row the fresh start saves itself as 1 and the
// explicit save follows as 2.
TEST_F(SaveProtocol, SavingGoesOnFromANegativeVersion) {
  const std::string unreadable = envelope(Notebook::kUnreadable, -14);
  const struct {
    const char* why;
    std::string local, cloud, saved;
  } cases[] = {
      {"the cloud stands in", unreadable, envelope("C", -50), envelope("C", 1)},
      {"neither can be read", unreadable, unreadable, envelope("fresh", 2)},
  };
  for (const auto& c : cases) {
    playAs(c.why);
    settings().setText(c.why, c.local);
    cloud = c.cloud;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    notebook.SXAWRD_savaLsardndData();
    EXPECT_EQ(settings().text(c.why), c.saved) << c.why;
  }
}

TEST_F(SaveProtocol, TheCloudGetsEveryTenthVersionAndNothingOfTheAnonymousPlayer) {
  Notebook anonymous;
  anonymous.SXAWRD_loadLsardndData();
  // The argument moves the version on by 20, from the fresh record's 1 to 21. That is more than
  // the ten that make a cloud due, yet nothing is uploaded for the anonymous player.
  anonymous.SXAWRD_savaLsardndData(20);
  EXPECT_EQ(settings().text("userdata"), envelope("fresh", 21));
  EXPECT_EQ(cloud, "");
  EXPECT_FALSE(settings().contains("LastLoginUser"));

  playAs("ann");
  Notebook ann;
  // Ann has no copy of her own, so she takes on the anonymous record at 21, and the load uploads
  // it at that version.
  ann.SXAWRD_loadLsardndData();
  // Nine saves reach 30 and the cloud still holds 21. The tenth reaches 31, ten above the last
  // upload, and goes out.
  for (int save = 0; save < 9; ++save) ann.SXAWRD_savaLsardndData();
  EXPECT_EQ(cloud, envelope("fresh", 21));
  ann.SXAWRD_savaLsardndData();
  EXPECT_EQ(cloud, envelope("fresh", 31));
}

TEST_F(SaveProtocol, ASaveSurvivesIntoANewProcessUnderTheLastUser) {
  // Holds a quote, a backslash and a line break, the characters that would spoil the envelope if
  // they were stored without escaping.
  const std::string text = "a \"quote\", a \\ and\na line";
  const auto playAndDie = [&] {
    playAs("ann");
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    notebook.text = text;
    notebook.SXAWRD_savaLsardndData();
    // Ends the process without running destructors or exit handlers, so only what the save itself
    // put on disk is left.
    std::_Exit(0);
  };
  EXPECT_EXIT(playAndDie(), testing::ExitedWithCode(0), "");

  // The child process had its own memory; its save is visible here only once the settings are read
  // from disk again.
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), engine::files().writableFolder()));
  EXPECT_EQ(settings().text("ann"), envelope(R"(a \"quote\", a \\ and\na line)", 2));
  Notebook notebook;
  // No player is named in this process, so the id "ann" has to come from the last login that the
  // settings recorded.
  notebook.SXAWRD_loadLsardndData();
  EXPECT_EQ(Vantor::Kesto_CommonInfo::m_sUserId, "ann");
  EXPECT_EQ(notebook.text, text);
}

TEST_F(SaveProtocol, EachDamagedTextIsKeptOnce) {
  // The first text is planted twice. As the load puts a fresh record in its place, the second
  // round meets it as a new damage, and it still must not be kept again.
  for (const char* text : {"{first", "{first", "{second"}) {
    settings().setText("userdata", text);
    ASSERT_TRUE(settings().flush());
    Notebook().SXAWRD_loadLsardndData();
  }
  EXPECT_THAT(keptCopies(engine::files().writableFolder(), "userdata"),
              testing::ElementsAre("{first", "{second"));
}

// However large a damaged copy is, keeping it aside leaves the settings as the next start can read them.
TEST_F(SaveProtocol, AHugeDamagedCopyIsKeptOutsideTheSettings) {
  playAs("ann");
  settings().setText("ann", envelope("L", 57));
  ASSERT_TRUE(settings().flush());
  // 17 << 20 is 17 MiB of text after the brace, which is no JSON.
  cloud = "{" + std::string(17 << 20, 'x');
  const std::string huge = cloud;
  Notebook().SXAWRD_loadLsardndData();

  ASSERT_TRUE(openFolders(engine::files().assetFolder(), engine::files().writableFolder()));
  // Recovery::None shows that the settings file itself could be read, so the huge text has not
  // ended up in it.
  EXPECT_EQ(settings().recovery(), engine::Settings::Recovery::None);
  EXPECT_EQ(settings().text("ann"), envelope("L", 57));
  // Compared inside EXPECT_TRUE, so that a failure does not print 17 MiB.
  EXPECT_TRUE(keptCopies(engine::files().writableFolder(), "ann") == Texts{huge});
}

TEST_F(SaveProtocol, TellsOfAKeptCopyOnlyWhenItReachedTheDisk) {
  for (const bool diskFull : {true, false}) {
    settings().setText("userdata", diskFull ? "{first" : "{second");
    // Filled only in the first round, so the disk is full during that load and free again in the
    // next. The second text differs from the first, so it has to be kept in its own right.
    std::optional<FullDisk> full;
    if (diskFull) full.emplace();
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    EXPECT_EQ(notebook.hasKeptDamagedCopy(), !diskFull);
  }
}

TEST_F(SaveProtocol, SavingGoesOnAtTheHighestVersion) {
  // Adding one to INT_MAX would overflow, so the version has to stay where it is while the new
  // text still replaces the old.
  settings().setText("userdata", envelope("old", INT_MAX));
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  notebook.text = "new";
  notebook.SXAWRD_savaLsardndData();
  EXPECT_EQ(settings().text("userdata"), envelope("new", INT_MAX));
}

// At the highest version every save is stored at that version. A text of the game's own found there, left by
// a write that failed, is no record of another device's; another save text found there is.
TEST_F(SaveProtocol, AtTheHighestVersionAFailedWriteLeavesNoNewerRecord) {
  for (const bool inTheCloud : {false, true}) {
    SCOPED_TRACE(inTheCloud ? "the cloud" : "the local copy");
    const std::string user = inTheCloud ? "cloud" : "local";
    playAs(user);
    settings().setText(user, envelope("old", INT_MAX));
    ASSERT_TRUE(settings().flush());
    cloud = envelope("old", INT_MAX);
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    // From here the host accepts a text and stores nothing, which is how an upload fails without
    // any error to see.
    if (inTheCloud) host.handle("savaNetData", [](const engine::HostCall&) { return engine::HostValue(); });
    notebook.text = "new";
    {
      std::optional<FullDisk> full;
      // The disk is full for the first save only: the braces end before the second, which then
      // meets whatever the failed one left behind.
      if (!inTheCloud) full.emplace();
      notebook.SXAWRD_savaLsardndData();
    }
    notebook.text = "newer";
    notebook.SXAWRD_savaLsardndData();
    // The second save must land without a notice. The version cannot tell its text from the one it
    // finds, so it has to recognise that one as its own.
    EXPECT_EQ(settings().textOnDisk(user), envelope("newer", INT_MAX));
    EXPECT_EQ(notebook.takeNotices(), std::vector<Notice>());
    EXPECT_TRUE(keptCopies(engine::files().writableFolder(), user).empty());
  }
}

TEST_F(SaveProtocol, AtTheHighestVersionAnotherDevicesRecordIsKeptAsideAndTold) {
  // Both texts are at INT_MAX, so no number shows which is the newer. It is the differing text
  // alone that marks theirs as a record from elsewhere.
  const std::string atMost = envelope("old", INT_MAX), theirs = envelope("theirs", INT_MAX);
  for (const bool inTheCloud : {false, true}) {
    SCOPED_TRACE(inTheCloud ? "the cloud" : "the local copy");
    const std::string user = inTheCloud ? "cloud" : "local";
    playAs(user);
    settings().setText(user, atMost);
    ASSERT_TRUE(settings().flush());
    cloud = atMost;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    if (inTheCloud) {
      cloud = theirs;
    } else {
      // Planted after the load, so that the Notebook knows only the old text as the one it read in
      // this place.
      placeOnDisk(user, theirs);
    }
    notebook.text = "new";
    notebook.SXAWRD_savaLsardndData();
    EXPECT_EQ(inTheCloud ? cloud : settings().textOnDisk(user).value_or(""), envelope("new", INT_MAX));
    EXPECT_EQ(keptCopies(engine::files().writableFolder(), user), Texts{theirs});
    EXPECT_EQ(notebook.takeNotices(), std::vector{Notice::NewerCopyKept});
  }
}

// A write-back at the load that did not land leaves the copy read in part in place. A later save knows that
// text as the one it read, keeps it aside again where its kept file has gone meanwhile, and tells of no newer
// saved game.
TEST_F(SaveProtocol, AWriteThatDidNotLandLeavesItsCopyAsItWas) {
  // As the game's record, it writes back what it read in part otherwise than it was stored.
  struct Mending : Notebook {
    // Makes the text written back differ from the one read: after reading "partL" it would store
    // "mended partL". A write that landed can thus be told from the damaged copy still lying
    // there.
    std::string SXAWRD_getLsardndJsonData() override { return "mended " + text; }
  };
  const std::string l57 = envelope("L", 57), partL80 = envelope("partL", 80), partC80 = envelope("partC", 80);
  const std::string folder = engine::files().writableFolder();
  for (const bool inTheCloud : {false, true}) {
    SCOPED_TRACE(inTheCloud ? "a host that takes the text and stores nothing"
                            : "settings that cannot be written");
    const std::string user = inTheCloud ? "cloud" : "local";
    const std::string damaged = inTheCloud ? partC80 : partL80;
    playAs(user);
    settings().setText(user, inTheCloud ? l57 : partL80);
    ASSERT_TRUE(settings().flush());
    cloud = inTheCloud ? partC80 : l57;
    const std::string draft = folder + "settings.json.new";
    if (inTheCloud) {
      host.handle("savaNetData", [](const engine::HostCall&) { return engine::HostValue(); });
    } else {
      // The folder takes the name of the settings' draft, so the settings cannot be written while
      // it exists.
      ASSERT_TRUE(std::filesystem::create_directory(draft));
    }
    Mending notebook;
    notebook.SXAWRD_loadLsardndData();
    // Also empties the list, so the last check sees only notices given by the later saves.
    ASSERT_EQ(notebook.takeNotices(), std::vector{Notice::ReadInPartOverOlder});
    ASSERT_EQ(inTheCloud ? cloud : settings().textOnDisk(user).value_or(""), damaged) << "did not land";
    host.handle("savaNetData", [this](const engine::HostCall& call) {
      cloud = std::get<std::string>(call.arguments[0]);
      return engine::HostValue();
    });
    // In the cloud round no such folder was made; removing what does not exist is no error.
    std::filesystem::remove(draft);
    // With the kept files gone, a copy found at the end must have been kept again by the later
    // saves and not left over from the load.
    removeKeptCopies(folder);

    notebook.text = "N";
    for (int save = 0; save < 10; ++save) notebook.SXAWRD_savaLsardndData();  // the cloud is due too
    EXPECT_THAT(inTheCloud ? cloud : settings().textOnDisk(user).value_or(""),
                testing::StartsWith(R"({"data":"mended N")"));
    EXPECT_EQ(keptCopies(folder, user), Texts{damaged});
    EXPECT_EQ(notebook.takeNotices(), std::vector<Notice>());
  }
}

// A cloud copy that is to be kept aside stays so where the host took a text to put in its place and stored
// nothing: the next write over it keeps it again, also once its kept file has gone.
TEST_F(SaveProtocol, ACopyThatAHostLeftInPlaceIsKeptAgainBeforeTheNextWriteOverIt) {
  const std::string l57 = envelope("L", 57), theirs = envelope("R", 80), unnumbered = R"({"data":"C"})";
  const struct {
    const char* why;
    // placed is put into the cloud after the load. Where it is empty, the copy at stake is the one
    // that the load already found there.
    std::string cloud, placed;
    std::vector<Notice> notices;
  } cases[] = {
      {"a record found there at a save", l57, theirs, {Notice::NewerCopyKept}},
      {"a copy whose version cannot be trusted", unnumbered, "", {}},
  };
  const std::string folder = engine::files().writableFolder();
  // Switched within each round: off, the host accepts an upload without storing it; on, the upload
  // replaces the cloud. The handler reads it by reference, so it need not be set up again.
  bool hostStores = true;
  host.handle("savaNetData", [this, &hostStores](const engine::HostCall& call) {
    if (hostStores) cloud = std::get<std::string>(call.arguments[0]);
    return engine::HostValue();
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    playAs(c.why);
    settings().setText(c.why, l57);
    ASSERT_TRUE(settings().flush());
    cloud = c.cloud;
    hostStores = false;
    Notebook notebook;
    notebook.SXAWRD_loadLsardndData();
    if (!c.placed.empty()) cloud = c.placed;
    notebook.text = "N";
    // Ten saves bring the version ten above the 57 it was loaded at, so an upload is tried and
    // comes to nothing.
    for (int save = 0; save < 10; ++save) notebook.SXAWRD_savaLsardndData();  // the cloud is due
    const std::string held = c.placed.empty() ? c.cloud : c.placed;
    ASSERT_EQ(cloud, held) << "stored nothing";
    // Takes away the copy that the first attempt kept, so that the next write over the cloud has
    // to keep it once more.
    removeKeptCopies(folder);

    hostStores = true;
    for (int save = 0; save < 10; ++save) notebook.SXAWRD_savaLsardndData();
    EXPECT_THAT(cloud, testing::StartsWith(R"({"data":"N")"));
    EXPECT_EQ(keptCopies(folder, c.why), Texts{held});
    // Taken once for the whole round: the record found at a save is told of a single time although
    // it was kept twice, and the unnumbered copy is not told of at all.
    EXPECT_EQ(notebook.takeNotices(), c.notices);
  }
}

// A settings file that cannot be read, with nothing before it, starts the settings empty: the player hears
// that the game starts afresh also where the damaged cloud copy cannot be kept.
TEST_F(SaveProtocol, ASettingsFileStartedEmptyIsToldOfAlsoWhereACopyCannotBeKept) {
  const std::string folder = engine::files().writableFolder();
  ASSERT_TRUE(engine::writeFile(folder + "settings.json", "{broken"));
  // Without a generation before there is nothing to restore from, which is what brings the
  // recovery to StartedEmpty.
  std::filesystem::remove(folder + "settings.json.previous");
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), folder));
  ASSERT_EQ(settings().recovery(), engine::Settings::Recovery::StartedEmpty);
  playAs("ann");
  cloud = R"({"data":"L","vers)";
  // Blocks the draft of the kept copy, so the damaged cloud text cannot be put aside and has to
  // stay in its place.
  ASSERT_TRUE(std::filesystem::create_directory(folder + "kept_save_ann_1.txt.new"));
  Notebook notebook;
  notebook.SXAWRD_loadLsardndData();
  // Both notices must come, in either order: one for the fresh start, one for the copy that could
  // not be kept.
  EXPECT_THAT(notebook.takeNotices(),
              testing::UnorderedElementsAre(Notice::NothingRead, Notice::CopyNotKept));
  EXPECT_EQ(cloud, R"({"data":"L","vers)") << "not saved over";
}

TEST_F(SaveProtocol, AFailedLocalWriteAnswersFalse) {
  Notebook notebook;
  // The first write succeeds on the same Notebook, so the false that follows is due to the full
  // disk.
  EXPECT_TRUE(notebook.SXAWRD_savaLsardndLocalData(1, "a"));
  const FullDisk full;
  EXPECT_FALSE(notebook.SXAWRD_savaLsardndLocalData(2, "b"));
}

}  // namespace
