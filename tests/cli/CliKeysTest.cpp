// The tool's key options: --key, --key-file, --key-number, --print-key, --keygen and --seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "KeyText.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

using nlohmann::json;

// The key the tool has when no option changes it: the series, ten reel groups, ten position
// letters and, after the equals sign, a check group. In a reel group the third character is the
// side, and the letters stand for numbers counted from А as 0.
constexpr const char* kStartKey =
    "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8";
// The first key of --keygen --seed 1, as the README shows it.
constexpr const char* kSeedOneKey =
    "6K ДВ1НС ВЕ1РЬ ИЗ2ФФ БГ2БП КБ1НО ГД1РХ АК2ЦИ ЖИ1ВК ЗЖ2ИБ ЕА1УИ ЙИНТЯУМФГВ = DGFEM";

// A function that returns a value cannot use ASSERT, so it goes on after a failed check. With no
// line it returns an empty string instead of reading lines[0] from an empty vector; with several
// it returns the first.
std::string OnlyLine(const ToolResult& result) {
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), 1u) << result.out;
  return lines.empty() ? std::string() : lines[0];
}

// args is a copy, so the caller's list stays as it was. The tool refuses keys to strike beside
// --print-key, so args must hold options only.
std::string PrintedKey(std::vector<std::string> args, const std::string& input = "") {
  args.push_back("--print-key");
  return OnlyLine(RunTool(args, input));
}

TEST(CliKeysTest, PrintKeyGivesTheSettingsAfterAllOptions) {
  EXPECT_EQ(PrintedKey({}), kStartKey);
  // A printed key must read back as itself, check group included.
  EXPECT_EQ(PrintedKey({"--key", kStartKey}), kStartKey);
  // --series, --reel and --pos change the key after it, whatever their place.
  const std::string changed = PrintedKey({"--reel", "2:9,8,2,1,0", "--key", kSeedOneKey, "--pos", "АААААААААБ"});
  // Reel 2 was given as 9,8,2,1,0: 9 is К, 8 is И, the side 2 stays a digit, 1 is Б and 0 is А,
  // which makes КИ2БА. Reel 1 keeps the group it has in the key.
  EXPECT_TRUE(changed.starts_with("6K ДВ1НС КИ2БА ")) << changed;
  EXPECT_NE(changed.find(" ИЗ2ФФ "), std::string::npos);
  // --pos replaces all ten letters. The check group is worked out from the key, so it changes as
  // well, and its value is left open here.
  EXPECT_NE(changed.find(" АААААААААБ = "), std::string::npos);
  EXPECT_TRUE(PrintedKey({"--series", "3k", "--key", kSeedOneKey}).starts_with("3K ДВ1НС "));
  // A series the key gives stays unless --series is given.
  const std::string threeK = PrintedKey({"--series", "3k", "--key", kStartKey});
  // No --series is given here, so the 3K can come only from the key.
  EXPECT_EQ(PrintedKey({"--key", threeK}), threeK);
  const json printed = json::parse(PrintedKey({"--json", "--key", kSeedOneKey}));
  EXPECT_EQ(printed["key"], kSeedOneKey);
  // The position letters ЙИНТЯУМФГВ as numbers: Й is 29, И is 8, Н is 12, and so on to В, which is
  // 2.
  EXPECT_EQ(printed["settings"]["pos"], "29,8,12,17,28,18,11,19,3,2");
}

// Every accepted spelling gives the canonical key: a key-list line, small letters, a
// JSON record of --json, from an argument, a file or standard input.
TEST(CliKeysTest, EveryFormOfTheKeyGivesTheSameKey) {
  // The record of an ordinary run doubles as a key: the settings in it are enough to give the same
  // key again.
  const json record = RunJson({"--key", kSeedOneKey, "HELLO"});
  const std::string recordLine = record.dump();
  // The number and tab that --keygen writes before a key are dropped in the reading.
  EXPECT_EQ(PrintedKey({"--key", std::string("01\t") + kSeedOneKey}), kSeedOneKey);
  // Small letters are accepted in every part: series, reel groups, positions and check group.
  EXPECT_EQ(PrintedKey({"--key", "6k дв1нс ве1рь из2фф бг2бп кб1но гд1рх ак2ци жи1вк зж2иб еа1уи йинтяумфгв = dgfem"}),
            kSeedOneKey);
  EXPECT_EQ(PrintedKey({"--key", recordLine}), kSeedOneKey);
  EXPECT_EQ(PrintedKey({"--key-file", "-"}, std::string(kSeedOneKey) + "\n"), kSeedOneKey);
  const std::string file = "/tmp/t406-cli-key-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  // The unnamed stream closes at the end of this statement, so the text is written out before the
  // tool opens the file.
  std::ofstream(file) << recordLine << '\n';
  EXPECT_EQ(PrintedKey({"--key-file", file}), kSeedOneKey);
  std::remove(file.c_str());
}

// A key from standard input leaves the keys to the arguments; the tape is the one the
// key's settings given as options make.
TEST(CliKeysTest, AKeyEnciphersAsItsSettingsDo) {
  const json bySettings = RunJson({"--json"});
  // The numbers come from the tool's own record, so the test needs no translation of key letters.
  const std::string settings = RunJson({"--key", kSeedOneKey, "X"})["settings"].dump();
  const json fromOptions = json::parse(settings);
  std::vector<std::string> options{"--series", fromOptions["series"], "--pos", fromOptions["pos"]};
  // Each entry of the reel array is passed on unchanged as the value of its own --reel.
  for (const auto& reel : fromOptions["reel"]) options.insert(options.end(), {"--reel", reel});
  options.push_back("ATTACK AT DAWN");
  const ToolResult byOptions = RunTool(options);
  const ToolResult byKey = RunTool({"--key", kSeedOneKey, "ATTACK AT DAWN"});
  const ToolResult byInput = RunTool({"--key-file", "-", "ATTACK AT DAWN"}, kSeedOneKey);
  EXPECT_EQ(byKey.exitCode, 0) << byKey.err;
  EXPECT_EQ(byKey.out, byOptions.out);
  EXPECT_EQ(byInput.out, byOptions.out);
  // If the key and the options were both ignored, the comparisons above would still hold; this one
  // would not.
  EXPECT_NE(byKey.out, RunTool({"ATTACK AT DAWN"}).out);
  // The tape goes back in with its group blanks, which deciphering does not strike. at() throws if
  // the tool printed nothing, so the test fails instead of reading past the end.
  const ToolResult back = RunTool({"--key", kSeedOneKey, "--mode", "decipher", Lines(byKey.out).at(0)});
  EXPECT_EQ(back.out, "ATTACK AT DAWN\n");
}

// A month of keys: numbered from 01, each a key that --key takes with its check group,
// reel types and maze types each a permutation, and the same list for the same seed.
TEST(CliKeysTest, KeygenPrintsAReproducibleKeyList) {
  const ToolResult month = RunTool({"--keygen", "31", "--seed", "1"});
  ASSERT_EQ(month.exitCode, 0) << month.err;
  const std::vector<std::string> lines = Lines(month.out);
  // lines[0] and the later checks rely on this count, so a wrong one ends the test.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], std::string("01\t") + kSeedOneKey);
  std::set<std::string> keys;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // Room for the longest 64-bit number: 20 digits, the tab and the closing zero take 22 of the
    // 24 bytes.
    char number[24];
    std::snprintf(number, sizeof number, "%02zu\t", i + 1);
    // Two digits and a tab are three bytes. That holds up to 99, so the cuts at 3 in this loop fit
    // a list of 31.
    EXPECT_EQ(lines[i].substr(0, 3), number);
    // Here the test's own process reads the line, number included; the PrintedKey call below makes
    // the tool read the same line.
    const KeyTextResult read = ReadKeyText(lines[i]);
    ASSERT_TRUE(read) << read.error;
    std::array<int, 10> types{};
    std::array<int, 10> mazes{};
    for (int n = 0; n < 10; ++n) {
      types[n] = read.key->reels[n].type;
      mazes[n] = read.key->reels[n].maze;
    }
    // Sorted, a permutation of ten values is exactly 0 to 9. Two reels of type 3, for instance,
    // would push out another type and the arrays would differ.
    std::ranges::sort(types);
    std::ranges::sort(mazes);
    EXPECT_EQ(types, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mazes, types);
    EXPECT_EQ(PrintedKey({"--key", lines[i]}), lines[i].substr(3));
    keys.insert(lines[i].substr(3));
  }
  // A key that came twice would make the set smaller than the list.
  EXPECT_EQ(keys.size(), 31u);
  // --seed works on either side of --keygen.
  EXPECT_EQ(RunTool({"--seed", "1", "--keygen", "31"}).out, month.out);
  EXPECT_NE(RunTool({"--keygen", "31", "--seed", "2"}).out, month.out);
  // Without a seed the system's random source gives a new list each time.
  EXPECT_NE(RunTool({"--keygen", "3"}).out, RunTool({"--keygen", "3"}).out);
  // Two digits are the least width, not a fixed one: the ninth line starts with 09 and the
  // hundredth with 100.
  const std::vector<std::string> hundred = Lines(RunTool({"--keygen", "100", "--seed", "9"}).out);
  ASSERT_EQ(hundred.size(), 100u);
  EXPECT_EQ(hundred[8].substr(0, 3), "09\t");
  EXPECT_EQ(hundred[99].substr(0, 4), "100\t");
}

TEST(CliKeysTest, KeygenJsonLinesCarryTheKeyAndItsSettings) {
  // The mode is no part of the key text, but it is carried into the settings of each line.
  const ToolResult list = RunTool({"--keygen", "2", "--seed", "1", "--json", "--mode", "decipher"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  const std::vector<std::string> lines = Lines(list.out);
  ASSERT_EQ(lines.size(), 2u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const json line = json::parse(lines[i]);
    EXPECT_EQ(line["number"], i + 1);
    EXPECT_EQ(line["settings"]["mode"], "decipher");
    // The settings of a line give the key of the line.
    EXPECT_EQ(PrintedKey({"--key", lines[i]}), line["key"]);
  }
  // One seed gives the same first key in JSON as in the text list.
  EXPECT_EQ(json::parse(lines[0])["key"], kSeedOneKey);
  // --series chooses the series of the keys made.
  const json threeK = json::parse(OnlyLine(RunTool({"--keygen", "1", "--seed", "1", "--series", "3k", "--json"})));
  EXPECT_TRUE(threeK["key"].get<std::string>().starts_with("3K ")) << threeK["key"];
  EXPECT_EQ(threeK["settings"]["series"], "3k");
}

// A command line the tool must refuse, with what its error line must contain. Both tables of bad
// keys use it.
struct Fault {
  const char* name;
  std::vector<std::string> args;
  // Null stands for the oversized input in the test just below. The key-list test further down
  // passes the pointer on as it is, so its rows must give a string.
  const char* input;
  // Looked for anywhere in standard error, so a row may give just the telling part, such as
  // "excludes".
  std::string message;
};

TEST(CliKeysTest, BadKeysAndClashesGetOneLineAndExitCode2) {
  // Where a value has a range, rows sit just outside it: 0 and 100001 around 1 to 100000, and
  // 18446744073709551616, which is 2 to the power 64, one more than 64 bits hold.
  const std::vector<Fault> faults = {
      {"side 3", {"--key", "6K АА1АА ББ1АА ВВ1АА ГГ3АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА", "A"}, "",
       "t406-cli: --key: reel 4: side must be 1 or 2, found 3"},
      {"wrong check group", {"--key", "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRB8", "A"},
       "", "--key: check group: the key gives ULRA8, found ULRB8"},
      {"latin look-alike", {"--key", "6K AА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА", "A"}, "",
       "--key: reel 1: type A is a Latin letter"},
      {"bad record", {"--key", "{\"settings\":{\"series\":\"6k\"}}", "A"}, "", "--key: key record: settings: no \"reel\""},
      {"key and keys both from standard input", {"--key-file", "-"}, kStartKey,
       "--key-file - reads the key from standard input, so give the keys to strike as arguments"},
      {"key and key file", {"--key", kStartKey, "--key-file", "x", "A"}, "", "excludes"},
      {"print-key with keys", {"--print-key", "HELLO"}, "", "--print-key strikes nothing; give no keys to strike"},
      {"keygen with keys", {"--keygen", "2", "HELLO"}, "", "--keygen strikes nothing"},
      {"keygen with a key", {"--keygen", "2", "--key", kStartKey}, "", "excludes"},
      {"keygen with reels", {"--keygen", "2", "--reel", "1:0,0,1,0,0"}, "", "excludes"},
      {"keygen and print-key", {"--keygen", "2", "--print-key"}, "", "--keygen and --print-key cannot go together"},
      {"keygen of none", {"--keygen", "0"}, "", "--keygen: must be a number from 1 to 100000, not 0"},
      {"keygen of a word", {"--keygen", "abc"}, "", "--keygen: must be a number from 1 to 100000, not abc"},
      {"keygen of too many", {"--keygen", "100001"}, "", "--keygen: must be a number from 1 to 100000, not 100001"},
      {"keygen of a fraction", {"--keygen", "2.5"}, "", "--keygen: must be a number from 1 to 100000, not 2.5"},
      {"a key beyond 1 MB", {"--key-file", "-", "A"}, nullptr, "--key-file -: larger than a key file can be (1 MB)"},
      {"seed without keygen", {"--seed", "4", "A"}, "", "--seed requires --keygen"},
      {"seed not a number", {"--keygen", "2", "--seed", "x"}, "", "--seed: must be a whole number"},
      {"negative seed", {"--keygen", "2", "--seed", "-1"}, "", "--seed: must be a whole number"},
      {"seed beyond 64 bits", {"--keygen", "2", "--seed", "18446744073709551616"}, "", "--seed: must be a whole number"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // No input given: a good key with blanks after it, beyond the largest a key file can be.
    const ToolResult result = RunTool(fault.args, fault.input ? fault.input : kStartKey + std::string(1 << 20, ' '));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(fault.message), std::string::npos) << result.err;
    // Exactly one newline: a usage text or a second message after the error would fail here.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

/// A file of the test's own that goes with it.
class TempFile {
 public:
  // The rest of the path is the same within a test, so two files that exist at once need different
  // names.
  TempFile(const std::string& name, const std::string& text)
      : Path("/tmp/t406-cli-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())) {
    // Binary mode keeps the bytes as given, and the stream closes with this statement, so the tool
    // finds the whole text.
    std::ofstream(Path, std::ios::binary) << text;
  }
  // Runs also when an ASSERT leaves the test early, so the file does not stay behind.
  ~TempFile() { std::remove(Path.c_str()); }
  const std::string Path;
};

// A month's list as --keygen writes it, in either form: --key-number takes its key, which
// strikes as the same key given alone does.
TEST(CliKeysTest, KeyNumberTakesAKeyOfAKeygenList) {
  const ToolResult month = RunTool({"--keygen", "31", "--seed", "7"});
  const ToolResult monthJson = RunTool({"--keygen", "31", "--seed", "7", "--json"});
  ASSERT_EQ(month.exitCode, 0);
  // Index 11 is the twelfth line, and substr(3) drops its "12" and the tab.
  const std::string keyTwelve = Lines(month.out).at(11).substr(3);
  const std::string alone = OnlyLine(RunTool({"--key", keyTwelve, "HELLO"}));
  // Both forms come from the same seed, so number 12 must be the same key in each.
  for (const std::string& list : {month.out, monthJson.out}) {
    // Removed at the end of each pass, before the next one writes to the same path.
    const TempFile file("month", list);
    SCOPED_TRACE(list.substr(0, 30));
    EXPECT_EQ(OnlyLine(RunTool({"--key-file", file.Path, "--key-number", "12", "HELLO"})), alone);
    EXPECT_EQ(PrintedKey({"--key-file", file.Path, "--key-number", "12"}), keyTwelve);
    EXPECT_EQ(PrintedKey({"--key-file", "-", "--key-number", "31"}, list), Lines(month.out).at(30).substr(3));
  }
  // A list of one key, and a single key, need no number.
  EXPECT_EQ(PrintedKey({"--key", Lines(month.out).at(0)}), Lines(month.out).at(0).substr(3));
  // A number is accepted beside a one-line list when it is the line's own: index 4 is key 05.
  EXPECT_EQ(PrintedKey({"--key", Lines(month.out).at(4), "--key-number", "5"}), Lines(month.out).at(4).substr(3));
}

// A list far larger than a single key may be is read; a single key stays within 1 MB.
TEST(CliKeysTest, AListMayBeLongButASingleKeyNot) {
  const ToolResult many = RunTool({"--keygen", "20000", "--seed", "3"});
  ASSERT_EQ(many.exitCode, 0);
  // Checks the premise of the test. A key is 131 bytes of UTF-8; with at least two digits, a tab
  // and a newline, 20000 lines come to 2700000 bytes or more, above the 2097152 asked for.
  ASSERT_GT(many.out.size(), std::size_t{2} << 20);
  const TempFile file("many", many.out);
  // "20000" and its tab take six bytes, not the three of a short list.
  EXPECT_EQ(PrintedKey({"--key-file", file.Path, "--key-number", "20000"}), Lines(many.out).back().substr(6));
  // The key itself is good. The 1048576 blanks alone make up 1 MB, so it is the size that is
  // refused.
  const TempFile padded("padded", std::string(kStartKey) + std::string(std::size_t{1} << 20, ' '));
  const ToolResult large = RunTool({"--key-file", padded.Path, "A"});
  EXPECT_EQ(large.exitCode, 2);
  EXPECT_NE(large.err.find("larger than a key file can be (1 MB)"), std::string::npos) << large.err;
}

TEST(CliKeysTest, FaultsOfAKeyListNameTheLineOrTheNumbers) {
  const std::vector<std::string> month = Lines(RunTool({"--keygen", "3", "--seed", "1"}).out);
  const std::string list = month[0] + "\n" + month[1] + "\n" + month[2] + "\n";
  const TempFile good("list", list);
  const TempFile twice("twice", list + month[1] + "\n");
  const TempFile notKey("notkey", list + "HELLO WORLD\n");
  const TempFile single("single", std::string(kStartKey) + "\n");
  // The paths go into the arguments and the messages, so the files are made first, and they last
  // until the test ends. The numbers 0 and 1000000000 lie just outside 1 to 999999999.
  const std::vector<Fault> faults = {
      {"list without a number", {"--key-file", good.Path, "A"}, "",
       "--key-file " + good.Path + ": holds a list of 3 keys (numbers 01 to 03); choose one with --key-number N"},
      {"number not in the list", {"--key-file", good.Path, "--key-number", "4", "A"}, "",
       "--key-file " + good.Path + ": the list holds no key 04; its numbers are 01 to 03"},
      {"a number twice", {"--key-file", twice.Path, "--key-number", "1", "A"}, "",
       "--key-file " + twice.Path + ": line 4: key 02 stands twice (first on line 2)"},
      {"a line that is not a key", {"--key-file", notKey.Path, "--key-number", "1", "A"}, "",
       "--key-file " + notKey.Path + ": line 4: series: must be 6K or 3K, found \"HELLO\""},
      {"number of a single key", {"--key-file", single.Path, "--key-number", "1", "A"}, "",
       "holds one key without a number; leave out --key-number"},
      {"number without a list", {"--key-number", "1", "A"}, "", "--key-number takes a key of the list"},
      {"negative number", {"--key-file", good.Path, "--key-number", "-1", "A"}, "", "--key-number"},
      {"number that is a word", {"--key-number", "x", "--key-file", good.Path, "HI"}, "",
       "t406-cli: --key-number: must be a number from 1 to 999999999, not x\n"},
      {"number zero", {"--key-file", good.Path, "--key-number", "0", "A"}, "",
       "--key-number: must be a number from 1 to 999999999, not 0"},
      {"number too high", {"--key-file", good.Path, "--key-number", "1000000000", "A"}, "",
       "--key-number: must be a number from 1 to 999999999, not 1000000000"},
      {"a fraction for a number", {"--key-file", good.Path, "--key-number", "1.5", "A"}, "",
       "--key-number: must be a number from 1 to 999999999, not 1.5"},
      {"keygen with a number", {"--keygen", "2", "--key-number", "1"}, "", "excludes"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    const ToolResult result = RunTool(fault.args, fault.input);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(fault.message), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

}  // namespace
}  // namespace t406::test
