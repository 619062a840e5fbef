/*
 * Holds Qt's messages during start-up, so that a failed start can be told in one line.
 * EndPlainlyIfNoWindowCanOpen notes the platform and display asked for, then installs HoldOrEnd; a
 * fatal message ends the process there with the sentence Reason builds from those two and the held
 * messages. WindowCanOpen puts the previous handler back and replays what was held.
 */
#include "StartFailure.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace t406 {

namespace {

struct HeldMessage {
  QtMsgType type;
  QString text;
};

QtMessageHandler PreviousHandler = nullptr;
QList<HeldMessage> Held;
std::string Platform;  // from -platform or QT_QPA_PLATFORM; empty: Qt's default
std::string Display;   // from -display or DISPLAY

/// The value of -name VALUE, -name=VALUE, --name VALUE or --name=VALUE, if given.
std::string OptionValue(const std::vector<std::string>& arguments, const std::string& name) {
  // The loop runs to the end, so the last one given wins: "-platform xcb --platform=offscreen"
  // yields "offscreen". A bare option at the very end has no value and is passed over.
  std::string value;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    for (const std::string dashes : {"-", "--"}) {
      const std::string option = dashes + name;
      if (arguments[i] == option && i + 1 < arguments.size()) value = arguments[i + 1];
      if (arguments[i].starts_with(option + "=")) value = arguments[i].substr(option.size() + 1);
    }
  }
  return value;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// The plugin Qt named in what it said, else the one asked for.
std::string PluginName() {
  static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]+)\""));
  for (const HeldMessage& message : Held) {
    const QRegularExpressionMatch match = named.match(message.text);
    if (match.hasMatch()) return match.captured(1).toStdString();
  }
  return Platform;
}

std::string Reason() {
  const std::string plugin = PluginName();
  // An empty name, Qt's default, counts as X11 here: with DISPLAY at ":5" and no plugin named, the
  // message is the one about display ":5".
  const bool x11 = plugin.empty() || plugin == "xcb";
  if (x11 && Display.empty() && Environment("WAYLAND_DISPLAY").empty()) {
    return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); without one, use t406-cli";
  }
  if (x11 && !Display.empty()) {
    return "cannot open the window on the display \"" + Display + "\"; check DISPLAY, or without a display use t406-cli";
  }
  return "cannot open the window: Qt's platform plugin \"" + plugin + "\" could not start; without a display, use t406-cli";
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    Held.push_back({type, text});
    return;
  }
  (void)context;
  std::fprintf(stderr, "t406: %s\n", Reason().c_str());
  // _Exit runs no destructors or exit handlers and need not flush streams, so the line is flushed
  // first. Returning instead would let Qt abort.
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void EndPlainlyIfNoWindowCanOpen(const std::vector<std::string>& qtArguments) {
  Platform = OptionValue(qtArguments, "platform");
  if (Platform.empty()) Platform = Environment("QT_QPA_PLATFORM");
  Platform = Platform.substr(0, Platform.find(':'));  // "offscreen:fontengine=..." names offscreen
  Display = OptionValue(qtArguments, "display");
  if (Display.empty()) Display = Environment("DISPLAY");
  PreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

void WindowCanOpen() {
  // The old handler goes back before the replay; with HoldOrEnd still installed, the messages
  // would only be held again.
  qInstallMessageHandler(PreviousHandler);
  const QList<HeldMessage> held = std::exchange(Held, {});
  for (const HeldMessage& message : held) {
    const QByteArray text = message.text.toLocal8Bit();
    switch (message.type) {
      case QtDebugMsg: qDebug("%s", text.constData()); break;
      case QtInfoMsg: qInfo("%s", text.constData()); break;
      case QtWarningMsg: qWarning("%s", text.constData()); break;
      // Only critical messages come here, as HoldOrEnd never holds a fatal one.
      default: qCritical("%s", text.constData()); break;
    }
  }
}

}  // namespace t406
