/*
 * Creates the Python exception classes by running Python source in the module's namespace, then
 * registers a translator that turns a thrown Fault into one of them. The fault's kind picks the
 * class from ClassOfKind, so that array is filled before the translator is registered.
 */
#include "Errors.h"

#include <array>

#include <pybind11/eval.h>

namespace t406::python {

namespace py = pybind11;

namespace {

// Defined in Python so that each carries its place as attributes and reads well in help().
constexpr const char* kErrorClasses = R"(
class T406Error(ValueError):
    """A value the machine cannot take. position, line and column (from 1) say where in
    the text given it stands, where that is known; otherwise they are None."""

    def __init__(self, message, position=None, line=None, column=None):
        super().__init__(message)
        self.position = position
        self.line = line
        self.column = column

class KeyStringError(T406Error):
    """A key string, JSON record or key list that cannot be read."""

class NoCapError(T406Error):
    """A character or cap name that names no key cap."""

class DeadKeyError(T406Error):
    """A key cap that is dead in the current modes."""

class NotUtf8Error(T406Error):
    """Bytes that are not UTF-8 text."""

class SettingError(T406Error):
    """A mode word or a reel setting that the machine does not have."""
)";

// Indexed by the value of FaultKind, so the order must follow that enum: DeadKey is 2 and gives
// DeadKeyError. The base class T406Error has no kind of its own.
constexpr std::array<const char*, 5> kClassOfKind = {"KeyStringError", "NoCapError", "DeadKeyError", "NotUtf8Error",
                                                     "SettingError"};

/// The class of each kind; the module holds them for as long as the interpreter runs.
std::array<py::handle, kClassOfKind.size()> ClassOfKind;

py::object Optional(const std::optional<std::uint64_t>& value) {
  return value ? py::object(py::int_(*value)) : py::object(py::none());
}

}  // namespace

void AddErrors(py::module_& module) {
  py::dict scope = module.attr("__dict__");
  // One dict serves as globals and locals, so the classes become module attributes and the later
  // ones find T406Error as their base.
  py::exec(kErrorClasses, scope, scope);
  for (const char* name : {"T406Error", "KeyStringError", "NoCapError", "DeadKeyError", "NotUtf8Error", "SettingError"}) {
    // Python shows this name before the class name, so a traceback reads t406.KeyStringError
    // whatever the extension module itself is called.
    module.attr(name).attr("__module__") = "t406";
  }
  for (std::size_t kind = 0; kind < kClassOfKind.size(); ++kind) ClassOfKind[kind] = module.attr(kClassOfKind[kind]);
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      // An exception that is not a Fault leaves this try block again, and pybind11 then offers it
      // to the next translator.
      if (thrown) std::rethrow_exception(thrown);
    } catch (const Fault& fault) {
      const py::handle cls = ClassOfKind[static_cast<std::size_t>(fault.Kind)];
      // Calling the class runs its __init__, which sets position, line and column; a place that is
      // not known arrives as None.
      const py::object error = cls(fault.what(), Optional(fault.Place.position), Optional(fault.Place.line),
                                   Optional(fault.Place.column));
      PyErr_SetObject(cls.ptr(), error.ptr());
    }
  });
}

}  // namespace t406::python
