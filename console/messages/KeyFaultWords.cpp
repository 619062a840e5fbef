/*
 * Composes the translated sentences shown when a text holds characters that cannot be typed. The
 * two questions share one pattern: a count, the first fault with its quoted character and place,
 * then the same closing choice.
 */
#include "KeyFaultWords.h"

#include <QCoreApplication>

#include "KeyCaps.h"

namespace t406 {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("KeyFaultWords", text); }

// Four digits is the least width, not the most: a comma gives U+002C, while 0x1F600 gives U+1F600.
QString Code(char32_t ch) { return QStringLiteral("U+%1").arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')).toUpper(); }

QString Where(const KeyFault& fault) {
  return Tr("line %1, column %2").arg(static_cast<qulonglong>(fault.line)).arg(static_cast<qulonglong>(fault.column));
}

constexpr const char* kSkipOrCancel = "Skip them all and type the rest, or cancel and type nothing?";

}  // namespace

QString QuotedCharacter(char32_t ch) {
  const QString code = Code(ch);
  if (!QChar::isPrint(ch) || QChar::isSpace(ch)) return code;
  return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&ch, 1), code);
}

QString NoCapQuestion(const SkippedKeys& skipped) {
  // Dereferenced without a check, so the first fault must be set before either question is asked.
  const KeyFault& first = *skipped.first;
  const QString count = skipped.count == 1 ? Tr("1 character of the text names no key cap")
                                           : Tr("%1 characters of the text name no key cap")
                                                 .arg(static_cast<qulonglong>(skipped.count));
  return Tr("%1; the first is %2 at %3.\n\n%4").arg(count, QuotedCharacter(first.character), Where(first), Tr(kSkipOrCancel));
}

QString DeadKeyQuestion(const SkippedKeys& skipped, const QString& modes) {
  const KeyFault& first = *skipped.first;
  const QString count = skipped.count == 1 ? Tr("1 key of the text is dead in %1").arg(modes)
                                           : Tr("%1 keys of the text are dead in %2")
                                                 .arg(static_cast<qulonglong>(skipped.count))
                                                 .arg(modes);
  // One arg call fills the markers in a single pass, so a percent sign in the modes or the quoted
  // character is not taken for a marker.
  return Tr("%1; the first is %2, typed as %3 at %4.\n\n%5")
      .arg(count, QString::fromStdString(CapWords(first.key)), QuotedCharacter(first.character), Where(first),
           Tr(kSkipOrCancel));
}

QString NotUtf8Message(const KeyFault& fault, const QString& source) {
  // The offset counts from 0 and the message from 1, so offset 0 reads as byte 1.
  return Tr("%1 is not UTF-8 text (byte %2); nothing was typed.")
      .arg(source)
      .arg(static_cast<qulonglong>(fault.byteOffset + 1));
}

}  // namespace t406
