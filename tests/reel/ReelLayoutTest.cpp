// Where a reel puts its children for a given size, with and without its tile frame.
#include "ReelFace.h"

using namespace t406;
using namespace t406::test;

// Checks the geometry of a reel's children against numbers worked out by hand for several sizes,
// then with the tile frame on and off. Widths below 54 are raised to 54 while the height is taken
// as given, and rows, markers and up/down all derive from the resulting size. Settings boxes are
// stacked separately, from the top down. A last test covers the stacking order where windows and
// markers overlap.
class ReelLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void childrenFollowTheSize_data();
  void childrenFollowTheSize();
  void adjustSizeRaisesOnlyTheWidth_data();
  void adjustSizeRaisesOnlyTheWidth();
  void boxesStackFromTheTop();
  void tileFrameMovesChildrenIn();
  void windowsLieAboveMarkers();
};

// Row height is the height divided by 7, rounded down: 170 gives 24 and leaves 2 pixels over. A
// marker is 14 high and centred by (row - 14) / 2, rounded towards zero, so 35 gives 10, 15 gives
// 0 and 10 gives -2, above its row. The up/down starts at 38 and takes the width less 41 and the
// height less 3.
void ReelLayoutTest::childrenFollowTheSize_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("pinTop");
  QTest::addColumn<QRect>("upDown");
  QTest::newRow("main window 54 x 170") << QSize(54, 170) << 54 << 24 << 5 << QRect(38, 0, 13, 167);
  QTest::newRow("default 60 x 250") << QSize(60, 250) << 60 << 35 << 10 << QRect(38, 0, 19, 247);
  QTest::newRow("narrow 40 x 170 widened") << QSize(40, 170) << 54 << 24 << 5 << QRect(38, 0, 13, 167);
  QTest::newRow("low 54 x 70") << QSize(54, 70) << 54 << 10 << -2 << QRect(38, 0, 13, 67);
  QTest::newRow("rows of 14 at 54 x 98") << QSize(54, 98) << 54 << 14 << 0 << QRect(38, 0, 13, 95);
  QTest::newRow("rows of 15 at 54 x 105") << QSize(54, 105) << 54 << 15 << 0 << QRect(38, 0, 13, 102);
  // Rows shrink to nothing here and the markers keep their size. The up/down's height would be 2 -
  // 3 = -1 and must stop at 0.
  QTest::newRow("very low 54 x 2") << QSize(54, 2) << 54 << 0 << -7 << QRect(38, 0, 13, 0);
}

void ReelLayoutTest::childrenFollowTheSize() {
  QFETCH(QSize, size);
  QFETCH(int, width);
  QFETCH(int, row);
  QFETCH(int, pinTop);
  QFETCH(QRect, upDown);
  ReelFace face;
  face.view.SetBounds(3, 4, size.width(), size.height());
  QCOMPARE(face.view.geometry(), QRect(3, 4, width, size.height()));
  for (int r = 0; r < TCipherReelView::kRows; ++r) {
    QCOMPARE(face.view.CipherViews()[r]->geometry(), QRect(0, r * row, 24, row));
    QCOMPARE(face.view.BlockPinShapes()[r]->geometry(), QRect(23, r * row + pinTop, 13, 14));
  }
  QCOMPARE(face.view.UpDownButton()->geometry(), upDown);
}

void ReelLayoutTest::adjustSizeRaisesOnlyTheWidth_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("adjustedWidth");
  QTest::newRow("53 raised") << 53 << 170 << 54;
  QTest::newRow("0 raised") << 0 << 5 << 54;
  QTest::newRow("54 kept") << 54 << 170 << 54;
  QTest::newRow("200 kept, height 1000 kept") << 200 << 1000 << 200;
}

void ReelLayoutTest::adjustSizeRaisesOnlyTheWidth() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, adjustedWidth);
  ReelFace face;
  // AdjustSize changes its arguments in place, so it gets copies; the fetched height stays as it
  // was for the comparison.
  int w = width;
  int h = height;
  face.view.AdjustSize(w, h);
  QCOMPARE(w, adjustedWidth);
  QCOMPARE(h, height);
}

void ReelLayoutTest::boxesStackFromTheTop() {
  ReelFace face;
  int y = 0;
  for (const TReelComboBox* box : face.view.SettingsBoxes()) {
    QCOMPARE(box->geometry(), QRect(0, y, 40, TReelComboBox::kHeight));
    y += box->height() + 2;
  }
  // After the loop y includes a gap below the last box; taking off 2 gives that box's lower edge,
  // which must fit the default height.
  QVERIFY(y - 2 <= 170);
}

// The frame moves the children by 2 both ways without shrinking them. Rows still come from the
// full height: 170 / 7 is 24, where 166 / 7 would be 23. Marker 3 thus lies at 3 * 24 + 5 = 77
// plus 2.
void ReelLayoutTest::tileFrameMovesChildrenIn() {
  ReelFace face;
  face.view.SetBevelKind(bkTile);
  QCOMPARE(face.view.geometry().size(), QSize(54, 170));
  QCOMPARE(face.view.CipherViews()[0]->geometry(), QRect(2, 2, 24, 24));
  QCOMPARE(face.view.CipherViews()[6]->geometry(), QRect(2, 2 + 144, 24, 24));
  QCOMPARE(face.view.BlockPinShapes()[3]->geometry(), QRect(25, 2 + 77, 13, 14));
  QCOMPARE(face.view.UpDownButton()->geometry(), QRect(40, 2, 13, 167));
  // The side box is third in the stack, so two boxes with their gaps lie above it.
  QCOMPARE(face.view.CBoxMazeModulSide()->geometry().topLeft(), QPoint(2, 2 + 2 * (TReelComboBox::kHeight + 2)));
  face.view.SetBevelKind(bkNone);
  QCOMPARE(face.view.CipherViews()[0]->geometry(), QRect(0, 0, 24, 24));
}

// Where a marker and a window share a pixel column, the window is drawn on top.
void ReelLayoutTest::windowsLieAboveMarkers() {
  ReelFace face;
  face.reel.SetIndexActCipher(0);
  for (int r = 0; r < TCipherReelView::kRows; ++r) {
    // Windows cover columns 0 to 23 and markers begin at 23, so this is the single column they
    // share. childAt returns the topmost visible child, and so tests the order only in rows whose
    // marker is shown.
    const QPoint shared(23, face.view.BlockPinShapes()[r]->geometry().center().y());
    QCOMPARE(face.view.childAt(shared), face.view.CipherViews()[r]);
  }
}

QTEST_MAIN(ReelLayoutTest)
#include "ReelLayoutTest.moc"
