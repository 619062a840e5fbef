#include "AtomicFile.h"

#include <QSaveFile>

namespace t406 {

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {};
  const QString reason = file.errorString();
  file.cancelWriting();
  return reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
}

}  // namespace t406
