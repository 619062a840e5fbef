// Counts the widgets of the shown main window by the stock Qt class each is built on, so
// the start-up benchmark's bare window can be made of the same widgets.
//   t406-widget-census    one line "<QtClass> <visible> <hidden>" per class, then
//                         "placed <n>" (the program's widgets, the window included) and
//                         "total <n>" (every widget, Qt's inner ones included)
#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "Application.h"
#include "TForm1.h"

namespace {

/// The first stock Qt class in the widget's ancestry ("QLabel" for a label of our own).
std::string StockClassOf(const QWidget& widget)
{
    const QMetaObject* meta = widget.metaObject();
    while (meta->superClass() != nullptr && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta->className();
}

/// True for the parts Qt makes inside its own widgets (a combo box's popup, a scroll
/// area's bars, a tab widget's bar): the bare window's stock widgets make them too. The
/// tab widget's page stack is Qt's, but the pages in it are the program's.
bool MadeByQt(const QWidget& widget)
{
    if (widget.inherits("QComboBoxPrivateContainer"))
        return true;
    return widget.objectName().startsWith(QLatin1String("qt_"))
           && !widget.objectName().startsWith(QLatin1String("qt_tabwidget_stackedwidget"));
}

bool InsideQtParts(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* w = widget.parentWidget(); w != nullptr && w != &window; w = w->parentWidget())
        if (MadeByQt(*w))
            return true;
    return false;
}

bool CountedAsOurs(const QWidget& widget, const QWidget& window)
{
    return !widget.objectName().startsWith(QLatin1String("qt_")) && !MadeByQt(widget)
           && !InsideQtParts(widget, window);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    t406::SetApplicationTitle();
    t406::TForm1 window;
    window.show();
    QApplication::processEvents();

    std::map<std::string, std::array<int, 2>> census; // stock class -> visible, hidden
    ++census[StockClassOf(window)][0];
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (const QWidget* child : children)
        if (CountedAsOurs(*child, window))
            ++census[StockClassOf(*child)][child->isVisibleTo(&window) ? 0 : 1];
    int placed = 0;
    for (const auto& [stockClass, counts] : census) {
        std::printf("%s %d %d\n", stockClass.c_str(), counts[0], counts[1]);
        placed += counts[0] + counts[1];
    }
    std::printf("placed %d\n", placed);
    std::printf("total %d\n", static_cast<int>(children.size()) + 1);
    return 0;
}
