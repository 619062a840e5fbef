/*
 * Saves a tape as UTF-8 text and words any failure for the operator.
 */
#include "TapeFile.h"

#include <QCoreApplication>
#include <QDir>

#include "AtomicFile.h"

namespace t406 {

QString WriteTapeFile(const QString& path, const QString& tape) {
  const QString reason = WriteFileAtomically(path, TapeFileText(tape));
  if (reason.isEmpty()) return {};
  // Both arguments go in at once, so a "%2" inside the path stays as it is.
  return QCoreApplication::translate("TapeFile", "Cannot write \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

QByteArray TapeFileText(const QString& tape) { return (tape + u'\n').toUtf8(); }

}  // namespace t406
