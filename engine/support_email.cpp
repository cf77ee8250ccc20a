// The support e-mail: a new mail to the support mailbox carrying the versions that support
// needs, displayed for the person to write the question.
#include "engine/support_email.h"

#include <string>

#include "platform/outlook/constants.h"
#include "platform/outlook/item.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"
#include "shell/addin_version.h"
#include "shell/basWordMail.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

std::string OutlookVersionLabel(const std::string& major) {
  // Maps the major version text from basWordMail::OutlookVersion to a product label; any other
  // text gets the unknown label. The full app->Version() is appended after the label.
  if (major == "9") return "Outlook 2000: ";
  if (major == "10") return "Outlook 2002: ";
  if (major == "11") return "Outlook 2003: ";
  if (major == "12") return "Outlook 2007: ";
  if (major == "14") return "outlook 2010: ";
  return "Outlook Version Unknown: ";
}

}  // namespace

void CreateSupportEmail() {
  const auto& app = shell::Data().gOutlookApp;
  // Raises before any mail is created when Outlook is not reachable, naming this routine in the
  // error.
  if (!app) vb::Raise(vb::kObjectNotSet, {}, "CreateSupportEmail");
  const auto mail = app->CreateItem(outlook::olMailItem);
  mail->SetTo(std::string(kSupportAddress));
  mail->SetSubject(shell::AppTitle());

  const std::string newLine = "\r\n";
  // Three leading blank lines leave room for the question above the marker line and the 58-dash
  // rule.
  std::string body = newLine + newLine + newLine;
  body += "[Enter your question above]" + newLine;
  body += vb::StringOf(58, "-") + newLine;
  body += newLine;
  body += OutlookVersionLabel(basWordMail::OutlookVersion()) + app->Version() + newLine;
  // Joins the add-in's three version numbers with dots; for example, 3, 1 and 7 give "3.1.7".
  body += shell::AppTitle() + " Version: " + std::to_string(shell::kVersionMajor) + "." +
          std::to_string(shell::kVersionMinor) + "." + std::to_string(shell::kVersionRevision);
  mail->SetBody(body);
  mail->Display();
}

}  // namespace basGlobals
