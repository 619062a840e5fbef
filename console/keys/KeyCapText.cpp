/*
 * Builds the spoken texts of a cap from its table entry, skipping empty legends so that no stray
 * separators are left. The name is short and starts with the printed character, while the
 * description gives each legend with its place.
 */
#include "KeyCapText.h"

#include <QStringList>

namespace t406 {
namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The lower right legend as read aloud: a small character before a large one is
// separated from it.
QString LowerRight(const TKeyCap& cap) {
  if (cap.lowerRightSmall.empty()) return Text(cap.lowerRight);
  return Text(cap.lowerRightSmall) + QLatin1Char(' ') + Text(cap.lowerRight);
}

void AddIfShown(QStringList& parts, const QString& legend) {
  if (!legend.isEmpty()) parts << legend;
}

}  // namespace

// The upper right legend is left out of the name and appears only in the description: sbtn_A is
// named "7 A, Б, 8".
QString CapAccessibleName(const TKeyCap& cap) {
  if (cap.face == CapFace::SpaceBar) return QStringLiteral("Space");
  QStringList parts;
  AddIfShown(parts, LowerRight(cap));
  AddIfShown(parts, Text(cap.lowerLeft));
  AddIfShown(parts, Text(cap.upperLeft));
  return parts.join(QStringLiteral(", "));
}

QString CapAccessibleDescription(const TKeyCap& cap) {
  if (cap.face == CapFace::SpaceBar) return QStringLiteral("space bar");
  QStringList parts;
  const auto add = [&parts](const char* place, const QString& legend) {
    if (!legend.isEmpty()) parts << QLatin1String(place) + QLatin1Char(' ') + legend;
  };
  // A spanning legend covers both upper quarters, so sbtn_7 reads "top 1..., lower left Ф, lower
  // right A 7".
  add(cap.upper == UpperLegend::Spanning ? "top" : "upper left", Text(cap.upperLeft));
  add("upper right", Text(cap.upperRight));
  add("lower left", Text(cap.lowerLeft));
  add("lower right", LowerRight(cap));
  return parts.join(QStringLiteral(", "));
}

}  // namespace t406
