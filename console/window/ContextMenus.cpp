/*
 * Builds the context menus of the tape and of the page from filler functions that are kept in one
 * list, each tagged with its group. Build walks the groups of a place in their fixed order and
 * runs the matching fillers, so a menu reflects the state at the moment it opens. The tape reaches
 * Build through its menu builder, the page through an event filter.
 */
#include "ContextMenus.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <array>
#include <span>

#include "AboutBox.h"
#include "TapeView.h"

namespace t406 {
namespace {

constexpr std::array kTapeGroups{TMenuGroup::TapeEdit, TMenuGroup::Messages, TMenuGroup::Keys, TMenuGroup::KeyMap, TMenuGroup::Views,
                                 TMenuGroup::About};
constexpr std::array kPageGroups{TMenuGroup::Keys, TMenuGroup::KeyMap, TMenuGroup::Views, TMenuGroup::About};

std::span<const TMenuGroup> GroupsOf(TMenuPlace place) {
  if (place == TMenuPlace::Tape) return kTapeGroups;
  return kPageGroups;
}

}  // namespace

TContextMenus::TContextMenus(QWidget* page, TTapeView* tape) : QObject(page), FPage(page) {
  setObjectName(QStringLiteral("ContextMenus"));
  AddToGroup(TMenuGroup::TapeEdit, [tape](QMenu& menu, TMenuPlace) {
    const TTapeView::EditActions actions = tape->AddEditActions(menu);
    // The window binds their shortcuts (the tape binds none of its own).
    actions.copy->setText(actions.copy->text() + QStringLiteral("\tCtrl+C"));
    // A menu shows what follows the tab in its shortcut column; the text binds no key.
    actions.selectAll->setText(actions.selectAll->text() + QStringLiteral("\tCtrl+A"));
  });
  AddToGroup(TMenuGroup::About, [page](QMenu& menu, TMenuPlace) { AddAboutEntry(menu, page->window()); });
  tape->SetContextMenuBuilder([this, tape] { return Build(TMenuPlace::Tape, tape); });
  page->installEventFilter(this);
}

void TContextMenus::AddToGroup(TMenuGroup group, Filler filler) { FEntries.push_back({group, std::move(filler)}); }

QMenu* TContextMenus::Build(TMenuPlace place, QWidget* parent) const {
  auto* menu = new QMenu(parent);
  for (const TMenuGroup group : GroupsOf(place)) {
    const qsizetype before = menu->actions().size();
    for (const Entry& entry : FEntries) {
      if (entry.group == group) entry.filler(*menu, place);
    }
    // The separator goes before the first entry this group added. With 2 entries present and 3
    // added, it goes in at index 2. The first group shown and a group that added nothing get none.
    if (before > 0 && menu->actions().size() > before) menu->insertSeparator(menu->actions().at(before));
  }
  if (menu->actions().isEmpty()) {
    delete menu;
    return nullptr;
  }
  return menu;
}

void TContextMenus::RequestFor(QWidget* focus) {
  if (focus == nullptr) return;
  const QPoint at = focus->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
  // Delivered before sendEvent returns, so the event can live on the stack.
  QCoreApplication::sendEvent(focus, &request);
}

// Requests that a control of the page leaves pass up to the page: its empty area.
bool TContextMenus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FPage || event->type() != QEvent::ContextMenu) return false;
  QMenu* menu = Build(TMenuPlace::Page, FPage);
  if (menu == nullptr) return false;
  // Nobody else holds this menu, so it deletes itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  event->accept();
  return true;
}

}  // namespace t406
