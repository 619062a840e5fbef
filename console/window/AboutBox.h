#pragma once

#include <QString>

class QMenu;
class QWidget;

namespace t406 {

/// What "About T406" says: the name and version, the copyright, the licence and how to
/// reach the manual. Nothing in it reaches out to the network.
QString AboutText();

/// Adds "About T406" to a menu; chosen, it shows AboutText in a message box over window
/// once the menu has closed.
void AddAboutEntry(QMenu& menu, QWidget* window);

}  // namespace t406
