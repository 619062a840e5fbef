#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <random>

#include "LinkServer.h"
#include "SocketLink.h"

using t406::ListenOnLoopback;
using t406::TSocketLink;

namespace {

constexpr int kWaitMs = 5000;
// How long a test watches for something that must not happen.
constexpr int kQuietMs = 200;

int OpenSocketCount() {
  int count = 0;
  const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System);
  for (const QFileInfo& fd : fds) {
    // QFileInfo resolves links against the file system; a socket's link names no file.
    char target[64] = {};
    const QByteArray path = fd.absoluteFilePath().toLocal8Bit();
    if (::readlink(path.constData(), target, sizeof target - 1) > 0 &&
        QByteArray(target).startsWith("socket:")) {
      ++count;
    }
  }
  return count;
}

QStringList Texts(const QSignalSpy& spy) {
  QStringList texts;
  for (const QList<QVariant>& call : spy) texts << call.at(0).toString();
  return texts;
}

/// Lowers the open-file limit so that no new descriptor can be had, until destroyed.
class NoFreeDescriptor {
 public:
  NoFreeDescriptor() {
    ::getrlimit(RLIMIT_NOFILE, &FSaved);
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ::close(lowestFree);
    rlimit lowered = FSaved;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    FActive = lowestFree >= 0 && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
  }
  ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &FSaved); }
  NoFreeDescriptor(const NoFreeDescriptor&) = delete;
  NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;
  bool Active() const { return FActive; }

 private:
  rlimit FSaved{};
  bool FActive = false;
};

}  // namespace

class SocketLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsWithBothSocketsInactive();
  void opensNoSocketWhenConstructed();
  void button2DoesNothing();
  void reportsFBeforeAnyAttempt();
  void reportsFWhileConnectingAndTOnceConnected();
  void reportsFOnceTheConnectionIsLost_data();
  void reportsFOnceTheConnectionIsLost();
  void refusedConnectionReachesTheErrorBox();
  void refusesInvalidAddressesWithoutLookUp_data();
  void refusesInvalidAddressesWithoutLookUp();
  void clickWhileBusyKeepsTheConnection_data();
  void clickWhileBusyKeepsTheConnection();
  void attemptThatCannotStartShowsError();
  void dropsWhatAPeerSendsToTheClient();

  void listensOnLoopbackOnlyForTests();
  void serverStrikesOnExactTwoOnly_data();
  void serverStrikesOnExactTwoOnly();
  void emptyReadStrikesNothing();
  void connectionsAreHandledOnTheirOwn();
  void randomChunksStrikeOnlyOnExactTwo();

 private:
  /// A test server on 127.0.0.1 that the link's client connects to.
  void StartPeerServer();
  /// Clicks Button1 for 127.0.0.1 and waits until the peer server has the connection.
  QTcpSocket* ConnectClient();
  /// A test client connected to the link's own server, once the link has accepted it.
  std::unique_ptr<QTcpSocket> ConnectToLinkServer();
  /// Writes chunk and returns the server reads that took it; empty list on time-out.
  QByteArrayList SendAndWaitForReads(QTcpSocket& peer, const QByteArray& chunk);

  std::unique_ptr<TSocketLink> FLink;
  std::unique_ptr<QSignalSpy> FMessages;
  std::unique_ptr<QSignalSpy> FErrors;
  std::unique_ptr<QSignalSpy> FStrikes;
  std::unique_ptr<QSignalSpy> FReads;
  std::unique_ptr<QTcpServer> FPeerServer;
  quint16 FLinkServerPort = 0;
};

void SocketLinkTest::init() {
  FLink = std::make_unique<TSocketLink>();
  FMessages = std::make_unique<QSignalSpy>(FLink.get(), &TSocketLink::messageRequested);
  FErrors = std::make_unique<QSignalSpy>(FLink.get(), &TSocketLink::errorRaised);
  FStrikes = std::make_unique<QSignalSpy>(FLink.get(), &TSocketLink::sbtn2ClickRequested);
  FReads = std::make_unique<QSignalSpy>(FLink.get(), &TSocketLink::serverDataRead);
}

void SocketLinkTest::cleanup() {
  FReads.reset();
  FStrikes.reset();
  FErrors.reset();
  FMessages.reset();
  FLink.reset();
  FPeerServer.reset();
  FLinkServerPort = 0;
}

void SocketLinkTest::StartPeerServer() {
  FPeerServer = std::make_unique<QTcpServer>();
  QVERIFY(FPeerServer->listen(QHostAddress::LocalHost, 0));
  FLink->SetPort(FPeerServer->serverPort());
}

QTcpSocket* SocketLinkTest::ConnectClient() {
  QSignalSpy accepted(FPeerServer.get(), &QTcpServer::newConnection);
  QSignalSpy connected(&FLink->ClientSocket1(), &QAbstractSocket::connected);
  FLink->Button1Click(QStringLiteral("127.0.0.1"));
  if ((connected.isEmpty() && !connected.wait(kWaitMs)) ||
      (accepted.isEmpty() && !accepted.wait(kWaitMs))) {
    return nullptr;
  }
  return FPeerServer->nextPendingConnection();
}

std::unique_ptr<QTcpSocket> SocketLinkTest::ConnectToLinkServer() {
  if (FLinkServerPort == 0) FLinkServerPort = ListenOnLoopback(*FLink);
  QSignalSpy accepted(&FLink->ServerSocket1(), &QTcpServer::newConnection);
  auto peer = std::make_unique<QTcpSocket>();
  QSignalSpy connected(peer.get(), &QAbstractSocket::connected);
  peer->connectToHost(QHostAddress::LocalHost, FLinkServerPort);
  if ((connected.isEmpty() && !connected.wait(kWaitMs)) ||
      (accepted.isEmpty() && !accepted.wait(kWaitMs))) {
    return nullptr;
  }
  return peer;
}

QByteArrayList SocketLinkTest::SendAndWaitForReads(QTcpSocket& peer, const QByteArray& chunk) {
  const qsizetype first = FReads->size();
  peer.write(chunk);
  qsizetype received = 0;
  QByteArrayList reads;
  while (received < chunk.size()) {
    if (FReads->size() == first + reads.size() && !FReads->wait(kWaitMs)) {
      return {};
    }
    for (qsizetype i = first + reads.size(); i < FReads->size(); ++i) {
      reads << FReads->at(i).at(0).toByteArray();
      received += reads.last().size();
    }
  }
  return reads;
}

void SocketLinkTest::startsWithBothSocketsInactive() {
  QCOMPARE(FLink->GetPort(), quint16{80});
  QCOMPARE(FLink->ClientSocket1().state(), QAbstractSocket::UnconnectedState);
  QCOMPARE(FLink->ClientSocket1().socketDescriptor(), qintptr{-1});
  QVERIFY(!FLink->ServerSocket1().isListening());
  QCOMPARE(FLink->ServerSocket1().socketDescriptor(), qintptr{-1});
  QCOMPARE(FLink->ClientSocket1().objectName(), QStringLiteral("ClientSocket1"));
  QCOMPARE(FLink->ServerSocket1().objectName(), QStringLiteral("ServerSocket1"));
}

void SocketLinkTest::opensNoSocketWhenConstructed() {
  const int before = OpenSocketCount();
  TSocketLink another;
  QCoreApplication::processEvents();
  QCOMPARE(OpenSocketCount(), before);
  // The counter itself sees sockets: one more appears once a server listens.
  QVERIFY(ListenOnLoopback(another) != 0);
  QCOMPARE(OpenSocketCount(), before + 1);
}

void SocketLinkTest::button2DoesNothing() {
  QSignalSpy states(&FLink->ClientSocket1(), &QAbstractSocket::stateChanged);
  FLink->Button2Click();
  QCoreApplication::processEvents();
  QVERIFY(FMessages->isEmpty());
  QVERIFY(FErrors->isEmpty());
  QVERIFY(FStrikes->isEmpty());
  QVERIFY(states.isEmpty());
  QVERIFY(!FLink->ServerSocket1().isListening());
}

void SocketLinkTest::reportsFBeforeAnyAttempt() {
  FLink->Button4Click();
  QCOMPARE(Texts(*FMessages), QStringList{QStringLiteral("F")});
}

void SocketLinkTest::reportsFWhileConnectingAndTOnceConnected() {
  StartPeerServer();
  QSignalSpy accepted(FPeerServer.get(), &QTcpServer::newConnection);
  QSignalSpy connected(&FLink->ClientSocket1(), &QAbstractSocket::connected);
  FLink->Button1Click(QStringLiteral("127.0.0.1"));
  QCOMPARE(FLink->ClientSocket1().state(), QAbstractSocket::ConnectingState);
  FLink->Button4Click();
  QVERIFY(connected.wait(kWaitMs));
  FLink->Button4Click();
  QCOMPARE(Texts(*FMessages), (QStringList{QStringLiteral("F"), QStringLiteral("T")}));
  QVERIFY(FErrors->isEmpty());
  QCOMPARE(FLink->ClientSocket1().peerAddress(), QHostAddress(QHostAddress::LocalHost));
  QCOMPARE(FLink->ClientSocket1().peerPort(), FPeerServer->serverPort());

  // The client never sends.
  QVERIFY(!accepted.isEmpty() || accepted.wait(kWaitMs));
  QTcpSocket* peer = FPeerServer->nextPendingConnection();
  QVERIFY(peer != nullptr);
  QSignalSpy peerRead(peer, &QIODevice::readyRead);
  QVERIFY(!peerRead.wait(kQuietMs));
  QCOMPARE(peer->bytesAvailable(), qint64{0});
}

void SocketLinkTest::reportsFOnceTheConnectionIsLost_data() {
  QTest::addColumn<bool>("reset");
  QTest::newRow("peer closes") << false;
  QTest::newRow("peer resets") << true;
}

void SocketLinkTest::reportsFOnceTheConnectionIsLost() {
  QFETCH(bool, reset);
  StartPeerServer();
  QTcpSocket* accepted = ConnectClient();
  QVERIFY(accepted != nullptr);
  FLink->Button4Click();
  QSignalSpy disconnected(&FLink->ClientSocket1(), &QAbstractSocket::disconnected);
  if (reset) {
    const linger abortive{1, 0};
    QCOMPARE(::setsockopt(static_cast<int>(accepted->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                          &abortive, sizeof abortive),
             0);
    accepted->abort();
  } else {
    accepted->close();
  }
  QVERIFY(disconnected.wait(kWaitMs));
  FLink->Button4Click();
  QCOMPARE(Texts(*FMessages), (QStringList{QStringLiteral("T"), QStringLiteral("F")}));
  QVERIFY(FErrors->isEmpty());
}

void SocketLinkTest::refusedConnectionReachesTheErrorBox() {
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  FLink->SetPort(closedPort);
  FLink->Button1Click(QStringLiteral("127.0.0.1"));
  QVERIFY(FMessages->isEmpty());
  QVERIFY(FErrors->wait(kWaitMs));
  QCOMPARE(FErrors->size(), 1);
  QCOMPARE(FLink->ClientSocket1().error(), QAbstractSocket::ConnectionRefusedError);
  QCOMPARE(Texts(*FErrors).first(), FLink->ClientSocket1().errorString());
  FLink->Button4Click();
  QCOMPARE(Texts(*FMessages), QStringList{QStringLiteral("F")});

  // A later click tries again.
  StartPeerServer();
  QVERIFY(ConnectClient() != nullptr);
  QCOMPARE(FErrors->size(), 1);
}

void SocketLinkTest::refusesInvalidAddressesWithoutLookUp_data() {
  QTest::addColumn<QString>("address");
  QTest::newRow("empty") << "";
  QTest::newRow("name") << "localhost";
  QTest::newRow("dotted name") << "loopback.invalid";
  QTest::newRow("octet above 255") << "999.1.1.1";
  QTest::newRow("three parts") << "1.2.3";
  QTest::newRow("short loopback") << "127.1";
  QTest::newRow("octal") << "010.0.0.1";
  QTest::newRow("hex") << "0x7f.0.0.1";
  QTest::newRow("trailing blanks") << "127.0.0.1  ";
  QTest::newRow("leading blank") << " 127.0.0.1";
  QTest::newRow("ipv6 loopback") << "::1";
}

void SocketLinkTest::refusesInvalidAddressesWithoutLookUp() {
  QFETCH(QString, address);
  QSignalSpy states(&FLink->ClientSocket1(), &QAbstractSocket::stateChanged);
  FLink->Button1Click(address);
  QCOMPARE(Texts(*FMessages), QStringList{QStringLiteral("error")});
  QVERIFY(!FErrors->wait(kQuietMs));
  // No state change at all: the client never went into its host look-up.
  QVERIFY(states.isEmpty());
  QCOMPARE(FLink->ClientSocket1().state(), QAbstractSocket::UnconnectedState);
  QCOMPARE(FLink->ClientSocket1().socketDescriptor(), qintptr{-1});
}

void SocketLinkTest::clickWhileBusyKeepsTheConnection_data() {
  QTest::addColumn<bool>("waitUntilConnected");
  QTest::addColumn<QString>("address");
  QTest::newRow("connecting, same address") << false << "127.0.0.1";
  QTest::newRow("connecting, other address") << false << "127.0.0.2";
  QTest::newRow("connected, same address") << true << "127.0.0.1";
  QTest::newRow("connected, other address") << true << "127.0.0.2";
  QTest::newRow("connected, invalid address") << true << "localhost";
}

void SocketLinkTest::clickWhileBusyKeepsTheConnection() {
  QFETCH(bool, waitUntilConnected);
  QFETCH(QString, address);
  StartPeerServer();
  QSignalSpy accepted(FPeerServer.get(), &QTcpServer::newConnection);
  QSignalSpy connected(&FLink->ClientSocket1(), &QAbstractSocket::connected);
  FLink->Button1Click(QStringLiteral("127.0.0.1"));
  if (waitUntilConnected) QVERIFY(connected.wait(kWaitMs));
  const QAbstractSocket::SocketState stateBefore = FLink->ClientSocket1().state();
  QSignalSpy states(&FLink->ClientSocket1(), &QAbstractSocket::stateChanged);
  FLink->Button1Click(address);
  QCOMPARE(Texts(*FMessages), QStringList{QStringLiteral("error")});
  QCOMPARE(FLink->ClientSocket1().state(), stateBefore);
  QVERIFY(states.isEmpty());

  QVERIFY(!connected.isEmpty() || connected.wait(kWaitMs));
  QVERIFY(!accepted.isEmpty() || accepted.wait(kWaitMs));
  QVERIFY(!accepted.wait(kQuietMs));
  QCOMPARE(accepted.size(), 1);
  QCOMPARE(connected.size(), 1);
  QCOMPARE(FLink->ClientSocket1().peerAddress(), QHostAddress(QHostAddress::LocalHost));
  QVERIFY(FErrors->isEmpty());
}

void SocketLinkTest::attemptThatCannotStartShowsError() {
  StartPeerServer();
  QSignalSpy accepted(FPeerServer.get(), &QTcpServer::newConnection);
  // A signal spy takes one signal before the descriptors run out: under the undefined
  // behaviour sanitizer the first call on a class checks its type through a pipe, which
  // needs descriptors, so a first spy call with none free is reported as a bad object.
  QSignalSpy spyCall(this, &QObject::objectNameChanged);
  setObjectName(QStringLiteral("attempt"));
  QCOMPARE(spyCall.size(), 1);
  {
    NoFreeDescriptor exhausted;
    QVERIFY(exhausted.Active());
    FLink->Button1Click(QStringLiteral("127.0.0.1"));
  }
  QCOMPARE(Texts(*FMessages), QStringList{QStringLiteral("error")});
  QCOMPARE(FLink->ClientSocket1().state(), QAbstractSocket::UnconnectedState);
  QVERIFY(!accepted.wait(kQuietMs));
  QVERIFY(FErrors->isEmpty());

  // Once descriptors are free again the same click connects.
  QVERIFY(ConnectClient() != nullptr);
  QCOMPARE(FMessages->size(), 1);
  QVERIFY(FErrors->isEmpty());
}

void SocketLinkTest::dropsWhatAPeerSendsToTheClient() {
  StartPeerServer();
  QTcpSocket* accepted = ConnectClient();
  QVERIFY(accepted != nullptr);
  QSignalSpy clientRead(&FLink->ClientSocket1(), &QIODevice::readyRead);
  QSignalSpy written(accepted, &QIODevice::bytesWritten);
  accepted->write(QByteArray(256 * 1024, '2'));
  while (accepted->bytesToWrite() > 0) QVERIFY(written.wait(kWaitMs));
  QVERIFY(!clientRead.isEmpty() || clientRead.wait(kWaitMs));
  QCOMPARE(FLink->ClientSocket1().bytesAvailable(), qint64{0});
  QVERIFY(FStrikes->isEmpty());
  QCOMPARE(FLink->ClientSocket1().state(), QAbstractSocket::ConnectedState);
}

void SocketLinkTest::listensOnLoopbackOnlyForTests() {
  const quint16 port = ListenOnLoopback(*FLink);
  QVERIFY(port != 0);
  QVERIFY(FLink->ServerSocket1().isListening());
  QCOMPARE(FLink->ServerSocket1().serverAddress(), QHostAddress(QHostAddress::LocalHost));
  QCOMPARE(FLink->ServerSocket1().serverPort(), port);
  QCOMPARE(ListenOnLoopback(*FLink), port);
}

void SocketLinkTest::serverStrikesOnExactTwoOnly_data() {
  QTest::addColumn<QByteArrayList>("writes");
  QTest::addColumn<int>("strikes");
  const QByteArray nul(1, '\0');
  QTest::newRow("2") << QByteArrayList{"2"} << 1;
  QTest::newRow("2 twice in separate reads") << QByteArrayList{"2", "2"} << 2;
  QTest::newRow("2, 22, 2 in separate reads") << QByteArrayList{"2", "22", "2"} << 2;
  QTest::newRow("22") << QByteArrayList{"22"} << 0;
  QTest::newRow("222") << QByteArrayList{"222"} << 0;
  QTest::newRow("2 and line end") << QByteArrayList{"2\n"} << 0;
  QTest::newRow("2 and CR LF") << QByteArrayList{"2\r\n"} << 0;
  QTest::newRow("blank before 2") << QByteArrayList{" 2"} << 0;
  QTest::newRow("x") << QByteArrayList{"x"} << 0;
  QTest::newRow("3") << QByteArrayList{"3"} << 0;
  QTest::newRow("2 merged after other bytes") << QByteArrayList{"x2"} << 0;
  QTest::newRow("2 merged before other bytes") << QByteArrayList{"2x"} << 0;
  QTest::newRow("2 split from other bytes") << QByteArrayList{"x", "2", "y"} << 1;
  QTest::newRow("2 and NUL") << QByteArrayList{QByteArray("2", 1) + nul} << 0;
  QTest::newRow("NUL") << QByteArrayList{nul} << 0;
  QTest::newRow("binary junk") << QByteArrayList{QByteArray("\x00\x32\xff\x80", 4)} << 0;
  QTest::newRow("fullwidth 2 in UTF-8") << QByteArrayList{"\xEF\xBC\x92"} << 0;
}

void SocketLinkTest::serverStrikesOnExactTwoOnly() {
  QFETCH(QByteArrayList, writes);
  QFETCH(int, strikes);
  const std::unique_ptr<QTcpSocket> peer = ConnectToLinkServer();
  QVERIFY(peer != nullptr);
  QByteArrayList reads;
  for (const QByteArray& chunk : writes) {
    const QByteArrayList taken = SendAndWaitForReads(*peer, chunk);
    QVERIFY(!taken.isEmpty());
    reads << taken;
  }
  // The case is judged by what the reads took: each write must have arrived on its own.
  QCOMPARE(reads, writes);
  QCOMPARE(FStrikes->size(), strikes);
  QVERIFY(FMessages->isEmpty());
  QVERIFY(FErrors->isEmpty());
}

void SocketLinkTest::emptyReadStrikesNothing() {
  const std::unique_ptr<QTcpSocket> peer = ConnectToLinkServer();
  QVERIFY(peer != nullptr);
  const QList<QTcpSocket*> connections = FLink->ServerSocket1().findChildren<QTcpSocket*>();
  QCOMPARE(connections.size(), 1);
  FLink->ServerSocket1ClientRead(connections.first());
  FLink->ServerSocket1ClientRead(nullptr);
  QCOMPARE(FReads->size(), 1);
  QVERIFY(FReads->first().at(0).toByteArray().isEmpty());
  QVERIFY(FStrikes->isEmpty());
  QVERIFY(FMessages->isEmpty());
}

void SocketLinkTest::connectionsAreHandledOnTheirOwn() {
  const std::unique_ptr<QTcpSocket> first = ConnectToLinkServer();
  const std::unique_ptr<QTcpSocket> second = ConnectToLinkServer();
  QVERIFY(first != nullptr && second != nullptr);
  QCOMPARE(FLink->ServerSocket1().findChildren<QTcpSocket*>().size(), 2);

  // Written back to back on two connections, each "2" is still a read of its own.
  first->write("2");
  second->write("2");
  while (FReads->size() < 2) QVERIFY(FReads->wait(kWaitMs));
  QCOMPARE(FStrikes->size(), 2);

  // Bytes on one connection never join a "2" on the other.
  QCOMPARE(SendAndWaitForReads(*first, "x"), QByteArrayList{"x"});
  QCOMPARE(SendAndWaitForReads(*second, "2"), QByteArrayList{"2"});
  QCOMPARE(FStrikes->size(), 3);

  // A connection that goes away leaves the other one working.
  QSignalSpy gone(FLink->ServerSocket1().findChildren<QTcpSocket*>().first(), &QObject::destroyed);
  first->disconnectFromHost();
  QVERIFY(gone.wait(kWaitMs));
  QCOMPARE(SendAndWaitForReads(*second, "2"), QByteArrayList{"2"});
  QCOMPARE(FStrikes->size(), 4);
}

void SocketLinkTest::randomChunksStrikeOnlyOnExactTwo() {
  const std::unique_ptr<QTcpSocket> peer = ConnectToLinkServer();
  QVERIFY(peer != nullptr);
  std::mt19937 random(406);
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> length(1, 4);
  std::uniform_int_distribution<int> byte(0, 255);
  // Mostly bytes that could pass for a "2" or sit next to one; the last pick is any byte.
  static constexpr char kLikely[] = {'2', '2', 'x', '\n', '\0'};
  std::uniform_int_distribution<int> likely(0, sizeof kLikely);
  int exactTwoReads = 0;
  for (int i = 0; i < 3000; ++i) {
    QByteArray chunk;
    if (kind(random) == 0) {
      chunk = "2";
    } else {
      for (int n = length(random); n > 0; --n) {
        const int pick = likely(random);
        chunk += pick < static_cast<int>(sizeof kLikely) ? kLikely[pick] : static_cast<char>(byte(random));
      }
    }
    const QByteArrayList taken = SendAndWaitForReads(*peer, chunk);
    QVERIFY2(!taken.isEmpty(), qPrintable(QStringLiteral("chunk %1 never arrived").arg(i)));
    exactTwoReads += static_cast<int>(taken.count(QByteArray("2")));
  }
  QCOMPARE(FStrikes->size(), exactTwoReads);
  // The loop really struck: about a third of the chunks are a lone "2".
  QVERIFY(exactTwoReads > 800);
}

QTEST_GUILESS_MAIN(SocketLinkTest)
#include "SocketLinkTest.moc"
