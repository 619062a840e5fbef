/*
 * Draws the picture of one keystroke's road in two steps: the machine with its reels as they
 * stood, then what belongs to this keystroke, laid over it. Places come from the layout and text
 * sizes from the fonts measured on it, both fixed at construction. When FRaster is set, the
 * machine, single lines of text, lit cells, roads and small marks go through it; otherwise the
 * same shapes are drawn with QPainter. With no road, or with plain text, there is no machine, just
 * a note and, for plain text, the two large ends.
 */
#include "SignalPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "KeyCapPicture.h"
#include "ReelLetters.h"
#include "ReelLook.h"
#include "SignalPicture.h"
#include "SignalRaster.h"

namespace t406 {
namespace {

const QColor kPlateColour{0x9A, 0x98, 0x94};
const QColor kHeldColour{0xE0, 0x10, 0x10};
// How strongly a lit contact's cell takes its pass colour (0..255).
constexpr int kLitAlpha = 70;

// The size is cut to whole pixels and is at least 7: 8.9 gives 8, and 3 gives 7. In very low rows
// the text can therefore be taller than its row.
QFont Sans(qreal pixels, bool bold = false) {
  return FaceFontPixels(Face::MsSansSerif, std::max(7, static_cast<int>(pixels)), bold);
}

QFont Mono(qreal pixels, bool bold = false) {
  return FaceFontPixels(Face::Courier, std::max(7, static_cast<int>(pixels)), bold);
}

// Converted once and then shared. UTF-8 may take several bytes for a letter, so a place on the rim
// is looked up in the QString, not in the bytes.
const QString& ReelAlphabet() {
  static const QString letters = QString::fromStdString(ReelLettersUtf8(0, kContacts - 1));
  return letters;
}

QString ColumnTitle(int column) {
  if (column == kKeyboardColumn) return QStringLiteral("keys");
  if (column == kEntryPlateColumn) return QStringLiteral("entry");
  if (column == kReflectorColumn) return QStringLiteral("refl.");
  // The numbers fall from left to right: column 2 is titled kReelCount, and column kReelCount + 1
  // is titled 1.
  return QString::number(2 + kReelCount - column);
}

bool IsReel(int column) { return column != kKeyboardColumn && column != kEntryPlateColumn && column != kReflectorColumn; }

}  // namespace

// The header holds three lines, so its fonts are sized from a third of its height; title and chain
// are also held to the column's width, as narrow columns would cut them. The pass font follows the
// disc radius of PaintPassNumber, so the two clamps must change together: a row 10 high gives a
// radius of 7 and a font of 8.4, cut to 8.
TPictureFonts::TPictureFonts(const TSignalLayout& l)
    : number(Sans(l.RowHeight() * 0.78)),
      letter(Mono(l.RowHeight() * 0.9, true)),
      title(Sans(std::min(l.Header(0).height() / 3 * 0.9, l.ColumnWidth() * 0.4), true)),
      position(Mono(l.Header(0).height() / 3 * 0.9, true)),
      setting(Sans(l.Header(0).height() / 3 * 0.75)),
      chain(Sans(std::min(l.Footer(0).height() * 0.3, l.ColumnWidth() * 0.3), true)),
      pass(Sans(std::clamp(l.RowHeight() * 0.7, 6.0, 14.0) * 1.2, true)) {}

// The painter and the road are kept by reference and by pointer, so both must outlive this object.
// FFonts is measured from FLayout; members are initialised in the order the class declares them,
// so FLayout must be declared first.
TSignalPainter::TSignalPainter(QPainter& painter, const QRectF& area, const SignalRoad* road)
    : FPainter(painter),
      FRoad(road),
      // A coded key with no road (no contact) gets a band for its note.
      FLayout(area, road != nullptr && HasLoopBacks(*road), road != nullptr && !road->plain && road->passes.empty()),
      FRatio(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0),
      FFonts(FLayout) {}

// The machine must come first, since its paper covers the whole area and would hide the road. The
// outer save and restore give the caller its painter back as it was.
void TSignalPainter::Paint() {
  FPainter.save();
  if (FRoad == nullptr || FRoad->plain) {
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.fillRect(FLayout.Area(), kSignalPaper);
    if (FRoad == nullptr) {
      PaintNote(QStringLiteral("Strike a key: its road through the reels shows here."));
    } else {
      PaintPlain();
    }
  } else {
    PaintMachine();
    PaintOver();
  }
  FPainter.restore();
}

// What never changes from one keystroke to the next, then each reel as it stood: its
// letters from its position, its header.
void TSignalPainter::PaintMachine() {
  // The raster takes over the whole machine here, reels included, so nothing below runs for it.
  if (FRaster != nullptr) return FRaster->PaintMachine();
  FPainter.save();
  // PaintUnchanging leaves its own pen, font and brush behind, which the surrounding save and
  // restore undo.
  PaintUnchanging(FPainter, QPointF());
  for (int n = 1; n <= kReelCount; ++n) PaintReel(n);
  FPainter.restore();
}

// Needs a coded road and a machine already painted beneath. Later shapes cover earlier ones:
// passes lie over the reflector's wire, and pins over the lit cells. With no passes, the ends and
// the stepping are still drawn.
void TSignalPainter::PaintOver() {
  FPainter.save();
  FPainter.setRenderHint(QPainter::Antialiasing);
  PaintReflection();
  for (const RoadPass& pass : FRoad->passes) PaintPass(pass);
  PaintEnds();
  PaintStepping();
  // The constructor reserves the band for this note when a coded road has no passes.
  if (FRoad->noContact) PaintBandNote(QStringLiteral("no contact: prints ") + QString::fromStdString(FRoad->printed));
  FPainter.restore();
}

void TSignalPainter::PaintNote(const QString& text) {
  FPainter.setPen(kSignalInk);
  // A height of 440 gives 20 pixels; the clamp holds the note between 12 and 28.
  FPainter.setFont(Sans(std::clamp(FLayout.Area().height() / 22, 12.0, 28.0), true));
  FPainter.drawText(FLayout.Area(), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// A note in its own band, clear of the reels: one line as large as the band allows.
void TSignalPainter::PaintBandNote(const QString& text) {
  FPainter.setPen(kSignalInk);
  FPainter.setFont(Sans(std::min(FLayout.NoteBox().height() * 0.6, 28.0), true));
  FPainter.drawText(FLayout.NoteBox(), Qt::AlignCenter, text);
}

// One line of text, centred (or right-aligned) in a box: on a raster a stamp, which is
// laid out once for every picture and image of the cache that shows it.
void TSignalPainter::Text(const QRectF& box, Qt::Alignment alignment, const QString& text, const QFont& font,
                          const QColor& colour) {
  TextOn(FPainter, box, alignment, text, font, colour);
}

// The painter is passed in because the text may belong on an image of its own rather than on the
// picture. Without a raster, the font and pen stay changed afterwards, so callers set their own
// before drawing more.
void TSignalPainter::TextOn(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                            const QFont& font, const QColor& colour) {
  if (FRaster != nullptr) return FRaster->Text(painter, box, alignment, text, font, colour);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, alignment, text);
}

// Paint has filled the paper but drawn no machine, so the two ends must draw their own frames
// here, hence `false`.
void TSignalPainter::PaintPlain() {
  PaintCapBox(FLayout.CapBox(), QStringLiteral("key"), QString::fromStdString(FRoad->cap), false);
  PaintCapBox(FLayout.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(FRoad->printed), false);
  FPainter.setPen(QPen(PassColour(1), 3));
  const QPointF from(FLayout.CapBox().center().x(), FLayout.CapBox().bottom());
  const QPointF to(FLayout.PrintedBox().center().x(), FLayout.PrintedBox().top());
  FPainter.drawLine(from, to);
  PaintNote(QStringLiteral("Plain text: the key is printed directly; no reel moves."));
}

// `origin` is the point of the picture that lands on the painter's (0, 0), so that an image
// holding just a part of the picture can be painted with the same coordinates. The translation is
// undone at the end; pen, font and brush are not.
void TSignalPainter::PaintUnchanging(QPainter& painter, QPointF origin) {
  painter.translate(-origin);
  painter.fillRect(FLayout.Area(), kSignalPaper);
  for (int column = 0; column < kRoadColumns; ++column) {
    const QRectF body = FLayout.Body(column);
    const QColor fill =
        column == kKeyboardColumn ? capcolours::kWhiteFace : IsReel(column) ? kReelPositionBackground : kPlateColour;
    painter.fillRect(body, fill);
    painter.setPen(QPen(kSignalInk, 1));
    painter.drawRect(body);
    painter.setFont(FFonts.title);
    painter.drawText(TitleBox(column), Qt::AlignCenter, ColumnTitle(column));
    // A reel's title depends on its column alone, but its letters move with its position, so they
    // are left to PaintReel.
    if (IsReel(column)) continue;
    for (int row = 0; row < kContacts; ++row) PaintLabel(painter, FLayout.Cell(column, row), column, nullptr, row);
  }
  PaintCapFrame(painter, FLayout.CapBox());
  PaintCapFrame(painter, FLayout.PrintedBox());
  painter.translate(origin);
}

void TSignalPainter::PaintCapFrame(QPainter& painter, const QRectF& box) const {
  const qreal radius = box.width() * 0.08;
  painter.setPen(QPen(kSignalInk, 1.5));
  painter.setBrush(capcolours::kWhiteFace);
  painter.drawRoundedRect(box, radius, radius);
  // Without this, outlines and wires drawn next on the same painter would be filled with the cap's
  // white.
  painter.setBrush(Qt::NoBrush);
}

QRectF TSignalPainter::TitleBox(int column) const {
  const QRectF header = FLayout.Header(column);
  return {header.left(), header.top(), header.width(), header.height() / 3};
}

// Without a reel the label is a fixed contact number: the row itself on the keyboard, PlateOfRow's
// number on a plate. With one, it is the letter that the reel's position brings to this row, and
// `column` is not read.
void TSignalPainter::PaintLabel(QPainter& painter, const QRectF& cell, int column, const RoadReel* reel, int row) {
  if (reel == nullptr) {
    const int contact = column == kKeyboardColumn ? row : PlateOfRow(row);
    return TextOn(painter, cell, Qt::AlignCenter, QString::number(contact), FFonts.number, kSignalInk);
  }
  const int rim = RimOfRow(row, reel->position);
  TextOn(painter, cell, Qt::AlignCenter, ReelAlphabet().at(rim), FFonts.letter,
         rim == reel->type ? kTypeLetterColour : kSignalInk);
}

// A reel's letters, its position letter in row 0 on the window's lighter ground, and
// its header, painted shape by shape.
void TSignalPainter::PaintReel(int n) {
  // Reels are numbered from 1 but stored from 0, hence the n - 1 below.
  const int column = ReelColumn(n);
  const RoadReel& reel = FRoad->reels[n - 1];
  // The window's ground must be filled before the letters, or it would cover the one in row 0.
  FPainter.fillRect(FLayout.Cell(column, 0), kCentreWindowBackground);
  for (int row = 0; row < kContacts; ++row) PaintLabel(FPainter, FLayout.Cell(column, row), column, &reel, row);
  PaintReelSettings(FPainter, HeaderSettingsBox(column), reel);
}

// The two lower thirds of the header, under TitleBox: in a header 60 high the title takes the
// first 20 and the settings the other 40. The title is fixed while the settings change with the
// reel, so they are painted apart.
QRectF TSignalPainter::HeaderSettingsBox(int column) const {
  const QRectF header = FLayout.Header(column);
  const qreal line = header.height() / 3;
  return {header.left(), header.top() + line, header.width(), 2 * line};
}

// The places come from `box` alone, not from the layout, so a header can also be painted at
// another origin. The upper line holds the position letter, the lower one the type and the side.
void TSignalPainter::PaintReelSettings(QPainter& painter, const QRectF& box, const RoadReel& reel) {
  const qreal line = box.height() / 2;
  TextOn(painter, QRectF(box.left(), box.top(), box.width(), line), Qt::AlignCenter, ReelAlphabet().at(reel.position),
         FFonts.position, kSignalInk);
  const QRectF second(box.left(), box.top() + line, box.width(), line);
  // The type letter ends at the middle of the line, and the side is centred in the right half.
  TextOn(painter, second.adjusted(0, 0, -second.width() / 2, 0), Qt::AlignRight | Qt::AlignVCenter,
         ReelAlphabet().at(reel.type), FFonts.setting, kTypeLetterColour);
  TextOn(painter, second.adjusted(second.width() / 2, 0, 0, 0), Qt::AlignCenter, QString::number(reel.side),
         FFonts.setting, kSignalInk);
}

// A line one logical pixel wide; on screen at 1x the quick one-pixel pen.
QPen TSignalPainter::ThinPen(const QColor& colour) const {
  // A cosmetic pen is measured in device pixels whatever the painter's scale, so its width is the
  // ratio: at 2x, two device pixels make one logical pixel. Elsewhere the pen is one logical pixel
  // and scales with the picture.
  const bool raster = FRaster != nullptr;
  QPen pen(colour, raster ? FRatio : 1.0);
  pen.setCosmetic(raster);
  return pen;
}

// A fifth of a row: 3 for a row of 15, held at 1.5 below 7.5 and at 4 above 20.
qreal TSignalPainter::RoadWidth() const { return std::clamp(FLayout.RowHeight() * 0.2, 1.5, 4.0); }

QPen TSignalPainter::RoadPen(int number) const {
  QPen pen(PassColour(number), RoadWidth());
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Where a pass arrives at a stop and where it leaves it: reels are crossed edge to edge
// (inward from the left, back from the right), the keyboard and the plates at their middle.
std::pair<QPointF, QPointF> TSignalPainter::StopPoints(const RoadPass& pass, const RoadStop& stop) const {
  if (!IsReel(stop.column)) return {FLayout.Middle(stop.column, stop.enterRow), FLayout.Middle(stop.column, stop.leaveRow)};
  if (pass.inward) return {FLayout.LeftEdge(stop.column, stop.enterRow), FLayout.RightEdge(stop.column, stop.leaveRow)};
  return {FLayout.RightEdge(stop.column, stop.enterRow), FLayout.LeftEdge(stop.column, stop.leaveRow)};
}

void TSignalPainter::PaintPass(const RoadPass& pass) {
  for (const RoadStop& stop : pass.stops) {
    LightCell(FLayout.Cell(stop.column, stop.enterRow), pass.number);
    // A contact entered and left on the same row is lit once. A second wash would raise its colour
    // from about 27% (70 of 255) to about 47% and make it stand out from the others.
    if (stop.leaveRow != stop.enterRow) LightCell(FLayout.Cell(stop.column, stop.leaveRow), pass.number);
  }
  QVector<QPointF> points;
  // Each stop adds two points, so one line crosses the stop and the next leads over the gap to the
  // following stop: three stops give six points and five lines.
  for (const RoadStop& stop : pass.stops) {
    const auto [enter, leave] = StopPoints(pass, stop);
    points << enter << leave;
  }
  PaintRoad(points, pass.number);
  // A negative row means that the pass has no loop-back wire.
  if (pass.loopToRow >= 0) PaintLoopBack(pass);
  PaintPassNumber(pass);
}

void TSignalPainter::LightCell(const QRectF& cell, int number) {
  // The raster takes the colour and its strength apart; QPainter takes the strength as the
  // colour's alpha.
  if (FRaster != nullptr) return FRaster->Tint(cell, PassColour(number).rgb(), kLitAlpha);
  QColor lit = PassColour(number);
  lit.setAlpha(kLitAlpha);
  FPainter.fillRect(cell, lit);
}

void TSignalPainter::PaintRoad(const QVector<QPointF>& points, int number) {
  if (FRaster != nullptr) return FRaster->Road(points, PassColour(number).rgb(), RoadWidth());
  FPainter.setPen(RoadPen(number));
  FPainter.setBrush(Qt::NoBrush);
  FPainter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// A loop-back wire runs from the reflector plate to the keyboard contacts (or back)
// along the lane under the rows.
void TSignalPainter::PaintLoopBack(const RoadPass& pass) {
  // Five tracks share the lane so that neighbouring wires do not run on top of each other: passes
  // 1 to 5 lie at 0.2, 0.35, 0.5, 0.65 and 0.8 of its height, and pass 6 starts again at 0.2.
  const qreal lane = FLayout.LaneTop() + FLayout.LaneHeight() * (0.2 + 0.6 * ((pass.number - 1) % 5) / 4.0);
  // The wire is drawn from the reflector to the keyboard whichever way the pass goes, so the two
  // rows change places for an outward pass.
  const QPointF reflector = FLayout.Middle(kReflectorColumn, pass.inward ? pass.loopFromRow : pass.loopToRow);
  const QPointF keyboard = FLayout.Middle(kKeyboardColumn, pass.inward ? pass.loopToRow : pass.loopFromRow);
  // A body reaches 0.3 of a column from its middle, so at 0.35 the upright parts run just clear of
  // it.
  const qreal outside = FLayout.ColumnWidth() * 0.35;
  QPainterPath wire;
  wire.moveTo(reflector);
  wire.lineTo(reflector.x() + outside, reflector.y());
  wire.lineTo(reflector.x() + outside, lane);
  wire.lineTo(keyboard.x() - outside, lane);
  wire.lineTo(keyboard.x() - outside, keyboard.y());
  wire.lineTo(keyboard);
  QPen pen = ThinPen(PassColour(pass.number));
  pen.setStyle(Qt::DashLine);
  FPainter.setPen(pen);
  FPainter.drawPath(wire);
}

void TSignalPainter::PaintPassNumber(const RoadPass& pass) {
  // A pass must hold at least one stop.
  const RoadStop& first = pass.stops.front();
  const qreal radius = std::clamp(FLayout.RowHeight() * 0.7, 6.0, 14.0);
  // The disc stands in the gap on the side the pass is heading for, 0.15 of a column beyond the
  // body's edge, and a little above the row so that it hides less of the road.
  const QPointF at = FLayout.Middle(first.column, first.enterRow) +
                     QPointF(pass.inward ? FLayout.ColumnWidth() * 0.45 : -FLayout.ColumnWidth() * 0.45, -radius * 0.6);
  const QRectF box(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
  // The key tells passes apart by number alone, and the paint must depend on nothing that key and
  // size leave out: colour and digits follow from the number, the font from the same radius as the
  // box.
  Mark({TPictureCache::Kind::PassDisc, pass.number}, box, [&](QPainter& painter) {
    const QRectF disc(QPointF(0, 0), box.size());
    painter.setPen(Qt::NoPen);
    painter.setBrush(PassColour(pass.number));
    painter.drawEllipse(disc);
    painter.setFont(FFonts.pass);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(pass.number));
  });
}

// A small mark: on a raster one copy from the cache, elsewhere painted in place.
void TSignalPainter::Mark(TPictureCache::ImageKey key, const QRectF& box, const std::function<void(QPainter&)>& paint) {
  // `paint` draws from (0, 0) in both cases; here the painter is moved to the box's corner
  // instead, and the restore keeps the mark's pen and brush from reaching later shapes.
  if (FRaster != nullptr) return FRaster->Mark(key, box, paint);
  FPainter.save();
  FPainter.translate(box.topLeft());
  paint(FPainter);
  FPainter.restore();
}

void TSignalPainter::PaintReflection() {
  // A negative row means that the road was not reflected, as when it has no contact.
  if (FRoad->reflectedFromRow < 0) return;
  const QPointF from = FLayout.Middle(kReflectorColumn, FRoad->reflectedFromRow);
  const QPointF to = FLayout.Middle(kReflectorColumn, FRoad->reflectedToRow);
  // The curve reaches three quarters of the way to its control points, about 0.41 of a column from
  // the middle, and so shows beyond the plate's edge at 0.3.
  const qreal bulge = FLayout.ColumnWidth() * 0.55;
  QPainterPath wire;
  wire.moveTo(from);
  wire.cubicTo(from + QPointF(bulge, 0), to + QPointF(bulge, 0), to);
  FPainter.setPen(ThinPen(kSignalInk));
  FPainter.drawPath(wire);
}

// A large end: its frame (part of the machine's unchanging layer) and its legend.
void TSignalPainter::PaintCapBox(const QRectF& box, const QString& caption, const QString& text, bool framed) {
  if (!framed) PaintCapFrame(FPainter, box);
  const QRectF captionBox(box.left(), box.top(), box.width(), box.height() * 0.25);
  Text(captionBox, Qt::AlignCenter, caption, Sans(captionBox.height() * 0.6), kSignalInk);
  const QRectF textBox(box.left(), captionBox.bottom(), box.width(), box.height() - captionBox.height());
  // More than one character counts as a word, which gets a small font and may wrap, so it is drawn
  // directly rather than by Text. In a box 100 wide and 90 high a word gets 18 pixels and a single
  // letter 63. Empty text shows a dash.
  const bool word = text.size() > 1;
  const QFont font = Sans(word ? textBox.height() * 0.2 : std::min(textBox.height(), textBox.width()) * 0.7, true);
  if (word) {
    FPainter.setFont(font);
    FPainter.setPen(kSignalInk);
    FPainter.drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, text);
  } else {
    Text(textBox, Qt::AlignCenter, text.isEmpty() ? QStringLiteral("—") : text, font, kSignalInk);
  }
}

void TSignalPainter::PaintEnds() {
  PaintCapBox(FLayout.CapBox(), QStringLiteral("key"), QString::fromStdString(FRoad->cap), true);
  PaintCapBox(FLayout.PrintedBox(), QStringLiteral("printed"), QString::fromStdString(FRoad->printed), true);
  // front() and back() below need a pass; without one the two ends stand unconnected.
  if (FRoad->passes.empty()) return;
  const RoadPass& first = FRoad->passes.front();
  const RoadPass& last = FRoad->passes.back();
  // These two links join the ends to the road at the keyboard: the struck key in the first pass's
  // colour, the printed character in the last one's.
  PaintRoad({QPointF(FLayout.CapBox().right(), FLayout.CapBox().center().y()),
             FLayout.Middle(kKeyboardColumn, first.stops.front().enterRow)},
            first.number);
  PaintRoad({FLayout.Middle(kKeyboardColumn, last.stops.back().leaveRow),
             QPointF(FLayout.PrintedBox().right(), FLayout.PrintedBox().center().y())},
            last.number);
}

// Under each reel: an arrow the way it stepped; on the reel whose pin held a chain, that
// pin marked at its row and the chain named.
void TSignalPainter::PaintStepping() {
  // Stepping and holding are looked at separately, so a reel may show an arrow, a pin with its
  // chain, both or neither; the footer's upper half is for the arrow, the lower for the chain.
  for (int n = 1; n <= kReelCount; ++n) {
    const RoadReel& reel = FRoad->reels[n - 1];
    const int column = ReelColumn(n);
    const QRectF footer = FLayout.Footer(column);
    if (reel.stepped) PaintArrow(QRectF(footer.left(), footer.top(), footer.width(), footer.height() / 2), reel.direction);
    if (reel.held == HeldChain::None) continue;
    const QRectF cell = FLayout.Cell(column, reel.heldPinRow);
    const qreal size = std::max(4.0, FLayout.RowHeight() * 0.6);
    const QRectF pin(FLayout.Body(column).right() - size * 0.5, cell.center().y() - size / 2, size, size);
    // The box grows by one pixel on each side because half of the outline falls outside the
    // square: a pin of 9 gets an image of 11, with the square at (1, 1). Pins of one size look
    // alike, so the key needs no numbers.
    Mark({TPictureCache::Kind::Pin}, pin.adjusted(-1, -1, 1, 1), [&](QPainter& painter) {
      painter.setPen(QPen(kSignalInk, 1));
      painter.setBrush(kHeldColour);
      painter.drawRect(QRectF(QPointF(1, 1), pin.size()));
    });
    Text(QRectF(footer.left(), footer.center().y(), footer.width(), footer.height() / 2), Qt::AlignCenter,
         reel.held == HeldChain::Even ? QStringLiteral("even") : QStringLiteral("odd"), FFonts.chain, kHeldColour);
  }
}

void TSignalPainter::PaintArrow(const QRectF& box, TDirection direction) {
  // Up and down are kept as separate images, told apart by the key's first number.
  Mark({TPictureCache::Kind::Arrow, direction == pUp}, box, [&](QPainter& painter) {
    const qreal half = std::min(box.width(), box.height()) * 0.35;
    const QPointF c(box.width() / 2, box.height() / 2);
    // y grows downwards, so a negative tip points up, and the base lies as far on the other side
    // of the centre. In a box 40 by 24, `half` is 8.4.
    const qreal tip = direction == pUp ? -half : half;
    const QPointF points[3] = {c + QPointF(0, tip), c + QPointF(-half, -tip), c + QPointF(half, -tip)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSignalInk);
    painter.drawPolygon(points, 3);
  });
}

}  // namespace t406
