#include <QApplication>
#include <memory>

#include "Application.h"
#include "QuitWhenShown.h"
#include "TForm1.h"
#include "VersionRecord.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  t406::SetApplicationTitle();
  const t406::QuitWhenShown quitWhenShown(application);
  return t406::RunMainWindow([] { return std::make_unique<t406::TForm1>(t406::ProgramVersionRecord()); });
}
