// frmProcEvent: the process event editor. For now only what the template window fills in when
// the editor has it pick a template: the picked template's ids, read by the editor after its
// modal show of the template window returns. The editor has no controls of its own yet.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/form.h"

class frmProcEvent : public forms::Form {
 public:
  // The entry id of the picked template.
  std::string strTemplateEntryId;
  // The store id of the global templates folder the template was picked from.
  std::string strTemplateStoreId;
};

// The one shared instance (what the add-in's code calls frmProcEvent), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmProcEvent> ProcEventWindow();
