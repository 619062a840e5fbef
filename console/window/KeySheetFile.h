#pragma once

#include <QByteArray>
#include <QFile>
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

/// Opens a file for reading only if it is a regular file (a link to one included): a
/// named pipe, a device or a socket is refused at once, never waited on for a writer.
/// Empty on success, otherwise the reason ("it is a named pipe, not a regular file").
QString OpenRegularFile(QFile& file);

/// Reads a key sheet file whole: a key list may be as long as kLargestKeyList, a single
/// key (which the caller tells apart) at most kLargestKeySheet. Only a regular file is read.
KeySheetFileResult ReadKeySheetFile(const QString& path);

/// The error for a file that holds a single key and is larger than one may be, or empty.
QString KeySheetSizeFault(const QString& path, const KeySheetText& sheet, qsizetype bytes);

/// Writes a key sheet atomically: the old file stays whole until the new one is
/// complete, and stays as it was when writing fails.
KeySheetFileResult WriteKeySheetFile(const QString& path, const QByteArray& bytes);

}  // namespace t406
