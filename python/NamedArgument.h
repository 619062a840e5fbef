#pragma once

#include <pybind11/pybind11.h>

namespace t406::python {

/// An argument the module reads itself (a text, a cap, keys, a seed), taken as the Python
/// object it is, and named in help() and signatures by what it may be: Tag::kName.
template <class Tag>
struct NamedArgument {
  pybind11::object value;
};

struct TextTag {
  static constexpr auto kName = pybind11::detail::const_name("str | bytes");
};
struct CapTag {
  static constexpr auto kName = pybind11::detail::const_name("int | str");
};
struct KeysTag {
  static constexpr auto kName = pybind11::detail::const_name("numpy.ndarray | Sequence[int]");
};
struct SeedTag {
  static constexpr auto kName = pybind11::detail::const_name("int | None");
};

using TextObject = NamedArgument<TextTag>;
using CapObject = NamedArgument<CapTag>;
using KeysObject = NamedArgument<KeysTag>;
using SeedObject = NamedArgument<SeedTag>;

}  // namespace t406::python

namespace pybind11::detail {

template <class Tag>
struct type_caster<t406::python::NamedArgument<Tag>> {
  PYBIND11_TYPE_CASTER(t406::python::NamedArgument<Tag>, Tag::kName);
  bool load(handle source, bool) {
    value.value = reinterpret_borrow<object>(source);
    return true;
  }
  static handle cast(const t406::python::NamedArgument<Tag>& argument, return_value_policy, handle) {
    return argument.value.inc_ref();
  }
};

}  // namespace pybind11::detail
