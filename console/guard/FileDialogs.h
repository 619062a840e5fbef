#pragma once

#include <QString>
#include <functional>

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

/// Asks the operator for a file name in the desktop's dialog, or the sink; empty when the
/// operator cancelled.
QString AskFileName(QWidget* parent, const FileDialogRequest& request);

/// Installs a sink (an empty one brings the real dialogs back); returns the one before.
FileDialogSink SetFileDialogSink(FileDialogSink sink);

}  // namespace t406
