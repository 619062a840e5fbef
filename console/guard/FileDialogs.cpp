#include "FileDialogs.h"

#include <QFileDialog>
#include <utility>

namespace t406 {
namespace {

FileDialogSink& Sink() {
  static FileDialogSink sink;
  return sink;
}

}  // namespace

QString AskFileName(QWidget* parent, const FileDialogRequest& request) {
  if (Sink()) return Sink()(request);
  if (request.purpose == FileDialogRequest::Purpose::Open) {
    return QFileDialog::getOpenFileName(parent, request.caption, request.suggestedName, request.filter);
  }
  return QFileDialog::getSaveFileName(parent, request.caption, request.suggestedName, request.filter);
}

FileDialogSink SetFileDialogSink(FileDialogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace t406
