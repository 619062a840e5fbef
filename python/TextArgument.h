#pragma once

#include <string_view>

#include <pybind11/pybind11.h>

namespace t406::python {

/// A text argument as UTF-8: a str (a lone surrogate is kept as the bytes it would be, so
/// that the key reader reports it as no UTF-8), or bytes as they are. The object holds the
/// bytes while it lives.
class TextArgument {
 public:
  explicit TextArgument(const pybind11::handle& text);
  std::string_view View() const { return Text; }

 private:
  pybind11::object Owner;
  std::string_view Text;
};

}  // namespace t406::python
