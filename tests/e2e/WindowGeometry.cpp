// Prints where the end-to-end run must point the mouse on the real window: one line
// "name x y" per target, in pixels from the top-left of the window's client area (menu
// items from the top-left of the menu). It builds the same window offscreen, so the
// places follow the layout and the style without being written down twice.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "CipherReelView.h"
#include "TForm1.h"
#include "TForm1TestAccess.h"

namespace {

QTextStream& Out() {
  static QTextStream out(stdout);
  return out;
}

void Emit(const QString& name, QPoint point) { Out() << name << ' ' << point.x() << ' ' << point.y() << '\n'; }

void EmitCentre(const QString& name, const QWidget& form, const QWidget& widget) {
  Emit(name, widget.mapTo(&form, widget.rect().center()));
}

/// The middle of a radio item's clickable part (its circle and its text).
void EmitRadioItems(const QWidget& form, const t406::TRadioGroup& group) {
  for (int i = 0; i < group.Count(); ++i) {
    const QRadioButton& item = *group.Item(i);
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    const QRect click = item.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, &item);
    Emit(group.objectName() + '.' + QString::number(i), item.mapTo(&form, click.center()));
  }
}

void EmitTapeMenu(t406::TTapeView& tape) {
  std::unique_ptr<QMenu> menu(tape.CreateContextMenu());
  menu->adjustSize();
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions) {
    // The entry's words, without its shortcut ("Copy\tCtrl+C" is menu.Copy).
    QString name = action->text().section(QLatin1Char('\t'), 0, 0);
    name.remove('&').remove(' ').remove(QStringLiteral("…"));
    Emit("menu." + name, menu->actionGeometry(action).center());
  }
}

/// A point of the reel's own surface that shows its background in both faces, found by
/// rendering both: there the screen tells which face is up.
std::optional<QPoint> BareSurfacePoint(t406::TCipherReelView& reel) {
  const QImage position = reel.grab().toImage();
  const QColor positionColour = reel.GetColor();
  reel.LabelOnMouseUp(Qt::RightButton);
  const QImage settings = reel.grab().toImage();
  const QColor settingsColour = reel.GetColor();
  reel.LabelOnMouseUp(Qt::RightButton);
  for (int y = position.height() / 2; y < position.height(); ++y) {
    for (int x = 0; x < position.width(); ++x) {
      if (position.pixelColor(x, y) == positionColour && settings.pixelColor(x, y) == settingsColour) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

int EmitReel(const QWidget& form, t406::TCipherReelView& reel) {
  const QString name = reel.objectName();
  EmitCentre(name + ".letter", form, *reel.CipherViews()[3]);
  const std::optional<QPoint> bare = BareSurfacePoint(reel);
  if (!bare) {
    std::fprintf(stderr, "no bare surface on %s\n", qPrintable(name));
    return 1;
  }
  Emit(name + ".surface", reel.mapTo(&form, *bare));
  const QColor settings = [&] {
    reel.LabelOnMouseUp(Qt::RightButton);
    const QColor colour = reel.GetColor();
    reel.LabelOnMouseUp(Qt::RightButton);
    return colour;
  }();
  Out() << name << ".positionColour " << reel.GetColor().name() << '\n';
  Out() << name << ".settingsColour " << settings.name() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  t406::TForm1 form;
  form.show();
  QApplication::processEvents();

  const t406::TForm1TestAccess parts(form);
  EmitCentre("btnInit10A", form, *parts.btnInit10A);
  EmitCentre("Memo1", form, *parts.Memo1->viewport());
  EmitRadioItems(form, *parts.rgDeCodeMode);
  EmitTapeMenu(*parts.Memo1);
  const int result = EmitReel(form, *parts.CipherReelViews.front());
  Out().flush();
  return result;
}
