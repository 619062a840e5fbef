// The operator's habits: the PC key map, and the shortcuts every desktop has.
#include <QAction>
#include <QMenu>

#include "ContextMenus.h"
#include "KeyPreview.h"
#include "KeySheets.h"
#include "KeyboardPanel.h"
#include "TForm1.h"
#include "TapeView.h"
#include "VirtualKey.h"

namespace t406 {

void TForm1::SetKeyMap(TKeyMap map) {
  FKeyMap = map;
  if (map == TKeyMap::ByLetter) {
    // The modes at each key's press decide, as they decide the live caps.
    KeyPreview->SetTranslator([this](const QKeyEvent& event) {
      return VirtualKeyByLetter(event, FSession.Modes().deCodeMode, FSession.Modes().mode30_10);
    });
  } else {
    KeyPreview->SetTranslator({});
  }
  ShowPcKeys();
}

void TForm1::ShowPcKeys() {
  KeyboardPanel->ShowPcKeys(FKeyMap, FSession.Modes().deCodeMode, FSession.Modes().mode30_10);
}

void TForm1::CopyTape() { Memo1->Copy(); }

void TForm1::ConnectShortcuts() {
  // Each acts at its release, as a cap strikes, and strikes nothing.
  const auto bind = [this](Qt::Key key, void (TForm1::*act)()) {
    KeyPreview->SetCommandKey(Qt::ControlModifier | key, [this, act](QWidget*) { Guarded([&] { (this->*act)(); }); });
  };
  bind(Qt::Key_C, &TForm1::CopyTape);
  KeyPreview->SetCommandKey(Qt::ControlModifier | Qt::Key_A, [this](QWidget*) { Guarded([this] { Memo1->SelectAll(); }); });
  bind(Qt::Key_Z, &TForm1::Undo);
  bind(Qt::Key_V, &TForm1::TypeClipboard);
  // As the menu's entry, which an empty tape greys out.
  KeyPreview->SetCommandKey(Qt::ControlModifier | Qt::Key_S, [this](QWidget*) {
    Guarded([this] {
      if (!FSession.Tape().empty()) SaveTapeAs();
    });
  });
  KeyPreview->SetCommandKey(Qt::ControlModifier | Qt::Key_O,
                            [this](QWidget*) { Guarded([this] { KeySheets->OpenKeySheet(); }); });
  FContextMenus->AddToGroup(TMenuGroup::KeyMap, [this](QMenu& menu, TMenuPlace) { AddKeyMapEntry(menu); });
}

void TForm1::AddKeyMapEntry(QMenu& menu) {
  QAction* action = menu.addAction(tr("PC Keys by Letter"));
  action->setObjectName(QStringLiteral("actionPcKeysByLetter"));
  action->setCheckable(true);
  action->setChecked(FKeyMap == TKeyMap::ByLetter);
  connect(action, &QAction::toggled, this,
          [this](bool byLetter) { Guarded([&] { SetKeyMap(byLetter ? TKeyMap::ByLetter : TKeyMap::ByPlace); }); });
}

}  // namespace t406
