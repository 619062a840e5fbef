#include "DottedQuad.h"

#include <QList>

namespace t406 {
namespace {

std::optional<quint32> ParseOctet(QStringView part) {
  if (part.isEmpty() || part.size() > 3) return std::nullopt;
  // Other readers take a leading zero as octal ("010" as 8): refuse it rather than guess.
  if (part.size() > 1 && part.front() == u'0') return std::nullopt;
  quint32 value = 0;
  for (const QChar c : part) {
    // Only ASCII digits: QChar::isDigit would also take other scripts' digits.
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

}  // namespace

std::optional<quint32> ParseDottedQuad(QStringView text) {
  const QList<QStringView> parts = text.split(u'.');
  if (parts.size() != 4) return std::nullopt;
  quint32 address = 0;
  for (const QStringView part : parts) {
    const std::optional<quint32> octet = ParseOctet(part);
    if (!octet) return std::nullopt;
    address = (address << 8) | *octet;
  }
  return address;
}

}  // namespace t406
