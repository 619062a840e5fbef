#pragma once

#include <pybind11/pybind11.h>

namespace t406::python {

/// The class Session: the operator's session as Python drives it.
void AddSession(pybind11::module_& module);

}  // namespace t406::python
