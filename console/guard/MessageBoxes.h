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
};

/// Receives message boxes instead of the screen (tests), so no one waits on a modal box.
using MessageBoxSink = std::function<void(const MessageBoxRequest&)>;

/// Shows a modal box titled with the application's name, or hands it to the sink.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

/// Installs a sink (an empty one brings the real boxes back); returns the one before.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

}  // namespace t406
