#pragma once

#include <string_view>

#include <pybind11/pybind11.h>

#include "KeySettings.h"

namespace t406::python {

/// The key a key string or JSON record gives; a KeyStringError in the reader's words.
TKeySettings KeyOfText(std::string_view utf8);

/// read_key, read_key_list and KeyGenerator.
void AddKeys(pybind11::module_& module);

}  // namespace t406::python
