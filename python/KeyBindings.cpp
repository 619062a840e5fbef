/*
 * Binds the key readers and the key generator to Python: text goes in, and key strings, pairs or
 * an int8 array come out. The readers report failure in their results, and the code here throws it
 * as a Fault so that Python sees the matching exception. Reading a list or a text has three steps:
 * take the text with the interpreter lock held, parse it with the lock released, and build Python
 * objects once the lock is back.
 */
#include "KeyBindings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "Errors.h"
#include "FaultWords.h"
#include "KeyGenerator.h"
#include "KeyList.h"
#include "KeyString.h"
#include "KeyText.h"
#include "KeyReader.h"
#include "ModeWords.h"
#include "NamedArgument.h"
#include "TextArgument.h"

namespace t406::python {

namespace py = pybind11;

// Throws instead of returning an empty result, so a caller can use the settings without a check of
// its own.
TKeySettings KeyOfText(std::string_view utf8) {
  const KeyTextResult read = ReadKeyText(utf8);
  if (!read) throw Fault(FaultKind::KeyText, read.error);
  return *read.key;
}

namespace {

/// Random keys one after another, as t406-cli --keygen lists them.
class KeyGenerator {
 public:
  KeyGenerator(const SeedObject& seed, std::string_view series) : Source(SeedOf(seed.value)), Series(SeriesNamed(series)) {}
  std::string Next() { return KeyString(RandomKey(Source, Series)); }

 private:
  /// The seed as t406-cli --seed takes it: a whole number 0 to 2^64 - 1, or none.
  static std::optional<std::uint64_t> SeedOf(const py::object& seed) {
    if (seed.is_none()) return std::nullopt;
    // Python's bool is a subclass of int, so without the second test True would pass as seed 1.
    if (py::isinstance<py::int_>(seed) && !py::isinstance<py::bool_>(seed)) {
      const unsigned long long value = PyLong_AsUnsignedLongLong(seed.ptr());
      // On failure the call returns the largest unsigned value, which is also a valid seed, so
      // only the error flag tells the two apart.
      if (!PyErr_Occurred()) return value;
      // A seed such as -1 or 2^64 leaves a Python OverflowError pending. It is cleared so that the
      // repr below runs without a pending error and the caller gets a SettingError instead.
      PyErr_Clear();
    }
    throw Fault(FaultKind::Setting, "seed must be a whole number 0 to 18446744073709551615, not " +
                                        py::repr(seed).cast<std::string>());
  }

  KeySource Source;
  TReelSeries Series;
};

/// The keys of a key sheet or list: its number (or None) and its key string, line by line.
py::list ReadKeyList(std::string_view text) {
  // Declared outside the block so that the result outlives the release of the lock. The block ends
  // before the Fault and the Python list are made, because Python objects may only be touched with
  // the lock held.
  KeySheetText sheet;
  {
    // A list may be as long as --keygen 100000 writes.
    const py::gil_scoped_release free;
    sheet = ReadKeySheetText(text);
  }
  if (!sheet) throw Fault(FaultKind::KeyText, sheet.error);
  py::list keys;
  for (const KeySheetEntry& entry : sheet.keys) {
    const py::object number = entry.number ? py::object(py::int_(*entry.number)) : py::object(py::none());
    keys.append(py::make_tuple(number, KeyString(entry.key)));
  }
  return keys;
}

/// The key indices a text names, as Session.type reads it, in an int8 array.
py::array_t<std::int8_t> ReadKeyArray(const TextObject& text, const std::string& mode, const std::string& chars,
                                      bool skipDead) {
  // Starts from the default modes and applies only the words for mode and chars, the two that the
  // reading rules below take.
  const TMachineModes modes = ApplyModeWords(TMachineModes{}, ModeWords{mode, chars, {}, {}, {}});
  // Built before the lock is released and kept until the function returns, so the Python object is
  // not handled inside the unlocked block.
  const TextArgument utf8(text.value);
  KeyList keys;
  {
    const py::gil_scoped_release free;
    keys = ReadKeys(utf8.View(), KeyReadRules{modes.deCodeMode, modes.mode30_10, false, skipDead});
  }
  // A fault discards the keys already read: the caller gets either the whole array or an
  // exception, not a partial result.
  if (keys.fault) throw TextFault(*keys.fault, modes);
  py::array_t<std::int8_t> array(static_cast<py::ssize_t>(keys.keys.size()));
  // The array was made with exactly as many entries as there are keys, so the copy fills it
  // completely; a text that yields no keys gives an empty array.
  std::copy(keys.keys.begin(), keys.keys.end(), array.mutable_data());
  return array;
}

}  // namespace

// The Fault translator must be registered as well, through AddErrors, for the faults thrown by
// these functions to reach Python as the module's own exceptions.
void AddKeys(py::module_& module) {
  module.def(
      "read_key", [](std::string_view text) { return KeyString(KeyOfText(text)); }, py::arg("text"),
      "The key string, with its check group, of a key line or of a JSON record of t406-cli --json.\n\n"
      "Raises KeyStringError, in the reader's words, for a text that is neither.");

  module.def("read_key_list", &ReadKeyList, py::arg("text"),
             "The keys of a key sheet: a single key (as read_key reads it) or a key list as\n"
             "t406-cli --keygen prints it (its lines, or its --json lines), as (number, key string)\n"
             "pairs in the order of the lines; a single key without a number has None.\n\n"
             "Raises KeyStringError naming the line for a list that cannot be read.");

  module.def("read_keys", &ReadKeyArray, py::arg("text"), py::kw_only(), py::arg("mode") = "encipher",
             py::arg("chars") = "letters", py::arg("skip_dead") = false,
             "The key indices (0..30) a text names in the modes, as Session.type reads it, in an\n"
             "int8 array for Session.code. Faults raise as they do in Session.type.");

  // The object is its own iterator, so a second loop over it goes on with further keys instead of
  // starting again. Next has no end signal, so a for loop needs its own way to stop.
  py::class_<KeyGenerator>(module, "KeyGenerator",
                           "Random keys, each a key string with its check group, without end.\n\n"
                           "With a seed the keys are those of t406-cli --keygen N --seed SEED, in order;\n"
                           "seeded keys are NOT secret: anyone with the seed has them. Without one they\n"
                           "come from the system's random source.")
      .def(py::init<const SeedObject&, std::string_view>(), py::arg("seed") = py::none(),
           py::arg("series") = "6k", "series is 6k or 3k, as t406-cli --series takes it.")
      .def("__iter__", [](KeyGenerator& self) -> KeyGenerator& { return self; }, py::return_value_policy::reference_internal)
      .def("__next__", &KeyGenerator::Next, "The next random key.");
}

}  // namespace t406::python
