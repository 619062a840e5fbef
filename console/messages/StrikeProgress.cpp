/*
 * Reports how far a long run of key strikes has come and whether it may go on. The caller calls
 * Step as it strikes; an installed sink answers in place of the dialog, which otherwise opens from
 * within Step once enough time has passed.
 */
#include "StrikeProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <utility>

namespace t406 {
namespace {

constexpr qint64 kShowAfterMs = 250;
constexpr int kSteps = 1000;

StrikeProgressSink& Sink() {
  static StrikeProgressSink sink;
  return sink;
}

}  // namespace

StrikeProgressSink SetStrikeProgressSink(StrikeProgressSink sink) { return std::exchange(Sink(), std::move(sink)); }

TStrikeProgress::TStrikeProgress(QWidget* window, std::size_t total) : FWindow(window), FTotal(total) {
  FTimer.start();
}

// The QPointer turns null if the parent window deletes the dialog first, so it is not deleted
// twice.
TStrikeProgress::~TStrikeProgress() { delete FDialog; }

bool TStrikeProgress::Step(std::size_t done) {
  if (Sink()) return Sink()(done, FTotal);
  if (!FDialog && FTimer.elapsed() >= kShowAfterMs) Open();
  if (!FDialog) return true;
  // A modal dialog's setValue runs the event loop, so Cancel and repaints come through.
  FDialog->setValue(static_cast<int>(static_cast<double>(done) / static_cast<double>(FTotal) * kSteps));
  return !FDialog->wasCanceled();
}

void TStrikeProgress::Open() {
  FDialog = new QProgressDialog(
      QCoreApplication::translate("StrikeProgress", "Typing %L1 keys…").arg(static_cast<qulonglong>(FTotal)),
      QCoreApplication::translate("StrikeProgress", "Cancel"), 0, kSteps, FWindow);
  FDialog->setWindowTitle(QCoreApplication::translate("StrikeProgress", "Type Clipboard"));
  FDialog->setWindowModality(Qt::WindowModal);
  FDialog->setMinimumDuration(0);
  // An automatic reset at the maximum would clear the cancelled state before Step reads it.
  FDialog->setAutoReset(false);
  FDialog->setAutoClose(false);
  FDialog->show();
  QCoreApplication::processEvents();
}

}  // namespace t406
