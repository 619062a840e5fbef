#pragma once

#include <string>

#include "Errors.h"
#include "KeyReader.h"
#include "Modes.h"

namespace t406::python {

/// A fault of a text as the exception of its kind, in the words of t406-cli's message
/// with the module's keyword arguments in place of its options.
Fault TextFault(const KeyFault& fault, const TMachineModes& modes);

/// The exception for a cap that is dead in the modes, struck by itself.
Fault DeadCapFault(int key, const TMachineModes& modes);

}  // namespace t406::python
