// The operator's habits in the window: the PC key map by place or by letter with the caps
// naming their keys, the usual shortcuts that strike nothing, and the key's start (Copy
// Key as it started, Copy Key at Current Positions, Back to Key Start with undo).
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "CipherReelView.h"
#include "ContextMenus.h"
#include "FileDialogs.h"
#include "Form1Fixture.h"
#include "KeyGenerator.h"
#include "KeySheets.h"
#include "KeyString.h"
#include "Session.h"
#include "TapeView.h"

using t406::TKeyMap;

namespace {

constexpr const char* kFox = "the quick brown fox jumps over the lazy dog";

/// What typing a text gives in a fresh session in the modes, as t406-cli reads the text.
QString TapeOfText(const char* text, int deCodeMode) {
  t406::TMachineModes modes;
  modes.deCodeMode = deCodeMode;
  modes.groups5Mode = t406::kGroupsOn;
  t406::TSession session(modes);
  session.TypeKeys(session.ReadTypedText(text).keys);
  return QString::fromLatin1(session.Tape());
}

}  // namespace

class HabitsTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    QVERIFY(ShowActive());
    Folder.emplace();
    QVERIFY(Folder->isValid());
  }
  void cleanup() {
    Menu.reset();
    ClosePopups();
    t406::SetFileDialogSink({});
    Folder.reset();
    TearDown();
  }

  // The same PC keys (as a US layout types them offscreen) by place and by letter.
  void theKeyMapDecidesWhichCapAKeyStrikes_data() {
    QTest::addColumn<bool>("byLetter");
    QTest::addColumn<int>("deCodeMode");
    QTest::addColumn<QString>("tape");
    QTest::newRow("by place, Plain text") << false << int(t406::kPlainText)
                                          << "THE 2UICK BROWN FOX JUMPS OVER THE L7YZ DOG";
    QTest::newRow("by letter, Plain text") << true << int(t406::kPlainText)
                                           << "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG";
    QTest::newRow("by letter, Encipher") << true << int(t406::kEncipher) << TapeOfText(kFox, t406::kEncipher);
  }
  void theKeyMapDecidesWhichCapAKeyStrikes() {
    QFETCH(bool, byLetter);
    QFETCH(int, deCodeMode);
    QFETCH(QString, tape);
    Form->SetKeyMap(byLetter ? TKeyMap::ByLetter : TKeyMap::ByPlace);
    Choose(Parts->rgDeCodeMode, deCodeMode);
    // The US layout puts z and y where the caps Y and Z stand.
    QTest::keyClicks(Form.get(), QString::fromLatin1(kFox));
    QCOMPARE(Parts->Memo1->Text(), tape);
  }

  // By letter, a Russian layout's Cyrillic letters strike the caps of their lower-left
  // legends, "10 numerals" while ciphering gives the digits the light-cyan caps, and a
  // Czech layout's ě strikes nothing.
  void byLetterTheCharacterTypedNamesTheCap_data() {
    QTest::addColumn<int>("mode30_10");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tape");  ///< empty: what enciphering the digits' caps gives
    QTest::newRow("Cyrillic") << int(t406::k30Letters) << QString::fromUtf8("привет") << "GHBDTN";
    QTest::newRow("Czech letters with carons") << int(t406::k30Letters) << QString::fromUtf8("aěšb") << "AB";
    QTest::newRow("digits of 10 numerals") << int(t406::k10Numerals) << "0123456789" << QString();
  }
  void byLetterTheCharacterTypedNamesTheCap() {
    QFETCH(int, mode30_10);
    QFETCH(QString, typed);
    QFETCH(QString, tape);
    Form->SetKeyMap(TKeyMap::ByLetter);
    // Letters show their caps in "Plain text"; the digits, live only while ciphering, show
    // them through the cipher they give.
    Choose(Parts->rgMode30_10, mode30_10);
    Choose(Parts->rgDeCodeMode, mode30_10 == t406::k10Numerals ? t406::kEncipher : t406::kPlainText);
    for (const QChar ch : typed) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(Form->windowHandle(), &press);
      QApplication::sendEvent(Form->windowHandle(), &release);
    }
    const QString expected = tape.isEmpty() ? EncipheredNumerals(typed) : tape;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Parts->Memo1->Text(), expected);
  }

  // Each cap's tooltip and description name the PC key that strikes it in the map in
  // force; the menu entry "PC Keys by Letter" is checked by letter and switches the map.
  void theCapsNameTheirPcKeys() {
    const auto tip = [this](const char* cap) { return Parts->KeyboardPanel->CapByName(cap)->toolTip(); };
    QCOMPARE(tip("sbtn_2"), QStringLiteral("PC key Q (the key at this place on a US keyboard)"));
    QCOMPARE(tip("sbtn_A"), QString::fromUtf8("PC key “,” (comma) (the key at this place on a US keyboard)"));
    QAccessibleInterface* comma = QAccessible::queryAccessibleInterface(Parts->KeyboardPanel->CapByName("sbtn_A"));
    QVERIFY(comma->text(QAccessible::Description)
                .endsWith(QString::fromUtf8("; PC key “,” (comma) (the key at this place on a US keyboard)")));
    QAction* entry = KeyMapEntry();
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QCOMPARE(Form->KeyMap(), TKeyMap::ByLetter);
    QVERIFY(KeyMapEntry()->isChecked());
    QCOMPARE(tip("sbtn_2"), QString::fromUtf8("PC key Й or 2 (the letter it types)"));
    QCOMPARE(tip("sbtn_E"), QString::fromUtf8("PC key E or У (the letter it types)"));
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Choose(Parts->rgMode30_10, t406::k10Numerals);
    QCOMPARE(tip("sbtn_E"), QString::fromUtf8("PC key E, У or 2 (the letter it types)"));
    QAccessibleInterface* cap = QAccessible::queryAccessibleInterface(Parts->KeyboardPanel->CapByName("sbtn_E"));
    QVERIFY(cap->text(QAccessible::Description).endsWith(QString::fromUtf8("; PC key E, У or 2 (the letter it types)")));
    QVERIFY(cap->text(QAccessible::Description).startsWith(QStringLiteral("upper left 2")));
    KeyMapEntry()->trigger();
    QCOMPARE(Form->KeyMap(), TKeyMap::ByPlace);
    QCOMPARE(tip("sbtn_E"), QStringLiteral("PC key E (the key at this place on a US keyboard)"));
  }

  // The usual shortcuts act at their release and strike no cap: the reels and counters
  // stay, and the tape changes only as the act says.
  void theUsualShortcutsStrikeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("tape");       ///< the tape after the shortcut
    QTest::addColumn<QString>("clipboard");  ///< the clipboard after it
    QTest::addColumn<bool>("reelsStay");
    QTest::newRow("Ctrl+C with nothing selected copies the tape") << int(Qt::Key_C) << "JNKZX " << "JNKZX " << true;
    QTest::newRow("Ctrl+A selects, and strikes no 7") << int(Qt::Key_A) << "JNKZX " << "ATTACK" << true;
    QTest::newRow("Ctrl+Z undoes a keystroke") << int(Qt::Key_Z) << "JNKZ" << "ATTACK" << false;
    QTest::newRow("Ctrl+V types the clipboard") << int(Qt::Key_V) << TapeOfText("HELLOATTACK", t406::kEncipher) << "ATTACK"
                                                << false;
  }
  void theUsualShortcutsStrikeNothing() {
    QFETCH(int, key);
    QFETCH(QString, tape);
    QFETCH(QString, clipboard);
    QFETCH(bool, reelsStay);
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("HELLO");
    QGuiApplication::clipboard()->setText(QStringLiteral("ATTACK"));
    const std::array<int, 10> positions = Parts->Machine.Positions();
    QTest::keyClick(Form.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(Parts->Memo1->Text(), tape);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(Parts->Machine.Positions() == positions, reelsStay);
    if (key == Qt::Key_A) QCOMPARE(Parts->Memo1->SelectedText(), tape);
    QVERIFY(Boxes.empty());
  }

  // Ctrl+V asks as Type Clipboard does about what names no cap; Ctrl+S saves the tape and
  // Ctrl+O opens a key sheet, through their dialogs.
  void shortcutsOpenTheirBoxesAndDialogs() {
    QGuiApplication::clipboard()->setText(QStringLiteral("HI, THERE"));
    QTest::keyClick(Form.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Boxes.size(), std::size_t{1});
    QVERIFY2(Boxes[0].text.startsWith(QStringLiteral("1 character of the text names no key cap")), qPrintable(Boxes[0].text));
    QVERIFY(Parts->Memo1->Text().isEmpty());
    Type("HI");
    const QString saved = Folder->filePath(QStringLiteral("tape.txt"));
    t406::SetFileDialogSink([saved](const t406::FileDialogRequest&) { return saved; });
    QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("HI\n"));
    t406::KeySource source(4);
    const t406::TKeySettings key = t406::RandomKey(source);
    const QString sheet = Folder->filePath(QStringLiteral("key.txt"));
    QFile out(sheet);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(t406::KeyString(key)));
    out.close();
    t406::SetFileDialogSink([sheet](const t406::FileDialogRequest&) { return sheet; });
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Parts->Session.Key(), key);
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("HI"));
  }

  // After typing with a pasted key, Copy Key gives the key as it started, Copy Key at
  // Current Positions the key now; Back to Key Start, and the same text typed again,
  // give the same tape; undo takes Back to Key Start back.
  void backToKeyStartTypesTheSameAgain() {
    t406::KeySource source(9);
    const QString key = QString::fromStdString(t406::KeyString(t406::RandomKey(source)));
    QGuiApplication::clipboard()->setText(key);
    Sheets()->PasteKey();
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("ATTACK AT DAWN");
    const QString tape = Parts->Memo1->Text();
    const std::array<int, 10> after = Parts->Machine.Positions();
    Sheets()->CopyKey();
    QCOMPARE(QGuiApplication::clipboard()->text(), key);
    Sheets()->CopyKeyAtCurrentPositions();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(t406::KeyString(Parts->Session.Key())));
    QVERIFY(QGuiApplication::clipboard()->text() != key);
    ChooseEntry("actionBackToKeyStart");
    QVERIFY(Parts->Memo1->Text().isEmpty());
    QCOMPARE(Parts->lblCount->text() + Parts->lblCount5->text(), QStringLiteral("0000"));
    QCOMPARE(QString::fromStdString(t406::KeyString(Parts->Session.Key())), key);
    QCOMPARE(Form->UndoText(), QStringLiteral("Undo Back to Key Start"));
    Form->Undo();
    QCOMPARE(Parts->Memo1->Text(), tape);
    QCOMPARE(Parts->Machine.Positions(), after);
    ChooseEntry("actionBackToKeyStart");
    Type("ATTACK AT DAWN");
    QCOMPARE(Parts->Memo1->Text(), tape);
    // Saved, the key sheet holds the key as it started too.
    const QString path = Folder->filePath(QStringLiteral("sheet.txt"));
    t406::SetFileDialogSink([path](const t406::FileDialogRequest&) { return path; });
    Sheets()->SaveKeySheetAs();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), key + '\n');
  }

  // Reels set by hand start the key where the next keystroke finds them.
  void reelsSetByHandStartTheKeyAtTheNextKeystroke() {
    Choose(Parts->rgDeCodeMode, t406::kEncipher);
    Type("AB");
    Parts->CipherReelViews[2]->UpDownButton()->PressArrow(t406::btNext);
    const std::array<int, 10> handSet = Parts->Machine.Positions();
    Type("CDE");
    ChooseEntry("actionBackToKeyStart");
    QCOMPARE(Parts->Machine.Positions(), handSet);
  }

 private:
  t406::TKeySheets* Sheets() const { return Form->findChild<t406::TKeySheets*>(QStringLiteral("KeySheets")); }

  QAction* KeyMapEntry() {
    Menu.reset(Form->ContextMenus().Build(t406::TMenuPlace::Page, Form.get()));
    return Menu->findChild<QAction*>(QStringLiteral("actionPcKeysByLetter"));
  }

  void ChooseEntry(const char* name) {
    std::unique_ptr<QMenu> menu(Form->ContextMenus().Build(t406::TMenuPlace::Page, Form.get()));
    QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
    QCoreApplication::sendPostedEvents();
  }

  /// The tape that enciphering the digits' light-cyan caps from the start gives.
  static QString EncipheredNumerals(const QString& digits) {
    t406::TMachineModes modes;
    modes.mode30_10 = t406::k10Numerals;
    t406::TSession session(modes);
    session.TypeKeys(session.ReadTypedText(digits.toStdString()).keys);
    return QString::fromLatin1(session.Tape());
  }

  std::unique_ptr<QMenu> Menu;
  std::optional<QTemporaryDir> Folder;
};

QTEST_MAIN(HabitsTest)
#include "HabitsTest.moc"
