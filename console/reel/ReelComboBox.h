#pragma once

#include <QComboBox>

namespace t406 {

/// A reel's choose-only settings box. A lettered box shows reel letters for its items
/// (drawn by CBoxReelNameDrawItem), a plain one its item texts. The mouse wheel never
/// changes it: it changes only by a choice from its open list or by keys while it has
/// the focus.
///
/// The drop-down list (its view and item delegate) is made when it is first opened or
/// asked for, not with the box: of the window's fifty boxes few are ever opened.
class TReelComboBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kWidth = 40;
  /// The item height and the frame around the shown item.
  static constexpr int kHeight = 26 + 6;

  /// A box of `items` items: lettered ones carry the reel letters, plain ones `texts`.
  TReelComboBox(bool lettered, const QStringList& texts, int items, QWidget* parent = nullptr);

  bool Lettered() const { return FLettered; }
  /// The background of the box and of its open list.
  void SetBoxColour(const QColor& colour);
  /// The box's background: the toolkit's until SetBoxColour is first called.
  QColor BoxColour() const;
  /// Whether SetBoxColour has been called.
  bool HasBoxColour() const { return FHasBoxColour; }

  /// The open list's view, made with the box's item delegate on first use. QComboBox's
  /// own view() makes a bare list, which gets the delegate only when it first opens.
  QAbstractItemView* List() const;
  /// The delegate that draws the open list's items, made with the list.
  QAbstractItemDelegate* ListDelegate() const;
  void showPopup() override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  /// Makes the list if it does not exist yet and gives it the box's delegate and font.
  void MakeList() const;
  bool ListExists() const;
  void AnnounceItem();

  bool FLettered;
  bool FHasBoxColour = false;
  mutable bool FListMade = false;
  QString FAnnouncedText;
};

}  // namespace t406
