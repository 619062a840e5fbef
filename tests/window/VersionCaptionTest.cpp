// The version caption from a version record, and the record the program carries.
#include <QTest>

#include "T406Version.h"
#include "VersionRecord.h"

using t406::VersionRecord;

// Checks how a version record turns into the caption text and its numbers, first with records
// built by hand and with none at all, then with the record the program itself carries. The record
// travels as an optional, and this declaration lets that type serve as a column of test data. The
// last test ties the record to the version constants, so the window's caption and the constants
// cannot drift apart unnoticed.
Q_DECLARE_METATYPE(std::optional<t406::VersionRecord>)

namespace {

// Fills the four file version numbers only, in the order major, minor, patch, build; the caption
// tests set no other field.
std::optional<VersionRecord> Record(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  VersionRecord record;
  record.fileVersion = {a, b, c, d};
  return record;
}

}  // namespace

class VersionCaptionTest : public QObject {
  Q_OBJECT

 private slots:
  void caption_data() {
    QTest::addColumn<std::optional<VersionRecord>>("record");
    QTest::addColumn<QString>("versionText");
    QTest::newRow("1.0.6.0 shows three numbers") << Record(1, 0, 6, 0) << QStringLiteral("1.0.6");
    QTest::newRow("12.345.6.7 drops the fourth") << Record(12, 345, 6, 7) << QStringLiteral("12.345.6");
    QTest::newRow("largest 16-bit numbers") << Record(65535, 65535, 65535, 65535) << QStringLiteral("65535.65535.65535");
    // An empty optional is the case of no record: four question-mark groups, where a real record
    // shows three numbers.
    QTest::newRow("no record") << std::optional<VersionRecord>() << QStringLiteral("??.??.??.??");
  }
  void caption() {
    QFETCH(std::optional<VersionRecord>, record);
    QFETCH(QString, versionText);
    QCOMPARE(t406::GetVersionText(record), versionText);
    QCOMPARE(t406::VersionCaption(record), QStringLiteral("Tolvan T406-8B        version: ") + versionText);
  }

  void captionLiteralHasThirtyOneCharacters() {
    const QString caption = t406::VersionCaption(std::nullopt);
    QVERIFY(caption.endsWith(QStringLiteral("??.??.??.??")));
    // The 31 are 14 for "Tolvan T406-8B", 8 spaces and 9 for "version: " with its trailing space.
    QCOMPARE(caption.size() - QStringLiteral("??.??.??.??").size(), 31);
    // The spaces start at index 14, right after the name; a single one lost or added fails here.
    QCOMPARE(caption.mid(14, 8), QString(8, QLatin1Char(' ')));
  }

  void numbersOrNone() {
    QCOMPARE(t406::FileVersionNumbers(Record(12, 345, 6, 7)), (std::array<std::uint16_t, 4>{12, 345, 6, 7}));
    QVERIFY(!t406::FileVersionNumbers(std::nullopt).has_value());
  }

  // The program carries the project's version, 1.0.6.0, Czech, code page 1250.
  void programRecord() {
    const std::optional<VersionRecord> record = t406::ProgramVersionRecord();
    QVERIFY(record.has_value());
    namespace version = t406::version;
    QCOMPARE(record->fileVersion,
             (std::array<std::uint16_t, 4>{version::kMajor, version::kMinor, version::kPatch, version::kBuild}));
    QCOMPARE(record->productVersion, record->fileVersion);
    QCOMPARE(record->language, std::uint16_t{0x0405});
    QCOMPARE(record->codePage, std::uint16_t{1250});
    QCOMPARE(QString::fromLatin1(record->fileVersionText), QStringLiteral("1.0.6.0"));
    // The product version text differs from the product version numbers compared above, which
    // equal the file version.
    QCOMPARE(QString::fromLatin1(record->productVersionText), QStringLiteral("1.0.0.0"));
    QCOMPARE(t406::GetVersionText(record), QStringLiteral("1.0.6"));
    // The caption shows the numbers the tool's --version shows.
    QCOMPARE(t406::GetVersionText(record), QString::fromLatin1(version::kShown));
  }
};

// These tests need no window, so they run with a core application object and no display.
QTEST_GUILESS_MAIN(VersionCaptionTest)
#include "VersionCaptionTest.moc"
