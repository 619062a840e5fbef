#pragma once

#include <QWidget>
#include <optional>

#include "SignalFrame.h"
#include "SignalPicture.h"
#include "SignalRoad.h"

class QMenu;

namespace t406 {

/// The "Signal Path" window: a picture of the last keystroke's road through the reels and
/// of the stepping after it, with the road in words as its accessible description. Its
/// context menu saves the picture. It is shown beside the main window without taking the
/// keyboard from it.
class TSignalPathView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLeastWidth = 640;
  static constexpr int kLeastHeight = 400;

  explicit TSignalPathView(QWidget* parent = nullptr);

  /// Shows a keystroke's road, or nothing until the next keystroke.
  void Show(const std::optional<StrokeRecord>& stroke);
  /// The road shown, if any.
  const std::optional<SignalRoad>& Road() const { return FRoad; }

  /// The picture at this size and device pixel ratio.
  QImage Render(QSize size, qreal pixelRatio) const;
  /// Writes the picture at the window's size (PNG, or SVG for a ".svg" name), atomically;
  /// a failure is shown in the error box. Returns whether it was written.
  bool SavePicture(const QString& path);
  /// Asks for a file name, then saves.
  void SavePictureAs();
  /// The view's context menu: Save Picture As…. The caller owns it.
  QMenu* CreateContextMenu();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::optional<SignalRoad> FRoad;
  mutable TPictureCache FCache;
  TSignalFrame FFrame{FCache};
  bool FRoadChanged = true;  ///< the road shown has changed since the last paint
};

}  // namespace t406
