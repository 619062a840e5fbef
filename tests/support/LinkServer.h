#pragma once
// For tests only: the link's server, which a normal run never makes listen, listening on
// the loopback. The server is found as the child the window knows it by, ServerSocket1.

#include <QHostAddress>
#include <QTcpServer>

#include "SocketLink.h"

namespace t406 {

/// Makes the link's server listen on 127.0.0.1 at a free port; that port (the one it
/// listens on already, if it does), or 0 when it cannot listen.
inline quint16 ListenOnLoopback(TSocketLink& link) {
  auto* server = link.findChild<QTcpServer*>(QStringLiteral("ServerSocket1"), Qt::FindDirectChildrenOnly);
  if (server == nullptr) return 0;
  if (!server->isListening() && !server->listen(QHostAddress::LocalHost, 0)) return 0;
  return server->serverPort();
}

}  // namespace t406
