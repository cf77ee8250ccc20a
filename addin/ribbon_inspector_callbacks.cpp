// The item-window ribbon's callbacks of Connect. A click first makes sure that the window is
// one the add-in wraps (windows of other kinds of item get a message instead), then works on
// Outlook's active inspector. Nothing here catches a failure: it goes back to Office.
#include <memory>
#include <string>

#include "addin/Connect.h"
#include "addin/basOutlInsp.h"
#include "engine/help_files.h"
#include "engine/item_tests.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/item.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/frmWizard.h"
#include "shell/basSendKeys.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/frmSaveTemplate.h"

namespace {

constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

// The object, or error 91 as a member call on Nothing raises it.
template <class T>
T& Set(const std::shared_ptr<T>& object) {
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

std::shared_ptr<outlook::Inspector> ActiveInspector() {
  return Set(shell::Data().gOutlookApp).ActiveInspector();
}

std::shared_ptr<outlook::Item> ActiveItem() {
  return Set(ActiveInspector()).CurrentItem();
}

void ShowNotSupported() {
  const std::string& title = shell::AppTitle();
  vb::MsgBox(title + " only supports sending e-mails directly from Outlook.", vb::vbInformation,
             "Mail not supported - " + title);
}

// Whether the trimmed Mileage of the found window's item holds the text (letter case counts).
// Without a wrapper the button is off, and the person is told why while the ribbon is built.
bool MileageOfWrappedItemHas(Connect& connect, const Connect::RibbonControl& control,
                             const std::string& text) {
  const auto wrapper = connect.FindOutlookInspector(Set(control).Context());
  if (!wrapper) {
    const std::string& title = shell::AppTitle();
    vb::MsgBox(title + " could not find the Appointment Item.", vb::vbInformation,
               "Appointment Item not found! - " + title);
    return false;
  }
  const auto item = Set(wrapper->Inspector()).CurrentItem();
  return vb::Trim(Set(item).Mileage()).find(text) != std::string::npos;
}

}  // namespace

std::shared_ptr<clsInspWrap> Connect::FindOutlookInspector(
    const std::shared_ptr<com::Object>& window) {
  const auto inspector = std::dynamic_pointer_cast<outlook::Inspector>(window);
  auto& wrappers = basOutlInsp::Data().gInspectorWrappers;
  // The window's own wrapper wins outright: unsaved items all have the same empty EntryID, so
  // only the identity tells their windows apart.
  for (vb::Long i = 1; i <= wrappers.Count(); ++i) {
    const auto& wrapper = wrappers.Item(std::to_string(wrappers.Item(i)->Key()));
    if (inspector && wrapper->Inspector() == inspector) return wrapper;
  }
  // Another window on the same saved item: the last one wrapped.
  std::shared_ptr<clsInspWrap> found;
  std::string entryId;
  bool entryIdRead = false;
  for (vb::Long i = 1; i <= wrappers.Count(); ++i) {
    const auto& wrapper = wrappers.Item(std::to_string(wrappers.Item(i)->Key()));
    if (!entryIdRead) {
      // Read late-bound: a window without a CurrentItem cannot answer.
      if (!inspector) vb::Raise(vb::kMemberNotSupported);
      entryId = Set(inspector->CurrentItem()).EntryID();
      entryIdRead = true;
      if (entryId.empty()) return nullptr;
    }
    if (Set(Set(wrapper->Inspector()).CurrentItem()).EntryID() == entryId) found = wrapper;
  }
  return found;
}

void Connect::cmdScribbet_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  // No mode set: the window inserts the chosen template into the active item window.
  const auto window = EmailWindow();
  window->Load();
  window->Show(forms::vbModal);
}

std::string Connect::cmdScribbet_GetSupertip(const RibbonControl& /*control*/) {
  return "Scribbet in mail";
}

// None of the ribbons the add-in hands Outlook shows these buttons; they are reached by name.
void Connect::cmdCreateEmail_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  const std::shared_ptr<outlook::Item> appointment = Set(ActiveInspector()).CurrentItem();
  ShowCreateEmail(Set(appointment).EntryID(), Set(appointment->Parent()).StoreID());
}

std::string Connect::cmdCreateEmail_GetSupertip(const RibbonControl& /*control*/) {
  return "Create Email";
}

void Connect::cmdReschedule_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  ShowRescheduleWizard();
}

std::string Connect::cmdReschedule_GetSupertip(const RibbonControl& /*control*/) {
  return "Reschedule";
}

bool Connect::cmdReschedule_GetEnabled(const RibbonControl& control) {
  return MileageOfWrappedItemHas(*this, control, "ZBProcessGroup=");
}

void Connect::cmdRelatedItems_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  ShowRelatedItems();
}

std::string Connect::cmdRelatedItems_GetSupertip(const RibbonControl& /*control*/) {
  return "Find all Related Items";
}

bool Connect::cmdRelatedItems_GetEnabled(const RibbonControl& control) {
  return MileageOfWrappedItemHas(*this, control, "ZBProcessGroup=");
}

bool Connect::cmdCreateEmail_GetEnabled(const RibbonControl& control) {
  return MileageOfWrappedItemHas(*this, control, "ZBCreateEmail=T");
}

// The reply operation tells the person itself when the item is not a mail.
void Connect::cmdReplyUsingTempl_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basGlobals::Insp_ReplyUsingTempl(kReply, ActiveItem());
}

std::string Connect::cmdReplyUsingTempl_GetSupertip(const RibbonControl& /*control*/) {
  return "Reply Using Template";
}

void Connect::cmdReplyToAllUsingTempl_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basGlobals::Insp_ReplyUsingTempl(kReplyToAll, ActiveItem());
}

std::string Connect::cmdReplyToAllUsingTempl_GetSupertip(const RibbonControl& /*control*/) {
  return "Reply To All Using Template";
}

void Connect::cmdForwardUsingTempl_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basGlobals::Insp_ReplyUsingTempl(kForward, ActiveItem());
}

std::string Connect::cmdForwardUsingTempl_GetSupertip(const RibbonControl& /*control*/) {
  return "Forward Using Template";
}

// The open mail answered through the scheduling wizard, with a process's first e-mail.
void Connect::cmdReplyUsingProc_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  ShowSchedulingWizard(frmWizard::kStartReplyToOpenItem);
}

std::string Connect::cmdReplyUsingProc_GetSupertip(const RibbonControl& /*control*/) {
  return "Reply Using Process";
}

void Connect::cmdReplyToAllUsingProc_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  ShowSchedulingWizard(frmWizard::kStartReplyAllToOpenItem);
}

std::string Connect::cmdReplyToAllUsingProc_GetSupertip(const RibbonControl& /*control*/) {
  return "Reply To All Using Process";
}

void Connect::cmdForwardUsingProc_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  ShowSchedulingWizard(frmWizard::kStartForwardOpenItem);
}

std::string Connect::cmdForwardUsingProc_GetSupertip(const RibbonControl& /*control*/) {
  return "Forward Using Process";
}

void Connect::cmdSaveText_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  // Without a subject the check has said so itself.
  if (!basGlobals::ValidateTemplateSubject()) return;
  const auto window = SaveTemplateWindow();
  window->objOpenInspector = ActiveInspector();
  window->objOpenMail = Set(window->objOpenInspector).CurrentItem();
  window->Show(forms::vbModal);
}

std::string Connect::cmdSaveText_GetSupertip(const RibbonControl& /*control*/) {
  return "Save mail as template";
}

void Connect::cmdSaveSelText_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  Quillset::SaveSelectionAsTemplate(false);
}

std::string Connect::cmdSaveSelText_GetSupertip(const RibbonControl& /*control*/) {
  return "Save selected text as template";
}

// Help works in any window.
void Connect::cmdHelp_Click(const RibbonControl& /*control*/) {
  basHTML::ShowManualTopic("Tutorial/Tutorial.htm");
}

std::string Connect::cmdHelp_GetSupertip(const RibbonControl& /*control*/) {
  return "Help for Scribbet Quenlo";
}

// The tags go to whatever window has the keyboard focus, as typed keys.
void Connect::FullName_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basSendKeys::SendKeyString("[FullName]");
}

void Connect::FirstName_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basSendKeys::SendKeyString("[FirstName]");
}

void Connect::Date_Click(const RibbonControl& control) {
  if (!FindOutlookInspector(Set(control).Context())) return ShowNotSupported();
  basSendKeys::SendKeyString("[Date]");
}
