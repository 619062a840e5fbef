#pragma once

#include <optional>
#include <string>

#include "Expectation.h"

namespace t406 {
class TForm1TestAccess;
class TCipherReelView;
}  // namespace t406

namespace t406::monkey {

/// A broken rule, described for the operator who replays the run; none when all hold.
using Finding = std::optional<std::string>;

/// Reel n's face against its reel: the up/down at minus the position, the seven letters
/// around it (the type letter red), the pin markers of set pins in the position face
/// only, the face itself, and the settings boxes at the reel's settings.
Finding CheckReelView(const TCipherReelView& view, int n, const Expectation& expected);
/// The counters' texts against the window's printer.
Finding CheckCounters(const TForm1TestAccess& form);
/// Every cap live exactly where the enable row of the current modes says, and down only
/// while a PC key holds it.
Finding CheckCaps(const TForm1TestAccess& form, const Expectation& expected);
/// The selectors' chosen items against the modes the operator chose.
Finding CheckSelectors(const TForm1TestAccess& form, const Expectation& expected);
/// The window's tape bytes, counters, positions and reel settings against the replay.
Finding CheckAgainstReplay(const TForm1TestAccess& form, const Expectation& expected);
/// The tape as the operator reads it against the replay's tape bytes.
Finding CheckTapeText(const TForm1TestAccess& form, const Expectation& expected);

/// All of the above, after every action: the first action that breaks a rule is found
/// at once, so the run's failing prefix is the shortest one.
Finding CheckAfterAction(const TForm1TestAccess& form, const Expectation& expected);

}  // namespace t406::monkey
