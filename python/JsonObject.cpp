/*
 * Converts a JSON tree to Python objects, calling itself for each member and element, so deeper
 * nesting means deeper recursion. Members keep their order, since ordered_json and Python dicts
 * both preserve insertion order.
 */
#include "JsonObject.h"

namespace t406::python {

namespace py = pybind11;

py::object PythonOfJson(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::object: {
      py::dict dict;
      for (const auto& [name, value] : json.items()) dict[py::str(name)] = PythonOfJson(value);
      return dict;
    }
    case nlohmann::json::value_t::array: {
      py::list list;
      for (const auto& value : json) list.append(PythonOfJson(value));
      return list;
    }
    case nlohmann::json::value_t::string:
      return py::str(json.get_ref<const std::string&>());
    case nlohmann::json::value_t::boolean:
      return py::bool_(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return py::int_(json.get<std::int64_t>());
    // The library parses non-negative integers as unsigned, so values up to 2^64 - 1 arrive whole.
    case nlohmann::json::value_t::number_unsigned:
      return py::int_(json.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return py::float_(json.get<double>());
    default:
      return py::none();
  }
}

}  // namespace t406::python
