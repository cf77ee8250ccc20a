// PickedTemplateReceiver: where the template window's picking mode hands the chosen template.
// The caller that opens the window to pick a template passes itself, so that the template
// window needs to know nothing of the features that pick templates.
#pragma once

#include <string>

class PickedTemplateReceiver {
 public:
  virtual ~PickedTemplateReceiver() = default;
  // The chosen template's entry id and the store id of the templates folder.
  virtual void ReceivePickedTemplate(const std::string& entryId, const std::string& storeId) = 0;
};
