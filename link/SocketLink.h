#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace t406 {

/// The hidden page's TCP link: a client that only connects and never sends, and a server
/// that a normal run never makes listen, whose connections strike key cap sbtn_2 on
/// exactly "2". Non-blocking: every event arrives on the GUI thread's event loop. What it
/// needs from the window (message box, error box, the click on sbtn_2) it asks by signal.
class TSocketLink : public QObject {
  Q_OBJECT

 public:
  static constexpr quint16 kDefaultPort = 80;

  /// Both sockets inactive: nothing connects, nothing listens, no socket is open.
  explicit TSocketLink(QObject* parent = nullptr);

  /// Starts a non-blocking connection of the client to a dotted-decimal IPv4 address on
  /// the link's port; "error" when the text is no such address, the client is already
  /// connecting or connected, or the attempt cannot start.
  void Button1Click(const QString& address);
  /// Does nothing; serves Button2 "Test" and the invisible Button5.
  void Button2Click();
  /// Shows "T" when the client's connection is established, "F" otherwise.
  void Button4Click();
  /// Takes all unread data of a server connection as one text; exactly "2" strikes sbtn_2.
  void ServerSocket1ClientRead(QTcpSocket* socket);

  /// The client's remote port and the server's local port: 80 unless a test replaces it.
  quint16 GetPort() const;
  /// Replaces the port for the next connection attempt.
  void SetPort(quint16 port);

  const QTcpSocket& ClientSocket1() const;
  const QTcpServer& ServerSocket1() const;

 signals:
  /// The window shows text in a message box.
  void messageRequested(const QString& text);
  /// The window shows message in its general error box, as for an error in an event.
  void errorRaised(const QString& message);
  /// The window performs a direct click on sbtn_2: one keystroke of key index 29.
  void sbtn2ClickRequested();
  /// What one server read took, before it is judged.
  void serverDataRead(const QByteArray& data);

 private:
  void ClientSocket1Error(QAbstractSocket::SocketError error);
  void ClientSocket1Read();
  void ServerSocket1Accept();

  QTcpSocket* FClientSocket1;
  QTcpServer* FServerSocket1;
  quint16 FPort = kDefaultPort;
  bool FClientStarting = false;
};

}  // namespace t406
