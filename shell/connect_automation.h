// What the add-in's own class offers to code that reaches it by its ProgID through Outlook's
// CreateObject ("Scribbet.Connect"), as late binding would call it by name: the layers below
// the add-in cannot see the class itself.
#pragma once

#include <memory>
#include <string>

#include "platform/outlook/application.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/integer_types.h"

namespace shell {

inline constexpr char kConnectProgId[] = "Scribbet.Connect";

class ConnectAutomation {
 public:
  virtual ~ConnectAutomation() = default;
  // Pastes the clipboard at the selection of the active item window's Word editor; reports its
  // own failures.
  virtual void PasteRangeToEmail() = 0;

  // --- For the Word side, which borrows the connected add-in's objects for one command.
  // Fills the three with the add-in's templates folder, namespace and Outlook; a folder the
  // caller holds already stays. Never raises.
  virtual void WordEditorVariablesGet(std::shared_ptr<outlook::Folder>& NSFolder,
                                      std::shared_ptr<outlook::Namespace>& ns,
                                      std::shared_ptr<outlook::Application>& olApp) = 0;
  // Takes back what the Word side borrowed: a folder of the templates' store, the add-in's own
  // namespace and Outlook. Anything empty or foreign is left out. Never raises.
  virtual void WordEditorVariablesSet(std::shared_ptr<outlook::Folder>& NSFolder,
                                      std::shared_ptr<outlook::Namespace>& ns,
                                      std::shared_ptr<outlook::Application>& olApp) = 0;
  // Copies the template's text to the clipboard through its own Word editor, its tags
  // replaced for sSelItem when one is given; the template stays as it was. Only an item of
  // the private or shared templates folder or a folder below them; anything else is reported
  // as refused. Reports its own failures.
  virtual void CopyRangeToClipBoard(const std::string& strEntryID, const std::string& strStoreID,
                                    const std::shared_ptr<redemption::SafeMailItem>& sSelItem = nullptr,
                                    vb::Integer intAction = 0, const std::string& strRecipient = "",
                                    const std::shared_ptr<redemption::SafeMailItem>& sRitem = nullptr) = 0;
  // Shows the template-save hint modally inside Outlook. Failures go to the caller.
  virtual void DisplayTemplateSaveMsg() = 0;
};

}  // namespace shell
