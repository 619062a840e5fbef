#include "RasterInk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace t406 {
namespace {

// Mixes an opaque colour into a pixel by `cover` (0..256): the same sum for every channel,
// alpha included, so that a premultiplied pixel stays premultiplied.
quint32 Mixed(quint32 under, quint32 colour, quint32 cover) {
  const quint32 keep = 256 - cover;
  const quint32 rb = (((colour & 0xFF00FFU) * cover + (under & 0xFF00FFU) * keep) >> 8) & 0xFF00FFU;
  const quint32 ag = (((colour >> 8) & 0xFF00FFU) * cover + ((under >> 8) & 0xFF00FFU) * keep) & 0xFF00FF00U;
  return rb | ag;
}

// One line of a copy. Most are a few pixels wide (a slanted run's band, a lit cell), for
// which a call to memcpy costs more than the copy.
void CopyLine(const uchar* in, uchar* out, int pixels) {
  if (pixels > 16) {
    std::memcpy(out, in, static_cast<std::size_t>(pixels) * 4);
    return;
  }
  quint32 word = 0;
  for (int i = 0; i < pixels; ++i) {
    std::memcpy(&word, in + 4 * i, 4);
    std::memcpy(out + 4 * i, &word, 4);
  }
}

quint32 Cover(qreal share) { return static_cast<quint32>(share * 256 + 0.5); }

// floor and ceil without the library calls they are on a plain x86-64 target.
int Floor(qreal v) {
  const int i = static_cast<int>(v);
  return i - static_cast<int>(v < i);
}
int Ceil(qreal v) {
  const int i = static_cast<int>(v);
  return i + static_cast<int>(v > i);
}

}  // namespace

TRasterInk::TRasterInk(QImage& image, const QRect& bounds)
    : FBits(image.bits()), FStride(image.bytesPerLine()), FBounds(bounds.intersected(image.rect())) {}

bool TRasterInk::Takes(const QImage& image) {
  return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

void TRasterInk::Fill(const QRect& rect, QRgb colour) {
  const QRect r = rect.intersected(FBounds);
  if (r.isEmpty()) return;
  for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(Line(y) + r.left(), r.width(), colour | 0xFF000000U);
}

void TRasterInk::Tint(const QRect& rect, QRgb colour, int alpha) {
  const QRect r = rect.intersected(FBounds);
  if (r.isEmpty()) return;
  // Channel by channel in 16-bit sums, which the compiler does many pixels at a time.
  const auto cover = static_cast<quint16>(Cover(alpha / 255.0));
  const auto keep = static_cast<quint16>(256 - cover);
  const quint32 ink = colour | 0xFF000000U;
  const auto lit = [&](int channel) { return static_cast<quint16>(((ink >> (8 * channel)) & 0xFF) * cover); };
  const quint16 c0 = lit(0), c1 = lit(1), c2 = lit(2), c3 = lit(3);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    uchar* __restrict row = reinterpret_cast<uchar*>(Line(y) + r.left());
    const int width = r.width();
    for (int x = 0; x < width; ++x) {
      uchar* p = row + 4 * x;
      p[0] = static_cast<uchar>((c0 + p[0] * keep) >> 8);
      p[1] = static_cast<uchar>((c1 + p[1] * keep) >> 8);
      p[2] = static_cast<uchar>((c2 + p[2] * keep) >> 8);
      p[3] = static_cast<uchar>((c3 + p[3] * keep) >> 8);
    }
  }
}

void TRasterInk::Copy(const QImage& from, const QRect& source, QPoint to) {
  const QRect placed = QRect(to, source.size()).intersected(FBounds);
  const QRect r = placed.intersected(from.rect().translated(to - source.topLeft()));
  if (r.isEmpty()) return;
  const qsizetype fromStride = from.bytesPerLine();
  const uchar* in = from.constBits() + static_cast<qsizetype>(r.top() + source.top() - to.y()) * fromStride +
                    static_cast<qsizetype>(r.left() + source.left() - to.x()) * 4;
  uchar* out = FBits + static_cast<qsizetype>(r.top()) * FStride + static_cast<qsizetype>(r.left()) * 4;
  const int width = r.width();
  for (int y = 0; y < r.height(); ++y, in += fromStride, out += FStride) CopyLine(in, out, width);
}

// Drawn line by line along the run's main axis (y for a steep run, x for a flat one): on
// each line a span around the run's middle, full inside, its two end pixels in part. In
// fixed point, 1/65536 of a pixel.
void TRasterInk::Run(QPointF a, QPointF b, qreal thickness, QRgb colour) {
  const bool steep = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
  if (!steep) {
    a = a.transposed();
    b = b.transposed();
  }
  if (a.y() > b.y()) std::swap(a, b);
  if (steep) {
    RunAlong<true>(a, b, thickness, colour);
  } else {
    RunAlong<false>(a, b, thickness, colour);
  }
}

template <bool Steep>
void TRasterInk::RunAlong(QPointF a, QPointF b, qreal thickness, QRgb colour) {
  constexpr qint64 kOne = 65536;
  const qreal length = b.y() - a.y();
  const qreal slope = length > 0 ? (b.x() - a.x()) / length : 0.0;
  const qint64 half = qRound64(thickness * std::sqrt(1 + slope * slope) / 2 * kOne);
  const quint32 ink = colour | 0xFF000000U;
  // The run's lines, and the lines and the places along them that the bounds hold.
  const int runFirst = Floor(a.y());
  const int runLast = Ceil(b.y()) - 1;
  const int first = std::max(runFirst, Steep ? FBounds.top() : FBounds.left());
  const int last = std::min(runLast, Steep ? FBounds.bottom() : FBounds.right());
  const qint64 lowest = (Steep ? FBounds.left() : FBounds.top()) * kOne;
  const qint64 highest = ((Steep ? FBounds.right() : FBounds.bottom()) + 1) * kOne;
  // The run's middle on each whole line, from the middle of the first.
  const qint64 step = qRound64(slope * kOne);
  const auto start = static_cast<qint64>((a.x() + (first + 0.5 - a.y()) * slope) * kOne);
  const qsizetype next = Steep ? 1 : FStride / 4;
  for (int line = first; line <= last; ++line) {
    // Only the first and the last line hold the run in part.
    quint32 share = 256;
    qint64 middle = start + (line - first) * step;
    if (line == runFirst || line == runLast) {
      const qreal top = std::max<qreal>(line, a.y());
      const qreal bottom = std::min<qreal>(line + 1, b.y());
      share = length > 0 ? static_cast<quint32>(std::max<qreal>(0, bottom - top) * 256 + 0.5) : 256U;
      middle = static_cast<qint64>((a.x() + ((top + bottom) / 2 - a.y()) * slope) * kOne);
    }
    const qint64 left = std::max(lowest, middle - half);
    const qint64 right = std::min(highest, middle + half);
    if (right <= left || share == 0) continue;
    const qint64 p0 = left >> 16;
    const qint64 p1 = (right - 1) >> 16;
    quint32* pixel = Steep ? Line(line) + p0 : Line(static_cast<int>(p0)) + line;
    for (qint64 p = p0; p <= p1; ++p, pixel += next) {
      const qint64 covered = std::min((p + 1) * kOne, right) - std::max(p * kOne, left);
      const auto cover = static_cast<quint32>((covered * share + kOne / 2) >> 16);
      *pixel = Mixed(*pixel, ink, std::min(cover, 256U));
    }
  }
}

}  // namespace t406
