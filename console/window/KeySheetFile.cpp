#include "KeySheetFile.h"

#include <QFile>
#include <QFileInfo>

#include "AtomicFile.h"

namespace t406 {

namespace {

QString Failure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("Cannot %1 the key sheet \"%2\": %3.").arg(QString::fromLatin1(what), path, reason);
}

}  // namespace

KeySheetFileResult ReadKeySheetFile(const QString& path) {
  if (path.isEmpty()) return {{}, Failure("read", path, QStringLiteral("no file name was given"))};
  const QFileInfo info(path);
  if (info.isDir()) return {{}, Failure("read", path, QStringLiteral("it is a folder"))};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, Failure("read", path, file.errorString())};
  QByteArray bytes = file.read(static_cast<qint64>(kLargestKeyList) + 1);
  if (file.error() != QFileDevice::NoError) return {{}, Failure("read", path, file.errorString())};
  if (bytes.size() > static_cast<qsizetype>(kLargestKeyList)) {
    return {{}, Failure("read", path, QStringLiteral("it is larger than a key list can be (96 MB)"))};
  }
  return {bytes, {}};
}

QString KeySheetSizeFault(const QString& path, const KeySheetText& sheet, qsizetype bytes) {
  if (sheet.IsList() || bytes <= static_cast<qsizetype>(kLargestKeySheet)) return {};
  return Failure("read", path, QStringLiteral("it is larger than a key sheet can be (1 MB)"));
}

KeySheetFileResult WriteKeySheetFile(const QString& path, const QByteArray& bytes) {
  const QString reason = WriteFileAtomically(path, bytes);
  if (!reason.isEmpty()) return {{}, Failure("save", path, reason)};
  return {bytes, {}};
}

}  // namespace t406
