#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "KeySheets.h"
#include "QuitWhenShown.h"
#include "SessionBus.h"
#include "StartFailure.h"
#include "TForm1.h"
#include "VersionRecord.h"
#include "WindowCommandLine.h"

int main(int argc, char* argv[]) {
  // The arguments are read before the application object exists, so that --help,
  // --version and a bad argument need no display.
  const t406::WindowStart start = t406::ReadWindowCommandLine(argc, argv);
  if (start.exitCode) {
    std::fputs(start.standardOutput.c_str(), stdout);
    std::fputs(start.standardError.c_str(), stderr);
    // An answer that never reached its reader (a full disk, a closed output) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fputs("t406: cannot write standard output\n", stderr);
      return 1;
    }
    return *start.exitCode;
  }
  // Qt is given its own options only: a key string or a FILE never reaches it.
  std::vector<std::string> qtArguments = start.qtArguments;
  std::vector<char*> qtArgv;
  for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArguments.size());
  t406::KeepFromLaunchingSessionBus();
  t406::EndPlainlyIfNoWindowCanOpen(qtArguments);
  QApplication application(qtArgc, qtArgv.data());
  t406::WindowCanOpen();
  t406::SetApplicationTitle();
  const t406::QuitWhenShown quitWhenShown(application);
  return t406::RunMainWindow([&start] {
    auto form = std::make_unique<t406::TForm1>(t406::ProgramVersionRecord());
    form->SetKeyMap(start.keyMap);
    if (start.key) form->ApplyKey(*start.key);
    if (start.keyList) {
      // The chooser of a list's keys opens over the window, once it is shown.
      t406::TForm1* window = form.get();
      QMetaObject::invokeMethod(
          window,
          [window, &start] {
            window->Guarded([&] {
              window->findChild<t406::TKeySheets*>()->ApplySheet(
                  *start.keyList, QStringLiteral("The key sheet \"%1\"").arg(QString::fromStdString(start.keyListSource)));
            });
          },
          Qt::QueuedConnection);
    }
    return form;
  });
}
