#pragma once
// For tests and benchmarks only, never part of a program: the window's session, machine
// and printer, which it keeps to itself, and its controls, found once by their object
// names.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <stdexcept>
#include <string>

#include "CipherReelView.h"
#include "KeyboardPanel.h"
#include "SocketLink.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TForm1.h"
#include "TRadioGroup.h"
#include "TapeView.h"

namespace t406 {

/// What a test reaches inside one window. A control whose object name is missing or
/// stands twice in the window is an error at construction.
class TForm1TestAccess {
 public:
  explicit TForm1TestAccess(TForm1& form)
      : Session(form.FSession),
        // A test may change the machine or the printer behind the session's back, to
        // show that a check sees it.
        Machine(const_cast<TCipherMachine&>(form.FSession.Machine())),
        Printer(const_cast<TPrinter&>(form.FSession.Printer())),
        PageControl1(Named<QTabWidget>(form, "PageControl1")),
        TabSheet3(Named<QWidget>(form, "TabSheet3")),
        TabSheet1(Named<QWidget>(form, "TabSheet1")),
        CipherReelViews(ReelViews(form)),
        rgPrintingMode(Named<TRadioGroup>(form, "rgPrintingMode")),
        rgSpecialMode(Named<TRadioGroup>(form, "rgSpecialMode")),
        rgDeCodeMode(Named<TRadioGroup>(form, "rgDeCodeMode")),
        rgGroups5Mode(Named<TRadioGroup>(form, "rgGroups5Mode")),
        rgMode30_10(Named<TRadioGroup>(form, "rgMode30_10")),
        btnInit10A(Named<QPushButton>(form, "btnInit10A")),
        Button5(Named<QPushButton>(form, "Button5")),
        Memo1(Named<TTapeView>(form, "Memo1")),
        Shape1(Named<TFilledShape>(form, "Shape1")),
        lblCount(Named<TCounterLabel>(form, "lblCount")),
        lblCount5(Named<TCounterLabel>(form, "lblCount5")),
        edDestAddr(Named<QLineEdit>(form, "edDestAddr")),
        Button1(Named<QPushButton>(form, "Button1")),
        Button4(Named<QPushButton>(form, "Button4")),
        SocketLink(Named<TSocketLink>(form, "SocketLink")),
        KeyboardPanel(Named<TKeyboardPanel>(form, "KeyboardPanel")) {}

  TSession& Session;
  TCipherMachine& Machine;
  TPrinter& Printer;

  QTabWidget* PageControl1;
  QWidget* TabSheet3;
  QWidget* TabSheet1;
  std::array<TCipherReelView*, kReelCount> CipherReelViews;
  TRadioGroup* rgPrintingMode;
  TRadioGroup* rgSpecialMode;
  TRadioGroup* rgDeCodeMode;
  TRadioGroup* rgGroups5Mode;
  TRadioGroup* rgMode30_10;
  QPushButton* btnInit10A;
  QPushButton* Button5;
  TTapeView* Memo1;
  TFilledShape* Shape1;
  TCounterLabel* lblCount;
  TCounterLabel* lblCount5;
  QLineEdit* edDestAddr;
  QPushButton* Button1;
  QPushButton* Button4;
  TSocketLink* SocketLink;
  TKeyboardPanel* KeyboardPanel;

 private:
  template <class Control>
  static Control* Named(TForm1& form, const QString& name) {
    const QList<Control*> found = form.findChildren<Control*>(name);
    if (found.size() != 1) {
      throw std::logic_error("the window holds " + std::to_string(found.size()) + " controls named " +
                             name.toStdString());
    }
    return found.front();
  }

  static std::array<TCipherReelView*, kReelCount> ReelViews(TForm1& form) {
    std::array<TCipherReelView*, kReelCount> views{};
    for (int n = 1; n <= kReelCount; ++n) {
      views[static_cast<std::size_t>(n - 1)] = Named<TCipherReelView>(form, QStringLiteral("CipherReelView%1").arg(n));
    }
    return views;
  }
};

}  // namespace t406
