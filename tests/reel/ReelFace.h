#pragma once

// A reel of the 6K series with its face at the main window's 54 x 170, and what the
// reel tests read off that face.

#include <QAbstractItemView>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include "BlockPinShape.h"
#include "CipherReel.h"
#include "CipherReelView.h"
#include "ReelComboBox.h"

namespace t406::test {

/// The reel alphabet, typed here as the operator reads it, to check the face against.
inline const QString kAlphabet = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЫЬЮЯЙ");

/// The letter at `offset` from `position`.
inline QString LetterAt(int position, int offset) { return kAlphabet.at((position + offset + 30) % 30); }

/// A reel of the 6K series, and its face shown at 54 x 170. The face goes first.
struct ReelFace {
  TCipherReel reel;
  TCipherReelView view{reel};

  ReelFace() {
    reel.SetReelSeries(p6K);
    reel.SetIndexReelName(0);
    view.SetBounds(0, 0, 54, 170);
    view.show();
  }

  QWidget* Child(const QString& name) { return view.findChild<QWidget*>(name); }
  QStringList Letters() const {
    QStringList letters;
    for (const QLabel* window : view.CipherViews()) letters << window->text();
    return letters;
  }
  bool MarkerShown(int row) const { return view.BlockPinShapes()[row]->isVisibleTo(&view); }
};

/// The seven letters the windows show at `position`, top to bottom.
inline QStringList LettersAround(int position) {
  QStringList letters;
  for (int row = 0; row < TCipherReelView::kRows; ++row) letters << LetterAt(position, 3 - row);
  return letters;
}

/// Everything a reel's face shows, one line per child, for before/after comparisons.
inline QStringList Snapshot(const TCipherReelView& view) {
  QStringList lines;
  for (const QLabel* window : view.CipherViews()) {
    lines << QStringLiteral("%1 %2 %3 %4")
                 .arg(window->objectName(), window->text(),
                      window->palette().color(QPalette::WindowText).name())
                 .arg(window->isVisibleTo(&view));
  }
  for (const TBlockPinShape* marker : view.BlockPinShapes()) {
    lines << QStringLiteral("%1 %2").arg(marker->objectName()).arg(marker->isVisibleTo(&view));
  }
  lines << QStringLiteral("UpDownButton %1 %2").arg(view.UpDownButton()->Position()).arg(view.UpDownButton()->isVisibleTo(&view));
  for (const TReelComboBox* box : view.SettingsBoxes()) {
    lines << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(box->objectName())
                 .arg(box->currentIndex())
                 .arg(box->HasBoxColour() ? box->BoxColour().name() : QStringLiteral("default"))
                 .arg(box->isVisibleTo(&view))
                 .arg(box->geometry().y());
  }
  lines << QStringLiteral("colour %1 settings %2").arg(view.GetColor().name()).arg(view.GetShowSettings());
  return lines;
}

/// Chooses item `item` of `box` as the operator does with the mouse: open the list,
/// click the item.
inline void ChooseFromList(TReelComboBox* box, int item) {
  box->showPopup();
  QAbstractItemView* list = box->List();
  QTRY_VERIFY(list->isVisible());
  const QModelIndex index = list->model()->index(item, 0);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  QTRY_VERIFY(!list->isVisible());
}

/// Chooses item `item` of `box` with the keys: focus, Home, then Down to the item.
inline void ChooseByKeys(TReelComboBox* box, int item) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < item; ++i) QTest::keyClick(box, Qt::Key_Down);
}

}  // namespace t406::test
