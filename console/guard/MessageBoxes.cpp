/*
 * Builds a request and hands it to an installed replacement, or else shows it in a modal
 * QMessageBox. The sink and the answerer are process-wide. A question goes to the answerer if
 * there is one, otherwise to the sink, which only sees it: the answer is then false, as if
 * cancelled.
 */
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <utility>

namespace t406 {
namespace {

MessageBoxSink& Sink() {
  static MessageBoxSink sink;
  return sink;
}

MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

MessageBoxRequest Request(QMessageBox::Icon icon, const QString& text) {
  MessageBoxRequest request{icon, QCoreApplication::applicationName(), text, {}};
  if (request.title.isEmpty()) request.title = QString::fromLatin1(kApplicationTitle);
  return request;
}

}  // namespace

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
  MessageBoxRequest request = Request(icon, text);
  if (!title.isEmpty()) request.title = title;
  if (Sink()) {
    Sink()(request);
    return;
  }
  QMessageBox box(request.icon, request.title, request.text, QMessageBox::Ok, parent);
  box.exec();
}

bool AskMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& goOnLabel) {
  MessageBoxRequest request = Request(icon, text);
  request.goOnLabel = goOnLabel;
  if (Answerer()) return Answerer()(request);
  if (Sink()) {
    Sink()(request);
    return false;
  }
  QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton, parent);
  QPushButton* goOn = box.addButton(goOnLabel, QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Cancel takes both Enter and Escape, so going on needs a deliberate choice of the other button.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // With a custom button the return value of exec() is opaque, so the answer is read from the
  // button clicked.
  return box.clickedButton() == goOn;
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) { return std::exchange(Sink(), std::move(sink)); }

MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  return std::exchange(Answerer(), std::move(answerer));
}

}  // namespace t406
