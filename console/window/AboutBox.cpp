#include "AboutBox.h"

#include <QAction>
#include <QMenu>

#include "ErrorGuard.h"
#include "MessageBoxes.h"
#include "VersionRecord.h"

#ifndef T406_COPYRIGHT
#error "T406_COPYRIGHT must give the copyright's years and holder"
#endif

namespace t406 {

QString AboutText() {
  return QStringLiteral(
             "T406 %1\n"
             "A simulator of the Tolvan T406-8B rotor cipher machine.\n\n"
             "Copyright (C) %2\n"
             "Licensed under the MIT licence: free to use, change and share; it comes with no warranty.\n\n"
             "The manual: run \"man t406\" in a terminal (\"man t406-cli\" for the command-line tool).")
      .arg(GetVersionText(ProgramVersionRecord()), QStringLiteral(T406_COPYRIGHT));
}

void AddAboutEntry(QMenu& menu, QWidget* window) {
  const QString words = QStringLiteral("About T406");
  QAction* entry = menu.addAction(words);
  entry->setObjectName(QStringLiteral("actionAbout"));
  // The box opens after the menu has closed.
  QObject::connect(
      entry, &QAction::triggered, window,
      [window, words] {
        // The box is titled as the entry that opens it; a screen reader names it so too.
        RunGuarded(window, [window, words] { ShowMessageBox(window, QMessageBox::Information, AboutText(), words); });
      },
      Qt::QueuedConnection);
}

}  // namespace t406
