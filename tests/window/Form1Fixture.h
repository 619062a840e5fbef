#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Application.h"
#include "MessageBoxes.h"
#include "KeyboardPanel.h"
#include "PrintTables.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"
#include "TRadioGroup.h"

/// A fresh Form1 per test, its parts at hand, with every message box captured instead of shown.
class Form1Fixture {
 public:
  void SetUp() {
    Boxes.clear();
    t406::SetApplicationTitle();
    t406::SetMessageBoxSink([this](const t406::MessageBoxRequest& box) { Boxes.push_back(box); });
    Form = std::make_unique<t406::TForm1>();
    Parts.emplace(*Form);
  }
  void TearDown() {
    Parts.reset();
    Form.reset();
    t406::SetMessageBoxSink({});
  }

  /// Shows the window and makes it the active one; false when it never became active.
  bool ShowActive() {
    Form->show();
    Form->activateWindow();
    return QTest::qWaitForWindowActive(Form.get());
  }

  /// Closes every open popup (menus, settings lists), newest first.
  static void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  /// The operator chooses an item of a selector, as a click on it does.
  static void Choose(t406::TRadioGroup* group, int item) { group->Item(item)->click(); }

  /// The key index that prints `letter` in letter print; the space bar for ' '.
  static int KeyOf(char letter) {
    const std::string_view letters(t406::LetterPrintTable.data(), 31);
    return static_cast<int>(letters.find(letter));
  }

  /// The key cap that prints `letter` in letter print.
  t406::TMySpeedButton* Cap(char letter) const { return Parts->KeyboardPanel->CapByTag(KeyOf(letter)); }

  /// Strikes the caps named by their letters, one click each.
  void Type(std::string_view letters) {
    for (const char letter : letters) Cap(letter)->click();
  }

  std::unique_ptr<t406::TForm1> Form;
  /// The machine, the printer and the controls of Form.
  std::optional<t406::TForm1TestAccess> Parts;
  std::vector<t406::MessageBoxRequest> Boxes;
};
