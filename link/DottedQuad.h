#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace t406 {

/// The IPv4 address written as exactly four decimal numbers 0..255 joined by dots, with
/// no blanks, signs or leading zeros, in host byte order; nothing for any other text.
std::optional<quint32> ParseDottedQuad(QStringView text);

}  // namespace t406
