// The ribbon documents of Connect and the ribbon-id dispatch: Office asks once per kind of
// window, and the add-in answers with one group of its commands on a built-in tab.
#include <string>
#include <string_view>
#include <utility>

#include "addin/Connect.h"
#include "resources/ribbon_documents.h"
#include "shell/shell_globals.h"

namespace {

// Text for an XML attribute: the title is the person's to set, and any of these would break
// the document.
std::string EscapedForXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// An item-window document with the application title as its group's label.
std::string WithTitle(std::string_view document) {
  std::string text(document);
  const std::size_t at = text.find(resources::ribbon::kTitlePlaceholder);
  text.replace(at, resources::ribbon::kTitlePlaceholder.size(), EscapedForXml(shell::AppTitle()));
  return text;
}

}  // namespace

void Connect::Ribbon_OnLoad(std::shared_ptr<office::IRibbonUI> ribbon) {
  itemWindowRibbon_ = std::move(ribbon);
}

std::string Connect::IRibbonExtensibility_GetCustomUI(const std::string& ribbonId) {
  if (ribbonId == "Microsoft.Outlook.Mail.Compose") return GetRibbonMailCompose();
  if (ribbonId == "Microsoft.Outlook.Mail.Read") return GetRibbonMailRead();
  if (ribbonId == "Microsoft.Outlook.MeetingRequest.Send") return GetRibbonMeetingRequestSend();
  // Process appointments too get the plain appointment document.
  if (ribbonId == "Microsoft.Outlook.Appointment") return GetRibbonAppointment();
  if (ribbonId == "Microsoft.Outlook.Task") return GetRibbonTask();
  if (ribbonId == "Microsoft.Outlook.Post.Read") return GetRibbonPostRead();
  if (ribbonId == "Microsoft.Outlook.Post.Compose") return GetRibbonPostCompose();
  if (ribbonId == "Microsoft.Outlook.Explorer") return GetRibbonExplorerFolder();
  return {};
}

std::string Connect::GetRibbonMailCompose() {
  return WithTitle(resources::ribbon::kMailCompose);
}

std::string Connect::GetRibbonMailRead() {
  return WithTitle(resources::ribbon::kMailRead);
}

std::string Connect::GetRibbonPostCompose() {
  return WithTitle(resources::ribbon::kPostCompose);
}

std::string Connect::GetRibbonPostRead() {
  return WithTitle(resources::ribbon::kPostRead);
}

std::string Connect::GetRibbonMeetingRequestSend() {
  return WithTitle(resources::ribbon::kMeetingRequestSend);
}

std::string Connect::GetRibbonAppointment() {
  return WithTitle(resources::ribbon::kAppointment);
}

std::string Connect::GetRibbonAppointmentPro() {
  return WithTitle(resources::ribbon::kAppointmentWithProcess);
}

std::string Connect::GetRibbonTask() {
  return WithTitle(resources::ribbon::kTask);
}

std::string Connect::GetRibbonExplorerFolder() {
  return std::string(resources::ribbon::kExplorer);
}

void Connect::ERibbon_OnLoad(std::shared_ptr<office::IRibbonUI> ribbon) {
  mainWindowRibbon_ = std::move(ribbon);
}
