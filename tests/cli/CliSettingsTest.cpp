#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CliCase.h"
#include "ToolRunner.h"

namespace t406::test {
namespace {

using nlohmann::json;

struct RoundTrip {
  const char* name;
  const char* settings;
  const char* text;
  bool digits;  ///< compare the deciphered caps as their digits
};

static constexpr std::array kRoundTrips = {
    RoundTrip{"start settings", "", "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 578", false},
    RoundTrip{"reels set by letters", "--reel 3:К,Б,2,Щ,7 --reel 10:0,9,2,29,1 --pos АБВГДЕЖЗИК",
              "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 578", false},
    RoundTrip{"3k series", "--series 3k --pos 5,4,3,2,1,0,29,28,27,26 --reel 1:9,9,2,1,2",
              "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 578", false},
    RoundTrip{"lat with loop-backs", "--special lat --pos ЙЯЮЬЫЩШЧЦХ", "THE QUIK BROWN FO JUMPS OVER THE LAZ DOG 57", false},
    RoundTrip{"numerals by digits", "--chars numerals --reel 5:1,2,2,3,4 --pos 1,2,3,4,5,6,7,8,9,0",
              "31415926535897932384626433832795", true},
};

/// A run one setting away from the defaults (or from plain text), with the tape that
/// setting must give. Each tape was worked out from the machine's tables (reels, plates,
/// reflector, stepping and printer) by a model of the machine of its own, never by the
/// tool; the shift-key rows follow from the printer's rules by hand. A setting that the
/// tool reads and then drops prints the default tape instead.
struct PinnedTape {
  const char* name;
  const char* options;
  const char* keys;
  const char* tape;
};

static constexpr std::array kPinnedTapes = {
    // The defaults encipher HELLO WORLD to JNKZX E8L5U A.
    PinnedTape{"series 3k", "--series 3k", "HELLO WORLD", "5HA2D OU72Y X"},
    PinnedTape{"reel type", "--reel 2:5,1,1,0,0", "HELLO WORLD", "JNKLF E8MLF G"},
    PinnedTape{"wiring maze type", "--reel 5:4,0,1,0,0", "HELLO WORLD", "LAPXA OCTNF R"},
    PinnedTape{"wiring maze side", "--reel 6:5,5,2,0,0", "HELLO WORLD", "QQE5Y FNDXK C"},
    PinnedTape{"outer rim shift", "--reel 3:2,2,1,7,0", "HELLO WORLD", "BRMUI 2CUTZ M"},
    PinnedTape{"wiring maze shift", "--reel 8:7,7,1,0,12", "HELLO WORLD", "D8YE8 WSACL Z"},
    PinnedTape{"reel settings as letters", "--reel 3:В,В,1,З,А", "HELLO WORLD", "BRMUI 2CUTZ M"},
    PinnedTape{"positions as numbers", "--pos 3,1,4,1,5,9,2,6,5,3", "HELLO WORLD", "DWJCG LN8B5 T"},
    PinnedTape{"positions as letters", "--pos ГБДБЕКВЖЕГ", "HELLO WORLD", "DWJCG LN8B5 T"},
    PinnedTape{"plain text", "--mode plain", "HELLO WORLD", "HELLO WORLD"},
    PinnedTape{"decipher", "--mode decipher", "HELLO WORLD", "CNKZXEYROJ"},
    PinnedTape{"encipher named", "--mode encipher", "HELLO WORLD", "JNKZX E8L5U A"},
    PinnedTape{"10 numerals", "--chars numerals", "FAUZGHNEQI", "HAHAN IFZIG "},
    PinnedTape{"30 letters named", "--chars letters", "FAUZGHNEQI", "V7YLN IBZYL "},
    PinnedTape{"LAT", "--special lat", "HELLO WORLD", "JIKZD EGWGU A"},
    // Option words are read in either case, as the help lists them in lower case.
    PinnedTape{"decipher in capitals", "--mode DECIPHER", "HELLO WORLD", "CNKZXEYROJ"},
    PinnedTape{"LAT in capitals", "--special LAT", "HELLO WORLD", "JIKZD EGWGU A"},
    PinnedTape{"numbers in mixed case", "--mode Plain --print NumBers", "2 75", "* "},
    PinnedTape{"RUS named", "--special rus", "HELLO WORLD", "JNKZX E8L5U A"},
    PinnedTape{"numbers", "--print numbers", "HELLO WORLD", "Ü,Ö5/ 2%Ě=6 Ä"},
    PinnedTape{"mixed", "--mode plain --print mixed", "AB7WE5C D", "AB12C D"},
    PinnedTape{"letters named", "--mode plain --print letters", "AB7WE5C D", "AB7WE5C D"},
    PinnedTape{"groups off", "--groups off", "HELLO WORLD", "JNKZXE8L5UA"},
    PinnedTape{"groups on named", "--groups on", "HELLO WORLD", "JNKZX E8L5U A"},
    // Mixed: 7 shifts to figures and 5 back, each however often it repeats.
    PinnedTape{"figure shift twice", "--mode plain --print mixed", "77W", "1"},
    PinnedTape{"letter shift twice", "--mode plain --print mixed", "755W", "W"},
    PinnedTape{"figures, then letters twice", "--mode plain --print mixed", "7W55W", "1W"},
    // In plain text the digits are the caps' large legends, never the light-cyan ones.
    PinnedTape{"10 numerals in plain text", "--mode plain --chars numerals", "2578", "2578"},
    PinnedTape{"tabs between groups in decipher", "--mode decipher", "JNKZX\tE8L5U\tA", "HELLO WORLD"},
};

TEST(CliSettingsTest, EverySettingGivesItsOwnTape) {
  for (const PinnedTape& c : kPinnedTapes) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunJson(Args(c.options, c.keys))["tape"], c.tape);
  }
}

TEST(CliSettingsTest, DecipheringWithTheSameSettingsGivesTheTextBack) {
  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(c.name);
    const json enciphered = RunJson(Args(c.settings, c.text));
    const std::string tape = enciphered["tape"];
    EXPECT_NE(tape, c.text);
    const std::string decipher = std::string(c.settings) + " --mode decipher" + (c.digits ? " --digits" : "");
    const json deciphered = RunJson(Args(decipher, tape.c_str()));
    EXPECT_EQ(deciphered[c.digits ? "digits" : "tape"], c.text);
    EXPECT_EQ(deciphered["positions"], enciphered["positions"]);
  }
}

TEST(CliSettingsTest, ReelLettersAndNumbersAreTheSameSettings) {
  static constexpr std::array<const char*, 4> kSpellings = {
      "--reel 3:К,Б,2,Щ,7 --pos АБВГДЕЖЗИК",
      "--reel 3:к,б,2,щ,з --pos абвгдежзик",
      "--reel 3:9,1,2,24,7 --pos 0,1,2,3,4,5,6,7,8,9",
      "--reel 3:0,0,1,0,0 --reel=3:9,1,2,24,7 --pos А,Б,В,3,4,5,6,7,8,9",
  };
  const json reference = RunJson(Args(kSpellings[0], "HELLO WORLD"));
  EXPECT_EQ(reference["settings"]["reel"][2], "3:9,1,2,24,7");
  EXPECT_EQ(reference["settings"]["pos"], "0,1,2,3,4,5,6,7,8,9");
  for (const char* spelling : kSpellings) {
    SCOPED_TRACE(spelling);
    const json run = RunJson(Args(spelling, "HELLO WORLD"));
    EXPECT_EQ(run["tape"], reference["tape"]);
    EXPECT_EQ(run["settings"], reference["settings"]);
  }
}

/// The command line that the settings of a run describe.
std::vector<std::string> ArgsOf(const json& settings) {
  std::vector<std::string> args;
  for (const char* option : {"mode", "chars", "special", "print", "groups", "series", "pos"}) {
    args.push_back(std::string("--") + option);
    args.push_back(settings[option]);
  }
  for (const json& reel : settings["reel"]) {
    args.push_back("--reel");
    args.push_back(reel);
  }
  return args;
}

TEST(CliSettingsTest, TheSettingsRecordRepeatsTheRun) {
  static constexpr std::array<const char*, 3> kRuns = {
      "--mode decipher --print mixed --groups off --special lat --reel 7:Е,3,2,11,Ж --pos 9,9,9,9,9,9,9,9,9,9",
      "--series 3k --chars numerals --print numbers --reel 1:1,2,2,3,4",
      "--mode plain --print numbers",
  };
  for (const char* options : kRuns) {
    SCOPED_TRACE(options);
    const json first = RunJson(Args(options, "FAUZGHNEQI"));
    std::vector<std::string> again = ArgsOf(first["settings"]);
    again.push_back("FAUZGHNEQI");
    EXPECT_EQ(RunJson(again), first);
  }
}

TEST(CliSettingsTest, TheDefaultsAreTheWindowStartWithEncipher) {
  const json settings = RunJson({""})["settings"];
  EXPECT_EQ(settings["mode"], "encipher");
  EXPECT_EQ(settings["chars"], "letters");
  EXPECT_EQ(settings["special"], "rus");
  EXPECT_EQ(settings["print"], "letters");
  EXPECT_EQ(settings["groups"], "on");
  EXPECT_EQ(settings["series"], "6k");
  EXPECT_EQ(settings["pos"], "0,0,0,0,0,0,0,0,0,0");
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(settings["reel"][n - 1], std::to_string(n) + ":" + std::to_string(n - 1) + "," + std::to_string(n - 1) + ",1,0,0");
  }
}

}  // namespace
}  // namespace t406::test
