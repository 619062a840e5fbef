// The key preview on a small host window: each PC key strikes its cap once, whatever
// the delivery, and never works a focused control as well.
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QtTest>

#include "KeyHost.h"
#include "VirtualKey.h"

using namespace t406;
using t406::testing::KeyHost;

namespace {

enum class Delivery {
  ToWindowWidget,  // QTest straight to the window
  ToFocusWidget,   // QTest straight to the focused tape, which passes it up to the window
  ThroughQWindow,  // through the window's QWindow to the focused widget, as X11 delivers
};

// Key indexes of the caps.
constexpr int kF = 0, kA = 1, kU = 3, kL = 4, k5 = 6, kK = 10, kZ = 12, kJ = 13, kH = 15, kN = 17, kE = 18, k7 = 19,
              kX = 22, k8 = 27, k2 = 29, kSpace = 30;

void Click(Delivery delivery, KeyHost& host, char key) {
  switch (delivery) {
    case Delivery::ToWindowWidget:
      QTest::keyClick(&host, key);
      break;
    case Delivery::ToFocusWidget:
      QTest::keyClick(host.tape, key);
      break;
    case Delivery::ThroughQWindow:
      QTest::keyClick(host.windowHandle(), key);
      break;
  }
}

// A key event as a window system delivers it, with its X key code where one is given.
void Send(QObject* target, QEvent::Type type, int key, quint32 xKeyCode = 0, bool autoRepeat = false,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(type, key, modifiers, xKeyCode, 0, 0, QString(), autoRepeat);
  QApplication::sendEvent(target, &event);
}

}  // namespace

Q_DECLARE_METATYPE(Delivery)

namespace {

void AddDeliveryRows() {
    QTest::addColumn<Delivery>("delivery");
    QTest::newRow("to the window widget") << Delivery::ToWindowWidget;
    QTest::newRow("to the focused tape, passed up") << Delivery::ToFocusWidget;
    QTest::newRow("through the QWindow") << Delivery::ThroughQWindow;
}

}  // namespace

class TestKeyPreview : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    host = std::make_unique<KeyHost>();
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    host->tape->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), host->tape);
  }
  void cleanup() { host.reset(); }

  // The ciphertext of "HELLO WORLD" typed on a US keyboard: the caps Z, 8, 5 and A lie
  // under the PC keys Y . ; and ,
  void eachKeyStrikesOnce_data() {
    AddDeliveryRows();
  }
  void eachKeyStrikesOnce() {
    QFETCH(Delivery, delivery);
    for (const char key : QByteArray("JNKYXE.L;U, F")) Click(delivery, *host, key);
    const QList<int> expected{kJ, kN, kK, kZ, kX, kE, k8, kL, k5, kU, kA, kSpace, kF};
    QCOMPARE(host->strokes, expected);
    const QList<std::uint16_t> codes{0x4A, 0x4E, 0x4B, 0x59, 0x58, 0x45, 0xBE, 0x4C, 0xBA, 0x55, 0xBC, 0x20, 0x46};
    QCOMPARE(host->downs, codes);
    QCOMPARE(host->ups, codes);
  }

  void heldKeyStrikesOnceAtItsRelease_data() {
    QTest::addColumn<quint32>("xKeyCode");
    QTest::newRow("Qt key only") << 0u;
    QTest::newRow("with the X key code") << 41u;
  }
  void heldKeyStrikesOnceAtItsRelease() {
    QFETCH(quint32, xKeyCode);
    QWindow* window = host->windowHandle();
    TMySpeedButton* cap = host->panel->CapByName("sbtn_F");
    Send(window, QEvent::KeyPress, Qt::Key_F, xKeyCode);
    for (int i = 0; i < 3; ++i) {
      Send(window, QEvent::KeyRelease, Qt::Key_F, xKeyCode, true);
      Send(window, QEvent::KeyPress, Qt::Key_F, xKeyCode, true);
      QVERIFY(cap->isDown());
    }
    QVERIFY(host->strokes.isEmpty());
    Send(window, QEvent::KeyRelease, Qt::Key_F, xKeyCode);
    QVERIFY(!cap->isDown());
    QCOMPARE(host->strokes, QList<int>{kF});
  }

  // Under X11 with detectable auto-repeat a held key repeats as presses alone; Qt still
  // marks a release followed within 10 ms by a press of the same key, and that press, as
  // repeats. Keys tapped a few milliseconds apart arrive so marked, and each tap strikes
  // (a cap) or acts (Backspace as a command); a held key still strikes or acts once.
  void tapsAFewMillisecondsApartEachCount_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("xKeyCode");
    QTest::addColumn<int>("taps");  ///< taps 2 ms apart; 0: one key held with 5 repeats
    QTest::newRow("cap F tapped") << int(Qt::Key_F) << 41u << 50;
    QTest::newRow("Backspace tapped") << int(Qt::Key_Backspace) << 22u << 50;
    QTest::newRow("cap F tapped, no X key code") << int(Qt::Key_F) << 0u << 7;
    QTest::newRow("cap F held") << int(Qt::Key_F) << 41u << 0;
    QTest::newRow("Backspace held") << int(Qt::Key_Backspace) << 22u << 0;
  }
  void tapsAFewMillisecondsApartEachCount() {
    QFETCH(int, key);
    QFETCH(quint32, xKeyCode);
    QFETCH(int, taps);
    host->preview->SetRepeatsArePressesAlone(true);
    int undos = 0;
    host->preview->SetCommandKey(Qt::Key_Backspace, [&](QWidget*) { ++undos; });
    QWindow* window = host->windowHandle();
    quint64 time = 1000;
    const auto send = [&](QEvent::Type type, bool markedRepeat) {
      QKeyEvent event(type, key, Qt::NoModifier, xKeyCode, 0, 0, QString(), markedRepeat);
      event.setTimestamp(time += 1);
      QApplication::sendEvent(window, &event);
    };
    send(QEvent::KeyPress, false);
    if (taps == 0) {
      for (int i = 0; i < 5; ++i) send(QEvent::KeyPress, true);
      send(QEvent::KeyRelease, false);
    } else {
      for (int i = 1; i < taps; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
      }
      send(QEvent::KeyRelease, false);
    }
    const int expected = std::max(taps, 1);
    if (key == Qt::Key_Backspace) {
      QCOMPARE(undos, expected);
      QVERIFY(host->strokes.isEmpty());
    } else {
      QCOMPARE(host->strokes, QList<int>(expected, kF));
      QCOMPARE(undos, 0);
    }
    QVERIFY(!host->panel->CapByName("sbtn_F")->isDown());
  }

  // Shift held still strikes the cap; Ctrl, Alt or Meta held makes the key no stroke, and
  // it goes on to the focused control.
  void modifiersDecideWhetherAKeyStrikes_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("strikes");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Meta") << Qt::KeyboardModifiers(Qt::MetaModifier) << false;
  }
  void modifiersDecideWhetherAKeyStrikes() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, strikes);
    QTest::keyClick(host->windowHandle(), Qt::Key_A, modifiers);
    QCOMPARE(host->strokes, strikes ? QList<int>{k7} : QList<int>{});
    QVERIFY(!host->tape->keys.isEmpty());
    QCOMPARE(host->tape->keys.last(), int(Qt::Key_A));
    QVERIFY(!host->panel->CapByName("sbtn_7")->isDown());
  }

  // A key pressed alone strikes at its release though Ctrl went down meanwhile; one pressed
  // with Ctrl strikes nothing though Ctrl came up before it.
  void thePressDecidesTheStroke() {
    QWindow* window = host->windowHandle();
    Send(window, QEvent::KeyPress, Qt::Key_H, 43);
    Send(window, QEvent::KeyRelease, Qt::Key_H, 43, false, Qt::ControlModifier);
    QCOMPARE(host->strokes, QList<int>{kH});
    Send(window, QEvent::KeyPress, Qt::Key_J, 44, false, Qt::ControlModifier);
    Send(window, QEvent::KeyRelease, Qt::Key_J, 44);
    QCOMPARE(host->strokes, QList<int>{kH});
    QVERIFY(!host->panel->CapByName("sbtn_J")->isDown());
  }

  // A command on a key with a cap (Ctrl+C) acts once at its release and strikes nothing;
  // under a Russian layout the key at the place of C names it.
  void aCtrlCommandOfACapsKeyStrikesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("xKeyCode");
    QTest::newRow("Latin C") << int(Qt::Key_C) << 54u;
    QTest::newRow("Cyrillic ES at the place of C") << 0x0421 << 54u;
    QTest::newRow("offscreen C") << int(Qt::Key_C) << 0u;
  }
  void aCtrlCommandOfACapsKeyStrikesNothing() {
    QFETCH(int, key);
    QFETCH(quint32, xKeyCode);
    int copies = 0;
    host->preview->SetCommandKey(Qt::ControlModifier | Qt::Key_C, [&copies](QWidget*) { ++copies; });
    QWindow* window = host->windowHandle();
    Send(window, QEvent::KeyPress, key, xKeyCode, false, Qt::ControlModifier);
    Send(window, QEvent::KeyRelease, key, xKeyCode, true, Qt::ControlModifier);
    Send(window, QEvent::KeyPress, key, xKeyCode, true, Qt::ControlModifier);
    QCOMPARE(copies, 0);
    Send(window, QEvent::KeyRelease, key, xKeyCode, false, Qt::ControlModifier);
    QCOMPARE(copies, 1);
    QVERIFY(host->strokes.isEmpty());
    QVERIFY(host->tape->keys.isEmpty());
  }

  // By letter the character typed names the cap, whatever the place of its key; a
  // character that names no cap strikes nothing.
  void byLetterTheTypedCharacterNamesTheCap_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("xKeyCode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("strikes");  ///< the key index, or -1
    QTest::newRow("US a at the place of cap 7") << int(Qt::Key_A) << 38u << "a" << kA;
    QTest::newRow("US q at the place of cap 2") << int(Qt::Key_Q) << 24u << "q" << 20;
    QTest::newRow("German z at the place of Y") << int(Qt::Key_Z) << 29u << "z" << kZ;
    QTest::newRow("Russian ф at the place of A") << 0x0424 << 38u << QString::fromUtf8("ф") << k7;
    QTest::newRow("Czech ě at the place of 2") << 0x011b << 11u << QString::fromUtf8("ě") << -1;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 59u << "," << -1;
    QTest::newRow("digit 7") << int(Qt::Key_7) << 16u << "7" << k7;
  }
  void byLetterTheTypedCharacterNamesTheCap() {
    QFETCH(int, key);
    QFETCH(quint32, xKeyCode);
    QFETCH(QString, text);
    QFETCH(int, strikes);
    host->preview->SetTranslator([](const QKeyEvent& event) { return VirtualKeyByLetter(event, kPlainText, k30Letters); });
    QWindow* window = host->windowHandle();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, xKeyCode, 0, 0, text);
    QApplication::sendEvent(window, &press);
    // The release comes with no text, as some platforms send it: the press decided.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, xKeyCode, 0, 0, QString());
    QApplication::sendEvent(window, &release);
    QCOMPARE(host->strokes, strikes < 0 ? QList<int>{} : QList<int>{strikes});
  }

  void keysWithoutACapStrikeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const Qt::KeyboardModifiers none;
    QTest::newRow("digit 1") << int(Qt::Key_1) << none;
    QTest::newRow("Return") << int(Qt::Key_Return) << none;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none;
    QTest::newRow("Left") << int(Qt::Key_Left) << none;
    QTest::newRow("Down") << int(Qt::Key_Down) << none;
    QTest::newRow("pad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("pad decimal") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier);
  }
  void keysWithoutACapStrikeNothing() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTest::keyClick(host->windowHandle(), Qt::Key(key), modifiers);
    QVERIFY(host->strokes.isEmpty());
  }

  // The Russian layout gives the H key as the letter Р; its place decides.
  void physicalKeyDecidesThroughTheWindow() {
    constexpr int kCyrillicEr = 0x0420;
    Send(host->windowHandle(), QEvent::KeyPress, kCyrillicEr, 43);
    Send(host->windowHandle(), QEvent::KeyRelease, kCyrillicEr, 43);
    QCOMPARE(host->strokes, QList<int>{kH});
  }

  void deadCapStrikesNothing() {
    host->panel->ApplyKeyEnableRow(1);
    QTest::keyPress(host->windowHandle(), Qt::Key_Q);
    QVERIFY(!host->panel->CapByName("sbtn_2")->isDown());
    QTest::keyRelease(host->windowHandle(), Qt::Key_Q);
    QVERIFY(host->strokes.isEmpty());
  }

  void capDeadWhileHeldComesUpWithoutAStroke_data() {
    QTest::addColumn<int>("rowAtRelease");
    QTest::addColumn<QList<int>>("strokes");
    QTest::newRow("still live") << 0 << QList<int>{k2};
    QTest::newRow("dead by then") << 1 << QList<int>{};
  }
  void capDeadWhileHeldComesUpWithoutAStroke() {
    QFETCH(int, rowAtRelease);
    QFETCH(QList<int>, strokes);
    TMySpeedButton* cap = host->panel->CapByName("sbtn_2");
    QTest::keyPress(host->windowHandle(), Qt::Key_Q);
    QVERIFY(cap->isDown());
    host->panel->ApplyKeyEnableRow(rowAtRelease);
    QTest::keyRelease(host->windowHandle(), Qt::Key_Q);
    QVERIFY(!cap->isDown());
    QCOMPARE(host->strokes, strokes);
  }

  // A cap held by a PC key comes up without a stroke when the key's release can no longer
  // reach the window: at once when another window takes the focus, or when the release
  // goes to a modal box (offscreen, the box does not take the focus).
  void focusLossReleasesAHeldCap_data() {
    QTest::addColumn<bool>("modal");
    QTest::newRow("another window activated") << false;
    QTest::newRow("modal box opened") << true;
  }
  void focusLossReleasesAHeldCap() {
    QFETCH(bool, modal);
    TMySpeedButton* cap = host->panel->CapByName("sbtn_F");
    QTest::keyPress(host->windowHandle(), Qt::Key_F);
    QVERIFY(cap->isDown());
    QDialog other(modal ? host.get() : nullptr);
    other.setModal(modal);
    other.setGeometry(900, 0, 100, 100);
    other.show();
    if (!modal) {
      other.activateWindow();
      QTRY_COMPARE(QGuiApplication::focusWindow(), other.windowHandle());
      QTRY_VERIFY(!cap->isDown());
    }
    QTest::keyRelease(&other, Qt::Key_F);
    QVERIFY(!cap->isDown());
    QTest::keyRelease(host.get(), Qt::Key_F);
    QVERIFY(host->strokes.isEmpty());
  }

  // Destroying the window takes its focus away; no handler of the window may run then.
  void noHandlerRunsWhileTheWindowIsDestroyed() {
    struct Window : QWidget {
      bool* destroying = nullptr;
      ~Window() override { *destroying = true; }
    };
    bool destroying = false;
    int lateCalls = 0;
    const auto late = [&] { lateCalls += destroying ? 1 : 0; };
    auto* window = new Window;
    window->destroying = &destroying;
    new TKeyPreview(window, {[&](std::uint16_t) { late(); }, [&](std::uint16_t) { late(); }, late});
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    delete window;
    QCoreApplication::processEvents();
    QCOMPARE(lateCalls, 0);
  }

  void keysForAPopupStrikeNothing_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<Delivery>("delivery");
    for (const char* popup : {"context menu", "settings list", "modal box"}) {
      QTest::addRow("%s, through the QWindow", popup) << QString::fromLatin1(popup) << Delivery::ThroughQWindow;
      QTest::addRow("%s, to the window widget", popup) << QString::fromLatin1(popup) << Delivery::ToWindowWidget;
    }
  }
  void keysForAPopupStrikeNothing() {
    QFETCH(QString, popup);
    QFETCH(Delivery, delivery);
    QMenu menu(host.get());
    QDialog box(host.get());
    Open(popup, menu, box);
    QTRY_VERIFY(QApplication::activePopupWidget() || QApplication::activeModalWidget());
    Click(delivery, *host, 'F');
    Click(delivery, *host, ' ');
    QVERIFY(host->strokes.isEmpty());
    menu.close();
    host->combo->hidePopup();
    box.close();
    QTRY_VERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
    QTest::keyClick(host.get(), 'F');
    QCOMPARE(host->strokes, QList<int>{kF});
  }

  // A key with a cap strikes it and goes no further when a push button, a radio button,
  // a settings box, a spin box or an up/down control has the focus.
  void mappedKeysAreKeptFromControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("enableRow");
    QTest::addColumn<QList<int>>("strokes");
    QTest::newRow("button, space") << "btnInit10A" << int(Qt::Key_Space) << 0 << QList<int>{kSpace};
    QTest::newRow("button, dead space") << "btnInit10A" << int(Qt::Key_Space) << 2 << QList<int>{};
    QTest::newRow("radio button, space") << "radio2" << int(Qt::Key_Space) << 0 << QList<int>{kSpace};
    QTest::newRow("settings box, space") << "CBoxReelName" << int(Qt::Key_Space) << 0 << QList<int>{kSpace};
    QTest::newRow("settings box, letter Q") << "CBoxReelName" << int(Qt::Key_BracketLeft) << 0 << QList<int>{20};
    QTest::newRow("settings box, letter F") << "CBoxReelName" << int(Qt::Key_F) << 0 << QList<int>{kF};
    QTest::newRow("spin box, letter F") << "spinBox" << int(Qt::Key_F) << 0 << QList<int>{kF};
    QTest::newRow("up/down, letter F") << "UpDownButton" << int(Qt::Key_F) << 0 << QList<int>{kF};
    QTest::newRow("up/down, dead Q") << "UpDownButton" << int(Qt::Key_Q) << 1 << QList<int>{};
  }
  void mappedKeysAreKeptFromControls() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, enableRow);
    QFETCH(QList<int>, strokes);
    host->radio2->setObjectName(QStringLiteral("radio2"));
    host->spinBox->setObjectName(QStringLiteral("spinBox"));
    auto* focus = host->findChild<QWidget*>(control);
    QVERIFY(focus);
    host->panel->ApplyKeyEnableRow(enableRow);
    focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QTest::keyClick(host->windowHandle(), Qt::Key(key));
    QTest::keyClick(focus, Qt::Key(key));
    QList<int> twice = strokes;
    twice += strokes;
    QCOMPARE(host->strokes, twice);
    QCOMPARE(host->buttonClicks, 0);
    QVERIFY(!host->radio2->isChecked());
    QCOMPARE(host->combo->currentIndex(), 0);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(host->upDown->keys.isEmpty());
    QCOMPARE(QApplication::focusWidget(), focus);
  }

  void tapeStillReceivesMappedKeys() {
    QTest::keyClick(host->windowHandle(), Qt::Key_F);
    QCOMPARE(host->strokes, QList<int>{kF});
    QCOMPARE(host->tape->keys, QList<int>{Qt::Key_F});
  }

  void keysWithoutACapReachTheFocusedControl_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }
  void keysWithoutACapReachTheFocusedControl() {
    QFETCH(int, key);
    host->upDown->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), host->upDown);
    QTest::keyClick(host->windowHandle(), Qt::Key(key));
    QCOMPARE(host->upDown->keys, QList<int>{key});
  }

  void tabStillMovesTheFocus() {
    host->button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), host->button);
    QTest::keyClick(host->windowHandle(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != host->button);
    QVERIFY(host->strokes.isEmpty());
  }

  // The Select key works a push button as Space would, and has no cap.
  void keysWithoutACapStillWorkAFocusedButton() {
    host->button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), host->button);
    QTest::keyClick(host->windowHandle(), Qt::Key_Select);
    QCOMPARE(host->buttonClicks, 1);
    QVERIFY(host->strokes.isEmpty());
  }

  void keysOfAnotherWindowStrikeNothing() {
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(&other, Qt::Key_F);
    QVERIFY(host->strokes.isEmpty());
  }

  // A command key acts once, at its release, with the control that had the focus at its
  // press; repeats do not act, and the key goes no further than the preview.
  void commandKeyActsOnceAtItsRelease_data() {
    AddDeliveryRows();
  }
  void commandKeyActsOnceAtItsRelease() {
    QFETCH(Delivery, delivery);
    QList<QWidget*> focuses;
    host->preview->SetCommandKey(Qt::Key_F2, [&](QWidget* focus) { focuses << focus; });
    QObject* target = delivery == Delivery::ThroughQWindow ? static_cast<QObject*>(host->windowHandle())
                      : delivery == Delivery::ToFocusWidget ? static_cast<QObject*>(host->tape)
                                                              : static_cast<QObject*>(host.get());
    Send(target, QEvent::KeyPress, Qt::Key_F2);
    for (int i = 0; i < 3; ++i) {
      Send(target, QEvent::KeyRelease, Qt::Key_F2, 0, true);
      Send(target, QEvent::KeyPress, Qt::Key_F2, 0, true);
    }
    QVERIFY(focuses.isEmpty());
    Send(target, QEvent::KeyRelease, Qt::Key_F2);
    QCOMPARE(focuses.size(), 1);
    QCOMPARE(focuses.front(), delivery == Delivery::ToWindowWidget ? static_cast<QWidget*>(host.get()) : host->tape);
    QVERIFY(host->tape->keys.isEmpty());
    QVERIFY(host->strokes.isEmpty());
  }

  // The modifiers at the press choose the command; the release acts whatever is held then.
  void modifiersChooseTheCommand_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<QList<int>>("keysOnToTheTape");
    QTest::newRow("F10 alone") << Qt::KeyboardModifiers() << QStringList{} << QList<int>{Qt::Key_F10};
    QTest::newRow("Shift+F10") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList{"menu"} << QList<int>{};
    QTest::newRow("Ctrl+Shift+F10") << (Qt::ShiftModifier | Qt::ControlModifier) << QStringList{}
                                    << QList<int>{Qt::Key_F10};
    QTest::newRow("Shift+keypad F10") << (Qt::ShiftModifier | Qt::KeypadModifier) << QStringList{"menu"}
                                      << QList<int>{};
  }
  void modifiersChooseTheCommand() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, acts);
    QFETCH(QList<int>, keysOnToTheTape);
    QStringList done;
    host->preview->SetCommandKey(Qt::ShiftModifier | Qt::Key_F10, [&](QWidget*) { done << "menu"; });
    Send(host->windowHandle(), QEvent::KeyPress, Qt::Key_F10, 0, false, modifiers);
    Send(host->windowHandle(), QEvent::KeyRelease, Qt::Key_F10, 0, false, Qt::NoModifier);
    QCOMPARE(done, acts);
    QCOMPARE(host->tape->keys, keysOnToTheTape);
  }

  // Nothing acts for a key pressed or released while a popup or a modal box is up.
  void commandKeysForAPopupActNot_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<bool>("pressedBefore");
    for (const char* popup : {"context menu", "settings list", "modal box"}) {
      QTest::addRow("%s, key pressed with it up", popup) << QString::fromLatin1(popup) << false;
      QTest::addRow("%s, opened while the key is held", popup) << QString::fromLatin1(popup) << true;
    }
  }
  void commandKeysForAPopupActNot() {
    QFETCH(QString, popup);
    QFETCH(bool, pressedBefore);
    int acts = 0;
    host->preview->SetCommandKey(Qt::Key_F2, [&](QWidget*) { ++acts; });
    QWindow* window = host->windowHandle();
    if (pressedBefore) Send(window, QEvent::KeyPress, Qt::Key_F2);
    QMenu menu(host.get());
    QDialog box(host.get());
    Open(popup, menu, box);
    QTRY_VERIFY(QApplication::activePopupWidget() || QApplication::activeModalWidget());
    if (!pressedBefore) Send(window, QEvent::KeyPress, Qt::Key_F2);
    Send(window, QEvent::KeyRelease, Qt::Key_F2);
    menu.close();
    host->combo->hidePopup();
    box.close();
    QTRY_VERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
    Send(window, QEvent::KeyRelease, Qt::Key_F2);
    QCOMPARE(acts, 0);
    QTest::keyClick(window, Qt::Key_F2);
    QCOMPARE(acts, 1);
  }

  // Under X11 the platform asks for the context menu at the Menu key's press; the Menu
  // key's command then does not ask again at the release.
  void menuKeyAsksOnceWhenThePlatformAsked_data() {
    QTest::addColumn<bool>("platformAsks");
    QTest::addColumn<int>("acts");
    QTest::newRow("offscreen, Wayland") << false << 1;
    QTest::newRow("X11") << true << 0;
  }
  void menuKeyAsksOnceWhenThePlatformAsked() {
    QFETCH(bool, platformAsks);
    QFETCH(int, acts);
    int done = 0;
    host->preview->SetCommandKey(Qt::Key_Menu, [&](QWidget*) { ++done; });
    QWindow* window = host->windowHandle();
    if (platformAsks) {
      QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), host->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(window, &request);
    }
    QTest::keyClick(window, Qt::Key_Menu);
    QCOMPARE(done, acts);
    QTest::keyClick(window, Qt::Key_Menu);
    QCOMPARE(done, acts + 1);
  }

  // A companion window shares the keyboard: its keys strike the caps and work the commands.
  void companionWindowSharesTheKeyboard() {
    QWidget companion;
    companion.setGeometry(900, 0, 200, 200);
    auto* inside = new t406::testing::KeyRecorder(QStringLiteral("inside"), &companion);
    host->preview->AddCompanion(&companion);
    QList<QWidget*> focuses;
    host->preview->SetCommandKey(Qt::Key_F2, [&](QWidget* focus) { focuses << focus; });
    companion.show();
    QVERIFY(QTest::qWaitForWindowExposed(&companion));
    QTest::keyClick(inside, Qt::Key_F);
    QTest::keyClick(inside, Qt::Key_F2);
    QCOMPARE(host->strokes, QList<int>{kF});
    QCOMPARE(focuses, QList<QWidget*>({inside}));
    QCOMPARE(inside->keys, QList<int>{Qt::Key_F});
  }

  void whichControlsKeepCapKeys_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("kept");
    QTest::newRow("push button") << "btnInit10A" << true;
    QTest::newRow("radio button") << "radio2" << true;
    QTest::newRow("radio group") << "group" << true;
    QTest::newRow("combo box") << "CBoxReelName" << true;
    QTest::newRow("spin box") << "spinBox" << true;
    QTest::newRow("up/down by its name") << "UpDownButton" << true;
    QTest::newRow("child of the up/down") << "arrow" << true;
    QTest::newRow("control marked by property") << "marked" << true;
    QTest::newRow("tape") << "Memo1" << false;
    QTest::newRow("page") << "TabSheet3" << false;
    QTest::newRow("key cap") << "sbtn_F" << true;
  }
  void whichControlsKeepCapKeys() {
    QFETCH(QString, control);
    QFETCH(bool, kept);
    host->radio2->setObjectName(QStringLiteral("radio2"));
    host->spinBox->setObjectName(QStringLiteral("spinBox"));
    host->group->setObjectName(QStringLiteral("group"));
    (new QWidget(host->upDown))->setObjectName(QStringLiteral("arrow"));
    auto* marked = new QWidget(host->page);
    marked->setObjectName(QStringLiteral("marked"));
    marked->setProperty(TKeyPreview::kKeepsCapKeysProperty, true);
    auto* widget = host->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(TKeyPreview::KeepsCapKeysFrom(widget, host.get()), kept);
  }

 private:
  // Opens the popup a row names over the host: a context menu, a settings list or a
  // modal box.
  void Open(const QString& popup, QMenu& menu, QDialog& box) {
    menu.addAction(QStringLiteral("Copy"));
    box.setModal(true);
    if (popup == QLatin1String("context menu")) menu.popup(host->mapToGlobal(QPoint(100, 300)));
    if (popup == QLatin1String("settings list")) host->combo->showPopup();
    if (popup == QLatin1String("modal box")) box.show();
  }

  std::unique_ptr<KeyHost> host;
};

QTEST_MAIN(TestKeyPreview)
#include "KeyPreviewTest.moc"
