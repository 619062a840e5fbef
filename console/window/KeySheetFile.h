#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace t406 {

/// What reading or writing a key sheet gave: the file's bytes, or the reason it failed.
struct KeySheetFileResult {
  QByteArray bytes;
  QString error;  ///< empty on success; otherwise the file's name and the reason
  bool Ok() const { return error.isEmpty(); }
};

/// The largest key sheet read: a key line or a JSON record is far smaller.
inline constexpr qint64 kLargestKeySheet = 1 << 20;

/// Reads a key sheet file whole (at most kLargestKeySheet bytes).
KeySheetFileResult ReadKeySheetFile(const QString& path);

/// Writes a key sheet atomically: the old file stays whole until the new one is
/// complete, and stays as it was when writing fails.
KeySheetFileResult WriteKeySheetFile(const QString& path, const QByteArray& bytes);

}  // namespace t406
