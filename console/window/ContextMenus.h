#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace t406 {

class TTapeView;

/// The places that have a context menu: the tape, and the page's empty area.
enum class TMenuPlace { Tape, Page };

/// The groups of entries, in the order the menus show them, a separator between groups.
/// The tape's menu shows every group; the page's all from Keys on.
enum class TMenuGroup {
  TapeEdit,  ///< Copy, Select All
  Messages,  ///< Type Clipboard, Undo …, Save Tape As…, Clear Tape
  Keys,      ///< Copy Key, Copy Key at Current Positions, Paste Key, Open Key Sheet…, Save Key Sheet As…, Back to Key Start
  KeyMap,    ///< PC Keys by Letter
  Views,     ///< Signal Path (F2)
  About,     ///< About T406, last in both menus
};

/// The window's two context menus, built afresh each time one opens, from the entries
/// that each feature adds to its own group. A group without entries does not show.
class TContextMenus : public QObject {
  Q_OBJECT

 public:
  /// Adds a group's entries to a menu being built for a place where the group shows.
  using Filler = std::function<void(QMenu& menu, TMenuPlace place)>;

  /// The tape's menu opens on the tape (its Copy and Select All first); the page's menu
  /// opens on a request that no control of the page took. Owned by the page.
  TContextMenus(QWidget* page, TTapeView* tape);

  /// Adds entries to a group; fillers of one group run in the order they were added.
  void AddToGroup(TMenuGroup group, Filler filler);

  /// The menu of a place as it opens now, or null when it would be empty; the caller owns
  /// it. The seam through which tests read the menus.
  QMenu* Build(TMenuPlace place, QWidget* parent) const;

  /// A keyboard request for the context menu of the control that has the focus, as the
  /// Menu key gives it: the control takes it, or passes it up to the page (a reel switches
  /// its face, the tape opens its menu, the page its own).
  static void RequestFor(QWidget* focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    TMenuGroup group;
    Filler filler;
  };

  QWidget* FPage;
  std::vector<Entry> FEntries;
};

}  // namespace t406
