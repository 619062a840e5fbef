#pragma once

#include <QRect>
#include <QScrollArea>
#include <memory>

class QScreen;

namespace t406 {

/// Where a companion window of this outer size opens: beside the main window's frame
/// inside the available area (right of it, else left, else below, else above), at its
/// full size where a side has room for it, else shrunk to the room of the first side that
/// has its least size; where no side has that, over the main window at the area's bottom
/// right, smaller (down to least) so that some of the main window shows. Never larger
/// than the area.
QRect CompanionPlace(const QRect& mainFrame, QSize size, QSize least, const QRect& available);

/// A shown window moved, and made smaller down to its least size where it must, so that
/// it lies inside the area with the frame its desktop gave it.
void KeepInside(QWidget* window, const QRect& area);

/// A window no larger than the screen's available area that holds the form and scrolls
/// it: what a screen too small for the form (a large scale on a small screen) shows.
class TScreenFitWindow : public QScrollArea {
  Q_OBJECT

 public:
  TScreenFitWindow(std::unique_ptr<QWidget> form, QScreen* screen);

  /// The form it holds.
  QWidget* Form() const { return widget(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  /// Once the desktop has told the frame: the whole window, frame and all, inside the area.
  void FitFrame();
  /// The client size that shows as much of a page as the room allows, with the scroll
  /// bars it then needs.
  QSize ClientFor(QSize page, QSize room) const;

  QScreen* FScreen;
  bool FFitted = false;
};

/// The main window as shown on a screen: the form itself where its outer size fits the
/// screen's available area (nothing changes then); else a TScreenFitWindow holding it.
std::unique_ptr<QWidget> FitToScreen(std::unique_ptr<QWidget> form, QScreen* screen);

}  // namespace t406
