// The add-in instance's state. Each module keeps its data in one struct of its own and reaches
// it through ModuleState<T>(): the struct lives in the current add-in instance, made on first
// use, never in free globals. Outlook runs one instance; a test takes a fresh one for its
// lifetime with ScopedAddinInstance.
//
//   namespace Quillset {
//   struct State { std::string lastFolderId; };
//   }
//   shell::ModuleState<Quillset::State>().lastFolderId = ...;
#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace shell {

class AddinInstance {
 public:
  template <class T>
  T& Get() {
    std::any& slot = modules_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot.template emplace<T>();
    return std::any_cast<T&>(slot);
  }

 private:
  std::map<std::type_index, std::any> modules_;
};

// The current instance: the innermost live ScopedAddinInstance, else the process's own.
AddinInstance& CurrentInstance();

template <class T>
T& ModuleState() {
  return CurrentInstance().Get<T>();
}

// A fresh add-in instance for the lifetime of the guard (tests).
class ScopedAddinInstance {
 public:
  ScopedAddinInstance();
  ~ScopedAddinInstance();
  ScopedAddinInstance(const ScopedAddinInstance&) = delete;
  ScopedAddinInstance& operator=(const ScopedAddinInstance&) = delete;

 private:
  AddinInstance instance_;
  AddinInstance* previous_;
};

}  // namespace shell
