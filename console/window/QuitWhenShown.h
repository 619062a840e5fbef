#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace t406 {

/// For start-up measurements: with T406_QUIT_WHEN_SHOWN set, the application quits once
/// a window has painted its first frame, children included. t406 and the start-up
/// benchmark's bare window stop by this one rule, so the two are timed alike.
class QuitWhenShown : public QObject {
 public:
  /// Watches the application's events if T406_QUIT_WHEN_SHOWN is set; otherwise does
  /// nothing.
  explicit QuitWhenShown(QCoreApplication& application) {
    if (qEnvironmentVariableIsSet("T406_QUIT_WHEN_SHOWN")) application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace t406
