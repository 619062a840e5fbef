/*
 * Keeps one folder per file kind in memory and picks a dialog's starting folder from it, falling
 * back to documents and then home. AskFileOfKind reads that folder before the dialog opens and
 * stores the new one after it closes.
 */
#include "DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

namespace t406 {

namespace {

// Indexed by the value of FileKind, so the size must grow with the enum: Picture is 2, the last
// slot.
std::array<QString, 3>& Remembered() {
  static std::array<QString, 3> folders;
  return folders;
}

QString& RememberedFor(FileKind kind) { return Remembered()[static_cast<std::size_t>(kind)]; }

}  // namespace

QString StartFolder(FileKind kind) {
  if (const QString& last = RememberedFor(kind); !last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberFolder(FileKind kind, const QString& chosenPath) {
  // An empty path, as a cancelled dialog gives, leaves the remembered folder as it was.
  if (!chosenPath.isEmpty()) RememberedFor(kind) = QFileInfo(chosenPath).absolutePath();
}

void ForgetFolders() {
  for (QString& folder : Remembered()) folder.clear();
}

QString AskFileOfKind(QWidget* parent, FileKind kind, FileDialogRequest request, const QString& name,
                      QString* chosenFilter) {
  const QDir folder(StartFolder(kind));
  request.suggestedName = request.purpose == FileDialogRequest::Purpose::Save ? folder.filePath(name) : folder.path();
  const QString chosen = AskFileName(parent, request, chosenFilter);
  RememberFolder(kind, chosen);
  return chosen;
}

}  // namespace t406
