// One right click acts once, in every order the platforms deliver its parts.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "RightClickGate.h"

namespace {

using t406::TRightClickGate;

struct Case {
  const char* name;
  std::string_view events;  // P press, R release, M context-menu request
  int acts;
};

// "PMR" is one click told twice, so one of its two calls may return true and the other must not;
// in "PRM" the release has already ended the click, and the request after it counts as a second.
constexpr std::array kCases{
    Case{"release alone", "PR", 1},
    Case{"request alone", "M", 1},
    Case{"press request release (X11)", "PMR", 1},
    Case{"two X11 clicks", "PMRPMR", 2},
    Case{"two plain clicks", "PRPR", 2},
    Case{"click then request", "PRM", 2},
    Case{"X11 click then request", "PMRM", 2},
    Case{"request then X11 click", "MPMR", 2},
    Case{"request then plain click", "MPR", 2},
    Case{"two requests in one press", "PMMR", 2},
    Case{"release without press", "R", 1},
};

// The count is the number of Release and ContextMenu calls that returned true. A fresh gate for
// each sequence keeps an unfinished press out of the next case.
int ActsFor(std::string_view events) {
  TRightClickGate gate;
  int acts = 0;
  for (const char event : events) {
    switch (event) {
      case 'P': gate.Press(); break;
      case 'R': acts += gate.Release() ? 1 : 0; break;
      case 'M': acts += gate.ContextMenu() ? 1 : 0; break;
    }
  }
  return acts;
}

TEST(RightClickGate, EachClickActsOnce) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ActsFor(c.events), c.acts);
  }
}

}  // namespace
