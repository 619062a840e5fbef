#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace t406 {

/// Shows an error that a handler raised in the critical box.
void ReportError(QWidget* parent, const QString& message);

/// Runs one event handler; an exception it raises is shown in the error box and does not
/// reach the event loop, so the program goes on with the next event.
template <class Handler>
void RunGuarded(QWidget* parent, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    ReportError(parent, QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError(parent, QStringLiteral("Unknown error."));
  }
}

}  // namespace t406
