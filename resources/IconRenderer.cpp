// Draws the application's SVG icon into a square PNG, so the themed icons of every size
// come from the same picture as the window icon.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTextStream>

namespace {

/// Parses a pixel size of 1..1024; returns 0 for anything else.
int parseSize(const QString& text)
{
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok && size >= 1 && size <= 1024 ? size : 0;
}

/// Renders `svgPath` at `size` × `size` pixels into `pngPath`; returns an error text or "".
QString render(const QString& svgPath, int size, const QString& pngPath)
{
    QImageReader reader(svgPath, "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("cannot read %1: %2").arg(svgPath, reader.errorString());
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.save(pngPath, "png"))
        return QStringLiteral("cannot write %1").arg(pngPath);
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    // A core application is enough for the image plugins, so a build needs no display.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    const int size = args.size() == 4 ? parseSize(args.at(2)) : 0;
    if (size == 0) {
        err << "usage: t406-icon-renderer ICON.svg SIZE OUT.png (SIZE 1..1024)\n";
        return 2;
    }
    const QString error = render(args.at(1), size, args.at(3));
    if (!error.isEmpty()) {
        err << "t406-icon-renderer: " << error << '\n';
        return 1;
    }
    return 0;
}
