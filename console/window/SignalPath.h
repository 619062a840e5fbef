#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

#include "StrokeRecord.h"

class QWidget;

namespace t406 {

class TContextMenus;
class TKeyPreview;
class TSignalPathView;

/// The window's side of the "Signal Path" view: F2 and the menus' "Signal Path" open and
/// close it; while it is open each keystroke is traced and shown in it. The view exists
/// only while it is open.
class TSignalPath : public QObject {
  Q_OBJECT

 public:
  /// The keystroke that is now the last one, or none (nothing struck, or emptied since).
  using LastStroke = std::function<std::optional<StrokeRecord>()>;

  /// F2 on the window (or on the view) toggles the view; the menus offer the same. A view
  /// that opens shows the last keystroke.
  TSignalPath(QWidget* window, TKeyPreview& preview, TContextMenus& menus, LastStroke lastStroke);
  ~TSignalPath() override;

  bool IsOpen() const { return !FView.isNull(); }
  /// Opens the view beside the window, without taking the keyboard from it, or closes it.
  void Toggle();
  /// Shows a keystroke's road while the view is open, or empties it (after a reset, an
  /// applied key or an undo back to the start).
  void Show(const std::optional<StrokeRecord>& stroke);
  /// The view while it is open, else null.
  TSignalPathView* View() const;

 protected:
  /// Keeps the view's place and size when it closes, for the next time it opens.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open();

  QWidget* FWindow;
  TKeyPreview& FPreview;
  LastStroke FLastStroke;
  QPointer<TSignalPathView> FView;
  std::optional<QRect> FKept;  ///< where the operator last left the view, at its size
};

}  // namespace t406
