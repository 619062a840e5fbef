#include "SignalPath.h"

#include <QMenu>
#include <QScreen>

#include "ContextMenus.h"
#include "ErrorGuard.h"
#include "KeyPreview.h"
#include "SignalPathView.h"

namespace t406 {

TSignalPath::TSignalPath(QWidget* window, TKeyPreview& preview, TContextMenus& menus, LastStroke lastStroke)
    : QObject(window), FWindow(window), FPreview(preview), FLastStroke(std::move(lastStroke)) {
  setObjectName(QStringLiteral("SignalPath"));
  FPreview.SetCommandKey(Qt::Key_F2, [this](QWidget*) { RunGuarded(FWindow, [this] { Toggle(); }); });
  menus.AddToGroup(TMenuGroup::Views, [this](QMenu& menu, TMenuPlace) {
    QAction* entry = menu.addAction(QStringLiteral("Signal Path\tF2"), this,
                                    [this] { RunGuarded(FWindow, [this] { Toggle(); }); });
    entry->setCheckable(true);
    entry->setChecked(IsOpen());
  });
}

TSignalPath::~TSignalPath() { delete FView; }

TSignalPathView* TSignalPath::View() const { return FView; }

void TSignalPath::Toggle() {
  if (IsOpen()) {
    FView->close();
  } else {
    Open();
  }
}

void TSignalPath::Show(const std::optional<StrokeRecord>& stroke) {
  if (IsOpen()) FView->Show(stroke);
}

// Beside the main window where the screen has room, else over its lower right.
void TSignalPath::Open() {
  auto* view = new TSignalPathView(FWindow);
  view->setAttribute(Qt::WA_DeleteOnClose);
  const QRect frame = FWindow->frameGeometry();
  const QRect screen = FWindow->screen() != nullptr ? FWindow->screen()->availableGeometry() : QRect();
  QPoint at = frame.topRight() + QPoint(8, 0);
  if (screen.isValid() && at.x() + view->width() > screen.right()) at = frame.center();
  if (screen.isValid()) {
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - view->width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - view->height())));
  }
  view->move(at);
  FView = view;
  FPreview.AddCompanion(view);
  // Closed, the keystrokes were not traced: the last one is struck again on a copy.
  view->Show(FLastStroke());
  // The view never takes the keyboard from the window: a platform that activates every
  // window it shows gives the activation straight back.
  const bool windowActive = FWindow->isActiveWindow();
  view->show();
  if (windowActive) FWindow->activateWindow();
}

}  // namespace t406
