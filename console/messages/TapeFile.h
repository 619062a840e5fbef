#pragma once

#include <QByteArray>
#include <QString>

namespace t406 {

/// Writes the tape to a file atomically (an old file stays whole when writing fails).
/// Empty on success, otherwise the file's name and the reason.
QString WriteTapeFile(const QString& path, const QString& tape);

/// The tape as a file holds it: UTF-8 text on one line, as t406-cli prints it.
QByteArray TapeFileText(const QString& tape);

}  // namespace t406
