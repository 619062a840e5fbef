#pragma once

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace t406 {

/// One file dialog as it would be shown.
struct FileDialogRequest {
  enum class Purpose { Open, Save };
  Purpose purpose = Purpose::Save;
  QString caption;
  QString suggestedName;  ///< the file (Save) or folder (Open) the dialog starts with
  QString filter;         ///< e.g. "Text files (*.txt);;All files (*)"
};

/// Answers file dialogs instead of the screen (tests): the chosen path, or empty for Cancel.
using FileDialogSink = std::function<QString(const FileDialogRequest&)>;

/// Asks the operator for a file name in a file dialog, or the sink; empty when the
/// operator cancelled. With `chosenFilter`, the dialog starts on that filter and tells
/// which one the operator left chosen.
QString AskFileName(QWidget* parent, const FileDialogRequest& request, QString* chosenFilter = nullptr);

/// Keeps a file dialog from ever reading a file's content to show it: its icons and
/// type names come from each entry's name and kind (folder, file, link) alone, and
/// folders show no icons of their own. A file whose read never ends (/proc/kmsg, for
/// root) would otherwise stop the window's event loop as its name is typed.
void ShowFilesByNameOnly(QFileDialog& dialog);

/// Installs a sink (an empty one brings the real dialogs back); returns the one before.
FileDialogSink SetFileDialogSink(FileDialogSink sink);

}  // namespace t406
