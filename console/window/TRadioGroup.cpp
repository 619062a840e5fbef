#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QRadioButton>
#include <utility>

namespace t406 {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), Group(new QButtonGroup(this)), ColumnCount(qMax(1, columns)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    Group->addButton(button, i);
    Buttons.push_back(button);
  }
  // The operator chooses by a click (mouse, arrow keys), which checks the item first, or
  // by a screen reader's toggle action, which only checks it: each choice is told once.
  connect(Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (!checked || FSettingByProgram) return;
    FToldChoice = id;
    Choose(id);
  });
  connect(Group, &QButtonGroup::idClicked, this, [this](int id) {
    if (std::exchange(FToldChoice, -1) != id) Choose(id);
  });
  setFocusPolicy(Qt::TabFocus);
  FollowChosenItem();
  ArrangeButtons();
}

void TRadioGroup::SetBounds(const QRect& bounds) {
  setGeometry(bounds);
  ArrangeButtons();
}

int TRadioGroup::ItemIndex() const { return Group->checkedId(); }

void TRadioGroup::Choose(int id) {
  FollowChosenItem();
  emit itemChosen(id);
}

void TRadioGroup::SetItemIndex(int index) {
  const QScopedValueRollback byProgram(FSettingByProgram, true);
  if (index < 0 || index >= Count()) {
    Group->setExclusive(false);
    for (QRadioButton* button : Buttons) button->setChecked(false);
    Group->setExclusive(true);
  } else {
    Item(index)->setChecked(true);
  }
  FollowChosenItem();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeButtons();
}

// An etched frame whose top runs through the middle of the caption, broken where the
// caption stands; the caption lies on whatever lies behind the group, as its items do.
void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
  const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
  painter.setClipRegion(QRegion(rect()).subtracted(caption));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  painter.setClipping(false);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title());
}

// The items share the area below the caption: equal columns across, equal rows down,
// the rows' leftover pixels split above and below.
void TRadioGroup::ArrangeButtons() {
  if (Buttons.empty()) return;
  const int rows = RowCount();
  const int captionHeight = fontMetrics().height();
  const int free = height() - captionHeight - 5;
  const int rowHeight = qMax(1, free / rows);
  const int top = captionHeight + 1 + (free % rows) / 2;
  const std::vector<int> lefts = ColumnLefts();
  for (int i = 0; i < Count(); ++i) {
    const std::size_t column = static_cast<std::size_t>(i / rows);
    // The last column may use the room up to the frame, so long items are not cut.
    const int right = column + 1 < lefts.size() ? lefts[column + 1] : width() - 2;
    Item(i)->setGeometry(lefts[column], (i % rows) * rowHeight + top, right - lefts[column], rowHeight);
  }
}

int TRadioGroup::RowCount() const { return (Count() + ColumnCount - 1) / ColumnCount; }

// Equal columns from 8 pixels in. A column whose longest item would be cut moves left,
// as far as the items of the column before it leave room: the group keeps its place and
// size, only the spacing inside it gives.
std::vector<int> TRadioGroup::ColumnLefts() const {
  const int columnWidth = (width() - 10) / ColumnCount;
  std::vector<int> lefts;
  for (int c = 0; c < ColumnCount; ++c) lefts.push_back(c * columnWidth + 8);
  int right = width() - 2;
  for (int c = ColumnCount - 1; c >= 1; --c) {
    const std::size_t column = static_cast<std::size_t>(c);
    const int least = lefts[column - 1] + ColumnNeed(c - 1);
    lefts[column] = qMax(least, qMin(lefts[column], right - ColumnNeed(c)));
    right = lefts[column];
  }
  return lefts;
}

// The width the longest item of a column needs to show whole.
int TRadioGroup::ColumnNeed(int column) const {
  const int rows = RowCount();
  int need = 0;
  for (int i = column * rows; i < qMin(Count(), (column + 1) * rows); ++i) {
    need = qMax(need, Item(i)->sizeHint().width());
  }
  return need;
}

// The items' needs follow the style and the face.
void TRadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) ArrangeButtons();
}

// Only the chosen item takes the focus by Tab; the arrow keys move among the items.
void TRadioGroup::FollowChosenItem() {
  if (Buttons.empty()) return;
  const int chosen = qMax(0, ItemIndex());
  for (int i = 0; i < Count(); ++i) Item(i)->setFocusPolicy(i == chosen ? Qt::StrongFocus : Qt::ClickFocus);
  setFocusProxy(Item(chosen));
}

}  // namespace t406
