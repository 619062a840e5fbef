#include "SessionBindings.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "CipherMachine.h"
#include "Errors.h"
#include "KeyBindings.h"
#include "KeyCaps.h"
#include "KeyReader.h"
#include "KeyString.h"
#include "ModeWords.h"
#include "Printer.h"
#include "TextCodec.h"

namespace t406::python {

namespace py = pybind11;

namespace {

/// One operator's session, safe to call from several Python threads: each call holds the
/// session's lock, and long calls let go of the interpreter while they strike.
class Session {
 public:
  Session(const std::optional<std::string>& key, const ModeWords& words)
      : Modes(ApplyModeWords(TMachineModes{}, words)) {
    Machine.ApplyStartSettings();
    if (key) StartKey = KeyOfText(*key);
    ApplyKeySettings(Machine, StartKey);
    Machine.UpdateModeIndex(Modes.mode30_10, Modes.specialMode);
    Printer.SetFigureShift(false);
    Printer.ResetCounters();
  }

  std::string Type(std::string_view text, bool skipDead) {
    py::gil_scoped_release free;
    std::lock_guard lock(Mutex);
    KeyList keys = ReadKeys(text, KeyReadRules{Modes.deCodeMode, Modes.mode30_10, false, skipDead});
    if (keys.fault) throw FaultOfText(*keys.fault);
    const std::size_t before = Printer.Tape().size();
    for (const std::int8_t key : keys.keys) StrikeKey(key);
    return Cp1250ToUtf8(std::string_view(Printer.Tape()).substr(before));
  }

  std::string Tape() {
    std::lock_guard lock(Mutex);
    return Cp1250ToUtf8(Printer.Tape());
  }

 private:
  Fault FaultOfText(const KeyFault& fault) const {
    const FaultPlace place{fault.position, fault.line, fault.column};
    switch (fault.kind) {
      case KeyFaultKind::NotUtf8:
        return Fault(FaultKind::NotUtf8, "the text is not valid UTF-8 at byte " + std::to_string(fault.byteOffset + 1));
      case KeyFaultKind::NamesNoCap:
        return Fault(FaultKind::NoCap, "names no key cap", place);
      case KeyFaultKind::DeadKey:
        return Fault(FaultKind::DeadKey, "key cap " + CapName(fault.key) + " is dead", place);
    }
    return Fault(FaultKind::NoCap, "the text cannot be read", place);
  }

  void StrikeKey(int key) {
    Machine.BitBtn12Click(key, Modes.deCodeMode, [this](std::int16_t v) {
      Printer.PrintResult(v, Modes.deCodeMode, Modes.printingMode, Modes.groups5Mode);
    });
  }

  std::mutex Mutex;
  TMachineModes Modes;
  TKeySettings StartKey;
  TCipherMachine Machine;
  TPrinter Printer;
};

}  // namespace

void AddSession(py::module_& module) {
  py::class_<Session>(module, "Session", "An operator's session on the machine.")
      .def(py::init([](std::optional<std::string> key, std::optional<std::string> mode,
                       std::optional<std::string> chars, std::optional<std::string> special,
                       std::optional<std::string> print, std::optional<std::string> groups) {
             return std::make_unique<Session>(key, ModeWords{mode, chars, special, print, groups});
           }),
           py::arg("key") = py::none(), py::kw_only(), py::arg("mode") = py::none(), py::arg("chars") = py::none(),
           py::arg("special") = py::none(), py::arg("print") = py::none(), py::arg("groups") = py::none())
      .def("type", &Session::Type, py::arg("text"), py::arg("skip_dead") = false)
      .def_property_readonly("tape", &Session::Tape);
}

}  // namespace t406::python
