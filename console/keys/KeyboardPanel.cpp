/*
 * Builds the caps from the KeyCaps() table and passes PC key presses and releases on to them. A
 * key code goes through FindKeyCap to the cap's simulated press and release; a live cap that comes
 * up clicks, and the constructor's connection turns that click into CapClicked, as it does for the
 * mouse. The find methods scan FCaps in order, and changes of mode or key map are applied across
 * the whole array.
 */
#include "KeyboardPanel.h"

#include <algorithm>

#include "KeyCapText.h"
#include "KeyEnableTable.h"

namespace t406 {

TKeyboardPanel::TKeyboardPanel(QWidget* page) : QObject(page) {
  const auto& table = KeyCaps();
  // FCaps keeps the table's order, and its 31 places bound how many entries the table may hold.
  for (std::size_t i = 0; i < table.size(); ++i) {
    auto* cap = new TMySpeedButton(page);
    cap->SetKeyCap(table[i]);
    connect(cap, &QAbstractButton::clicked, this, [this, cap] { emit CapClicked(cap); });
    FCaps[i] = cap;
  }
  ShowPcKeys(TKeyMap::ByPlace, kEncipher, k30Letters);
}

void TKeyboardPanel::ShowPcKeys(TKeyMap map, int deCodeMode, int mode30_10) {
  for (TMySpeedButton* cap : FCaps) {
    const QString key = QString::fromStdString(PcKeyOfCap(cap->GetTag(), map, deCodeMode, mode30_10));
    const QString words = map == TKeyMap::ByPlace ? tr("PC key %1 (the key at this place on a US keyboard)").arg(key)
                                                  : tr("PC key %1 (the letter it types)").arg(key);
    cap->setToolTip(words);
    // Built afresh from the cap's own description, so a change of map replaces the old words
    // instead of adding to them.
    cap->setAccessibleDescription(CapAccessibleDescription(*cap->KeyCap()) + QStringLiteral("; ") + words);
  }
}

TMySpeedButton* TKeyboardPanel::FindKeyCap(std::uint16_t vk) const {
  const auto it = std::find_if(FCaps.begin(), FCaps.end(), [vk](auto* cap) { return cap->KeyCap()->vk == vk; });
  return it == FCaps.end() ? nullptr : *it;
}

TMySpeedButton* TKeyboardPanel::CapByTag(int tag) const {
  const auto it = std::find_if(FCaps.begin(), FCaps.end(), [tag](auto* cap) { return cap->GetTag() == tag; });
  return it == FCaps.end() ? nullptr : *it;
}

TMySpeedButton* TKeyboardPanel::CapByName(const QString& name) const {
  const auto it = std::find_if(FCaps.begin(), FCaps.end(), [&name](auto* cap) { return cap->objectName() == name; });
  return it == FCaps.end() ? nullptr : *it;
}

void TKeyboardPanel::UpdateKeyEnabling(int deCodeMode, int mode30_10) {
  ApplyKeyEnableRow(KeyEnableRowFor(deCodeMode, mode30_10));
}

void TKeyboardPanel::ApplyKeyEnableRow(int row) {
  if (row < 0 || row >= kEnableRows) return;
  for (TMySpeedButton* cap : FCaps) cap->SetEnablePress(IsKeyLive(row, cap->GetTag()));
}

void TKeyboardPanel::FormKeyDown(std::uint16_t vk) {
  if (TMySpeedButton* cap = FindKeyCap(vk)) cap->SimulateKeyDown();
}

void TKeyboardPanel::FormKeyUp(std::uint16_t vk) {
  TMySpeedButton* cap = FindKeyCap(vk);
  if (!cap) return;
  // A cap that was dead at the press and is live by now was not put down by this key; Qt clicks no
  // button on a release unless it is down.
  if (cap->GetEnablePress()) {
    cap->SimulateKeyUp();
  } else {
    // A dead cap ignores the release; left alone it would stay drawn down for good.
    cap->CancelKeyPress();
  }
}

void TKeyboardPanel::ReleaseHeldCaps() {
  for (TMySpeedButton* cap : FCaps) cap->CancelKeyPress();
}

}  // namespace t406
