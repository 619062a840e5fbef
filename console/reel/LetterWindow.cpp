#include "LetterWindow.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <vector>

#include "ReelLook.h"

namespace t406 {
namespace {

// Everything a window's picture depends on besides its letter and ink.
struct Look {
  QFont font;
  QRgb background;
  QSize size;
  qreal pixelRatio;
  bool enabled;

  bool operator==(const Look& other) const {
    return background == other.background && size == other.size && pixelRatio == other.pixelRatio &&
           enabled == other.enabled && font == other.font;
  }
};

struct LookPictures {
  Look look;
  QHash<QPair<QString, QRgb>, QPixmap> byLetter;
};

// A few looks (the centre window's and the others') of some thirty letters in two inks;
// whatever grows past these bounds is dropped and drawn again as needed.
constexpr std::size_t kMostLooks = 8;
constexpr qsizetype kMostPicturesPerLook = 256;

std::vector<LookPictures>& Shelf() {
  static std::vector<LookPictures> shelf;
  return shelf;
}

QHash<QPair<QString, QRgb>, QPixmap>& PicturesOf(const Look& look) {
  std::vector<LookPictures>& shelf = Shelf();
  for (LookPictures& entry : shelf) {
    if (entry.look == look) return entry.byLetter;
  }
  if (shelf.size() == kMostLooks) shelf.clear();
  shelf.push_back({look, {}});
  return shelf.back().byLetter;
}

}  // namespace

TLetterWindow::TLetterWindow(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setAutoFillBackground(true);
  // The picture covers the window whole, background and all.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLetterWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(QPoint(0, 0), Picture());
}

QPixmap TLetterWindow::Picture() const {
  const QColor background = palette().color(backgroundRole());
  const Look look{font(), background.rgba(), size(), devicePixelRatioF(), isEnabled()};
  // The palette's colours are those of the group the window paints in (active,
  // inactive or disabled), as the style's option takes them.
  const QPair<QString, QRgb> letter(text(), palette().color(foregroundRole()).rgba());
  auto& pictures = PicturesOf(look);
  const auto found = pictures.constFind(letter);
  if (found != pictures.constEnd()) return *found;
  if (pictures.size() == kMostPicturesPerLook) pictures.clear();
  return *pictures.insert(letter, Draw(background));
}

// What the label paints: its background, then its text through the style, as a plain
// text label without frame, margin or indent lays it out.
QPixmap TLetterWindow::Draw(const QColor& background) const {
  const qreal ratio = devicePixelRatioF();
  QPixmap picture(size() * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(background);
  QPainter painter(&picture);
  painter.setFont(font());
  QStyleOption option;
  option.initFrom(this);
  const bool rightToLeft = text().isRightToLeft();
  const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
  // Moved down as far as the tallest reel letter needs to show whole, and not cut at
  // the moved place: the picture's own edges bound it.
  const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
                    (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) | Qt::TextDontClip;
  const QRect place = contentsRect().translated(0, ReelLetterDrop(font()));
  style()->drawItemText(&painter, place, flags, option.palette, isEnabled(), text(), foregroundRole());
  return picture;
}

}  // namespace t406
