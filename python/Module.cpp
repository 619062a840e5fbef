// The Python module t406: the Tolvan T406-8B at the core's own speed.
#include <pybind11/pybind11.h>

#include "Errors.h"
#include "KeyBindings.h"
#include "SessionBindings.h"

// The name here must match the built library's name, since Python looks for PyInit_t406 on import.
PYBIND11_MODULE(t406, module) {
  // In the example 11 keys, the space among them, print as groups of 5, 5 and 1.
  module.doc() =
      "The Tolvan T406-8B rotor cipher machine: an operator's session that types, strikes and\n"
      "undoes keys and prints the tape, as t406-cli and the window do; key strings, key lists and\n"
      "random keys; and coding of numpy arrays of key indices for batch work.\n\n"
      "    >>> import t406\n"
      "    >>> t406.Session().type('HELLO WORLD')\n"
      "    'JNKZX E8L5U A'\n";
  t406::python::AddErrors(module);
  t406::python::AddKeys(module);
  t406::python::AddSession(module);
}
