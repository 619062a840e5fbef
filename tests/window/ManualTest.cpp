// The window's manual (man t406) describes every entry of its two context menus, as they
// are built, and every key without a cap that works the window.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <memory>

#include "ContextMenus.h"
#include "TForm1.h"

#ifndef T406_MAN_PAGE
#error "T406_MAN_PAGE must name the source of man t406"
#endif

namespace {

/// The page's text with its escapes for a hyphen and a minus read as plain hyphens.
QString PageText() {
  QFile file(QStringLiteral(T406_MAN_PAGE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

/// A menu entry as the page names it: no accelerator, no shortcut, "..." for "…", and
/// "Undo" for whatever Undo names.
QString EntryName(const QAction* action) {
  QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  text.replace(QChar(0x2026), QStringLiteral("..."));
  return text.startsWith(QLatin1String("Undo")) ? QStringLiteral("Undo") : text;
}

}  // namespace

class ManualTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMenuEntryIsDescribed_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("tape") << int(t406::TMenuPlace::Tape);
    QTest::newRow("page") << int(t406::TMenuPlace::Page);
  }
  void everyMenuEntryIsDescribed() {
    QFETCH(int, place);
    const QString page = PageText();
    QVERIFY(!page.isEmpty());
    t406::TForm1 form(std::nullopt);
    std::unique_ptr<QMenu> menu(form.ContextMenus().Build(t406::TMenuPlace(place), &form));
    QVERIFY(menu != nullptr);
    int entries = 0;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      ++entries;
      const QString name = EntryName(action);
      QVERIFY2(page.contains(QStringLiteral("\n.B ") + name + QLatin1Char('\n')), qPrintable("man t406 lacks " + name));
    }
    QVERIFY(entries >= 6);
  }

  // The keys without a cap and the shortcuts, each in the KEYS section.
  void everyCommandKeyIsDescribed() {
    const QString page = PageText();
    const QString keys = page.section(QStringLiteral("\n.SH KEYS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    for (const char* key : {"Backspace", "F2", "Menu", "Shift+F10", "Tab", "Return", "Ctrl+C", "Ctrl+A", "Ctrl+Z",
                            "Ctrl+V", "Ctrl+S", "Ctrl+O"}) {
      QVERIFY2(keys.contains(QLatin1String(key)), key);
    }
  }
};

QTEST_MAIN(ManualTest)
#include "ManualTest.moc"
