/*
 * Turns the last keystroke into a road and shows it as a picture, in words for a screen reader,
 * and as a saved file. Show keeps the road, marks it changed and asks for a repaint; paintEvent
 * hands the road and that mark to the kept frame, then clears the mark. Render and SavePicture go
 * past the frame and paint the whole picture afresh, though from the same cache as the frame.
 */
#include "SignalPathView.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include "DialogFolders.h"
#include "ErrorGuard.h"
#include "FileDialogs.h"
#include "PictureFile.h"
#include "SignalDescription.h"
#include "SignalPicture.h"

namespace t406 {
namespace {

const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG drawing (*.svg)");

QString NoRoadDescription() { return QStringLiteral("No keystroke shown yet."); }

}  // namespace

TSignalPathView::TSignalPathView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("SignalPathView"));
  setWindowTitle(QStringLiteral("Signal Path"));
  setAccessibleName(QStringLiteral("Signal Path"));
  setAccessibleDescription(NoRoadDescription());
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt no longer clears the background first, so paintEvent has to cover every pixel of the region
  // it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kLeastWidth, kLeastHeight);
  resize(960, 600);
}

void TSignalPathView::Show(const std::optional<StrokeRecord>& stroke) {
  if (stroke) {
    FRoad = RoadOf(*stroke);
  } else {
    FRoad.reset();
  }
  // Qt announces the new description to a screen reader (a description-changed event).
  setAccessibleDescription(FRoad ? QString::fromStdString(DescribeRoad(*FRoad)) : NoRoadDescription());
  // Repaints asked for before the next paint event merge into one, so of several quick keystrokes
  // only the last may be painted.
  FRoadChanged = true;
  update();
}

QImage TSignalPathView::Render(QSize size, qreal pixelRatio) const {
  QImage image(size * pixelRatio, kSignalPictureFormat);
  // Set before the painter starts, so that it works in logical pixels: 640 x 400 at a ratio of 1.5
  // is an image of 960 x 600 painted over an area of 640 x 400.
  image.setDevicePixelRatio(pixelRatio);
  QPainter painter(&image);
  PaintSignalPicture(painter, QRectF(QPointF(0, 0), size), FRoad ? &*FRoad : nullptr, &FCache);
  return image;
}

bool TSignalPathView::SavePicture(const QString& path) {
  const SignalRoad* road = FRoad ? &*FRoad : nullptr;
  TPictureCache* cache = &FCache;
  const QString failure =
      t406::SavePicture(path, size(), devicePixelRatioF(), [road, cache](QPainter& painter, const QRectF& area) {
        PaintSignalPicture(painter, area, road, cache);
      });
  if (failure.isEmpty()) return true;
  ReportError(this, QStringLiteral("The picture could not be saved to \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(path), failure));
  return false;
}

void TSignalPathView::SavePictureAs() {
  QString filter = kPngFilter;
  QString path = AskFileOfKind(this, FileKind::Picture,
                               FileDialogRequest{FileDialogRequest::Purpose::Save, QStringLiteral("Save Picture As"), {},
                                                 kPngFilter + QStringLiteral(";;") + kSvgFilter},
                               QStringLiteral("signal-path.png"), &filter);
  if (path.isEmpty()) return;
  // The chosen filter decides only for a name without a suffix; "road.svg" stays as typed even
  // under the PNG filter.
  if (QFileInfo(path).suffix().isEmpty()) path += filter == kSvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
  SavePicture(path);
}

QMenu* TSignalPathView::CreateContextMenu() {
  auto* menu = new QMenu(this);
  menu->addAction(QStringLiteral("Save Picture As…"), this, [this] { RunGuarded(this, [this] { SavePictureAs(); }); });
  return menu;
}

// The kept picture is brought up to date and painted where the window needs it.
void TSignalPathView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const SignalRoad* road = FRoad ? &*FRoad : nullptr;
  if (event->region().rectCount() == 1 && event->rect() == rect()) {
    FFrame.Paint(painter, size(), devicePixelRatioF(), road, FRoadChanged);
  } else {
    for (const QRect& part : event->region()) FFrame.Paint(painter, size(), devicePixelRatioF(), road, FRoadChanged, part);
  }
  // Cleared only after the last part, or the later parts of a split region would be painted as if
  // the road were unchanged.
  FRoadChanged = false;
}

void TSignalPathView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateContextMenu();
  // popup returns at once, so the menu must outlive this method; without this each right click
  // would leave another child menu until the view goes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

}  // namespace t406
