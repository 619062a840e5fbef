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
