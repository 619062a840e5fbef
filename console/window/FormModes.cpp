/*
 * Collects the start modes by matching each selector of the layout table by name to its mode
 * field.
 */
#include "FormModes.h"

#include <string_view>

#include "FormLayout.h"

namespace t406::layout {

TMachineModes StartModes() {
  TMachineModes modes;
  for (const SelectorControl& selector : kSelectors) {
    // A string_view compares characters; comparing the bare pointers would compare addresses.
    const std::string_view name = selector.name;
    if (name == "rgDeCodeMode") modes.deCodeMode = selector.itemIndex;
    if (name == "rgMode30_10") modes.mode30_10 = selector.itemIndex;
    if (name == "rgSpecialMode") modes.specialMode = selector.itemIndex;
    if (name == "rgPrintingMode") modes.printingMode = selector.itemIndex;
    if (name == "rgGroups5Mode") modes.groups5Mode = selector.itemIndex;
  }
  return modes;
}

}  // namespace t406::layout
