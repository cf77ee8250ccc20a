// Default instances: the forms a program lets others refer to by name, as Visual Basic lets code
// write a form's name for the one object of it that is made on first use. The owner of a form
// registers a factory that returns its own shared object of it (making it when none is alive);
// the registry keeps only the factories, so the owner alone decides how long the object lives,
// and whoever asks by name gets the owner's object, never a second one.
//
// One registry serves the process; a ScopedDefaultInstances gives a test a fresh, empty one for
// its lifetime.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace forms {

using DefaultInstanceFactory = std::function<std::shared_ptr<Form>()>;

// Registers the form under its name, replacing an earlier registration of that name.
void RegisterDefaultInstance(std::string_view name, DefaultInstanceFactory factory);

// The form registered under the name, as its owner's factory returns it; nullptr when no form is
// registered under it. Errors of the factory pass through.
std::shared_ptr<Form> DefaultInstance(std::string_view name);

class ScopedDefaultInstances {
 public:
  ScopedDefaultInstances();
  ~ScopedDefaultInstances();
  ScopedDefaultInstances(const ScopedDefaultInstances&) = delete;
  ScopedDefaultInstances& operator=(const ScopedDefaultInstances&) = delete;

  struct Factories;

 private:
  std::unique_ptr<Factories> factories_;
};

}  // namespace forms
