// Writes the desktop and menu icon as files for the desktop's icon theme.
//   t406-icon svg FILE        the scalable picture
//   t406-icon png SIZE FILE   a SIZE x SIZE picture
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "DesktopIcon.h"

namespace {

int WriteSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  return file.write(t406::DesktopIconSvg()) < 0 || !file.flush() ? 1 : 0;
}

int WritePng(int size, const QString& path) {
  if (size <= 0) return 2;
  return t406::DesktopIconImage(size).save(path, "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  int result = 2;
  if (args.size() == 3 && args[1] == QLatin1String("svg")) result = WriteSvg(args[2]);
  if (args.size() == 4 && args[1] == QLatin1String("png")) result = WritePng(args[2].toInt(), args[3]);
  if (result == 2) std::fputs("usage: t406-icon svg FILE | t406-icon png SIZE FILE\n", stderr);
  if (result == 1) std::fputs("t406-icon: cannot write the file\n", stderr);
  return result;
}
