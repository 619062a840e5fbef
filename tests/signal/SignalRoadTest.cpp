// The road that the signal path view draws, taken from keystrokes recorded with the
// machine library: which row each column lights, the numbering of the passes and their
// loop-back wires, the stepping and the pins that held the chains; and the road in words.
#include <QtTest>
#include <array>

#include "SignalDescription.h"
#include "SignalRoad.h"
#include "Strokes.h"

using namespace t406;
using t406::test::Recorded;
using t406::test::StrokeCase;

namespace {

constexpr std::array kCases{
    StrokeCase{"H at the start", kEncipher, k30Letters, kRus, "", 'H'},
    StrokeCase{"O after HELL", kEncipher, k30Letters, kRus, "HELL", 'O'},
    StrokeCase{"decipher J at the start", kDecipher, k30Letters, kRus, "", 'J'},
    StrokeCase{"space bar after A", kEncipher, k30Letters, kRus, "A", ' '},
    StrokeCase{"LAT F: a loop-back on the way in", kEncipher, k30Letters, kLat, "", 'F'},
    StrokeCase{"LAT B: loop-backs on the way back", kEncipher, k30Letters, kLat, "", 'B'},
    StrokeCase{"numerals A: eleven passes", kEncipher, k10Numerals, kRus, "", 'A'},
    StrokeCase{"LAT C: no contact", kEncipher, k30Letters, kLat, "", 'C'},
    StrokeCase{"plain text H", kPlainText, k30Letters, kRus, "", 'H'},
    StrokeCase{"plain text space", kPlainText, k30Letters, kRus, "", ' '},
};

const StrokeCase& CaseNamed(const QString& name) {
  for (const StrokeCase& c : kCases) {
    if (name == QLatin1String(c.name)) return c;
  }
  qFatal("no case %s", qPrintable(name));
}

// The rows a pass lights, column by column in the order it meets them.
QList<int> EnterRows(const RoadPass& pass) {
  QList<int> rows;
  for (const RoadStop& stop : pass.stops) rows << stop.enterRow;
  return rows;
}

}  // namespace

class SignalRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // H at the start in "Encipher", contact by contact as t406-cli --trace H gives it: in
  // on keyboard contact 1, entry plate 13 (stack row 16), through reels 10 to 1 to stack
  // 26, reflector plate 23, reflected onto 15 (row 18), back through reels 1 to 10 to
  // stack 9, entry plate 6, keyboard contact 27, which J drives.
  void theFirstKeyLightsTheContactsOfItsTrace() {
    const SignalRoad road = RoadOf(Recorded(kCases[0]));
    QCOMPARE(road.cap, std::string("H"));
    QCOMPARE(road.keyboardContact, 1);
    QCOMPARE(road.passes.size(), std::size_t{2});
    const RoadPass& in = road.passes[0];
    QVERIFY(in.inward);
    QCOMPARE(in.number, 1);
    QCOMPARE(EnterRows(in), QList<int>({1, 16, 16, 9, 2, 13, 9, 7, 12, 17, 25, 9, 26}));
    QCOMPARE(in.stops.front().column, kKeyboardColumn);
    QCOMPARE(in.stops[2], (RoadStop{ReelColumn(10), 16, 9}));
    QCOMPARE(in.stops.back(), (RoadStop{kReflectorColumn, 26, 26}));
    QCOMPARE(PlateOfRow(in.stops[1].enterRow), 13);
    QCOMPARE(road.reflectedFromRow, 26);
    QCOMPARE(road.reflectedToRow, 18);
    const RoadPass& back = road.passes[1];
    QVERIFY(!back.inward);
    QCOMPARE(back.number, 2);
    QCOMPARE(EnterRows(back), QList<int>({18, 18, 29, 17, 6, 6, 3, 1, 25, 18, 26, 9, 27}));
    QCOMPARE(back.stops[1], (RoadStop{ReelColumn(1), 18, 29}));
    QCOMPARE(PlateOfRow(back.stops[11].enterRow), 6);
    QCOMPARE(back.stops.back(), (RoadStop{kKeyboardColumn, 27, 27}));
    QCOMPARE(road.printed, std::string("J"));
    QCOMPARE(in.loopToRow, -1);
    QCOMPARE(back.loopToRow, -1);
  }

  // Reel 2 (going up) held the even chain with the pin it senses at 17 letters past its
  // position, reel 7 (going down) the odd chain with the one at 20 past; reels 2, 7, 9 stepped.
  void theFirstKeyShowsTheStepping() {
    const SignalRoad road = RoadOf(Recorded(kCases[0]));
    QList<int> stepped;
    for (int n = 1; n <= 10; ++n) {
      if (road.reels[n - 1].stepped) stepped << n;
    }
    QCOMPARE(stepped, QList<int>({2, 7, 9}));
    QCOMPARE(road.evenHeldBy, 2);
    QCOMPARE(road.oddHeldBy, 7);
    QCOMPARE(road.reels[1].held, HeldChain::Even);
    QCOMPARE(road.reels[1].heldPinRow, 17);
    QCOMPARE(road.reels[6].held, HeldChain::Odd);
    QCOMPARE(road.reels[6].heldPinRow, 20);
    for (int n : {1, 3, 4, 5, 6, 8, 9, 10}) QCOMPARE(road.reels[n - 1].held, HeldChain::None);
    QCOMPARE(road.reels[0].direction, pDown);
    QCOMPARE(road.reels[1].direction, pUp);
    QCOMPARE(road.reels[9].type, 9);
    QCOMPARE(road.reels[9].side, 1);
  }

  // Every road is one line: each column is entered where the one before was left (the
  // keyboard-to-plate wiring aside), the passes are numbered in order, inward ones first,
  // and loop-back wires lead from where a pass ends to where the next begins.
  void roadsHangTogether_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inward");
    QTest::addColumn<int>("back");
    const std::array<std::pair<int, int>, kCases.size()> passes{{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 3}, {9, 2}, {0, 0}, {0, 0}}};
    for (std::size_t i = 0; i < kCases.size(); ++i) {
      QTest::newRow(kCases[i].name) << QString::fromLatin1(kCases[i].name) << passes[i].first << passes[i].second;
    }
  }
  void roadsHangTogether() {
    QFETCH(QString, name);
    QFETCH(int, inward);
    QFETCH(int, back);
    const StrokeRecord record = Recorded(CaseNamed(name));
    const SignalRoad road = RoadOf(record);
    QCOMPARE(static_cast<int>(road.passes.size()), inward + back);
    for (std::size_t i = 0; i < road.passes.size(); ++i) {
      const RoadPass& pass = road.passes[i];
      QCOMPARE(pass.number, static_cast<int>(i) + 1);
      QCOMPARE(pass.inward, static_cast<int>(i) < inward);
      QCOMPARE(pass.stops.size(), std::size_t{13});
      for (std::size_t s = 1; s < pass.stops.size(); ++s) {
        const bool wiring = pass.stops[s - 1].column == kKeyboardColumn || pass.stops[s].column == kKeyboardColumn;
        if (!wiring) QCOMPARE(pass.stops[s].enterRow, pass.stops[s - 1].leaveRow);
      }
      const bool last = i + 1 == road.passes.size() || (pass.inward && !road.passes[i + 1].inward);
      QCOMPARE(pass.loopToRow < 0, last);
      if (last) continue;
      const RoadPass& next = road.passes[i + 1];
      QCOMPARE(pass.loopFromRow, pass.stops.back().leaveRow);
      QCOMPARE(pass.loopToRow, next.stops.front().enterRow);
    }
    if (inward > 0) {
      QCOMPARE(road.passes.front().stops.front().enterRow, road.keyboardContact);
      QCOMPARE(road.reflectedFromRow, road.passes[inward - 1].stops.back().leaveRow);
      QCOMPARE(road.reflectedToRow, road.passes[inward].stops.front().enterRow);
    }
    // The way each reel stepped agrees with the machine's report, and a holding reel's
    // marked pin is the one it senses: 17 letters past its position going up, 20 going down.
    if (record.plain) return;
    int holders = 0;
    for (int n = 1; n <= 10; ++n) {
      const RoadReel& reel = road.reels[n - 1];
      QCOMPARE(reel.stepped, record.steps.Stepped(n));
      if (reel.held == HeldChain::None) continue;
      ++holders;
      QCOMPARE(reel.heldPinRow, reel.direction == pUp ? 17 : 20);
      QCOMPARE(n % 2 == 0, reel.held == HeldChain::Even);
    }
    QCOMPARE(holders, (road.evenHeldBy != 0) + (road.oddHeldBy != 0));
  }

  void aKeyWithoutContactShowsAsSuch() {
    const SignalRoad road = RoadOf(Recorded(CaseNamed("LAT C: no contact")));
    QVERIFY(road.noContact);
    QVERIFY(road.passes.empty());
    QCOMPARE(road.printed, std::string("*"));
    QVERIFY(road.reels[1].stepped);
  }

  void plainTextShowsTheKeyPrintedDirectly() {
    const SignalRoad road = RoadOf(Recorded(CaseNamed("plain text H")));
    QVERIFY(road.plain);
    QVERIFY(road.passes.empty());
    QCOMPARE(road.printed, std::string("H"));
    for (const RoadReel& reel : road.reels) QVERIFY(!reel.stepped);
  }

  void descriptionReadsTheRoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("H at the start")
        << "H at the start"
        << "key H, contact 1, entry plate 13, reels 10 to 1: 9 2 13 9 7 12 17 25 9 26, reflector plate 23, "
           "reflected to 15, reels 1 to 10: 29 17 6 6 3 1 25 18 26 9, entry plate 6, contact 27, printed J; "
           "reels 2, 7 and 9 stepped; reel 2 held the even chain, reel 7 the odd chain";
    QTest::newRow("no contact") << "LAT C: no contact"
                                << "key C, no contact: prints *; reels 2, 7 and 9 stepped; reel 2 held the even "
                                   "chain, reel 7 the odd chain";
    QTest::newRow("plain text") << "plain text H" << "key H, plain text: printed H directly; no reel moves";
    // A printed space is said in words: a screen reader says nothing for a blank.
    QTest::newRow("plain text space") << "plain text space"
                                      << "key space bar, plain text: printed a space directly; no reel moves";
  }
  void descriptionReadsTheRoad() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(DescribeRoad(RoadOf(Recorded(CaseNamed(name))))), expected);
  }

  // With loop-backs every pass is numbered and each wire named where it leads.
  void descriptionNumbersThePassesOfALoopBack() {
    const SignalRoad road = RoadOf(Recorded(CaseNamed("LAT F: a loop-back on the way in")));
    const QString words = QString::fromStdString(DescribeRoad(road));
    QVERIFY2(words.contains(QStringLiteral(", pass 1: entry plate ")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral(", loop-back to contact %1, pass 2: entry plate ")
                                .arg(road.passes[1].stops.front().enterRow)),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral(", pass 3: reels 1 to 10: ")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("printed H; ")), qPrintable(words));
    const QString back = QString::fromStdString(DescribeRoad(RoadOf(Recorded(CaseNamed("LAT B: loop-backs on the way back")))));
    QVERIFY2(back.contains(QStringLiteral(", loop-back to reflector plate ")), qPrintable(back));
    QVERIFY2(back.contains(QStringLiteral(", pass 4: reels 1 to 10: ")), qPrintable(back));
  }
};

QTEST_MAIN(SignalRoadTest)
#include "SignalRoadTest.moc"
