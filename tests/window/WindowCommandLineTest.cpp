// The window's command line, read before the application object exists: Qt's options
// with their values go to Qt, --key and FILE give the start key, and --help, --version
// and every bad argument end the program before any window opens.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "KeyGenerator.h"
#include "KeyString.h"
#include "PipeWriter.h"
#include "WindowCommandLine.h"

#ifndef T406_PATH
#error "T406_PATH must name the built t406"
#endif

namespace {

// Tests the reading of the window's arguments in two ways: in process, by handing an argument list
// to ReadWindowCommandLine and looking at the result, and from outside, by starting the built
// program and checking its exit code and both outputs. Rows of test data name files by marks such
// as "@month", because the temporary folder's path is known only at run time; each test writes its
// files there and puts real paths in place of the marks before reading. This key is in the
// canonical form, check group included, so it can be compared directly with what KeyString gives
// back.
const QString kStartKey =
    QString::fromUtf8("6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8");
// Carries no check group, unlike the start key, so a row that expects it back has to add " = " and
// the group.
const QString kOtherKey =
    QString::fromUtf8("6K КИ2ЙБ ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА БВГДЕЖЗИКЙ");

// Stands in for main's arguments, with "t406" as the program name in front. The pointers are taken
// only after the last word is stored, because a growing vector moves its strings and would leave
// earlier pointers dangling.
t406::WindowStart Read(const QStringList& arguments) {
  std::vector<std::string> words{"t406"};
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return t406::ReadWindowCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Turns the arguments left for Qt into a QStringList, so that they can be compared with a row's
// column in one step, the program name included.
QStringList QtArguments(const t406::WindowStart& start) {
  QStringList arguments;
  for (const std::string& argument : start.qtArguments) arguments << QString::fromStdString(argument);
  return arguments;
}

}  // namespace

// One object serves all the tests, so the folder and the files in it last from row to row. Each
// test therefore writes the files it names anew instead of counting on an earlier test.
class WindowCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each row; if the folder could not be made, the row fails here and its test body is
  // not run.
  void init() { QVERIFY(Folder.isValid()); }

  // Qt's options keep their values, in their order, whatever stands beside them; a FILE
  // is never one of their values.
  void qtOptionsAreLeftToQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("qt");
    QTest::addColumn<QString>("key");  ///< the canonical start key; empty: none
    QTest::newRow("none") << QStringList{} << QStringList{"t406"} << QString();
    // "fusion" must be taken as the value of -style; taken as a FILE, it would be one too many
    // beside the sheet.
    QTest::newRow("style beside a FILE") << QStringList{"-style", "fusion", "@sheet"}
                                         << QStringList{"t406", "-style", "fusion"} << kStartKey;
    // -reverse takes no value, while -display takes the next word. The FILE stands first here, so
    // options must still be recognised after it.
    QTest::newRow("FILE first, then two dashes and =")
        << QStringList{"@sheet", "--platform=offscreen", "-display", ":7", "-reverse", "-qmljsdebugger=port:9"}
        << QStringList{"t406", "--platform=offscreen", "-display", ":7", "-reverse", "-qmljsdebugger=port:9"}
        << kStartKey;
    // The key is given without its check group but comes back with it, so the expected text is the
    // given key, " = " and the five characters from CheckGroupOf.
    QTest::newRow("geometry and key")
        << QStringList{"-geometry", "800x700+10+10", "--key", kOtherKey, "-stylesheet", "a.qss"}
        << QStringList{"t406", "-geometry", "800x700+10+10", "-stylesheet", "a.qss"}
        << kOtherKey.left(kOtherKey.size()) + " = " + CheckGroupOf(kOtherKey);
    QTest::newRow("key with =") << QStringList{"--key=" + kStartKey} << QStringList{"t406"} << kStartKey;
    // The two dashes end the options and are themselves not passed on to Qt.
    QTest::newRow("a FILE named like an option after --")
        << QStringList{"-platform", "offscreen", "--", "-sheet"} << QStringList{"t406", "-platform", "offscreen"}
        << kStartKey;
    // Qt knows an option of this very name; after the two dashes it must still be read as a file
    // and stay out of Qt's list.
    QTest::newRow("a FILE named like a Qt option after --")
        << QStringList{"--", "-reverse"} << QStringList{"t406"} << kStartKey;
  }
  void qtOptionsAreLeftToQt() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, qt);
    QFETCH(QString, key);
    // This sheet ends with a line feed and the next two do not; all three must give the same key.
    WriteFile("@sheet", kStartKey.toUtf8() + "\n");
    WriteFile("-sheet", kStartKey.toUtf8());
    WriteFile("-reverse", kStartKey.toUtf8());
    // Only this mark becomes a full path. "-sheet" and "-reverse" must keep their leading dash to
    // test what they are for, so they are found through the current folder instead.
    for (QString& argument : arguments) {
      if (argument == QLatin1String("@sheet")) argument = Folder.filePath(QStringLiteral("@sheet"));
    }
    const QString here = QDir::currentPath();
    QDir::setCurrent(Folder.path());
    const t406::WindowStart start = Read(arguments);
    // Set back before any check, because a failing check returns at once and would leave the later
    // tests in the temporary folder.
    QDir::setCurrent(here);
    QVERIFY2(!start.exitCode, start.standardError.c_str());
    QCOMPARE(QtArguments(start), qt);
    // No key reads as an empty text, which is what the first row expects.
    QCOMPARE(start.key ? QString::fromStdString(t406::KeyString(*start.key)) : QString(), key);
  }

  // A key list as FILE: --key-number N takes key N; without it the window is to open
  // with the chooser of the list's keys (a list of one key needs none). --keys chooses
  // the PC key map, by place unless asked.
  void aKeyListGivesTheKeyOfItsNumber_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("keyNumber");   ///< the key then set, of the list; 0: none
    QTest::addColumn<int>("listKeys");    ///< the keys the chooser is to show; 0: no chooser
    QTest::addColumn<bool>("byLetter");
    QTest::newRow("number") << QStringList{"@month", "--key-number", "12"} << 12 << 0 << false;
    QTest::newRow("number first, keys by letter") << QStringList{"--keys", "letter", "--key-number", "3", "@month"} << 3 << 0 << true;
    // With 31 keys and no number, no key is set yet and the whole list is handed on for the
    // chooser.
    QTest::newRow("no number") << QStringList{"@month"} << 0 << 31 << false;
    // The value of --keys is accepted in capitals too. The list holds one key, so it is taken
    // without a chooser.
    QTest::newRow("keys by letter in capitals") << QStringList{"--keys", "LETTER", "@one"} << 1 << 0 << true;
    QTest::newRow("a list of one, keys by place") << QStringList{"--keys=place", "@one"} << 1 << 0 << false;
    // "@lines" is replaced by the text of the list itself, not by a path, since --key takes the
    // keys and not a file.
    QTest::newRow("a list in --key") << QStringList{"--key", "@lines", "--key-number", "31"} << 31 << 0 << false;
  }
  void aKeyListGivesTheKeyOfItsNumber() {
    QFETCH(QStringList, arguments);
    QFETCH(int, keyNumber);
    QFETCH(int, listKeys);
    QFETCH(bool, byLetter);
    const QStringList month = MonthList();
    WriteFile("month", month.join('\n').toUtf8());
    WriteFile("one", month[0].toUtf8());
    for (QString& argument : arguments) {
      // Comes before the general rule for marks, which would otherwise make a path of "@lines".
      // The text put in starts with a key number, so the next line leaves it alone.
      if (argument == QLatin1String("@lines")) argument = month.join('\n');
      if (argument.startsWith('@')) argument = Folder.filePath(argument.mid(1));
    }
    const t406::WindowStart start = Read(arguments);
    QVERIFY2(!start.exitCode, start.standardError.c_str());
    // Key N is at index N - 1, and mid(3) cuts off the two digits and the tab: for 12 it takes
    // month[11] without "12" and the tab.
    const QString key = keyNumber == 0 ? QString() : month[keyNumber - 1].mid(3);
    QCOMPARE(start.key ? QString::fromStdString(t406::KeyString(*start.key)) : QString(), key);
    // A list in the result means that the chooser is to open, so a list from which a key was
    // already taken counts as 0.
    QCOMPARE(start.keyList ? static_cast<int>(start.keyList->keys.size()) : 0, listKeys);
    QCOMPARE(start.keyMap, byLetter ? t406::TKeyMap::ByLetter : t406::TKeyMap::ByPlace);
  }

  // Every bad argument is one line on standard error and exit code 2.
  void badArgumentsEndWithTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The message column holds a part of the error line, as long as the row needs. Where it ends
    // in a line feed, it also fixes how the line ends.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "t406: unknown option '--bogus' (see t406 --help)";
    QTest::newRow("unknown single-dash option") << QStringList{"-bogus"} << "unknown option '-bogus'";
    QTest::newRow("misspelt option") << QStringList{"--kye", kStartKey}
                                     << "t406: unknown option '--kye'; did you mean '--key'? (see t406 --help)";
    QTest::newRow("option begun") << QStringList{"--ver"} << "did you mean '--version'?";
    QTest::newRow("Qt flag with a value") << QStringList{"-reverse=1"} << "t406: unknown option '-reverse=1'";
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << "t406: one FILE only: 'b.txt' is one too many";
    QTest::newRow("key and file") << QStringList{"--key", kStartKey, "a.txt"} << "t406: give --key STRING or a FILE, not both";
    QTest::newRow("key without value") << QStringList{"--key"} << "--key";
    QTest::newRow("missing file") << QStringList{"missing.txt"}
                                  << "t406: Cannot read the key sheet \"missing.txt\": No such file or directory.";
    QTest::newRow("bad key") << QStringList{"--key", "6K АА1АА"}
                             << "t406: --key: expected the series, ten reels and the positions (12 parts), found 2 parts";
    // Cuts the key before the space and the equals sign, so the check group is gone, then turns
    // the leading 6 into a 3. What is left is a 3K key that is complete in its twelve parts.
    QTest::newRow("3K key") << QStringList{"--key", QString(kStartKey.left(kStartKey.indexOf('=') - 1)).replace(0, 1, '3')}
                            << "this window's reels are the 6K series";
    QTest::newRow("line break in a key") << QStringList{"--key", "6K\nАА1АА"} << "more than one line";
    QTest::newRow("empty FILE") << QStringList{""} << "t406: Cannot read the key sheet \"\": no file name was given.";
    QTest::newRow("number not in the list") << QStringList{"@month", "--key-number", "32"}
                                            << "month: the list holds no key 32; its numbers are 01 to 31";
    QTest::newRow("number of a single key") << QStringList{"@single", "--key-number", "1"}
                                            << "single: holds one key without a number; leave out --key-number";
    QTest::newRow("number without FILE") << QStringList{"--key-number", "1"} << "--key-number takes a key of the list";
    QTest::newRow("a number twice") << QStringList{"@twice"} << "twice: line 32: key 02 stands twice (first on line 2)";
    QTest::newRow("unknown key map") << QStringList{"--keys", "qwerty"} << "t406: --keys: must be one of letter, place, not qwerty\n";
    QTest::newRow("number that is a word") << QStringList{"@month", "--key-number", "x"}
                                           << "t406: --key-number: must be a number from 1 to 999999999, not x\n";
    QTest::newRow("number zero") << QStringList{"@month", "--key-number", "0"}
                                 << "--key-number: must be a number from 1 to 999999999, not 0";
    QTest::newRow("number too high") << QStringList{"@month", "--key-number", "1000000000"}
                                     << "--key-number: must be a number from 1 to 999999999, not 1000000000";
    // The largest double is about 1.8e308, so 1e400 has no finite value; the number must be named
    // as it was written.
    QTest::newRow("number beyond a double") << QStringList{"--key", R"({"x":1e400})"}
                                            << "t406: --key: a number in the record is out of range: 1e400\n";
    QTest::newRow("negative number beyond a double")
        << QStringList{"--key", R"({"x":-1e400})"} << "t406: --key: a number in the record is out of range: -1e400\n";
    // A long number is cut to its first 40 digits in the message, with its full length behind, so
    // the error stays one short line.
    QTest::newRow("400 digits") << QStringList{"--key", "{\"x\":" + QString(400, '4') + "}"}
                                << "out of range: " + QString(40, '4') + "… (400 characters)\n";
    QTest::newRow("named pipe") << QStringList{"@fifo"}
                                << "t406: Cannot read the key sheet \"@fifo\": it is a named pipe, not a regular file.\n";
    QTest::newRow("device") << QStringList{"/dev/null"}
                            << "t406: Cannot read the key sheet \"/dev/null\": it is a device, not a regular file.\n";
  }
  void badArgumentsEndWithTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList month = MonthList();
    WriteFile("month", month.join('\n').toUtf8());
    WriteFile("twice", (month.join('\n') + '\n' + month[1]).toUtf8());
    WriteFile("single", kStartKey.toUtf8());
    // Must come before the loop below: that loop would turn "@fifo" into a path first, MakeFifo
    // would then find no mark, and neither the pipe nor the expected message would be set up. The
    // writer lives until the test ends.
    const PipeWriter writer(MakeFifo(arguments, message));
    for (QString& argument : arguments) {
      // Only marked names move to the folder; "missing.txt" and the like stay as written, so the
      // message can quote them unchanged.
      if (argument.startsWith('@')) argument = Folder.filePath(argument.mid(1));
    }
    const t406::WindowStart start = Read(arguments);
    QCOMPARE(start.exitCode, std::optional<int>(2));
    const QString error = QString::fromStdString(start.standardError);
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(error.endsWith('\n'));
    // Together with the check above, this allows exactly one line: one line feed, and that at the
    // end.
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(start.standardOutput.empty());
  }

  // The program itself: --help and --version answer on standard output with no display
  // at all, a bad argument ends with 2 before Qt is started, and Qt's options beside a
  // FILE reach Qt while the FILE is read as the key sheet.
  void theProgramAnswersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("display");  ///< DISPLAY; empty: none, nor any other display
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: t406 [OPTIONS] [FILE]" << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "t406 1.0.6\n" << "" << "";
    QTest::newRow("bad argument") << QStringList{"--bogus"} << 2 << "" << "t406: unknown option '--bogus'" << "";
    // Qt's two options each take their value, and the sheet behind them is read and refused before
    // a window opens.
    QTest::newRow("bad sheet beside Qt options")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "@bad"} << 2 << ""
        << "bad: reel 4: side must be 1 or 2, found 3" << "";
    // No window can open: one line saying why and what to use instead, and exit code 1.
    QTest::newRow("no display") << QStringList{} << 1 << ""
                                << "t406: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                                   "without one, use t406-cli"
                                << "";
    // Here DISPLAY is set but leads to no server, so the message names the display instead of
    // calling it unset.
    QTest::newRow("a display nobody serves") << QStringList{} << 1 << ""
                                             << "t406: cannot open the window on the display \":4093\"" << ":4093";
    QTest::newRow("a platform plugin that is missing")
        << QStringList{"-platform", "nonesuch"} << 1 << ""
        << "t406: cannot open the window: Qt's platform plugin \"nonesuch\" could not start; without a display, "
           "use t406-cli"
        << ":4093";
    // Refused at once, not waited on until a writer comes, nor aborted.
    QTest::newRow("named pipe") << QStringList{"@fifo"} << 2 << "" << "\": it is a named pipe, not a regular file." << "";
    QTest::newRow("number beyond a double") << QStringList{"--key", R"({"settings":{"series":"6k","reel":[1e999]}})"}
                                            << 2 << "" << "t406: --key: a number in the record is out of range: 1e999\n"
                                            << "";
  }
  void theProgramAnswersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, display);
    // The sheet's fourth reel gets side 3 in place of 1, which is the "reel 4" and "found 3" of
    // the expected message.
    WriteFile("bad", kStartKey.toUtf8().replace("ГГ1АА", "ГГ3АА"));
    // The row's message starts after the pipe's path, so it holds no mark and only the argument
    // changes.
    const PipeWriter writer(MakeFifo(arguments, err));
    for (QString& argument : arguments) {
      if (argument == QLatin1String("@bad")) argument = Folder.filePath(QStringLiteral("bad"));
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would inherit these from the session running the tests. A display left in place
    // could let a window open, and a platform set there could make the rows without a display
    // meaningless.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    // A window that starts by mistake ends at once, so the test fails at once.
    environment.insert(QStringLiteral("T406_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(T406_PATH), arguments);
    // A program that waited on the named pipe, or kept a window open, would run past these ten
    // seconds and fail here.
    QVERIFY(program.waitForFinished(10000));
    const QString standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    const QString standardError = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // An empty column means that nothing may be written. It needs its own case, because every text
    // contains the empty one.
    QVERIFY2(out.isEmpty() ? standardOutput.isEmpty() : standardOutput.contains(out), qPrintable(standardOutput));
    if (err.isEmpty()) {
      QCOMPARE(standardError, QString());
    } else {
      QVERIFY2(standardError.contains(err), qPrintable(standardError));
      // One line feed only, so messages of Qt's own beside the program's line fail the row as
      // well.
      QCOMPARE(standardError.count('\n'), 1);
    }
  }

  // --help reads as t406-cli's does: the usage first, plain words for what each option
  // takes, nothing beyond 80 columns, every option of the window named.
  void helpIsPlainAndFitsEightyColumns() {
    const t406::WindowStart start = Read({"--help"});
    QCOMPARE(start.exitCode, std::optional<int>(0));
    const QStringList lines = QString::fromStdString(start.standardOutput).split(QLatin1Char('\n'));
    QCOMPARE(lines.front(), QStringLiteral("Usage: t406 [OPTIONS] [FILE]"));
    // The length is taken after conversion from UTF-8, so a letter of several bytes is not counted
    // several times.
    for (const QString& line : lines) QVERIFY2(line.size() <= 80, qPrintable(QString::number(line.size()) + ": " + line));
    const QString help = QString::fromStdString(start.standardOutput);
    // Words that must not appear anywhere in the help; the search minds capitals, so "text" in
    // small letters is allowed.
    for (const char* word : {"Excludes", "TEXT", "[Option", "REQUIRED"}) QVERIFY2(!help.contains(word), word);
    for (const char* option : {"--key STRING", "--help", "--version", "FILE", "t406-cli"}) {
      QVERIFY2(help.contains(option), option);
    }
  }

  // --help and --version to an output that takes nothing end with 1 and say so.
  void aLostAnswerEndsWithOne_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("help") << "--help";
    QTest::newRow("version") << "--version";
  }
  void aLostAnswerEndsWithOne() {
    QFETCH(QString, argument);
    QProcess program;
    // /dev/full can be opened, but writes to it fail as on a full disk, so the loss shows only
    // when the answer is written out.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(T406_PATH), {argument});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    // Compared whole, so the one line on standard error must be all that is said.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QStringLiteral("t406: cannot write standard output\n"));
  }

  // With a good key sheet beside Qt's options, the window starts (offscreen here) and
  // ends normally.
  void aGoodSheetBesideQtOptionsStartsTheWindow() {
    WriteFile("good", kStartKey.toUtf8());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the window end by itself once shown; without it the program would wait for an operator
    // and the test would run into its time limit.
    environment.insert(QStringLiteral("T406_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    // The platform is named in the arguments, so this test needs no display. The sheet comes right
    // after the value of -style and must not be taken for part of it.
    program.start(QStringLiteral(T406_PATH), {"-platform", "offscreen", "-style", "fusion", Folder.filePath("good")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
  }

 private:
  /// A month's list as t406-cli --keygen 31 writes it, one line a key.
  static QStringList MonthList() {
    // Each call starts a new source from the same 7 and numbers the keys from 1 in the order
    // drawn, so key N stands at index N - 1.
    t406::KeySource source(7);
    QStringList lines;
    for (int number = 1; number <= 31; ++number) {
      // A tab parts the number from the key; the test of key numbers counts on this when it cuts
      // off three characters.
      lines << QString::fromStdString(t406::KeyNumberText(number) + "\t" + t406::KeyString(t406::RandomKey(source)));
    }
    return lines;
  }

  // Reads the key and writes it back in canonical form, whose last five characters are the check
  // group, as "ULRA8" is in the start key. A key that cannot be read gives an empty text, and the
  // row using it then fails its comparison.
  static QString CheckGroupOf(const QString& key) {
    const t406::KeyTextResult read = t406::ReadKeyLine(key.toStdString());
    return read ? QString::fromStdString(t406::KeyString(*read.key)).right(5) : QString();
  }

  /// Names a named pipe where an argument says "@fifo", and in the message; the pipe's
  /// path for its PipeWriter, or empty when no argument asks for one.
  QString MakeFifo(QStringList& arguments, QString& message) {
    const QString fifo = Folder.filePath(QStringLiteral("fifo"));
    // Without the mark both texts stay as they are, and the empty path tells the PipeWriter that
    // this row has no pipe.
    if (!arguments.contains(QStringLiteral("@fifo"))) return {};
    // Changes the caller's own lists in place, so the argument and the expected message name the
    // same path.
    arguments.replaceInStrings(QStringLiteral("@fifo"), fifo);
    message.replace(QStringLiteral("@fifo"), fifo);
    return fifo;
  }

  // Writes over a file of the same name, so rows can repeat it. The file is closed on return, so
  // its bytes are there before the program or the reader opens it. The function returns nothing
  // because QVERIFY leaves it with a bare return.
  void WriteFile(const char* name, const QByteArray& bytes) {
    QFile file(Folder.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Deleted with all its files when the test object goes.
  QTemporaryDir Folder;
};

QTEST_MAIN(WindowCommandLineTest)
#include "WindowCommandLineTest.moc"
