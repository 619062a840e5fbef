#include <QApplication>
#include <QTimer>
#include <memory>

#include "Application.h"
#include "TForm1.h"
#include "VersionRecord.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  t406::SetApplicationTitle();
  // For start-up measurements: T406_QUIT_WHEN_SHOWN=1 quits as soon as the window is shown.
  if (qEnvironmentVariableIsSet("T406_QUIT_WHEN_SHOWN")) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return t406::RunMainWindow([] { return std::make_unique<t406::TForm1>(t406::ProgramVersionRecord()); });
}
