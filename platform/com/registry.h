// The ProgID registry: which classes CreateObject can make, which objects are running for
// GetObject, and which components are missing from the machine. ProgIDs and server names are
// matched without regard to letter case, as the Windows registry does.
//
// One registry serves the process; a ScopedRegistry gives a test a fresh, empty one for its
// lifetime.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/object.h"

namespace com {

using Factory = std::function<std::shared_ptr<Object>()>;

// Registers the class that CreateObject(progId) makes, replacing an earlier registration.
void Register(std::string_view progId, Factory factory);
// Registers the class as made on that server: CreateObject(progId, server) uses it before the
// local registration.
void Register(std::string_view progId, std::string_view server, Factory factory);

// A new object of the class. Raises vb::Error 429 when the ProgID is not registered, is
// unavailable, or its factory makes nothing; errors of the factory itself pass through.
std::shared_ptr<Object> CreateObject(std::string_view progId);
// The same on a server; a server the ProgID is not registered for is ignored (the object is
// made locally).
std::shared_ptr<Object> CreateObject(std::string_view progId, std::string_view server);

// Makes the component missing (CreateObject and GetObject raise 429) or present again.
void MakeUnavailable(std::string_view progId);
void MakeAvailable(std::string_view progId);

// The running object of the class that GetObject returns; registering again replaces it.
void RegisterRunning(std::string_view progId, std::shared_ptr<Object> object);
void RevokeRunning(std::string_view progId);
// Raises vb::Error 429 when none is running or the component is unavailable.
std::shared_ptr<Object> GetObject(std::string_view progId);

class ScopedRegistry {
 public:
  ScopedRegistry();
  ~ScopedRegistry();
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;

  struct Contents;

 private:
  std::unique_ptr<Contents> contents_;
};

}  // namespace com
