#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <cstddef>
#include <functional>

class QProgressDialog;
class QWidget;

namespace t406 {

/// Answers progress steps instead of the dialog (tests): the keys struck so far and in
/// all; false cancels.
using StrikeProgressSink = std::function<bool(std::size_t done, std::size_t total)>;

/// Installs a sink (an empty one brings the dialog back); returns the one before.
StrikeProgressSink SetStrikeProgressSink(StrikeProgressSink sink);

/// The progress of striking a long text: once striking has taken a quarter of a second, a
/// window-modal dialog shows how far it is and offers Cancel. Until then nothing else of
/// the window runs, so no other act comes between the keys of a text.
class TStrikeProgress {
 public:
  TStrikeProgress(QWidget* window, std::size_t total);
  ~TStrikeProgress();
  TStrikeProgress(const TStrikeProgress&) = delete;
  TStrikeProgress& operator=(const TStrikeProgress&) = delete;

  /// `done` keys are struck; false once the operator has cancelled.
  bool Step(std::size_t done);

 private:
  void Open();

  QWidget* FWindow;
  std::size_t FTotal;
  QElapsedTimer FTimer;
  QPointer<QProgressDialog> FDialog;
};

}  // namespace t406
