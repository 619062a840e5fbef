#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace t406 {

/// The application title: the name the desktop lists the program under and the title
/// of every message box.
inline constexpr char kApplicationTitle[] = "Tolvan T406-8B";

/// One message box as it would be shown.
struct MessageBoxRequest {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QString goOnLabel;  ///< a question's button that goes on (its other is Cancel); empty otherwise
};

/// Receives message boxes instead of the screen (tests), so no one waits on a modal box.
using MessageBoxSink = std::function<void(const MessageBoxRequest&)>;

/// Answers questions instead of the operator (tests): true to go on, false for Cancel.
using MessageBoxAnswerer = std::function<bool(const MessageBoxRequest&)>;

/// Shows a modal box titled with the application's name (or with title, where one is
/// given), or hands it to the sink.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title = {});

/// Asks a question in a modal box with two buttons, goOnLabel and Cancel (the default);
/// true when the operator chose to go on. With an answerer installed it answers; with only
/// a sink, the sink sees the question and the answer is Cancel.
bool AskMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& goOnLabel);

/// Installs a sink (an empty one brings the real boxes back); returns the one before.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);
/// Installs an answerer (an empty one brings the real questions back); returns the one before.
MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

}  // namespace t406
