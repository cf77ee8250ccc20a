/*
 * A move hands the disconnect callback over and leaves the source empty. Disconnect clears the
 * callback before calling it, so it runs at most once.
 */
#include "platform/com/connection.h"

#include <utility>

namespace com {

Connection::Connection(Connection&& other) noexcept
    : disconnect_(std::exchange(other.disconnect_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Disconnect();
    disconnect_ = std::exchange(other.disconnect_, nullptr);
  }
  return *this;
}

void Connection::Disconnect() {
  if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
}

}  // namespace com
