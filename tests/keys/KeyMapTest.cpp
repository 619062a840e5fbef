// The PC keyboard map: X11/Wayland key codes and Qt keys to virtual-key codes to caps.
#include <QKeyEvent>
#include <QtTest>

#include "KeyboardPanel.h"
#include "VirtualKey.h"

using namespace t406;

namespace {

// Qt gives a Cyrillic letter key as the code of its capital letter.
constexpr int kCyrillicEr = 0x0420;
// On the Russian layout these three letters lie on the PC keys Q, ; and . in that order.
constexpr int kCyrillicShortI = 0x0419;
constexpr int kCyrillicZhe = 0x0416;
constexpr int kCyrillicYu = 0x042E;

// Builds a press as the window system would report it. A scan code of 0 stands for an event
// without a native code and sends the lookup down the Qt key path.
QKeyEvent KeyEvent(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
  return QKeyEvent(QEvent::KeyPress, qtKey, modifiers, nativeScanCode, 0, 0);
}

// Runs the whole chain from event to virtual-key code to cap. A key without a cap gives a null
// QString, which compares equal to the empty name in the data rows.
QString CapNameOf(const TKeyboardPanel& panel, const QKeyEvent& event) {
  const TMySpeedButton* cap = panel.FindKeyCap(VirtualKeyFromEvent(event));
  return cap ? cap->objectName() : QString();
}

}  // namespace

// Checks the map as a pure lookup: events are built and passed to CapNameOf, never sent to a
// widget, so no cap is pressed and no window is shown. The first test has both paths agree, the
// second sets them against each other so that the native code must win, and the third leaves the
// Qt key alone to decide.
class TestKeyMap : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    page = std::make_unique<QWidget>();
    panel = new TKeyboardPanel(page.get());
  }
  void cleanup() { page.reset(); }

  // Each PC key of the US letter rows, by its X key code and by its Qt key, strikes the
  // cap that lies in its place; keys outside those rows strike nothing.
  void bothPathsFindTheCap_data() {
    QTest::addColumn<quint32>("xKeyCode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("cap");
    // One row serves both paths, so the code and the Qt key given must belong to the same key of a
    // US keyboard. A row name with "strikes" marks a cap whose name differs from the PC key.
    const auto row = [](const char* name, quint32 code, int key, const char* cap) {
      QTest::newRow(name) << code << key << QString::fromLatin1(cap);
    };
    row("Q strikes 2", 24, Qt::Key_Q, "sbtn_2");
    row("W", 25, Qt::Key_W, "sbtn_W");
    row("E", 26, Qt::Key_E, "sbtn_E");
    row("R", 27, Qt::Key_R, "sbtn_R");
    row("T", 28, Qt::Key_T, "sbtn_T");
    row("Y strikes Z", 29, Qt::Key_Y, "sbtn_Z");
    row("U", 30, Qt::Key_U, "sbtn_U");
    row("I", 31, Qt::Key_I, "sbtn_I");
    row("O", 32, Qt::Key_O, "sbtn_O");
    row("P", 33, Qt::Key_P, "sbtn_P");
    row("[ strikes Q", 34, Qt::Key_BracketLeft, "sbtn_Q");
    row("A strikes 7", 38, Qt::Key_A, "sbtn_7");
    row("S", 39, Qt::Key_S, "sbtn_S");
    row("D", 40, Qt::Key_D, "sbtn_D");
    row("F", 41, Qt::Key_F, "sbtn_F");
    row("G", 42, Qt::Key_G, "sbtn_G");
    row("H", 43, Qt::Key_H, "sbtn_H");
    row("J", 44, Qt::Key_J, "sbtn_J");
    row("K", 45, Qt::Key_K, "sbtn_K");
    row("L", 46, Qt::Key_L, "sbtn_L");
    row("; strikes 5", 47, Qt::Key_Semicolon, "sbtn_5");
    row("Z strikes Y", 52, Qt::Key_Z, "sbtn_Y");
    row("X", 53, Qt::Key_X, "sbtn_X");
    row("C", 54, Qt::Key_C, "sbtn_C");
    row("V", 55, Qt::Key_V, "sbtn_V");
    row("B", 56, Qt::Key_B, "sbtn_B");
    row("N", 57, Qt::Key_N, "sbtn_N");
    row("M", 58, Qt::Key_M, "sbtn_M");
    row(", strikes A", 59, Qt::Key_Comma, "sbtn_A");
    row(". strikes 8", 60, Qt::Key_Period, "sbtn_8");
    row("space bar", 65, Qt::Key_Space, "sbtn_space");
    // From here on the expected name is empty.
    row("digit 1", 10, Qt::Key_1, "");
    row("digit 0", 19, Qt::Key_0, "");
    row("Return", 36, Qt::Key_Return, "");
    row("BackSpace", 22, Qt::Key_Backspace, "");
    row("Tab", 23, Qt::Key_Tab, "");
    row("Escape", 9, Qt::Key_Escape, "");
    // This key, the apostrophe and the slash lie just past the right ends of the rows: codes 35,
    // 48 and 61 follow 34, 47 and 60, which do strike. They catch a range that runs one key too
    // far.
    row("]", 35, Qt::Key_BracketRight, "");
    row("apostrophe", 48, Qt::Key_Apostrophe, "");
    row("slash", 61, Qt::Key_Slash, "");
    row("Shift", 50, Qt::Key_Shift, "");
    row("Control", 37, Qt::Key_Control, "");
    row("Up", 111, Qt::Key_Up, "");
    row("Left", 113, Qt::Key_Left, "");
    row("Right", 114, Qt::Key_Right, "");
    row("Down", 116, Qt::Key_Down, "");
  }
  void bothPathsFindTheCap() {
    QFETCH(quint32, xKeyCode);
    QFETCH(int, qtKey);
    QFETCH(QString, cap);
    QCOMPARE(CapNameOf(*panel, KeyEvent(qtKey, Qt::NoModifier, xKeyCode)), cap);
    // The same key again with code 0, so that the Qt key must find the cap by itself.
    QCOMPARE(CapNameOf(*panel, KeyEvent(qtKey, Qt::NoModifier, 0)), cap);
  }

  // Where a native code exists it alone decides: the Qt key that the active layout
  // produces plays no part, and a key outside the rows never falls back to its Qt key.
  void nativeCodeDecides_data() {
    QTest::addColumn<quint32>("xKeyCode");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("cap");
    // The Qt key has no cap of its own, as the fallback test shows for the same letter, so code 43
    // must have found sbtn_H.
    QTest::newRow("Russian layout, key H") << 43u << kCyrillicEr << Qt::KeyboardModifiers() << "sbtn_H";
    QTest::newRow("Russian layout, key Q") << 24u << kCyrillicShortI << Qt::KeyboardModifiers() << "sbtn_2";
    QTest::newRow("Russian layout, key ;") << 47u << kCyrillicZhe << Qt::KeyboardModifiers() << "sbtn_5";
    QTest::newRow("Russian layout, key .") << 60u << kCyrillicYu << Qt::KeyboardModifiers() << "sbtn_8";
    // The two paths disagree here: Qt::Key_Z alone would give sbtn_Y, while code 29 gives sbtn_Z.
    // The next row is the mirror case.
    QTest::newRow("German layout, key Y gives Z") << 29u << int(Qt::Key_Z) << Qt::KeyboardModifiers() << "sbtn_Z";
    QTest::newRow("German layout, key Z gives Y") << 52u << int(Qt::Key_Y) << Qt::KeyboardModifiers() << "sbtn_Y";
    QTest::newRow("Czech layout, key [ gives u-acute")
        << 34u << int(Qt::Key_Uacute) << Qt::KeyboardModifiers() << "sbtn_Q";
    QTest::newRow("Shift with ;") << 47u << int(Qt::Key_Colon) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_5";
    // The map itself ignores Ctrl; whether a key with Ctrl strikes its cap is decided later, by
    // the key preview.
    QTest::newRow("Ctrl with A") << 38u << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "sbtn_7";
    // Qt::Key_Q alone would give sbtn_2. A known code outside the rows must end the search, or
    // digit keys would strike caps on layouts that put letters there.
    QTest::newRow("digit key giving a letter") << 10u << int(Qt::Key_Q) << Qt::KeyboardModifiers() << "";
    QTest::newRow("pad decimal giving period")
        << 91u << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "";
    QTest::newRow("pad 1") << 87u << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "";
  }
  void nativeCodeDecides() {
    QFETCH(quint32, xKeyCode);
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, cap);
    QCOMPARE(CapNameOf(*panel, KeyEvent(qtKey, modifiers, xKeyCode)), cap);
  }

  // Without a native code the Qt key decides, as a US layout produces it.
  void qtKeyFallback_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("cap");
    // QTest checks that a value streamed into a row has exactly its column's type, hence this
    // typed empty value and the int casts around the Qt keys.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Shift with A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_7";
    QTest::newRow("Ctrl with C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << "sbtn_C";
    // Shift changes the Qt key itself, from [ to {, so the fallback must know the shifted symbols
    // too. The same holds for the colon, less-than and greater-than rows below.
    QTest::newRow("Shift with [") << int(Qt::Key_BraceLeft) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_Q";
    QTest::newRow("Shift with ;") << int(Qt::Key_Colon) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_5";
    QTest::newRow("Shift with ,") << int(Qt::Key_Less) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_A";
    QTest::newRow("Shift with .") << int(Qt::Key_Greater) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sbtn_8";
    // The main period key gives the same Qt key and strikes sbtn_8; the keypad modifier is all
    // that tells the two apart.
    QTest::newRow("pad decimal") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "";
    QTest::newRow("pad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "";
    QTest::newRow("pad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "";
    // With code 43 this letter finds sbtn_H; without a code nothing tells where its key lies, so
    // it strikes nothing.
    QTest::newRow("Cyrillic letter") << kCyrillicEr << none << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "";
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "";
  }
  void qtKeyFallback() {
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, cap);
    QCOMPARE(CapNameOf(*panel, KeyEvent(qtKey, modifiers, 0)), cap);
  }

 private:
  // Owns the panel, which is made anew for each data row.
  std::unique_ptr<QWidget> page;
  TKeyboardPanel* panel = nullptr;
};

// Supplies a main with a QApplication, which the panel needs as a widget even though it is never
// shown.
QTEST_MAIN(TestKeyMap)
#include "KeyMapTest.moc"
