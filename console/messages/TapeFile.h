#pragma once

#include <QByteArray>
#include <QString>

namespace t406 {

/// Writes bytes to a file atomically: an old file stays whole until the new one is
/// complete, and a failed write leaves nothing behind. Empty on success, otherwise the
/// file's name and the reason.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// The tape as a file holds it: UTF-8 text on one line, as t406-cli prints it.
QByteArray TapeFileText(const QString& tape);

}  // namespace t406
