#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "KeyList.h"

namespace t406 {

/// What reading or writing a key sheet gave: the file's bytes, or the reason it failed.
struct KeySheetFileResult {
  QByteArray bytes;
  QString error;  ///< empty on success; otherwise the file's name and the reason
  bool Ok() const { return error.isEmpty(); }
};

/// Reads a key sheet file whole: a key list may be as long as kLargestKeyList, a single
/// key (which the caller tells apart) at most kLargestKeySheet.
KeySheetFileResult ReadKeySheetFile(const QString& path);

/// The error for a file that holds a single key and is larger than one may be, or empty.
QString KeySheetSizeFault(const QString& path, const KeySheetText& sheet, qsizetype bytes);

/// Writes a key sheet atomically: the old file stays whole until the new one is
/// complete, and stays as it was when writing fails.
KeySheetFileResult WriteKeySheetFile(const QString& path, const QByteArray& bytes);

}  // namespace t406
