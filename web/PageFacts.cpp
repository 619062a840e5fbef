/*
 * Gathers the layout tables, reel-face constants and cap data into one JSON text for the script
 * side to read. Small helpers each turn one kind of record into a JSON value, and PageFactsJson
 * calls them, adds the reel alphabet and writes the result out. No session is consulted, so
 * selector items here are the start items, not the current ones. The member names are the contract
 * with the reader, so renaming one breaks whoever looks it up.
 */
#include "PageFacts.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "CipherMachine.h"
#include "FormLayout.h"
#include "KeyCapPicture.h"
#include "KeyCapPlace.h"
#include "ReelAlphabet.h"
#include "ReelFacePlaces.h"
#include "ReelLook.h"
#include "T406Version.h"
#include "TextCodec.h"

namespace t406 {
namespace {

using nlohmann::json;

json Place(const QRect& r) { return json{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}}; }

// Pads each channel to two hex digits, so red 255, green 0, blue 128 gives "#ff0080".
std::string Css(const QColor& colour) {
  // Room for '#', six digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
  return text;
}

/// The colours of the reels' faces and the caps' pictures, as CSS colours by name.
json Colours() {
  return json{{"reelPosition", Css(kReelPositionBackground)},   {"reelSettings", Css(kReelSettingsBackground)},
              {"centreWindow", Css(kCentreWindowBackground)},   {"window", Css(kWindowBackground)},
              {"letter", Css(kLetterColour)},                   {"typeLetter", Css(kTypeLetterColour)},
              {"pinFill", Css(kPinFill)},                       {"pinOutline", Css(kPinOutline)},
              {"equalShifts", Css(kEqualShiftsColour)},         {"unequalShifts", Css(kUnequalShiftsColour)},
              {"whiteFace", Css(capcolours::kWhiteFace)},       {"lightCyanFace", Css(capcolours::kLightCyanFace)},
              {"leftLegend", Css(capcolours::kLeftLegend)},     {"rightLegend", Css(capcolours::kRightLegend)},
              {"shiftKeyLegend", Css(capcolours::kShiftKeyLegend)}, {"spaceBar", Css(capcolours::kSpaceBar)}};
}

/// Where a reel's face places its children, as the reel view lays itself out.
json ReelFace() {
  using namespace reelface;
  return json{{"rows", kRows},         {"windowWidth", kCipherViewWidth}, {"pinLeft", kPinLeft},
              {"pinWidth", kPinWidth}, {"pinHeight", kPinHeight},         {"upDownLeft", kUpDownLeft},
              {"upDownMargin", kUpDownMargin}, {"bevel", kBevelWidth}};
}

// Shared by the reel numbers, the rotor phase button and both counters, so all of them reach the
// page in one shape.
json Captioned(const layout::CaptionedControl& c) {
  return json{{"name", c.name}, {"caption", c.caption}, {"place", Place(c.place)}};
}

json CapJson(const TKeyCap& cap) {
  // Both tables are indexed by the enum's numeric value, so their order must follow the
  // enumerators; a new enumerator without a word here would read past the end.
  static constexpr const char* kFaces[] = {"white", "lightCyan", "spaceBar"};
  static constexpr const char* kUpper[] = {"quarters", "spanning", "slantedN"};
  return json{{"name", cap.name},
              {"tag", cap.tag},
              {"vk", cap.vk},
              {"upperLeft", cap.upperLeft},
              {"upperRight", cap.upperRight},
              {"lowerLeft", cap.lowerLeft},
              {"lowerRightSmall", cap.lowerRightSmall},
              {"lowerRight", cap.lowerRight},
              {"face", kFaces[static_cast<int>(cap.face)]},
              {"upper", kUpper[static_cast<int>(cap.upper)]},
              {"blackLegends", cap.blackLegends},
              {"place", Place(CapPlace(cap))}};
}

// Rows keep the order of the layout table, because a row's index is the selector number that
// TPageMachine takes.
json Selectors() {
  json out = json::array();
  for (const layout::SelectorControl& s : layout::kSelectors) {
    json items = json::array();
    for (const char* item : s.items) {
      // Unused slots are null and are left out. An item's index here equals its item number only
      // while the nulls come last in the row.
      if (item != nullptr) items.push_back(item);
    }
    // Every inner pair starts with a string, so the JSON library builds an object from the braces,
    // not a nested array.
    out.push_back({{"name", s.name},
                   {"caption", s.caption},
                   {"place", Place(s.place)},
                   {"items", items},
                   {"itemIndex", s.itemIndex},
                   {"columns", s.columns}});
  }
  return out;
}

}  // namespace

std::string PageFactsJson() {
  json caps = json::array();
  for (const TKeyCap& cap : KeyCaps()) caps.push_back(CapJson(cap));
  json letters = json::array();
  // The alphabet is held as single code-page-1251 bytes, and dump() throws on a string that is not
  // UTF-8, so each byte is converted first.
  for (const unsigned char letter : Ciphers) letters.push_back(Cp1251ToUtf8(std::string(1, static_cast<char>(letter))));
  json reels = json::array();
  // Reels count from 1 but the JSON array from 0: reel n is found at index n - 1.
  for (int n = 1; n <= kReelCount; ++n) reels.push_back(Place(layout::ReelPlace(n)));
  json numbers = json::array();
  for (const layout::CaptionedControl& label : layout::kReelNumbers) numbers.push_back(Captioned(label));
  return json{{"caps", caps},
              {"letters", letters},
              {"selectors", Selectors()},
              {"reels", reels},
              {"reelNumbers", numbers},
              {"rotorPhase", Captioned(layout::kBtnInit10A)},
              {"tape", Place(layout::kMemo1)},
              {"shape1", Place(layout::kShape1)},
              {"groupCounter", Captioned(layout::kLblCount)},
              {"letterCounter", Captioned(layout::kLblCount5)},
              {"counterHint", layout::kLblCountHint},
              {"pageControl", Place(layout::kPageControl1)},
              {"pageCaption", layout::kTabSheet3Caption},
              {"colours", Colours()},
              {"reelFace", ReelFace()},
              {"version", version::kShown}}
      .dump();
}

}  // namespace t406
