#pragma once

#include <QByteArray>
#include <QString>

namespace t406 {

/// Writes bytes to a file atomically: an old file stays whole until the new one is
/// complete, and a failed write leaves it as it was and nothing half written beside it.
/// Empty on success, otherwise the reason the system gave.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace t406
