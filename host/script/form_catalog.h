// The forms that a script can open by name with `show`. Whoever owns a form class registers
// it (tests register their test forms); the catalog makes one object per name and keeps it,
// as Visual Basic keeps a form's default instance.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/forms/form.h"

namespace host {

using FormFactory = std::function<std::shared_ptr<forms::Form>()>;

void RegisterScriptForm(std::string_view name, FormFactory factory);
// The form's one object, made on first use; raises ScriptError for an unknown name.
forms::Form& ScriptForm(std::string_view name);
// Releases every form made so far (the host does at its end, tests between cases).
void ReleaseScriptForms();

}  // namespace host
