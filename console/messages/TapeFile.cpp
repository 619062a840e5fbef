#include "TapeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace t406 {

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {};
  const QString reason = file.errorString();
  file.cancelWriting();
  return QCoreApplication::translate("TapeFile", "Cannot write \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

QByteArray TapeFileText(const QString& tape) { return (tape + u'\n').toUtf8(); }

}  // namespace t406
