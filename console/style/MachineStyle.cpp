#include "MachineStyle.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace t406 {
namespace {

// Gives the machine's style to each control of the window before it is first polished,
// so that a control made after the window still takes the page's metrics.
class TMachineStyleKeeper : public QObject {
 public:
  explicit TMachineStyleKeeper(QWidget* window) : QObject(window), FWindow(window) {
    qApp->installEventFilter(this);
  }
  ~TMachineStyleKeeper() override { qApp->removeEventFilter(this); }

  static void Apply(QWidget* widget) {
    // A control that chose its own style (a settings box's proxy) keeps it.
    if (!widget->testAttribute(Qt::WA_SetStyle)) widget->setStyle(MachineStyle());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->window() == FWindow) Apply(widget);
    }
    return false;
  }

 private:
  QPointer<QWidget> FWindow;
};

}  // namespace

QStyle* NewMachineBaseStyle() { return QStyleFactory::create(QStringLiteral("Fusion")); }

QStyle* MachineStyle() {
  // Owned by the application, so that it outlives every window drawn with it.
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = NewMachineBaseStyle();
    style->setParent(qApp);
  }
  return style;
}

void UseMachineStyle(QWidget* window) {
  TMachineStyleKeeper::Apply(window);
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->window() == window) TMachineStyleKeeper::Apply(child);
  }
  new TMachineStyleKeeper(window);
}

void KeepFocusFrameShown(QWidget* window) {
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget*, QWidget* now) {
    if (now != nullptr && now->window() == window) window->setAttribute(Qt::WA_KeyboardFocusChange);
  });
}

}  // namespace t406
