#include "MessageBoxes.h"

#include <QCoreApplication>
#include <utility>

namespace t406 {
namespace {

MessageBoxSink& Sink() {
  static MessageBoxSink sink;
  return sink;
}

}  // namespace

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  MessageBoxRequest request{icon, QCoreApplication::applicationName(), text};
  if (request.title.isEmpty()) request.title = QString::fromLatin1(kApplicationTitle);
  if (Sink()) {
    Sink()(request);
    return;
  }
  QMessageBox box(request.icon, request.title, request.text, QMessageBox::Ok, parent);
  box.exec();
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace t406
