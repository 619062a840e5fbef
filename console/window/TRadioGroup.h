#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace t406 {

/// A captioned group of radio items in columns, one of them chosen. The item index is the
/// mode it selects; a choice by program raises nothing, the operator's choice (a click,
/// an arrow key, a screen reader's toggle) raises itemChosen once. The group is one stop
/// of the Tab key: the focus enters at the chosen item.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  /// Items are laid out column by column, top to bottom, in the group's client area.
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

  /// Moves and sizes the group and lays its items out at once, shown or not.
  void SetBounds(const QRect& bounds);
  /// The chosen item, -1 if none.
  int ItemIndex() const;
  /// Chooses item index (-1: none) without raising itemChosen.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(Buttons.size()); }
  int Columns() const { return ColumnCount; }
  QRadioButton* Item(int index) const { return Buttons.at(static_cast<std::size_t>(index)); }

 signals:
  /// The operator chose an item (by mouse or keyboard).
  void itemChosen(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ArrangeButtons();
  int RowCount() const;
  std::vector<int> ColumnLefts() const;
  int ColumnNeed(int column) const;
  void FollowChosenItem();

  void Choose(int id);

  std::vector<QRadioButton*> Buttons;
  QButtonGroup* Group;
  int ColumnCount;
  bool FSettingByProgram = false;
  int FToldChoice = -1;  ///< the item whose check was told before its click arrives
};

}  // namespace t406
