// The "Signal Path" view in the window: closed at start, toggled by F2 from either window
// and by the menus, following each keystroke (typed on either window) stage for stage as
// t406-cli --trace tells it, announced to screen readers, emptied by the rotor phase reset,
// and saving its picture.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "ContextMenus.h"
#include "KeySettings.h"
#include "Form1Fixture.h"
#include "SignalPath.h"
#include "SignalPathView.h"
#include "TapeView.h"

using namespace t406;
using nlohmann::json;

namespace {

QAction* SignalPathEntry(QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->text() == QStringLiteral("Signal Path\tF2")) return action;
  }
  return nullptr;
}

std::vector<json> ToolTrace(const QString& keys) {
  QProcess tool;
  tool.start(QStringLiteral(T406_CLI_PATH), {QStringLiteral("--trace"), keys});
  if (!tool.waitForFinished(20000)) return {};
  std::vector<json> strokes;
  for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
    if (line.startsWith("{\"stroke\"")) strokes.push_back(json::parse(line.toStdString()));
  }
  return strokes;
}

const RoadStop& StopAt(const RoadPass& pass, int column) {
  for (const RoadStop& stop : pass.stops) {
    if (stop.column == column) return stop;
  }
  return pass.stops.front();
}

// The road agrees with the tool's trace line contact for contact.
void ExpectSameRoad(const SignalRoad& road, const json& stroke) {
  QCOMPARE(road.key, stroke["key"].get<int>());
  QCOMPARE(road.keyboardContact, stroke["keyboard_contact"].get<int>());
  const json& in = stroke["in"];
  const json& back = stroke["back"];
  QCOMPARE(road.passes.size(), in.size() + back.size());
  for (std::size_t i = 0; i < road.passes.size(); ++i) {
    const RoadPass& pass = road.passes[i];
    const json& trace = pass.inward ? in[i] : back[i - in.size()];
    QCOMPARE(StopAt(pass, kKeyboardColumn).enterRow, trace["keyboard"].get<int>());
    QCOMPARE(PlateOfRow(StopAt(pass, kEntryPlateColumn).enterRow), trace["entry_plate"].get<int>());
    QCOMPARE(PlateOfRow(StopAt(pass, kReflectorColumn).enterRow), trace["reflector_plate"].get<int>());
    for (int n = 1; n <= 10; ++n) {
      QCOMPARE(StopAt(pass, ReelColumn(n)).leaveRow, trace["after_reel"][std::to_string(n)].get<int>());
    }
  }
  QCOMPARE(PlateOfRow(road.reflectedToRow), stroke["reflected"]["to"].get<int>());
  QCOMPARE(road.printed, stroke["printed"].get<std::string>().substr(0, 1));
  json stepped = json::array();
  for (int n = 1; n <= 10; ++n) {
    QCOMPARE(road.reels[n - 1].position, stroke["positions_before"][n - 1].get<int>());
    if (road.reels[n - 1].stepped) stepped.push_back(n);
  }
  QVERIFY2(stepped == stroke["stepped"], stroke["stepped"].dump().c_str());
  QCOMPARE(road.evenHeldBy, stroke["even_chain_held_by"].is_null() ? 0 : stroke["even_chain_held_by"].get<int>());
  QCOMPARE(road.oddHeldBy, stroke["odd_chain_held_by"].is_null() ? 0 : stroke["odd_chain_held_by"].get<int>());
}

}  // namespace

class SignalPathTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    QVERIFY(ShowActive());
  }
  void cleanup() {
    ClosePopups();
    TearDown();
  }

  // The view exists only while it is open; it opens without taking the keyboard, and F2
  // closes it from either window.
  void f2TogglesTheViewFromEitherWindow() {
    QCOMPARE(View(), nullptr);
    QTest::keyClick(Form->windowHandle(), Qt::Key_F2);
    QVERIFY(View() != nullptr);
    QVERIFY(View()->isVisible());
    QCOMPARE(View()->windowTitle(), QStringLiteral("Signal Path"));
    QVERIFY(View()->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(QApplication::activeWindow(), Form.get());
    QTest::keyClick(View(), Qt::Key_F2);
    QTRY_COMPARE(View(), nullptr);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QVERIFY(View() != nullptr);
    View()->close();
    QTRY_COMPARE(View(), nullptr);
    QVERIFY(!Form->SignalPath().IsOpen());
  }

  void menuEntryTogglesTheView_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("tape") << int(TMenuPlace::Tape);
    QTest::newRow("page") << int(TMenuPlace::Page);
  }
  void menuEntryTogglesTheView() {
    QFETCH(int, place);
    for (const bool open : {false, true}) {
      std::unique_ptr<QMenu> menu(Form->ContextMenus().Build(TMenuPlace(place), Form.get()));
      QAction* entry = SignalPathEntry(*menu);
      QVERIFY(entry);
      QVERIFY(entry->isCheckable());
      QCOMPARE(entry->isChecked(), open);
      entry->trigger();
      QTRY_COMPARE(View() != nullptr, !open);
    }
  }

  // "HELLO" in "Encipher", typed on the main window and on the view by turns: the view shows
  // each keystroke's road as t406-cli --trace HELLO gives it, and in words.
  void followsEachKeystrokeAsTheTraceTellsIt() {
    Choose(Parts->rgDeCodeMode, kEncipher);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QVERIFY(View() != nullptr);
    QVERIFY(!View()->Road());
    const std::vector<json> trace = ToolTrace(QStringLiteral("HELLO"));
    QCOMPARE(trace.size(), std::size_t{5});
    const QString keys = QStringLiteral("HELLO");
    for (int i = 0; i < keys.size(); ++i) {
      const char key = keys.at(i).toLatin1();
      if (i % 2 == 0) {
        QTest::keyClick(Form->windowHandle(), key);
      } else {
        QTest::keyClick(View(), key);
      }
      QVERIFY(View()->Road());
      ExpectSameRoad(*View()->Road(), trace[static_cast<std::size_t>(i)]);
      // What a screen reader reads of the view follows the keystroke.
      QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
      QVERIFY(view->text(QAccessible::Description).startsWith(QStringLiteral("key %1, contact ").arg(keys.at(i))));
      QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Signal Path"));
    }
    QCOMPARE(Parts->Memo1->Text(), QStringLiteral("JNKZX "));
    QVERIFY(View()->accessibleDescription().contains(QStringLiteral(", printed X; ")));
  }

  // A view opened after some keystrokes shows the last one, as it showed it when it was
  // open; after a rotor phase reset it opens empty.
  void opensOnTheLastKeystroke() {
    Choose(Parts->rgDeCodeMode, kEncipher);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    Type("HEL");
    const QString shown = View()->accessibleDescription();
    QVERIFY(shown.startsWith(QStringLiteral("key L, contact ")));
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QTRY_COMPARE(View(), nullptr);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QVERIFY(View() != nullptr);
    QCOMPARE(View()->accessibleDescription(), shown);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QTRY_COMPARE(View(), nullptr);
    Type("LO");
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QVERIFY(View()->accessibleDescription().contains(QStringLiteral(", printed X; ")));
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QTRY_COMPARE(View(), nullptr);
    Parts->btnInit10A->click();
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QCOMPARE(View()->accessibleDescription(), QStringLiteral("No keystroke shown yet."));
  }

  // The rotor phase reset and an applied key leave the view empty until the next keystroke.
  void resetAndAppliedKeyEmptyTheView_data() {
    QTest::addColumn<bool>("applyKey");
    QTest::newRow("Rotor Phase AAAAA AAAAA") << false;
    QTest::newRow("an applied key") << true;
  }
  void resetAndAppliedKeyEmptyTheView() {
    QFETCH(bool, applyKey);
    Choose(Parts->rgDeCodeMode, kEncipher);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    Type("H");
    QVERIFY(View()->Road());
    if (applyKey) {
      Form->ApplyKey(KeySettingsOf(Parts->Machine));
    } else {
      Parts->btnInit10A->click();
    }
    QVERIFY(!View()->Road());
    QCOMPARE(View()->accessibleDescription(), QStringLiteral("No keystroke shown yet."));
    Type("H");
    QVERIFY(View()->Road());
  }

  // The view's own menu opens by a right click, the Menu key and Shift+F10 on the view.
  void viewMenuOffersToSaveThePicture_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("right click") << "mouse";
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift+f10";
  }
  void viewMenuOffersToSaveThePicture() {
    QFETCH(QString, way);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    TSignalPathView* view = View();
    if (way == QLatin1String("mouse")) {
      const QPoint at(50, 50);
      QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
      QApplication::sendEvent(view, &request);
    } else if (way == QLatin1String("menu")) {
      QTest::keyClick(view, Qt::Key_Menu);
    } else {
      QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("Save Picture As…"));
    QVERIFY(Parts->Memo1->Text().isEmpty());
  }

  void savesThePictureAsPngOrSvg() {
    Choose(Parts->rgDeCodeMode, kEncipher);
    QTest::keyClick(Form.get(), Qt::Key_F2);
    Type("H");
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("road.png"));
    const QString svg = dir.filePath(QStringLiteral("road.SVG"));
    QVERIFY(View()->SavePicture(png));
    QVERIFY(View()->SavePicture(svg));
    QFile written(png);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QImage image(png);
    QCOMPARE(image.size(), View()->size() * View()->devicePixelRatioF());
    QSvgRenderer drawing(svg);
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.viewBoxF(), QRectF(QPointF(0, 0), View()->size()));
    QVERIFY(Boxes.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
  }

  // A picture that cannot be written is reported in the error box, with the file's name,
  // and leaves nothing behind.
  void aFailedSaveIsReported() {
    QTest::keyClick(Form.get(), Qt::Key_F2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/road.png"));
    QVERIFY(!View()->SavePicture(path));
    QCOMPARE(Boxes.size(), std::size_t{1});
    QCOMPARE(Boxes.front().icon, QMessageBox::Critical);
    QVERIFY2(Boxes.front().text.contains(QDir::toNativeSeparators(path)), qPrintable(Boxes.front().text));
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }

 private:
  TSignalPathView* View() const { return Form->findChild<TSignalPathView*>(QStringLiteral("SignalPathView")); }
};

QTEST_MAIN(SignalPathTest)
#include "SignalPathTest.moc"
