#pragma once

#include <QAccessibleWidget>

namespace t406 {

class TMySpeedButton;

/// What a screen reader sees of a key cap: a button named after its legends, pressed
/// while it is down. A dead cap reports itself unavailable and its press action strikes
/// nothing, exactly as a mouse press on it does; a live cap's press action goes down and
/// strikes as a click does.
class TKeyCapAccessible : public QAccessibleWidget {
 public:
  explicit TKeyCapAccessible(TMySpeedButton* cap);

  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  TMySpeedButton* Cap() const;
};

/// Lets the accessibility framework describe every cap through TKeyCapAccessible. Safe
/// to call more than once.
void InstallKeyCapAccessibility();

/// Tells screen readers that a cap became live or dead.
void AnnounceKeyCapLiveness(TMySpeedButton* cap);

}  // namespace t406
