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
    : QObject(parent),
      clientSocket1_(new QTcpSocket(this)),
      serverSocket1_(new QTcpServer(this)) {
  clientSocket1_->setObjectName(QStringLiteral("ClientSocket1"));
  serverSocket1_->setObjectName(QStringLiteral("ServerSocket1"));
  // A proxy would mean a name look-up and traffic to a third host: the link goes direct.
  clientSocket1_->setProxy(QNetworkProxy::NoProxy);
  serverSocket1_->setProxy(QNetworkProxy::NoProxy);
  connect(clientSocket1_, &QAbstractSocket::errorOccurred, this,
          &TSocketLink::ClientSocket1Error);
  connect(clientSocket1_, &QIODevice::readyRead, this, &TSocketLink::ClientSocket1Read);
  connect(serverSocket1_, &QTcpServer::newConnection, this,
          &TSocketLink::ServerSocket1Accept);
}

void TSocketLink::Button1Click(const QString& address) {
  const std::optional<quint32> host = ParseDottedQuad(address);
  if (!host || clientSocket1_->state() != QAbstractSocket::UnconnectedState) {
    emit messageRequested(kErrorText);
    return;
  }
  // An attempt that fails before connectToHost returns reports its error at once; that
  // failure is this click's "error", not a later error of the connection.
  clientStarting_ = true;
  clientSocket1_->connectToHost(QHostAddress(*host), port_);
  clientStarting_ = false;
  if (clientSocket1_->state() == QAbstractSocket::UnconnectedState) {
    emit messageRequested(kErrorText);
  }
}

void TSocketLink::Button2Click() {}

void TSocketLink::Button4Click() {
  const bool connected = clientSocket1_->state() == QAbstractSocket::ConnectedState;
  emit messageRequested(connected ? QStringLiteral("T") : QStringLiteral("F"));
}

void TSocketLink::ServerSocket1ClientRead(QTcpSocket* socket) {
  if (socket == nullptr) {
    return;
  }
  const QByteArray text = socket->readAll();
  emit serverDataRead(text);
  if (text == QByteArrayLiteral("2")) {
    emit sbtn2ClickRequested();
  }
}

quint16 TSocketLink::GetPort() const { return port_; }

void TSocketLink::SetPort(quint16 port) { port_ = port; }

quint16 TSocketLink::ListenOnLoopbackForTest() {
  if (!serverSocket1_->isListening() && !serverSocket1_->listen(QHostAddress::LocalHost, 0)) {
    return 0;
  }
  return serverSocket1_->serverPort();
}

const QTcpSocket& TSocketLink::ClientSocket1() const { return *clientSocket1_; }

const QTcpServer& TSocketLink::ServerSocket1() const { return *serverSocket1_; }

void TSocketLink::ClientSocket1Error(QAbstractSocket::SocketError error) {
  // A peer that closes only ends the connection (Button4 then shows "F"); it is no error.
  if (clientStarting_ || error == QAbstractSocket::RemoteHostClosedError) {
    return;
  }
  emit errorRaised(clientSocket1_->errorString());
}

void TSocketLink::ClientSocket1Read() {
  // The client never reads: drop what a peer sends so that it cannot pile up in memory.
  clientSocket1_->readAll();
}

void TSocketLink::ServerSocket1Accept() {
  while (QTcpSocket* socket = serverSocket1_->nextPendingConnection()) {
    connect(socket, &QIODevice::readyRead, this, [this, socket] { ServerSocket1ClientRead(socket); });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  }
}

}  // namespace t406
