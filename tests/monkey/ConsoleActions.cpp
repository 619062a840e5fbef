// The operator's actions on the rest of the console: the selectors, "Rotor Phase AAAAA
// AAAAA", the counters, the Tab key, and the hidden link's server read.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "LinkServer.h"
#include "MonkeyActions.h"
#include "SocketLink.h"
#include "TCounterLabel.h"
#include "TFilledShape.h"
#include "TForm1.h"
#include "TRadioGroup.h"

namespace t406::monkey {
namespace {

// Finds where the style lets a radio button be clicked. That rectangle can be narrower than the
// widget, so the widget's own centre could miss it when the text is short.
QPoint ClickSpot(const QRadioButton& item) {
  QStyleOptionButton option;
  option.initFrom(&item);
  // initFrom copies the rectangle, state and font but no text, and a style may measure the text to
  // size the click rectangle.
  option.text = item.text();
  return item.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, &item).center();
}

// What the link's server may receive: exactly "2" strikes, everything else is dropped.
constexpr std::array<const char*, 8> kPayloads{"2", "2", "22", "2\n", "x", "\r\n", "12", "2 "};

}  // namespace

bool MonkeyActions::ChooseSelectorItem() {
  // The order must match Selector, since the drawn index is cast to it when the choice is
  // recorded.
  const std::array<TRadioGroup*, kSelectors> groups{FParts.rgDeCodeMode, FParts.rgPrintingMode, FParts.rgGroups5Mode,
                                                    FParts.rgMode30_10, FParts.rgSpecialMode};
  const int selector = FRandom.Below(kSelectors);
  TRadioGroup* group = groups[static_cast<std::size_t>(selector)];
  const int item = FRandom.Below(group->Count());
  FHands.Click(group->Item(item), Qt::LeftButton, ClickSpot(*group->Item(item)));
  // Recorded even when the item was already chosen: Record compares the model before and after, so
  // such a click keeps the undo steps.
  FExpected.Record(ReplayEvent::Choose(static_cast<Selector>(selector), item));
  Note(group->objectName().toStdString() + " item \"" + group->Item(item)->text().toStdString() + "\" clicked");
  return true;
}

bool MonkeyActions::RotorPhase() {
  FHands.Click(FParts.btnInit10A, Qt::LeftButton, FParts.btnInit10A->rect().center());
  FExpected.Record(ReplayEvent::RotorPhase());
  Note("\"Rotor Phase AAAAA AAAAA\" clicked");
  return true;
}

bool MonkeyActions::ClickCounter() {
  const std::array<QWidget*, 3> counters{FParts.lblCount, FParts.lblCount5, FParts.Shape1};
  QWidget* counter = FRandom.Pick(counters);
  // Any of the three buttons is expected to reset the counters, so the same event is recorded
  // whichever is drawn.
  static constexpr std::array kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  const Qt::MouseButton button = FRandom.Pick(kButtons);
  // Shape1 shows only as the frame round lblCount5: press on that frame.
  const QPoint at = counter == FParts.Shape1 ? QPoint(1, 1) : counter->rect().center();
  FHands.Click(counter, button, at);
  FExpected.Record(ReplayEvent::ResetCounters());
  Note("mouse button " + std::to_string(button) + " on " + counter->objectName().toStdString());
  return true;
}

bool MonkeyActions::MoveFocus() {
  const bool back = FRandom.Chance(30);
  // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. Nothing is recorded, because a
  // focus move alone is no machine event.
  FHands.Tap(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  QWidget* focus = FHands.KeyTarget();
  Note(std::string(back ? "Shift+Tab" : "Tab") + ", focus on " + focus->objectName().toStdString());
  return true;
}

bool MonkeyActions::ConnectLink() {
  // Only one client is ever made; later calls just report whether it is still connected. When
  // listening failed there is no client yet, so the next call tries again.
  if (FLinkClient) return FLinkClient->state() == QAbstractSocket::ConnectedState;
  const quint16 port = ListenOnLoopback(*FParts.SocketLink);
  if (port == 0) return false;
  QObject::connect(FParts.SocketLink, &TSocketLink::serverDataRead, FParts.SocketLink, [this](const QByteArray& data) {
    // Every byte counts towards FLinkRead, whatever it says, but only a read of exactly "2" is
    // expected to strike cap 29.
    FLinkRead += data.size();
    if (data == "2") FExpected.Record(ReplayEvent::Stroke(29));
  });
  FLinkClient = std::make_unique<QTcpSocket>();
  FLinkClient->connectToHost(QHostAddress::LocalHost, port);
  return FLinkClient->waitForConnected(2000);
}

bool MonkeyActions::SocketRead() {
  if (!ConnectLink()) {
    FFinding = "the link's server took no connection on the loopback";
    Note("link: no connection");
    return true;
  }
  const QByteArray payload(FRandom.Pick(kPayloads));
  // FLinkRead is a running total over all payloads: after 5 bytes, sending "22" gives a target of
  // 7.
  const qint64 target = FLinkRead + payload.size();
  FLinkClient->write(payload);
  FLinkClient->flush();
  // qWait runs the event loop, which lets the server's read signal reach the counting handler.
  // Waiting for the whole payload also keeps two sends apart: two "2" payloads read together would
  // be "22", which is no stroke.
  QElapsedTimer waited;
  waited.start();
  while (FLinkRead < target && waited.elapsed() < 2000) QTest::qWait(1);
  if (FLinkRead != target)
    FFinding = "the link's server read " + std::to_string(FLinkRead) + " bytes of " + std::to_string(target);
  Note("link: a peer sends \"" + QString::fromLatin1(payload).replace('\n', "\\n").replace('\r', "\\r").toStdString() +
       "\"");
  return true;
}

}  // namespace t406::monkey
