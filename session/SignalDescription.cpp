/*
 * Puts the recorded road of one keystroke into a single line of English. DescribeRoad starts with
 * the key cap, adds the contacts and plates of each pass in the order the signal meets them, then
 * the printed result and the stepping. The helpers only read the record and return text, so they
 * share no state.
 */
#include "SignalDescription.h"

namespace t406 {
namespace {

std::string Number(int n) { return std::to_string(n); }

// Words and numbers joined by appending only (GCC 12 warns wrongly on a literal + string).
template <class... Parts>
std::string Joined(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

// "2", "2 and 7", "2, 7 and 9".
std::string Listed(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += Number(numbers[i]);
  }
  return text;
}

// Falls back to the first stop when the pass has none at this column, so a pass needs at least one
// stop. The reference points into the pass and lives no longer than it.
const RoadStop& StopAt(const RoadPass& pass, int column) {
  for (const RoadStop& stop : pass.stops) {
    if (stop.column == column) return stop;
  }
  return pass.stops.front();
}

// The contacts leaving each reel, in the order the pass meets the reels.
std::string ReelContacts(const RoadPass& pass) {
  std::string text = pass.inward ? "reels 10 to 1:" : "reels 1 to 10:";
  for (int i = 1; i <= kReelCount; ++i) {
    // Inward, i = 1 gives reel 10 and i = 10 gives reel 1.
    const int reel = pass.inward ? kReelCount + 1 - i : i;
    text += Joined(" ", Number(StopAt(pass, ReelColumn(reel)).leaveRow));
  }
  return text;
}

std::string PassWords(const SignalRoad& road, const RoadPass& pass) {
  // Passes are numbered only when there are more than two; a single way in and out needs no
  // numbers.
  std::string text = road.passes.size() > 2 ? Joined("pass ", Number(pass.number), ": ") : std::string();
  // The plate at the far end of the pass: the reflector going inward, the entry plate going
  // outward.
  const int plateRow = StopAt(pass, pass.inward ? kReflectorColumn : kEntryPlateColumn).enterRow;
  if (pass.inward) {
    text += Joined("entry plate ", Number(PlateOfRow(StopAt(pass, kEntryPlateColumn).enterRow)), ", ");
    text += Joined(ReelContacts(pass), ", reflector plate ", Number(PlateOfRow(plateRow)));
    // A negative loopToRow means no loop-back. Inward it is named as a contact, outward as a
    // reflector plate.
    if (pass.loopToRow >= 0) text += Joined(", loop-back to contact ", Number(pass.loopToRow));
  } else {
    text += Joined(ReelContacts(pass), ", entry plate ", Number(PlateOfRow(plateRow)), ", contact ",
                   Number(StopAt(pass, kKeyboardColumn).enterRow));
    if (pass.loopToRow >= 0) text += Joined(", loop-back to reflector plate ", Number(PlateOfRow(pass.loopToRow)));
  }
  return text;
}

std::string PrintedWords(const std::string& printed) {
  if (printed.empty()) return "printed nothing";
  if (printed == " ") return "printed a space";
  return Joined("printed ", printed);
}

std::string SteppingWords(const SignalRoad& road) {
  std::vector<int> stepped;
  for (int n = 1; n <= kReelCount; ++n) {
    if (road.reels[n - 1].stepped) stepped.push_back(n);
  }
  std::string text = Joined(stepped.size() == 1 ? "reel " : "reels ", Listed(stepped), " stepped; ");
  // A holder of 0 means that no reel held that chain.
  if (road.evenHeldBy == 0 && road.oddHeldBy == 0) return Joined(text, "no pin held either chain");
  if (road.evenHeldBy == 0) return Joined(text, "reel ", Number(road.oddHeldBy), " held the odd chain");
  text += Joined("reel ", Number(road.evenHeldBy), " held the even chain");
  // The verb is left to the even clause: "reel 3 held the even chain, reel 6 the odd chain".
  if (road.oddHeldBy != 0) text += Joined(", reel ", Number(road.oddHeldBy), " the odd chain");
  return text;
}

}  // namespace

std::string DescribeRoad(const SignalRoad& road) {
  std::string text = Joined("key ", road.cap, ", ");
  // Plain text returns before contacts, passes and stepping are read, as none of them enter its
  // sentence.
  if (road.plain) return Joined(text, "plain text: ", PrintedWords(road.printed), " directly; no reel moves");
  if (road.noContact) {
    text += Joined("no contact: prints ", road.printed);
  } else {
    text += Joined("contact ", Number(road.keyboardContact));
    for (const RoadPass& pass : road.passes) {
      text += Joined(", ", PassWords(road, pass));
      // The reflection follows an inward pass that was not looped back; a looped pass has already
      // named where it went.
      if (pass.inward && pass.loopToRow < 0 && road.reflectedToRow >= 0) {
        text += Joined(", reflected to ", Number(PlateOfRow(road.reflectedToRow)));
      }
    }
    text += Joined(", ", PrintedWords(road.printed));
  }
  // A key without contact gets the stepping words too.
  return Joined(text, "; ", SteppingWords(road));
}

}  // namespace t406
