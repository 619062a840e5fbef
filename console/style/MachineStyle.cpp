#include "MachineStyle.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace t406 {
namespace {

// Fusion, with a focus frame that stands out: two pixels in the highlight colour round
// whatever holds the focus (a radio item's text, a push button), where Fusion's own frame
// is a faint line.
class TPageStyle : public QProxyStyle {
 public:
  TPageStyle() : QProxyStyle(NewMachineBaseStyle()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      if (option->state.testFlag(State_KeyboardFocusChange)) PaintFocusFrame(*painter, option->rect, option->palette);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    const QStyle::State focused = State_HasFocus | State_KeyboardFocusChange;
    if (element == CE_PushButton && (option->state & focused) == focused) {
      PaintFocusFrame(*painter, option->rect, option->palette);
    }
  }
};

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
    style = new TPageStyle;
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

void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace t406
