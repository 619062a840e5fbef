#include "ReelComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStylePainter>
#include <QWheelEvent>

#include "Announce.h"
#include "CBoxReelNameDrawItem.h"
#include "CodePage.h"
#include "MachineStyle.h"

namespace t406 {
namespace {

// Some styles open a combo box as a menu over the current item, showing every item at
// once; a settings box drops a list of a fixed number of rows below itself instead.
// Its base is a Fusion of its own, as the page's: a proxy made without one wraps the
// desktop's style, whose edit field may not fit the box.
class TDropDownListStyle : public QProxyStyle {
 public:
  TDropDownListStyle() : QProxyStyle(NewMachineBaseStyle()) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One style serves every settings box; the application owns it.
QStyle* DropDownListStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new TDropDownListStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

TReelComboBox::TReelComboBox(bool lettered, const QStringList& texts, int items, QWidget* parent)
    : QComboBox(parent), FLettered(lettered) {
  setEditable(false);
  setStyle(DropDownListStyle());
  setFocusPolicy(Qt::StrongFocus);
  QStringList itemTexts;
  itemTexts.reserve(items);
  // A lettered item carries its letter as text for screen readers; the delegate draws it.
  for (int i = 0; i < items; ++i) itemTexts.append(lettered ? CipherLetter(i) : texts.value(i));
  // One insertion of all items: the box's model reports one change, not one per item.
  addItems(itemTexts);
  setFixedSize(kWidth, kHeight);
  FAnnouncedText = currentText();
  connect(this, &QComboBox::currentIndexChanged, this, [this] { AnnounceItem(); });
}

// A screen reader hears the item the box shows now, chosen by the operator's keys or set
// by program.
void TReelComboBox::AnnounceItem() {
  const QString shown = currentText();
  if (shown == FAnnouncedText) return;
  QAccessibleTextUpdateEvent changed(this, 0, FAnnouncedText, shown);
  Announce(changed);
  FAnnouncedText = shown;
}

void TReelComboBox::SetBoxColour(const QColor& colour) {
  FHasBoxColour = true;
  QAbstractItemView* list = List();
  QPalette boxPalette = palette();
  boxPalette.setColor(QPalette::Base, colour);
  setPalette(boxPalette);
  list->setPalette(boxPalette);
  update();
}

QAbstractItemView* TReelComboBox::List() const {
  MakeList();
  return QComboBox::view();
}

QAbstractItemDelegate* TReelComboBox::ListDelegate() const {
  MakeList();
  return QComboBox::itemDelegate();
}

void TReelComboBox::showPopup() {
  MakeList();
  QComboBox::showPopup();
}

void TReelComboBox::MakeList() const {
  if (FListMade) return;
  FListMade = true;
  auto* self = const_cast<TReelComboBox*>(this);
  QAbstractItemView* list = QComboBox::view();
  if (FLettered) self->setItemDelegate(new CBoxReelNameDrawItem(self));
  // The list is a window of its own and takes the box's font and style only when given
  // them.
  list->window()->setFont(font());
  list->window()->setStyle(style());
  list->setStyle(style());
  list->doItemsLayout();
}

bool TReelComboBox::ListExists() const { return findChild<QAbstractItemView*>() != nullptr; }

// QComboBox makes its list to hand a new style or font on to it. Until the list exists
// there is nothing to hand on: the list reads the box's style when it is made, and
// MakeList gives it the box's font.
void TReelComboBox::changeEvent(QEvent* event) {
  const bool forList = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
  if (forList && !FListMade && !ListExists()) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

QColor TReelComboBox::BoxColour() const { return palette().color(QPalette::Base); }

void TReelComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);

  // The shown item as the open list draws it: the box's background, or the selection
  // colour while the box has the focus.
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const bool focused = hasFocus();
  const QBrush background = focused ? palette().highlight() : palette().base();
  const QColor ink = palette().color(focused ? QPalette::HighlightedText : QPalette::Text);
  if (FLettered) {
    CBoxReelNameDrawItem::DrawLetter(painter, field, currentIndex(), background, ink);
    return;
  }
  painter.fillRect(field, background);
  painter.setPen(ink);
  painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

void TReelComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace t406
