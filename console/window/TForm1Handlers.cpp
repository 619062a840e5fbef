// Connects every control's events to Form1's handlers, each inside the error guard.
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "ContextMenus.h"
#include "KeyPreview.h"
#include "KeySheets.h"
#include "SignalPath.h"
#include "KeyboardPanel.h"
#include "SocketLink.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TForm1.h"
#include "TRadioGroup.h"

namespace t406 {

void TForm1::ConnectHandlers() {
  // The link's page is never shown: a tab switch by keyboard or wheel goes straight back.
  connect(PageControl1.get(), &QTabWidget::currentChanged, this, [this](int index) {
    Guarded([&] {
      if (index != 0) PageControl1->setCurrentIndex(0);
    });
  });
  connect(KeyboardPanel, &TKeyboardPanel::CapClicked, this,
          [this](TMySpeedButton* cap) { Guarded([&] { BitBtn12Click(cap); }); });
  KeyPreview = std::make_unique<TKeyPreview>(
      this, TKeyPreview::Handlers{[this](std::uint16_t key) { Guarded([&] { FormKeyDown(this, key, Qt::NoModifier); }); },
             [this](std::uint16_t key) { Guarded([&] { FormKeyUp(this, key, Qt::NoModifier); }); },
             [this] { Guarded([this] { KeyboardPanel->ReleaseHeldCaps(); }); }});
  FContextMenus = new TContextMenus(TabSheet3, Memo1);
  FContextMenus->AddToGroup(TMenuGroup::Keys, [this](QMenu& menu, TMenuPlace) { KeySheets->AddMenuEntries(&menu); });
  ConnectCommandKeys();
  connect(btnInit10A, &QPushButton::clicked, this, [this] { Guarded([this] { btnInit10AClick(btnInit10A); }); });
  connect(Button5, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(Button5); }); });
  connect(rgDeCodeMode, &TRadioGroup::itemChosen, this,
          [this] { Guarded([this] { rgDeCodeModeClick(rgDeCodeMode); }); });
  connect(rgMode30_10, &TRadioGroup::itemChosen, this, [this] { Guarded([this] { rgMode30_10Click(rgMode30_10); }); });
  connect(rgSpecialMode, &TRadioGroup::itemChosen, this,
          [this] { Guarded([this] { rgSpecialModeClick(rgSpecialMode); }); });
  connect(Shape1, &TFilledShape::mousePressed, this,
          [this](Qt::MouseButton button) { Guarded([&] { Shape1MouseDown(Shape1, button); }); });
  connect(lblCount, &TCounterLabel::mousePressed, this,
          [this](Qt::MouseButton button) { Guarded([&] { lblCountMouseDown(lblCount, button); }); });
  connect(lblCount5, &TCounterLabel::mousePressed, this,
          [this](Qt::MouseButton button) { Guarded([&] { lblCount5MouseDown(lblCount5, button); }); });
  ConnectMessages();
}

// Keys without a cap that work the window, each at its release as a cap strikes.
void TForm1::ConnectCommandKeys() {
  // The Menu key and Shift+F10 ask the focused control for its context menu, as a right
  // click on it would; with no control focused, the page's menu opens.
  const TKeyPreview::Command contextMenu = [this](QWidget* focus) {
    Guarded([&] { TContextMenus::RequestFor(focus != nullptr && focus != this ? focus : TabSheet3); });
  };
  KeyPreview->SetCommandKey(Qt::Key_Menu, contextMenu);
  KeyPreview->SetCommandKey(Qt::ShiftModifier | Qt::Key_F10, contextMenu);
  ConnectShortcuts();
  FSignalPath =
      std::make_unique<TSignalPath>(this, *KeyPreview, *FContextMenus, [this] { return FSession.LastStroke(); });
}

void TForm1::ConnectLink() {
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(Button1); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(Button2); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(Button4); }); });
  connect(SocketLink, &TSocketLink::messageRequested, this,
          [this](const QString& text) { Guarded([&] { ShowMessage(text); }); });
  // The link's "2" is a direct click on sbtn_2: its click handler runs without the cap's
  // pressed look, so it strikes even while the cap is dead, and a cap that its PC key
  // holds down stays down until that key's release strikes too.
  connect(SocketLink, &TSocketLink::sbtn2ClickRequested, this,
          [this] { Guarded([this] { BitBtn12Click(KeyboardPanel->CapByName(QStringLiteral("sbtn_2"))); }); });
  connect(SocketLink, &TSocketLink::errorRaised, this, [this](const QString& message) { ShowErrorBox(message); });
}

}  // namespace t406
