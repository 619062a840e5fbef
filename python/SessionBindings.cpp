/*
 * Binds the session to Python: arguments are read into C++ values, the session is called, and the
 * results become Python objects. Python objects are touched only while the interpreter lock is
 * held, and typing, striking and coding release it just for the session call. The session in turn
 * uses no Python while it holds its own mutex, so a thread that waits for that mutex with the
 * interpreter lock held cannot block the one that has it. Modes travel as words and keys as key
 * strings, and both are translated here on the way in and out.
 */
#include "SessionBindings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "Errors.h"
#include "JsonObject.h"
#include "KeyBindings.h"
#include "KeyString.h"
#include "ModeWords.h"
#include "NamedArgument.h"
#include "ScriptSession.h"
#include "TextArgument.h"

namespace t406::python {

namespace py = pybind11;

namespace {

using Free = py::call_guard<py::gil_scoped_release>;

// The session holds a mutex and can be neither copied nor moved, so it is built on the heap and
// Python takes over the pointer. Mode words are applied first, so a wrong word is reported before
// a wrong key.
std::unique_ptr<ScriptSession> NewSession(const std::optional<std::string>& key, const ModeWords& words) {
  const TMachineModes modes = ApplyModeWords(TMachineModes{}, words);
  std::optional<TKeySettings> settings;
  if (key) settings = KeyOfText(*key);
  return std::make_unique<ScriptSession>(settings, modes);
}

std::string Type(ScriptSession& session, const TextObject& text, bool skipDead) {
  // This is declared before the release below, so it is destroyed after the interpreter lock is
  // back. Dropping its Python reference without that lock would corrupt the count.
  const TextArgument utf8(text.value);
  const py::gil_scoped_release free;
  return session.Type(utf8.View(), skipDead);
}

std::string Strike(ScriptSession& session, const CapObject& argument) {
  const py::handle cap = argument.value;
  int key = -1;
  // In Python bool is a kind of int; without the second test True would strike key 1. It ends in
  // the type error instead.
  if (py::isinstance<py::int_>(cap) && !py::isinstance<py::bool_>(cap)) {
    const long long index = PyLong_AsLongLong(cap.ptr());
    // A number too large for 64 bits gives -1 and sets an OverflowError. The error is cleared
    // because -1 leads to the same fault as any other index out of range, and the message prints
    // the number as the caller gave it.
    if (PyErr_Occurred()) PyErr_Clear();
    key = index >= 0 && index <= kSpaceBar ? static_cast<int>(index) : -1;
    if (key < 0) throw Fault(FaultKind::NoCap, "key index " + py::repr(cap).cast<std::string>() + " names no key cap (the caps are 0 to 30)");
  } else if (py::isinstance<py::str>(cap)) {
    // The temporary lives to the end of this statement, so its view holds for the whole lookup.
    key = session.KeyOfCap(TextArgument(cap).View());
  } else {
    throw py::type_error("a cap is a key index 0 to 30 or a str, not " + py::str(py::type::of(cap).attr("__name__")).cast<std::string>());
  }
  // From here on only the plain index is used, so other Python threads may run while this one
  // waits for the session.
  const py::gil_scoped_release free;
  return session.Strike(key);
}

/// Codes the keys of any integer array (or sequence) into an int8 array of the same shape.
py::array_t<std::int8_t> Code(ScriptSession& session, const KeysObject& keys) {
  // A numpy array comes through as it is and a list is converted. On failure the result is null
  // with no Python error left set, so the type error is raised here.
  py::array given = py::array::ensure(keys.value);
  if (!given) throw py::type_error("the keys must be an array of key indices");
  const char kind = given.dtype().kind();
  // An empty list becomes an array of floats, so the kind counts only when there are elements: []
  // gives an empty result, while [1.0] and [True] are refused.
  if (given.size() > 0 && kind != 'i' && kind != 'u') {
    throw py::type_error("the keys must be integers (key indices 0 to 30), not an array of " +
                         py::str(given.dtype()).cast<std::string>());
  }
  std::vector<py::ssize_t> shape(given.shape(), given.shape() + given.ndim());
  // The output is laid out row by row, and the keys are read in that order too. In a 2 by 3 array
  // the first key of the second row is coded fourth.
  py::array_t<std::int8_t> out(shape);
  std::int8_t* results = out.mutable_data();
  const auto count = static_cast<std::size_t>(given.size());
  // Only 8-bit keys that already lie row by row can be read in place. A transposed or sliced array
  // has gaps or another order and goes through the copy below.
  if (py::isinstance<py::array_t<std::int8_t>>(given) && (given.flags() & py::array::c_style)) {
    const auto* data = static_cast<const std::int8_t*>(given.data());
    const py::gil_scoped_release free;
    session.Code(data, count, results);
  } else {
    // Every other integer type is read as 64 bits, so that no value wraps into a key.
    const auto wide = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>::ensure(given);
    if (!wide) throw py::error_already_set();
    // The pointer belongs to the converted array, which outlives the call and is let go only once
    // the interpreter lock is back.
    const std::int64_t* data = wide.data();
    const py::gil_scoped_release free;
    session.Code(data, count, results);
  }
  return out;
}

/// A read-write property for one of the five modes, in t406-cli's words.
template <class Class>
void AddModeProperty(Class& session, const char* option, std::optional<std::string> ModeWords::*word,
                     const char* doc) {
  // The getter keeps the bare pointer to the option's name for as long as the class exists, so
  // callers must pass a string literal.
  session.def_property(
      option, [option](ScriptSession& self) { return ModeWord(self.Modes(), option); },
      [word](ScriptSession& self, const std::string& value) {
        // Only the chosen word is filled in; the other four stay empty, and so those modes keep
        // their values.
        ModeWords words;
        words.*word = value;
        self.SetModes(ApplyModeWords(self.Modes(), words));
      },
      doc);
}

}  // namespace

void AddSession(py::module_& module) {
  py::class_<ScriptSession> session(module, "Session", R"(An operator at the machine: ten reels, the printer's tape and counters, the
five modes, the undo history and the last keystroke.

key is a key string (with or without its check group, a key-list line too) or the
JSON record of t406-cli --json; without one the reels take the machine's start
settings. The modes take t406-cli's words: mode plain, decipher or encipher;
chars letters or numerals; special rus or lat; print letters, mixed or numbers;
groups off or on.

A session may be shared by threads: each call strikes all its keys before the
next call strikes any, and long calls let other Python threads run.)");
  session
      .def(py::init([](const std::optional<std::string>& key, const std::string& mode, const std::string& chars,
                       const std::string& special, const std::string& print, const std::string& groups) {
             // The braces fill the words by position and all five have the same type, so a swapped
             // pair would still compile. Keep this order the same as in the struct.
             return NewSession(key, ModeWords{mode, chars, special, print, groups});
           }),
           py::arg("key") = py::none(), py::kw_only(), py::arg("mode") = "encipher", py::arg("chars") = "letters",
           py::arg("special") = "rus", py::arg("print") = "letters", py::arg("groups") = "on")
      .def("type", &Type, py::arg("text"), py::kw_only(), py::arg("skip_dead") = false,
           R"(Strikes the keys the text names and returns what they printed.

Each character names a cap as t406-cli reads it: a large legend (A-Z in either
case, 2, 5, 7, 8, a space for the space bar) or a Cyrillic letter; with
chars="numerals" while ciphering a digit names the light-cyan cap that carries it.
Line breaks are ignored, and blanks too in decipher. The text is one step for
undo. A character that names no cap raises NoCapError, a dead cap DeadKeyError
(unless skip_dead), bytes that are no UTF-8 NotUtf8Error; then nothing is struck.)")
      .def("strike", &Strike, py::arg("cap"),
           R"(Strikes one cap and returns what it printed.

cap is a key index 0 to 30 (30 the space bar), a cap name such as "sbtn_H" or
"sbtn_space", or one character as type() reads it. A dead cap raises DeadKeyError.)")
      .def("undo", &ScriptSession::Undo, Free(),
           "Takes back the last keystroke, typed text, rotor phase, cleared tape or counter reset;\n"
           "False when there is nothing to take back.")
      .def("code", &Code, py::arg("keys"),
           R"(Codes an array of key indices and returns the results as an int8 array of its shape.

Each key is coded at the reels' positions and steps them, as striking it would,
but nothing is printed: a result is a key index 0..29, or -1 where the key has no
contact in the mode (in mode="plain" the keys come back as they are). A key that
is no live cap raises NoCapError or DeadKeyError, with its position from 1, before
any is coded. The reels stay where the keys left them; undo forgets what it held.)")
      .def("rotor_phase", &ScriptSession::RotorPhase, Free(),
           "Rotor Phase: every reel to position 0 (А), the counters reset, the tape emptied.")
      .def("clear_tape", &ScriptSession::ClearTape, Free(), "Empties the tape; reels and counters stay.")
      .def("reset_counters", &ScriptSession::ResetCounters, Free(), "Both counters to 0.")
      .def(
          "apply_key", [](ScriptSession& self, const std::string& key) { self.ApplyKey(KeyOfText(key)); },
          py::arg("key"), "Sets every reel from a key string or JSON record; its positions become the key's start.")
      .def_property_readonly("tape", &ScriptSession::Tape, Free(), "The whole tape, as printed.")
      .def_property(
          "positions", [](ScriptSession& self) { return py::tuple(py::cast(self.Positions())); },
          [](ScriptSession& self, const std::array<int, kReelCount>& positions) { self.SetPositions(positions); },
          "The positions 0..29 of reels 1 to 10 (reel 1 leftmost); set them as ten numbers.")
      .def_property_readonly("group_count", &ScriptSession::GroupCount, Free(), "The group counter.")
      .def_property_readonly("letter_count", &ScriptSession::LetterCount, Free(),
                             "The letter counter: characters in the group being printed.")
      .def_property_readonly(
          "key", [](ScriptSession& self) { return KeyString(self.Key()); },
          "The key string, with its check group, of the reels as they stand now.")
      .def_property_readonly(
          "start_key", [](ScriptSession& self) { return KeyString(self.StartKey()); },
          "The key string, with its check group, of the reels as the key started.")
      .def_property_readonly(
          "trace",
          [](ScriptSession& self) -> py::object {
            // The trace arrives as a copy with the session's lock already released, so building
            // the dict holds up no other call.
            const auto trace = self.Trace();
            return trace ? PythonOfJson(*trace) : py::none();
          },
          "The last keystroke that stands, as a dict with the fields of a t406-cli --trace line;\n"
          "after an undo the one before. None before the first, and after a rotor phase, an\n"
          "applied key or set positions. Its \"stroke\" counts the keystrokes that stand.");
  session.def("__repr__", [](ScriptSession& self) {
    const TMachineModes modes = self.Modes();
    std::string text = "<t406.Session";
    // These names must be ones that ModeWord knows, as it takes any other for groups.
    for (const char* option : {"mode", "chars", "special", "print", "groups"}) {
      text.append(" ").append(option).append("='").append(ModeWord(modes, option)).append("'");
    }
    text.append(" positions=").append(py::repr(py::tuple(py::cast(self.Positions()))).cast<std::string>());
    // The length is taken from a Python str, so it counts characters; the UTF-8 text may have more
    // bytes than that.
    return text.append(" tape=").append(std::to_string(py::len(py::str(self.Tape())))).append(" characters>");
  });
  // The name drives the getter and the member pointer the setter, so in each of these lines both
  // must stand for the same mode.
  AddModeProperty(session, "mode", &ModeWords::mode, "Ciphering mode: plain, decipher or encipher.");
  AddModeProperty(session, "chars", &ModeWords::chars, "Character mode: letters or numerals.");
  AddModeProperty(session, "special", &ModeWords::special, "Special mode: rus (30 ch) or lat (26 ch).");
  AddModeProperty(session, "print", &ModeWords::print, "Printing mode: letters, mixed or numbers.");
  AddModeProperty(session, "groups", &ModeWords::groups, "Groups of five: off or on.");
}

}  // namespace t406::python
