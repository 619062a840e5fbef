#include "ReelComboBox.h"

#include <QAbstractItemView>
#include <QProxyStyle>
#include <QStylePainter>
#include <QWheelEvent>

#include "CBoxReelNameDrawItem.h"

namespace t406 {
namespace {

// Some styles open a combo box as a menu over the current item, showing every item at
// once; a settings box drops a list of a fixed number of rows below itself instead.
class TDropDownListStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TReelComboBox::TReelComboBox(bool lettered, const QStringList& texts, int items, QWidget* parent)
    : QComboBox(parent), FLettered(lettered) {
  setEditable(false);
  auto* listStyle = new TDropDownListStyle;
  listStyle->setParent(this);
  setStyle(listStyle);
  setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < items; ++i) addItem(lettered ? QString() : texts.value(i));
  if (lettered) setItemDelegate(new CBoxReelNameDrawItem(this));
  setFixedSize(kWidth, kHeight);
}

void TReelComboBox::SetBoxColour(const QColor& colour) {
  FHasBoxColour = true;
  QPalette boxPalette = palette();
  boxPalette.setColor(QPalette::Base, colour);
  setPalette(boxPalette);
  view()->setPalette(boxPalette);
  update();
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
