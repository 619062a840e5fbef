#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <pybind11/pybind11.h>

namespace t406::python {

/// The module's exceptions, each a ValueError of its own kind.
enum class FaultKind {
  KeyText,  ///< a key string or record that cannot be read (KeyStringError)
  NoCap,    ///< a character or cap name that names no key cap (NoCapError)
  DeadKey,  ///< a cap that is dead in the modes (DeadKeyError)
  NotUtf8,  ///< bytes that are not UTF-8 (NotUtf8Error)
  Setting,  ///< a mode word or reel setting out of its range (SettingError)
};

/// Where a fault stands in the text given, where the reader tells it (from 1).
struct FaultPlace {
  std::optional<std::uint64_t> position;
  std::optional<std::uint64_t> line;
  std::optional<std::uint64_t> column;
};

/// A fault that reaches Python as the exception of its kind, with its place.
class Fault : public std::runtime_error {
 public:
  Fault(FaultKind kind, const std::string& message, FaultPlace place = {})
      : std::runtime_error(message), Kind(kind), Place(place) {}
  FaultKind Kind;
  FaultPlace Place;
};

/// Defines the exception classes in the module and turns a Fault into its exception.
void AddErrors(pybind11::module_& module);

}  // namespace t406::python
