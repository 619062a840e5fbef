#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <utility>

namespace t406 {
namespace {

FileDialogSink& Sink() {
  static FileDialogSink sink;
  return sink;
}

/// Icons and type names by an entry's kind and name; Qt's own provider asks the MIME
/// database, which reads a file's first bytes when its name does not tell its type.
class TNameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    return icon(File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType byName = Names.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return byName.isDefault() ? QStringLiteral("File") : byName.comment();
  }

 private:
  QMimeDatabase Names;
};

// Made once, when the first dialog opens, and kept for the program's life: a dialog's
// model asks its provider from a thread of its own until the model is gone.
TNameOnlyIconProvider& NameOnlyIcons() {
  static auto* provider = new TNameOnlyIconProvider;
  return *provider;
}

}  // namespace

void ShowFilesByNameOnly(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
  dialog.setIconProvider(&NameOnlyIcons());
}

QString AskFileName(QWidget* parent, const FileDialogRequest& request, QString* chosenFilter) {
  if (Sink()) return Sink()(request);
  QFileDialog dialog(parent, request.caption, request.suggestedName, request.filter);
  ShowFilesByNameOnly(dialog);
  const bool open = request.purpose == FileDialogRequest::Purpose::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (chosenFilter && !chosenFilter->isEmpty()) dialog.selectNameFilter(*chosenFilter);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().front();
}

FileDialogSink SetFileDialogSink(FileDialogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace t406
