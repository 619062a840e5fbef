// The reel's face as drawn, in both views. Setting T406_REEL_PICTURES to a folder saves
// the pictures there to look at.
#include <QDir>
#include <QImage>
#include <array>

#include "CodePage.h"
#include "LetterWindow.h"
#include "ReelFace.h"
#include "ReelLook.h"

using namespace t406;
using namespace t406::test;

namespace {

// The box around the pixels of `image` within `area` (logical pixels) that differ
// from the colour at the area's bottom-right corner.
QRect InkBox(const QImage& image, const QRect& area, qreal scale) {
  const QRect pixels(area.topLeft() * scale, area.size() * scale);
  const QRgb background = image.pixel(pixels.bottomRight());
  QRect ink;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

int CountColour(const QImage& image, const QRect& area, qreal scale, const QColor& colour) {
  int count = 0;
  const QRect pixels(area.topLeft() * scale, area.size() * scale);
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
  }
  return count;
}

void Save(const QImage& image, const char* name) {
  const QString folder = qEnvironmentVariable("T406_REEL_PICTURES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString file = QStringLiteral("%1/%2@%3x.png").arg(folder, QLatin1String(name)).arg(image.devicePixelRatio());
  QVERIFY(image.save(file));
}

// How a letter window may look: the letter, the face, the background and the ink.
struct WindowLook {
  QString letter;
  bool bold;
  QColor background;
  QColor ink;
};

void Dress(QLabel& label, const WindowLook& look) {
  label.setText(look.letter);
  label.setFont(ReelFont(look.bold));
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, look.background);
  palette.setColor(QPalette::WindowText, look.ink);
  label.setPalette(palette);
}

// A plain label with the letter windows' settings, drawing itself as any label does.
struct ReferenceLabel : QLabel {
  explicit ReferenceLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
  }
};

// The window and the reference side by side, the same size and look.
struct WindowAndReference {
  QWidget host;
  TLetterWindow window{&host};
  ReferenceLabel reference{&host};

  WindowAndReference() {
    host.resize(80, 40);
    window.setGeometry(0, 0, 24, 24);
    reference.setGeometry(40, 0, 24, 24);
    host.show();
  }
  void Dress(const WindowLook& look) {
    ::Dress(window, look);
    ::Dress(reference, look);
    // The windows move their letters down as far as the tallest letter needs.
    reference.setContentsMargins(0, ReelLetterDrop(reference.font()), 0, 0);
  }
  void Resize(const QSize& size) {
    window.resize(size);
    reference.resize(size);
  }
};

}  // namespace

class ReelPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void positionView_data();
  void positionView();
  void settingsView();
  void tileBevel();
  void letterWindowDrawsAsLabel_data();
  void letterWindowDrawsAsLabel();
  void letterWindowFollowsEveryChange();
  void everyLetterShowsWhole();
};

void ReelPictureTest::positionView_data() {
  QTest::addColumn<int>("position");
  QTest::newRow("position 0") << 0;
  QTest::newRow("position 29") << 29;
}

void ReelPictureTest::positionView() {
  QFETCH(int, position);
  ReelFace face;
  face.reel.SetIndexReelName(2);
  face.reel.SetIndexActCipher(position);
  QVERIFY(QTest::qWaitForWindowExposed(&face.view));
  const QImage image = face.view.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  QCOMPARE(image.size(), QSize(54, 170) * scale);
  Save(image, position == 0 ? "reel-position-0" : "reel-position-29");

  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    const QRect window = face.view.CipherViews()[row]->geometry();
    const QRect ink = InkBox(image, window, scale);
    QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("row %1 shows no letter").arg(row)));
    // The letter stands at the window's top-left corner and is whole.
    QVERIFY(ink.left() < window.left() * scale + 4 * scale);
    QVERIFY(ink.right() < window.left() * scale + 16 * scale);
    QVERIFY(ink.top() >= window.top() * scale);
    QVERIFY(ink.bottom() < window.bottom() * scale);
  }
  const QColor centre = image.pixelColor(QPoint(20, 3 * 24 + 22) * scale);
  QCOMPARE(centre, QColor(0xDC, 0xDC, 0xDC));
  QCOMPARE(image.pixelColor(QPoint(20, 22) * scale), QColor(0xC5, 0xC3, 0xC3));
  QCOMPARE(image.pixelColor(QPoint(37, 100) * scale), QColor(0xA7, 0xA5, 0xA5));
  // The type letter В stands in row 1 at position 0 and in row 0 at position 29.
  const int redRow = position == 0 ? 1 : 0;
  QVERIFY(CountColour(image, face.view.CipherViews()[redRow]->geometry(), scale, Qt::red) > 10);
  QCOMPARE(CountColour(image, face.view.CipherViews()[3]->geometry(), scale, Qt::red), 0);
  for (int row = 0; row < TCipherReelView::kRows; ++row) {
    const QRect marker = face.view.BlockPinShapes()[row]->geometry().adjusted(3, 3, -3, -3);
    const int fill = CountColour(image, marker, scale, QColor(0xBB, 0xB9, 0xB9));
    QCOMPARE(fill > 0, face.MarkerShown(row));
  }
}

void ReelPictureTest::settingsView() {
  ReelFace face;
  face.reel.SetIndexReelName(3);
  face.reel.SetWiringMazeModulSide(2);
  face.reel.SetOuterRimShift(29);
  QTest::mouseClick(&face.view, Qt::RightButton);
  QVERIFY(QTest::qWaitForWindowExposed(&face.view));
  const QImage image = face.view.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  Save(image, "reel-settings");

  QCOMPARE(image.pixelColor(QPoint(50, 100) * scale), QColor(0x6B, 0x69, 0x69));
  for (const TReelComboBox* box : face.view.SettingsBoxes()) {
    const QRect geometry = box->geometry();
    QVERIFY2(QRect(0, 0, 54, 170).contains(geometry), qPrintable(box->objectName()));
    const QRect face = geometry.adjusted(3, 3, -20, -3);
    QVERIFY2(!InkBox(image, face, scale).isEmpty(), qPrintable(box->objectName()));
  }
}

void ReelPictureTest::tileBevel() {
  ReelFace face;
  face.view.SetBevelKind(bkTile);
  QVERIFY(QTest::qWaitForWindowExposed(&face.view));
  const QImage image = face.view.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  Save(image, "reel-tile");
  QCOMPARE(image.pixelColor(QPoint(0, 80) * scale), QColor(0x80, 0x80, 0x80));
  QCOMPARE(image.pixelColor(QPoint(1, 80) * scale), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(image.pixelColor(QPoint(53, 80) * scale), QColor(0xFF, 0xFF, 0xFF));
  QCOMPARE(image.pixelColor(QPoint(52, 80) * scale), QColor(0x80, 0x80, 0x80));
  QCOMPARE(image.pixelColor(QPoint(20, 2 + 3 * 24 + 22) * scale), QColor(0xDC, 0xDC, 0xDC));
}

void ReelPictureTest::letterWindowDrawsAsLabel_data() {
  QTest::addColumn<QString>("letter");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("ink");
  const QColor black(0, 0, 0);
  const QColor red(0xFF, 0, 0);
  QTest::newRow("regular black") << QString::fromUtf8("Ж") << false << black;
  QTest::newRow("regular red") << QString::fromUtf8("Й") << false << red;
  QTest::newRow("bold black") << QString::fromUtf8("Ш") << true << black;
  QTest::newRow("bold red") << QString::fromUtf8("В") << true << red;
}

// Drawn from its picture, a window matches a plain label of the same look pixel for
// pixel, also when the picture is taken the second time from the shelf.
void ReelPictureTest::letterWindowDrawsAsLabel() {
  QFETCH(QString, letter);
  QFETCH(bool, bold);
  QFETCH(QColor, ink);
  WindowAndReference pair;
  pair.Dress({letter, bold, bold ? kCentreWindowBackground : kWindowBackground, ink});
  QVERIFY(QTest::qWaitForWindowExposed(&pair.host));
  const QImage expected = pair.reference.grab().toImage();
  QCOMPARE(InkBox(expected, pair.reference.rect(), expected.devicePixelRatio()).isEmpty(), false);
  for (int pass = 0; pass < 2; ++pass) QCOMPARE(pair.window.grab().toImage(), expected);
}

// Every letter of the reel alphabet shows whole in a window of the main window's rows
// (24 pixels): no ink on the window's top or bottom row, and the breve of Й stands above И.
void ReelPictureTest::everyLetterShowsWhole() {
  WindowAndReference pair;
  QVERIFY(QTest::qWaitForWindowExposed(&pair.host));
  for (const bool bold : {false, true}) {
    int topOfI = 0;
    for (int letter = 0; letter < kContacts; ++letter) {
      pair.Dress({CipherLetter(letter), bold, kWindowBackground, QColor(0, 0, 0)});
      const QImage image = pair.window.grab().toImage();
      const QRect ink = InkBox(image, pair.window.rect(), image.devicePixelRatio());
      const QString what = CipherLetter(letter) + (bold ? QStringLiteral(" bold") : QString());
      QVERIFY2(!ink.isEmpty() && ink.top() > 0, qPrintable(what));
      QVERIFY2(ink.bottom() < image.height() - 1, qPrintable(what));
      if (CipherLetter(letter) == QString::fromUtf8("И")) topOfI = ink.top();
      if (CipherLetter(letter) == QString::fromUtf8("Й")) QVERIFY2(ink.top() < topOfI - 1, qPrintable(what));
    }
  }
}

// A window shows its new letter, ink, face, background, size and enabled state at once:
// no picture of an earlier look stands in for the new one.
void ReelPictureTest::letterWindowFollowsEveryChange() {
  WindowAndReference pair;
  QVERIFY(QTest::qWaitForWindowExposed(&pair.host));
  const QColor black(0, 0, 0);
  const QColor red(0xFF, 0, 0);
  const QString zhe = QString::fromUtf8("Ж");
  const QString ya = QString::fromUtf8("Я");
  const std::array<WindowLook, 6> steps{{
      {zhe, false, kWindowBackground, black},
      {zhe, false, kWindowBackground, red},
      {ya, false, kWindowBackground, red},
      {ya, true, kWindowBackground, red},
      {ya, true, kCentreWindowBackground, red},
      {zhe, false, kWindowBackground, black},
  }};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    pair.Dress(steps[i]);
    QVERIFY2(pair.window.grab().toImage() == pair.reference.grab().toImage(), qPrintable(QString::number(i)));
  }
  pair.Resize(QSize(30, 20));
  QCOMPARE(pair.window.grab().toImage(), pair.reference.grab().toImage());
  for (QLabel* label : {static_cast<QLabel*>(&pair.window), static_cast<QLabel*>(&pair.reference)}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(palette);
  }
  const QImage enabled = pair.window.grab().toImage();
  pair.host.setEnabled(false);
  const QImage disabled = pair.window.grab().toImage();
  QVERIFY(disabled != enabled);
  QCOMPARE(disabled, pair.reference.grab().toImage());
}

QTEST_MAIN(ReelPictureTest)
#include "ReelPictureTest.moc"
