#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

namespace t406 {

/// Hand-made drawing straight into the pixels of a 32-bit image (RGB32 or premultiplied
/// ARGB32), for the few shapes a signal-path keystroke draws by the hundred: the road's
/// runs, lit contacts, level bars and copies from the picture's cache. QPainter's general
/// path costs a microsecond and more for each; these cost what their pixels cost. All of
/// them stay within the bounds given.
class TRasterInk {
 public:
  /// Draws into `image` (which must take 32-bit pixels, see Takes, and outlive this)
  /// within `bounds` (device pixels).
  TRasterInk(QImage& image, const QRect& bounds);

  static bool Takes(const QImage& image);
  QRect Bounds() const { return FBounds; }

  /// Fills a rectangle with an opaque colour.
  void Fill(const QRect& rect, QRgb colour);
  /// Lays a colour over a rectangle at `alpha` (0..255), as a wash of light.
  void Tint(const QRect& rect, QRgb colour, int alpha);
  /// Copies the pixels of `from` (a 32-bit image) at `source` to `to`.
  void Copy(const QImage& from, const QRect& source, QPoint to);
  /// A straight run of the road from `a` to `b` (device pixels, the middle of its ends),
  /// `thickness` pixels across measured square to it, smoothed along its sides; its ends
  /// are cut square to its main direction, so that it meets a level bar without a notch.
  void Run(QPointF a, QPointF b, qreal thickness, QRgb colour);

 private:
  template <bool Steep>
  void RunAlong(QPointF a, QPointF b, qreal thickness, QRgb colour);
  quint32* Line(int y) const { return reinterpret_cast<quint32*>(FBits + static_cast<qsizetype>(y) * FStride); }

  uchar* FBits;
  qsizetype FStride;
  QRect FBounds;
};

}  // namespace t406
