#pragma once

class QPainter;
class QPalette;
class QRect;
class QStyle;
class QWidget;

namespace t406 {

/// The style the machine's page is drawn in, whatever the desktop or `-style` sets:
/// Fusion, whose metrics fit the layout's fixed places, with a focus frame that stands
/// out (PaintFocusFrame). One instance for the program.
QStyle* MachineStyle();

/// A new Fusion style for a proxy style to wrap, which takes it over.
QStyle* NewMachineBaseStyle();

/// Draws `window` and every control in it with MachineStyle, controls added later
/// included. A control that has a style of its own keeps it; popups, menus and dialogs
/// are windows of their own and follow the desktop.
void UseMachineStyle(QWidget* window);

/// Lets the control of `window` that holds the focus show its focus frame always, from
/// the start and after a click too; Qt's styles draw it only after a keyboard focus
/// change, and Qt forgets that change whenever the focus moves otherwise.
void KeepFocusFrameShown(QWidget* window);

/// Draws the frame that shows a control has the focus: two pixels in the highlight colour
/// along the inside of `rect`, clearly visible where a style's own frame is too faint.
void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

}  // namespace t406
