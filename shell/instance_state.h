// The add-in instance's state. Each module namespace keeps its data in one struct named State,
// reached through one accessor named Data() in that namespace, which the module's .cpp defines
// with ModuleState<T>(): the struct lives in the current add-in instance, made on first use,
// never in free globals. Outlook runs one instance; a test takes a fresh one for its lifetime
// with ScopedAddinInstance. Callers use Data(), never ModuleState<T>() itself.
//
//   // engine/quillset_state.h
//   namespace Quillset {
//   struct State { std::shared_ptr<outlook::Folder> gTemplateFolder; };
//   State& Data();
//   }
//   // engine/quillset_state.cpp
//   Quillset::State& Quillset::Data() { return shell::ModuleState<State>(); }
//
//   Quillset::Data().gTemplateFolder = ...;
//
// Data that only one file uses stays in that file: State and Data() in its unnamed namespace.
#pragma once

#include <map>
#include <memory>

namespace shell {

class AddinInstance {
 public:
  template <class T>
  T& Get() {
    std::shared_ptr<void>& slot = modules_[Key<T>()];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // The add-in globals of the Word program that edits this Outlook's mail (the Word side): a
  // set of its own, made on first use and kept from one call to the next, as another process's
  // would be.
  AddinInstance& WordSide();

 private:
  // One address per type. A State in a file's unnamed namespace is a type of that file alone,
  // and so is this function made for it; type names cannot tell such States apart (every
  // file's unnamed namespace mangles alike, and some compilers compare type_info by name).
  template <class T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }

  std::map<const void*, std::shared_ptr<void>> modules_;
  std::unique_ptr<AddinInstance> wordSide_;
};

// The current instance: the innermost live ScopedAddinInstance, else the process's own.
AddinInstance& CurrentInstance();

template <class T>
T& ModuleState() {
  return CurrentInstance().Get<T>();
}

// A fresh add-in instance for the lifetime of the guard (tests).
// Makes an existing instance the current one for the lifetime of the guard: a call that
// crosses into another process runs on that process's globals, and comes back.
class EnteredInstance {
 public:
  explicit EnteredInstance(AddinInstance& instance);
  ~EnteredInstance();
  EnteredInstance(const EnteredInstance&) = delete;
  EnteredInstance& operator=(const EnteredInstance&) = delete;

 private:
  AddinInstance* previous_;
};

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
