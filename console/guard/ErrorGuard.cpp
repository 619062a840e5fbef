/*
 * Shows the message in a critical box with the default title.
 */
#include "ErrorGuard.h"

#include "MessageBoxes.h"

namespace t406 {

void ReportError(QWidget* parent, const QString& message) {
  ShowMessageBox(parent, QMessageBox::Critical, message);
}

}  // namespace t406
