// The page under every installed desktop style: drawn with Fusion all the same, every
// control at the place it has under Fusion, the page whole and no caption cut; menus
// and message boxes follow the desktop. Run at scale 1 and, by a second registration,
// at scale 2.
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "CipherReelView.h"
#include "Form1Fixture.h"
#include "FormLayout.h"
#include "ReelComboBox.h"

namespace {

/// Every named control's place in window coordinates.
QMap<QString, QRect> Places(const QWidget& window) {
  QMap<QString, QRect> places;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || control->window() != &window) continue;
    places.insert(control->objectName() + QLatin1Char('@') + control->parentWidget()->objectName(),
                  QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
  }
  return places;
}

QString NameOf(const QStyle* style) {
  const auto* proxy = qobject_cast<const QProxyStyle*>(style);
  return (proxy ? proxy->baseStyle() : style)->name();
}

}  // namespace

class Form1StyleTest : public QObject, public Form1Fixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void pageIsFusionWhateverTheDesktop_data();
  void pageIsFusionWhateverTheDesktop();
  void layoutHolds_data() { pageIsFusionWhateverTheDesktop_data(); }
  void layoutHolds();
  void noCaptionIsCut_data() { pageIsFusionWhateverTheDesktop_data(); }
  void noCaptionIsCut();
  void settingsBoxesShowTheirItems_data() { pageIsFusionWhateverTheDesktop_data(); }
  void settingsBoxesShowTheirItems();

 private:
  void Open();

  QMap<QString, QRect> FusionPlaces;
  QString DesktopStyle;
};

void Form1StyleTest::initTestCase() {
  DesktopStyle = QApplication::style()->name();
  QApplication::setStyle(QStringLiteral("Fusion"));
  SetUp();
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
  FusionPlaces = Places(*Form);
  TearDown();
  QVERIFY(FusionPlaces.size() > 100);
}

// Each row puts the desktop's style in force, as -style or the desktop's settings do.
void Form1StyleTest::init() {
  QFETCH(QString, style);
  QApplication::setStyle(style);
  QCOMPARE(QApplication::style()->name().toLower(), style.toLower());
  SetUp();
}

void Form1StyleTest::cleanup() {
  TearDown();
  QApplication::setStyle(DesktopStyle);
}

void Form1StyleTest::Open() {
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void Form1StyleTest::pageIsFusionWhateverTheDesktop_data() {
  QTest::addColumn<QString>("style");
  const QStringList installed = QStyleFactory::keys();
  // The styles the page must stand up to are all there: the bootstrap installs Adwaita.
  for (const char* needed : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
    QVERIFY2(installed.contains(QLatin1String(needed), Qt::CaseInsensitive), needed);
  }
  for (const QString& key : installed) QTest::newRow(qPrintable(key)) << key;
}

// Every control of the window draws with Fusion; a menu of the window and a message box
// are windows of their own and take the desktop's style.
void Form1StyleTest::pageIsFusionWhateverTheDesktop() {
  QFETCH(QString, style);
  Open();
  for (const QWidget* control : Form->findChildren<QWidget*>()) {
    if (control->window() != Form.get()) continue;
    QVERIFY2(NameOf(control->style()) == QLatin1String("fusion"), qPrintable(control->objectName()));
  }
  QMenu menu(Form.get());
  menu.addAction(QStringLiteral("Copy"));
  menu.ensurePolished();
  QCOMPARE(menu.style(), QApplication::style());
  // The page keeps the system's button face, as the desktop gives it (dark or light).
  QCOMPARE(Form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

// Every control stands where it stands under Fusion, and the page shows each one whole.
void Form1StyleTest::layoutHolds() {
  QFETCH(QString, style);
  Open();
  QCOMPARE(Places(*Form), FusionPlaces);
  for (QWidget* page : {Parts->TabSheet3, Parts->TabSheet1}) {
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->objectName().startsWith(QLatin1String("Label"))) continue;
      QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
  }
}

// No text is wider than the room its control gives it.
void Form1StyleTest::noCaptionIsCut() {
  QFETCH(QString, style);
  Open();
  const auto fits = [](const QWidget* control, const QString& text, int room) {
    const int need = control->fontMetrics().horizontalAdvance(text);
    return need <= room ? QString() : QStringLiteral("%1: \"%2\" needs %3, has %4")
                                          .arg(control->objectName(), text)
                                          .arg(need)
                                          .arg(room);
  };
  QStringList cut;
  for (const auto* group : Form->findChildren<t406::TRadioGroup*>()) {
    // The caption stands from 8 pixels in, with a pixel on each side.
    cut << fits(group, group->title(), group->width() - 10);
    for (int i = 0; i < group->Count(); ++i) {
      const QRadioButton* item = group->Item(i);
      QStyleOptionButton option;
      option.initFrom(item);
      option.text = item->text();
      const QRect text = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
      cut << fits(item, item->text(), text.width());
      if (!group->rect().contains(item->geometry())) cut << item->text() + QStringLiteral(" leaves its group");
    }
  }
  for (const auto* button : Form->findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    cut << fits(button, button->text(),
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
  }
  const QTabBar* tabs = Parts->PageControl1->tabBar();
  cut << fits(tabs, tabs->tabText(0), tabs->tabRect(0).width());
  for (const auto* label : Parts->TabSheet3->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->objectName().startsWith(QLatin1String("Label"))) cut << fits(label, label->text(), label->width());
  }
  // The counters' boxes are as wide as their digits: their ink must fit.
  for (const QLabel* counter : {static_cast<QLabel*>(Parts->lblCount), static_cast<QLabel*>(Parts->lblCount5)}) {
    const QRect ink = counter->fontMetrics().tightBoundingRect(counter->text());
    if (ink.left() < 0 || ink.right() >= counter->width()) cut << counter->objectName();
  }
  cut.removeAll(QString());
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// Each settings box's field is as large as its letter, under every desktop style (the
// boxes' own styles wrap Fusion, not the desktop's style).
void Form1StyleTest::settingsBoxesShowTheirItems() {
  QFETCH(QString, style);
  Open();
  for (const t406::TReelComboBox* box : Parts->CipherReelViews.front()->SettingsBoxes()) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics metrics(box->font());
    QVERIFY2(field.width() >= metrics.horizontalAdvance(QString::fromUtf8("Ж")), qPrintable(box->objectName()));
    QVERIFY2(field.height() >= metrics.ascent(), qPrintable(box->objectName()));
  }
}

QTEST_MAIN(Form1StyleTest)
#include "Form1StyleTest.moc"
