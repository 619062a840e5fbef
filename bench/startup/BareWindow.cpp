// The start-up benchmark's yardstick: a bare Qt window made of the same stock widgets as
// the main window, as counted by t406-widget-census, with none of the program's own work.
//   t406-bare-window CENSUS_FILE [--total]
// Each census line "<QtClass> <visible> <hidden>" gives that many widgets of the class;
// with --total the window prints how many widgets it has, Qt's inner ones included.
// T406_QUIT_WHEN_SHOWN=1 quits once the window has painted its first frame, as t406 does.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <map>
#include <type_traits>

#include "QuitWhenShown.h"

namespace {

using Factory = std::function<QWidget*(QWidget*)>;

template <class Widget>
Factory Make()
{
    return [](QWidget* parent) { return new Widget(parent); };
}

/// A stock widget that shows one letter, as the window's labels, buttons and boxes do.
template <class Widget>
Factory MakeLettered()
{
    return [](QWidget* parent) {
        auto* widget = new Widget(parent);
        if constexpr (std::is_same_v<Widget, QComboBox>)
            widget->addItem(QStringLiteral("A"));
        else if constexpr (std::is_same_v<Widget, QGroupBox>)
            widget->setTitle(QStringLiteral("A"));
        else
            widget->setText(QStringLiteral("A"));
        return widget;
    };
}

/// The stock classes a census can name; any other class is built as a plain QWidget.
const std::map<QString, Factory>& Factories()
{
    static const std::map<QString, Factory> factories = {
        {"QWidget", Make<QWidget>()},
        {"QLabel", MakeLettered<QLabel>()},
        {"QComboBox", MakeLettered<QComboBox>()},
        {"QGroupBox", MakeLettered<QGroupBox>()},
        {"QLineEdit", MakeLettered<QLineEdit>()},
        {"QPushButton", MakeLettered<QPushButton>()},
        {"QRadioButton", MakeLettered<QRadioButton>()},
        {"QToolButton", MakeLettered<QToolButton>()},
        // A picture button that never takes the focus, as the key caps are.
        {"QAbstractButton", MakeLettered<QToolButton>()},
        {"QTabWidget", Make<QTabWidget>()},
        {"QAbstractScrollArea", Make<QAbstractScrollArea>()},
    };
    return factories;
}

/// Places the widgets of one class in cells of a grid over the window, so each is drawn.
class Grid {
public:
    explicit Grid(QWidget* window) : window_(window) {}
    void add(const Factory& make, bool visible)
    {
        QWidget* widget = make(window_);
        constexpr int cell = 40;
        const int columns = window_->width() / cell;
        widget->setGeometry((placed_ % columns) * cell, (placed_ / columns % 17) * cell, cell - 2, cell - 2);
        widget->setVisible(visible);
        ++placed_;
    }

private:
    QWidget* window_;
    int placed_ = 0;
};

/// Builds the census's widgets into the window; returns false if the file cannot be read.
bool BuildFromCensus(const QString& path, QWidget* window)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    Grid grid(window);
    QTextStream in(&file);
    bool windowCounted = false;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.size() != 3)
            continue;
        const auto found = Factories().find(fields[0]);
        const Factory& make = found != Factories().end() ? found->second : Factories().at("QWidget");
        int visible = fields[1].toInt();
        // The window itself is one of the census's plain widgets.
        if (fields[0] == QLatin1String("QWidget") && !windowCounted && visible > 0) {
            --visible;
            windowCounted = true;
        }
        for (int i = 0; i < visible; ++i)
            grid.add(make, true);
        for (int i = 0, hidden = fields[2].toInt(); i < hidden; ++i)
            grid.add(make, false);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const t406::QuitWhenShown quitWhenShown(application);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: t406-bare-window CENSUS_FILE [--total]\n", stderr);
        return 2;
    }
    QWidget window;
    window.resize(799, 723);
    if (!BuildFromCensus(args[1], &window)) {
        std::fprintf(stderr, "t406-bare-window: cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    window.show();
    if (args.contains(QLatin1String("--total"))) {
        QApplication::processEvents();
        std::printf("total %d\n", static_cast<int>(window.findChildren<QWidget*>().size()) + 1);
        return 0;
    }
    return QApplication::exec();
}
