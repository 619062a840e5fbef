#include "Fonts.h"

#include <QStringList>

namespace t406 {
namespace {

QFont BaseFont(Face face) {
  QFont font;
  switch (face) {
    case Face::MsSansSerif:
      font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
      font.setStyleHint(QFont::SansSerif);
      break;
    case Face::Courier:
    case Face::CourierNew:
      font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
      font.setStyleHint(QFont::TypeWriter);
      break;
  }
  return font;
}

}  // namespace

QFont FaceFontPixels(Face face, int pixelSize, bool bold) {
  QFont font = BaseFont(face);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont FaceFontPoints(Face face, int pointSize, bool bold) {
  QFont font = BaseFont(face);
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace t406
