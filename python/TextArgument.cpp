/*
 * Gives a view of the UTF-8 bytes of a Python str or bytes object and holds a reference to the
 * object that owns them, so the view stays valid as long as this one lives.
 */
#include "TextArgument.h"

namespace t406::python {

namespace py = pybind11;

TextArgument::TextArgument(const py::handle& text) {
  if (PyUnicode_Check(text.ptr())) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (utf8 != nullptr) {
      Owner = py::reinterpret_borrow<py::object>(text);
      Text = std::string_view(utf8, static_cast<std::size_t>(size));
      return;
    }
    // A lone surrogate fails the strict encoding; its error must go before Python is called again.
    PyErr_Clear();
    Owner = py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass"));
    if (!Owner) throw py::error_already_set();
  } else if (PyBytes_Check(text.ptr())) {
    Owner = py::reinterpret_borrow<py::object>(text);
  } else {
    throw py::type_error("the text must be str or bytes, not " + py::str(py::type::of(text).attr("__name__")).cast<std::string>());
  }
  Text = std::string_view(PyBytes_AS_STRING(Owner.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(Owner.ptr())));
}

}  // namespace t406::python
