#pragma once

#include <QString>

#include "FileDialogs.h"

class QWidget;

namespace t406 {

/// The kinds of file the window's dialogs ask for; each remembers its own folder.
enum class FileKind { Tape, KeySheet, Picture };

/// The folder a dialog for a kind of file starts in: the folder of the last file of that
/// kind chosen in this run, else the user's documents folder, else the home folder.
/// Nothing is stored between runs.
QString StartFolder(FileKind kind);

/// Remembers the folder of a chosen file for its kind, for the rest of the run.
void RememberFolder(FileKind kind, const QString& chosenPath);

/// Forgets every remembered folder, as a new run starts (tests).
void ForgetFolders();

/// Asks for a file of this kind: an open dialog starts in StartFolder, a save dialog with
/// `name` in it; the folder of the file chosen is remembered. chosenFilter as AskFileName.
QString AskFileOfKind(QWidget* parent, FileKind kind, FileDialogRequest request, const QString& name,
                      QString* chosenFilter = nullptr);

}  // namespace t406
