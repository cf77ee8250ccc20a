/*
 * Keeps the registry's contents in a stack of Contents, and every call reads or writes the top
 * one. The bottom entry is the process-wide registry; each ScopedRegistry pushes its own empty
 * Contents and removes it when it ends. Key lowercases every ProgID and server name before any
 * insert or lookup. CreateObject tries the (ProgID, server) pair, then the local one, and raises
 * 429 through CannotCreate at each failure it checks. GetObject reads the running table the same
 * way, and both honour the unavailable set first.
 */
#include "platform/com/registry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/vb/error.h"

namespace com {

// Kept behind a pointer in ScopedRegistry, so registry.h never needs these containers.
struct ScopedRegistry::Contents {
  // A local registration is stored under an empty server name.
  std::map<std::pair<std::string, std::string>, Factory> classes;  // by (ProgID, server)
  // Lowercased ProgIDs; it is checked before the class and running tables, so it overrides both.
  std::set<std::string> unavailable;
  // Holds a shared reference, so a registered object stays alive until it is revoked or replaced.
  std::map<std::string, std::shared_ptr<Object>> running;
};

namespace {

using Contents = ScopedRegistry::Contents;

// Never destroyed: objects still registered at exit must not outlive what they use.
std::vector<Contents*>& Stack() {
  // The first Contents is never removed, so Current always has an entry to return.
  static auto* stack = new std::vector<Contents*>{new Contents};
  return *stack;
}

Contents& Current() {
  return *Stack().back();
}

// Folds byte by byte with std::tolower; in the default C locale only A–Z change.
std::string Key(std::string_view text) {
  std::string key(text);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// Reports the ProgID as the caller spelled it, not its lowercased key.
[[noreturn]] void CannotCreate(std::string_view progId) {
  vb::Raise(vb::kCannotCreateObject, {}, std::string(progId));
}

}  // namespace

ScopedRegistry::ScopedRegistry() : contents_(std::make_unique<Contents>()) {
  Stack().push_back(contents_.get());
}

ScopedRegistry::~ScopedRegistry() {
  // Erases by pointer rather than popping, so scoped registries that end out of order each remove
  // only their own.
  std::erase(Stack(), contents_.get());
}

void Register(std::string_view progId, Factory factory) {
  Register(progId, {}, std::move(factory));
}

void Register(std::string_view progId, std::string_view server, Factory factory) {
  Current().classes[{Key(progId), Key(server)}] = std::move(factory);
}

std::shared_ptr<Object> CreateObject(std::string_view progId) {
  return CreateObject(progId, {});
}

std::shared_ptr<Object> CreateObject(std::string_view progId, std::string_view server) {
  Contents& registry = Current();
  const std::string key = Key(progId);
  if (registry.unavailable.contains(key)) CannotCreate(progId);
  auto found = registry.classes.find({key, Key(server)});
  // Example: CreateObject("Demo.Class", "SRV1") with only a local registration misses
  // ("demo.class", "srv1") and then finds ("demo.class", "").
  if (found == registry.classes.end()) found = registry.classes.find({key, {}});
  // An empty Factory counts as no registration.
  if (found == registry.classes.end() || !found->second) CannotCreate(progId);
  std::shared_ptr<Object> object = found->second();
  // Errors the factory throws pass through; only a null result becomes 429.
  if (object == nullptr) CannotCreate(progId);
  return object;
}

void MakeUnavailable(std::string_view progId) {
  Current().unavailable.insert(Key(progId));
}

void MakeAvailable(std::string_view progId) {
  Current().unavailable.erase(Key(progId));
}

void RegisterRunning(std::string_view progId, std::shared_ptr<Object> object) {
  Current().running[Key(progId)] = std::move(object);
}

void RevokeRunning(std::string_view progId) {
  Current().running.erase(Key(progId));
}

std::shared_ptr<Object> GetObject(std::string_view progId) {
  Contents& registry = Current();
  const std::string key = Key(progId);
  auto found = registry.running.find(key);
  if (registry.unavailable.contains(key) || found == registry.running.end() ||
      found->second == nullptr) {
    CannotCreate(progId);
  }
  return found->second;
}

}  // namespace com
