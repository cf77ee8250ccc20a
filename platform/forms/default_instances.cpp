/*
 * Keeps a stack of name-to-factory maps: the bottom one, never destroyed, serves the process, and
 * each ScopedDefaultInstances pushes its own for its lifetime. Registering and looking up always
 * use the top map, and a lookup returns whatever that factory makes. A scope's destructor removes
 * its map by address, so scopes need not end in order.
 */
#include "platform/forms/default_instances.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace forms {

struct ScopedDefaultInstances::Factories {
  std::map<std::string, DefaultInstanceFactory, std::less<>> byName;
};

namespace {

using Factories = ScopedDefaultInstances::Factories;

// Never destroyed: a library may still ask for its forms while the process ends.
std::vector<Factories*>& Stack() {
  static auto* stack = new std::vector<Factories*>{new Factories};
  return *stack;
}

Factories& Current() {
  return *Stack().back();
}

}  // namespace

ScopedDefaultInstances::ScopedDefaultInstances() : factories_(std::make_unique<Factories>()) {
  Stack().push_back(factories_.get());
}

ScopedDefaultInstances::~ScopedDefaultInstances() {
  std::erase(Stack(), factories_.get());
}

void RegisterDefaultInstance(std::string_view name, DefaultInstanceFactory factory) {
  Current().byName[std::string(name)] = std::move(factory);
}

std::shared_ptr<Form> DefaultInstance(std::string_view name) {
  const Factories& factories = Current();
  auto found = factories.byName.find(name);
  // A registered but empty factory counts as no registration.
  if (found == factories.byName.end() || !found->second) return nullptr;
  return found->second();
}

}  // namespace forms
