#pragma once

#include <string>

#include "KeyReader.h"
#include "SettingsRecord.h"

namespace t406 {

/// The tool's one-line message for a fault of the keys it was given, in the words of its
/// options.
std::string KeyFaultLine(const KeyFault& fault, const TMachineModes& modes);

}  // namespace t406
