#pragma once

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

namespace t406::python {

/// A JSON value as Python builds it from JSON text: dict, list, str, int, float, bool, None.
pybind11::object PythonOfJson(const nlohmann::ordered_json& json);

}  // namespace t406::python
