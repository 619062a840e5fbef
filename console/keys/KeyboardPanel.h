#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "KeyMaps.h"
#include "MySpeedButton.h"

namespace t406 {

/// The machine's keyboard: the 31 key caps placed on a page of the window, the map from
/// PC keys to caps, and which caps are live in the current modes.
class TKeyboardPanel : public QObject {
  Q_OBJECT

 public:
  /// Creates the 31 caps as children of the page, at their places, as the stored layout
  /// gives them (sbtn_2 dead until the first UpdateKeyEnabling).
  explicit TKeyboardPanel(QWidget* page);

  /// The cap that the virtual-key code strikes, live or dead, or null.
  TMySpeedButton* FindKeyCap(std::uint16_t vk) const;
  /// The cap with key index tag (0..30), or null.
  TMySpeedButton* CapByTag(int tag) const;
  /// The cap with that control name (sbtn_...), or null.
  TMySpeedButton* CapByName(const QString& name) const;
  /// The caps in the order of the layout, row by row from the top left.
  const std::array<TMySpeedButton*, 31>& Caps() const { return FCaps; }

  /// Makes live the caps of the enable row for the Ciphering Mode and Character Mode
  /// item indices, and dead the others.
  void UpdateKeyEnabling(int deCodeMode, int mode30_10);
  /// Sets every cap's EnablePress from the enable row (0..3); another row changes nothing.
  void ApplyKeyEnableRow(int row);

  /// Names on each cap's tooltip and in its accessible description the PC key that
  /// strikes it in the map and modes given (by letter "10 numerals" while ciphering gives
  /// the light-cyan caps their digits).
  void ShowPcKeys(TKeyMap map, int deCodeMode, int mode30_10);

  /// A PC key went down: its cap, if it has one, goes down.
  void FormKeyDown(std::uint16_t vk);
  /// A PC key came up: its live cap comes up and strikes; a cap that became dead while
  /// the key held it comes up without striking.
  void FormKeyUp(std::uint16_t vk);
  /// Brings up every cap that a PC key holds down, without striking.
  void ReleaseHeldCaps();

 signals:
  /// A cap was clicked: by the mouse, by its PC key, or directly.
  void CapClicked(t406::TMySpeedButton* cap);

 private:
  std::array<TMySpeedButton*, 31> FCaps{};
};

}  // namespace t406
