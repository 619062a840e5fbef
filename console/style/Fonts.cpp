#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace t406 {
namespace {

struct FaceFamilies {
  QStringList families;
  QFont::StyleHint hint;
};

const FaceFamilies& FamiliesOf(Face face) {
  static const FaceFamilies sans{{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif};
  static const FaceFamilies mono{{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
                                 QFont::TypeWriter};
  return face == Face::MsSansSerif ? sans : mono;
}

// True when the first installed family of the list carries the Latin, central-European
// and Cyrillic letters the machine shows: then no letter is ever looked up in another
// face, and Qt is spared the search for fallback faces for every font and script.
bool FirstInstalledCarriesAllLetters(const QStringList& families) {
  for (const QString& family : families) {
    // An empty list: the family is not installed.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (systems.isEmpty()) continue;
    return systems.contains(QFontDatabase::Latin) && systems.contains(QFontDatabase::Cyrillic);
  }
  return false;
}

bool NeedsNoOtherFace(Face face) {
  static const bool sans = FirstInstalledCarriesAllLetters(FamiliesOf(Face::MsSansSerif).families);
  static const bool mono = FirstInstalledCarriesAllLetters(FamiliesOf(Face::Courier).families);
  return face == Face::MsSansSerif ? sans : mono;
}

QFont BaseFont(Face face) {
  const FaceFamilies& faceFamilies = FamiliesOf(face);
  QFont font;
  font.setFamilies(faceFamilies.families);
  font.setStyleHint(faceFamilies.hint);
  if (NeedsNoOtherFace(face)) font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace

QFont FaceFontPixels(Face face, int pixelSize, bool bold) {
  QFont font = BaseFont(face);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace t406
