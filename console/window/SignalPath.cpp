#include "SignalPath.h"

#include <QEvent>
#include <QMenu>
#include <QScreen>

#include "ContextMenus.h"
#include "ErrorGuard.h"
#include "KeyPreview.h"
#include "ScreenFit.h"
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

// The first time beside the main window, inside the screen's available area and sized to
// fit it; then where the operator left it, at the size given it, for the rest of the run.
void TSignalPath::Open() {
  auto* view = new TSignalPathView(FWindow);
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->installEventFilter(this);
  if (FKept) {
    view->setGeometry(*FKept);
  } else if (const QScreen* screen = FWindow->window()->screen()) {
    const QRect main = FWindow->window()->frameGeometry();
    // The desktop's frame around the view is not known before it shows: the main window's stands for it.
    const QMargins frame(main.left() - FWindow->window()->geometry().left(), main.top() - FWindow->window()->geometry().top(),
                         main.right() - FWindow->window()->geometry().right(),
                         main.bottom() - FWindow->window()->geometry().bottom());
    const QRect outer =
        CompanionPlace(main, view->size().grownBy(frame), view->minimumSize().grownBy(frame), screen->availableGeometry());
    view->resize(outer.size().shrunkBy(frame).expandedTo(view->minimumSize()));
    view->move(outer.topLeft());
  }
  FView = view;
  FPreview.AddCompanion(view);
  // Closed, the keystrokes were not traced: the last one is struck again on a copy.
  view->Show(FLastStroke());
  // The view never takes the keyboard from the window: a platform that activates every
  // window it shows gives the activation straight back.
  const bool windowActive = FWindow->isActiveWindow();
  view->show();
  // Now its own frame is known: the whole of it inside the area.
  if (!FKept && FWindow->window()->screen() != nullptr) KeepInside(view, FWindow->window()->screen()->availableGeometry());
  if (windowActive) FWindow->activateWindow();
}

bool TSignalPath::eventFilter(QObject* watched, QEvent* event) {
  // The event's kind first: while the view is being destroyed it is no longer a
  // TSignalPathView, and the guarded pointer may not be read as one.
  if (event->type() == QEvent::Close && watched == FView) FKept = FView->geometry();
  return QObject::eventFilter(watched, event);
}

}  // namespace t406
