/*
 * Builds the window caption from the outside in: caption, dotted text, then numbers, so a missing
 * record travels up as an empty optional and ends as question marks, not as an error.
 */
#include "VersionRecord.h"

#include <QStringList>

namespace t406 {

std::optional<std::array<std::uint16_t, 4>> FileVersionNumbers(const std::optional<VersionRecord>& record) {
  if (!record) return std::nullopt;
  return record->fileVersion;
}

// A file version of 2, 1, 0, 57 reads "2.1.0".
QString GetVersionText(const std::optional<VersionRecord>& record) {
  const auto numbers = FileVersionNumbers(record);
  if (!numbers) return QStringLiteral("??.??.??.??");
  // The build number (the fourth) is left out of the caption.
  return QStringList{QString::number((*numbers)[0]), QString::number((*numbers)[1]),
                     QString::number((*numbers)[2])}
      .join(QLatin1Char('.'));
}

QString VersionCaption(const std::optional<VersionRecord>& record) {
  return QStringLiteral("Tolvan T406-8B        version: ") + GetVersionText(record);
}

}  // namespace t406
