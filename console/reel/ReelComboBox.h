#pragma once

#include <QComboBox>

namespace t406 {

/// A reel's choose-only settings box. A lettered box shows reel letters for its items
/// (drawn by CBoxReelNameDrawItem), a plain one its item texts. The mouse wheel never
/// changes it: it changes only by a choice from its open list or by keys while it has
/// the focus.
class TReelComboBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kWidth = 40;
  /// The item height and the frame around the shown item.
  static constexpr int kHeight = 26 + 6;

  /// A box of `items` items: lettered ones are empty, plain ones carry `texts`.
  TReelComboBox(bool lettered, const QStringList& texts, int items, QWidget* parent = nullptr);

  bool Lettered() const { return FLettered; }
  /// The background of the box and of its open list.
  void SetBoxColour(const QColor& colour);
  /// The box's background: the toolkit's until SetBoxColour is first called.
  QColor BoxColour() const;
  /// Whether SetBoxColour has been called.
  bool HasBoxColour() const { return FHasBoxColour; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool FLettered;
  bool FHasBoxColour = false;
};

}  // namespace t406
