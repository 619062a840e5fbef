#include <QTest>

#include <optional>

#include "DottedQuad.h"

using t406::ParseDottedQuad;

class DottedQuadTest : public QObject {
  Q_OBJECT

 private slots:
  void acceptsDottedDecimal_data();
  void acceptsDottedDecimal();
  void refusesEverythingElse_data();
  void refusesEverythingElse();
};

void DottedQuadTest::acceptsDottedDecimal_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<quint32>("address");
  QTest::newRow("loopback") << "127.0.0.1" << 0x7F000001u;
  QTest::newRow("all zero") << "0.0.0.0" << 0x00000000u;
  QTest::newRow("all 255") << "255.255.255.255" << 0xFFFFFFFFu;
  QTest::newRow("octet order") << "1.2.3.4" << 0x01020304u;
  QTest::newRow("two and three digits") << "10.20.199.250" << 0x0A14C7FAu;
  QTest::newRow("zero octets between") << "192.0.2.0" << 0xC0000200u;
}

void DottedQuadTest::acceptsDottedDecimal() {
  QFETCH(QString, text);
  QFETCH(quint32, address);
  const std::optional<quint32> parsed = ParseDottedQuad(text);
  QVERIFY(parsed.has_value());
  QCOMPARE(*parsed, address);
}

void DottedQuadTest::refusesEverythingElse_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << "";
  QTest::newRow("name") << "localhost";
  QTest::newRow("dotted name") << "example.com";
  QTest::newRow("octet above 255") << "999.1.1.1";
  QTest::newRow("256") << "1.2.3.256";
  QTest::newRow("three parts") << "1.2.3";
  QTest::newRow("two parts") << "127.1";
  QTest::newRow("one number") << "2130706433";
  QTest::newRow("five parts") << "1.2.3.4.5";
  QTest::newRow("leading zero") << "010.0.0.1";
  QTest::newRow("double zero") << "0.0.0.00";
  QTest::newRow("hex") << "0x7f.0.0.1";
  QTest::newRow("leading blank") << " 127.0.0.1";
  QTest::newRow("trailing blank") << "127.0.0.1 ";
  QTest::newRow("trailing blanks") << "127.0.0.1   ";
  QTest::newRow("inner blank") << "127. 0.0.1";
  QTest::newRow("trailing line end") << "127.0.0.1\n";
  QTest::newRow("tab") << "127.0.0.1\t";
  QTest::newRow("ipv6 loopback") << "::1";
  QTest::newRow("mapped ipv6") << "::ffff:127.0.0.1";
  QTest::newRow("empty part") << "1..2.3";
  QTest::newRow("leading dot") << ".1.2.3";
  QTest::newRow("trailing dot") << "1.2.3.4.";
  QTest::newRow("dots only") << "...";
  QTest::newRow("plus sign") << "+1.2.3.4";
  QTest::newRow("minus sign") << "1.2.-3.4";
  QTest::newRow("prefix length") << "1.2.3.4/8";
  QTest::newRow("port") << "127.0.0.1:80";
  QTest::newRow("letter suffix") << "1.2.3.4x";
  QTest::newRow("exponent") << "1e2.0.0.1";
  QTest::newRow("four digits") << "1000.0.0.1";
  QTest::newRow("overflowing number") << "4294967297.0.0.1";
  QTest::newRow("fullwidth digits") << QString::fromUtf8("\xEF\xBC\x91.\xEF\xBC\x92.\xEF\xBC\x93.\xEF\xBC\x94");
  QTest::newRow("arabic-indic digits") << QString::fromUtf8("\xD9\xA1.2.3.4");
  QTest::newRow("NUL inside") << QString::fromUtf16(u"127.0.0.1\0", 10);
  QTest::newRow("ideographic full stop") << QString::fromUtf8("1\xE3\x80\x82" "2.3.4");
}

void DottedQuadTest::refusesEverythingElse() {
  QFETCH(QString, text);
  QVERIFY(!ParseDottedQuad(text).has_value());
}

QTEST_APPLESS_MAIN(DottedQuadTest)
#include "DottedQuadTest.moc"
