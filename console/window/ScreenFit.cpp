#include "ScreenFit.h"

#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>

#include "FormLayout.h"

namespace t406 {

namespace {

// Between a companion window and the main window's frame.
constexpr int kGap = 8;

/// The frame a desktop draws around a window, until the window knows its own: what the
/// form's outer size allows beside its least client area.
QSize TypicalFrame() { return layout::kOuterSize - layout::kLeastClientSize; }

/// The rect moved (not resized) as little as it takes to lie inside the area, where it can.
QRect Inside(QRect rect, const QRect& area) {
  rect.moveLeft(std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() - rect.width() + 1)));
  rect.moveTop(std::clamp(rect.top(), area.top(), std::max(area.top(), area.bottom() - rect.height() + 1)));
  return rect;
}

}  // namespace

QSize TScreenFitWindow::ClientFor(QSize page, QSize room) const {
  // A scroll bar that one direction needs takes room from the other.
  const bool across = page.width() > room.width();
  const bool down = page.height() > room.height();
  const QSize bars(down ? verticalScrollBar()->sizeHint().width() : 0, across ? horizontalScrollBar()->sizeHint().height() : 0);
  return (page + bars).boundedTo(room);
}

namespace {

enum class Side { Right, Left, Below, Above };
constexpr Side kSides[] = {Side::Right, Side::Left, Side::Below, Side::Above};

/// The part of the area on that side of the main window's frame, a gap away from it.
QRect RoomOn(Side side, const QRect& mainFrame, const QRect& available) {
  QRect room = available;
  switch (side) {
    case Side::Right: room.setLeft(mainFrame.right() + 1 + kGap); break;
    case Side::Left: room.setRight(mainFrame.left() - 1 - kGap); break;
    case Side::Below: room.setTop(mainFrame.bottom() + 1 + kGap); break;
    case Side::Above: room.setBottom(mainFrame.top() - 1 - kGap); break;
  }
  return room;
}

/// A window of that size against that side of the main window's frame, level with its
/// top (beside it) or its left (below or above it).
QRect Against(Side side, const QRect& mainFrame, QSize size) {
  switch (side) {
    case Side::Right: return QRect(QPoint(mainFrame.right() + 1 + kGap, mainFrame.top()), size);
    case Side::Left: return QRect(QPoint(mainFrame.left() - kGap - size.width(), mainFrame.top()), size);
    case Side::Below: return QRect(QPoint(mainFrame.left(), mainFrame.bottom() + 1 + kGap), size);
    case Side::Above: break;
  }
  return QRect(QPoint(mainFrame.left(), mainFrame.top() - kGap - size.height()), size);
}

}  // namespace

QRect CompanionPlace(const QRect& mainFrame, QSize size, QSize least, const QRect& available) {
  size = size.boundedTo(available.size());
  // A side has room when the window, slid along that side, lies inside that side's part
  // of the area: at its full size on any side first, else shrunk to a side's room, down
  // to its least size.
  for (const bool shrunk : {false, true}) {
    for (const Side side : kSides) {
      const QRect room = RoomOn(side, mainFrame, available);
      const QSize fitted = size.boundedTo(room.size());
      const bool fits = shrunk ? fitted.width() >= least.width() && fitted.height() >= least.height() : fitted == size;
      if (fits) return Inside(Against(side, mainFrame, fitted), room);
    }
  }
  // No side has room: over the main window, as far right and down as the area allows,
  // leaving some of the main window in sight where the view can be smaller.
  size = size.boundedTo(available.size() * 3 / 4).expandedTo(least).boundedTo(available.size());
  return Inside(QRect(QPoint(available.right(), available.bottom()), size), available);
}

TScreenFitWindow::TScreenFitWindow(std::unique_ptr<QWidget> form, QScreen* screen) : FScreen(screen) {
  setObjectName(QStringLiteral("ScreenFitWindow"));
  setWindowTitle(form->windowTitle());
  setWindowIcon(form->windowIcon());
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  QWidget* page = form.release();
  // The form keeps the size of its page: its places are the machine's.
  page->resize(layout::kLeastClientSize.expandedTo(page->size() - TypicalFrame()));
  setWidget(page);
  setAccessibleName(page->accessibleName().isEmpty() ? windowTitle() : page->accessibleName());
  resize(ClientFor(page->size(), screen->availableGeometry().size() - TypicalFrame()));
  setMaximumSize(page->size() + QSize(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()));
  move(screen->availableGeometry().topLeft());
}

void TScreenFitWindow::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  FitFrame();
}

// A window manager tells its frame only after the window is mapped; the move that
// follows is the first moment the margins are known.
void TScreenFitWindow::moveEvent(QMoveEvent* event) {
  QScrollArea::moveEvent(event);
  FitFrame();
}

void TScreenFitWindow::FitFrame() {
  if (FFitted || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  FFitted = true;
  const QRect area = FScreen->availableGeometry();
  const QSize client = ClientFor(widget()->size(), area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  resize(client);
  const QRect outer = Inside(QRect(frameGeometry().topLeft(), client.grownBy(frame)), area);
  move(outer.topLeft());
}

void KeepInside(QWidget* window, const QRect& area) {
  const QMargins frame = window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  const QSize room = area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  if (!window->size().boundedTo(room).isEmpty()) window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
  const QRect outer = Inside(QRect(window->frameGeometry().topLeft(), window->size().grownBy(frame)), area);
  window->move(outer.topLeft());
}

std::unique_ptr<QWidget> FitToScreen(std::unique_ptr<QWidget> form, QScreen* screen) {
  if (screen == nullptr) return form;
  const QSize area = screen->availableGeometry().size();
  if (layout::kOuterSize.width() <= area.width() && layout::kOuterSize.height() <= area.height()) return form;
  return std::make_unique<TScreenFitWindow>(std::move(form), screen);
}

}  // namespace t406
