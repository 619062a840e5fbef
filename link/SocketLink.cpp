#include "SocketLink.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "DottedQuad.h"

namespace t406 {
namespace {

const QString kErrorText = QStringLiteral("error");

}  // namespace

TSocketLink::TSocketLink(QObject* parent)
    : QObject(parent), FClientSocket1(new QTcpSocket(this)), FServerSocket1(new QTcpServer(this)) {
  FClientSocket1->setObjectName(QStringLiteral("ClientSocket1"));
  FServerSocket1->setObjectName(QStringLiteral("ServerSocket1"));
  // A proxy would mean a name look-up and traffic to a third host: the link goes direct.
  FClientSocket1->setProxy(QNetworkProxy::NoProxy);
  FServerSocket1->setProxy(QNetworkProxy::NoProxy);
  connect(FClientSocket1, &QAbstractSocket::errorOccurred, this, &TSocketLink::ClientSocket1Error);
  connect(FClientSocket1, &QIODevice::readyRead, this, &TSocketLink::ClientSocket1Read);
  connect(FServerSocket1, &QTcpServer::newConnection, this, &TSocketLink::ServerSocket1Accept);
}

void TSocketLink::Button1Click(const QString& address) {
  const std::optional<quint32> host = ParseDottedQuad(address);
  if (!host || FClientSocket1->state() != QAbstractSocket::UnconnectedState) {
    emit messageRequested(kErrorText);
    return;
  }
  // An attempt that fails before connectToHost returns reports its error at once; that
  // failure is this click's "error", not a later error of the connection.
  FClientStarting = true;
  FClientSocket1->connectToHost(QHostAddress(*host), FPort);
  FClientStarting = false;
  if (FClientSocket1->state() == QAbstractSocket::UnconnectedState) emit messageRequested(kErrorText);
}

void TSocketLink::Button2Click() {}

void TSocketLink::Button4Click() {
  const bool connected = FClientSocket1->state() == QAbstractSocket::ConnectedState;
  emit messageRequested(connected ? QStringLiteral("T") : QStringLiteral("F"));
}

void TSocketLink::ServerSocket1ClientRead(QTcpSocket* socket) {
  if (socket == nullptr) return;
  const QByteArray text = socket->readAll();
  emit serverDataRead(text);
  if (text == QByteArrayLiteral("2")) emit sbtn2ClickRequested();
}

quint16 TSocketLink::GetPort() const { return FPort; }

void TSocketLink::SetPort(quint16 port) { FPort = port; }

const QTcpSocket& TSocketLink::ClientSocket1() const { return *FClientSocket1; }

const QTcpServer& TSocketLink::ServerSocket1() const { return *FServerSocket1; }

void TSocketLink::ClientSocket1Error(QAbstractSocket::SocketError error) {
  // A peer that closes only ends the connection (Button4 then shows "F"); it is no error.
  if (FClientStarting || error == QAbstractSocket::RemoteHostClosedError) return;
  emit errorRaised(FClientSocket1->errorString());
}

void TSocketLink::ClientSocket1Read() {
  // The client never reads: drop what a peer sends so that it cannot pile up in memory.
  FClientSocket1->readAll();
}

void TSocketLink::ServerSocket1Accept() {
  while (QTcpSocket* socket = FServerSocket1->nextPendingConnection()) {
    connect(socket, &QIODevice::readyRead, this, [this, socket] { ServerSocket1ClientRead(socket); });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  }
}

}  // namespace t406
