#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "CipherMachine.h"
#include "ErrorGuard.h"
#include "Printer.h"
#include "VersionRecord.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace t406 {

class TCipherReelView;
class TCounterLabel;
class TFilledShape;
class TRadioGroup;
class TSocketLink;
class TTapeView;

/// The client area that gives the window its outer size inside a window manager's frame,
/// never less than the page needs.
QSize ClientSizeFor(const QMargins& frame);

/// The main window Form1: the machine's console on one visible page, the socket link on
/// a hidden one. It holds the machine and the printer and runs every keystroke.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  /// Builds the window from its layout, then runs FormCreate; an error here ends the
  /// start-up. The version record is what the caption shows.
  explicit TForm1(std::optional<VersionRecord> version = ProgramVersionRecord(), QWidget* parent = nullptr);
  ~TForm1() override;

  /// The start state of the machine, the printer and the keyboard, then the caption.
  void FormCreate(QObject* sender);
  /// "Rotor Phase AAAAA AAAAA": every reel to position 0, counters reset, tape cleared.
  void btnInit10AClick(QObject* sender);
  void rgDeCodeModeClick(QObject* sender);
  void rgMode30_10Click(QObject* sender);
  void rgSpecialModeClick(QObject* sender);
  void Shape1MouseDown(QObject* sender, Qt::MouseButton button);
  void lblCountMouseDown(QObject* sender, Qt::MouseButton button);
  void lblCount5MouseDown(QObject* sender, Qt::MouseButton button);
  /// One keystroke of key index 0..30: print, then step, as the cycle reads.
  void BitBtn12Click(int keyIndex);
  void Button1Click(QObject* sender);
  void Button2Click(QObject* sender);
  void Button4Click(QObject* sender);

  /// The caption's version text, from the record the window was given.
  QString GetVersionText() const;
  /// ModeIndex follows Character Mode and Special Mode.
  void UpdateModeIndex();
  /// Both counters to 0, shown as "000" and "0".
  void ResetCounters();

  /// A plain message box titled with the application title.
  void ShowMessage(const QString& text);
  /// The critical box that shows an error raised in a handler.
  void ShowErrorBox(const QString& message);
  /// Runs a handler inside the error guard.
  template <class Handler>
  void Guarded(Handler&& handler) {
    RunGuarded(this, std::forward<Handler>(handler));
  }

  TCipherMachine Machine;
  TPrinter Printer;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet1 = nullptr;
  std::array<QLabel*, 10> ReelNumberLabels{};
  std::array<TCipherReelView*, TCipherMachine::kReels> CipherReelViews{};
  TRadioGroup* rgPrintingMode = nullptr;
  TRadioGroup* rgSpecialMode = nullptr;
  TRadioGroup* rgDeCodeMode = nullptr;
  TRadioGroup* rgGroups5Mode = nullptr;
  TRadioGroup* rgMode30_10 = nullptr;
  QPushButton* btnInit10A = nullptr;
  QPushButton* Button5 = nullptr;
  TTapeView* Memo1 = nullptr;
  TFilledShape* Shape1 = nullptr;
  TCounterLabel* lblCount = nullptr;
  TCounterLabel* lblCount5 = nullptr;
  QLineEdit* edDestAddr = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QLineEdit* edChar = nullptr;
  QPushButton* Button4 = nullptr;
  TSocketLink* SocketLink = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateControls();
  void CreateMainPage();
  void CreateReels();
  void CreateSelectors();
  void CreateTapeAndCounters();
  void CreateLinkPage();
  void ConnectHandlers();
  void ConnectLink();
  void SetTabOrder();
  /// Shows what one PrintResult appended and the counters it left.
  void Print(std::int16_t value, int deCodeMode);
  void ShowCounters();
  void FitOuterSize();

  std::optional<VersionRecord> Version;
  bool OuterSizeFitted = false;
};

}  // namespace t406
