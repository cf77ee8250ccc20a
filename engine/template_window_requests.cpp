#include "engine/template_window_requests.h"

#include <string_view>

#include "engine/item_tests.h"
#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/recipient.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"

namespace basGlobals {

namespace {

constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

constexpr char kParagraphBreak[] = "\r\n\r\n";

// The two questions differ in the letter case of "To" and "to"; people have seen them so.
constexpr char kExplorerReplyToAllQuestion[] =
    "You clicked Reply Using Template (and not Reply to All Using Template) on an email with more "
    "than one Recipient?\r\n\r\nDo you want to do a Reply To All Using Template instead of Reply "
    "Using Template?";
constexpr char kItemWindowReplyToAllQuestion[] =
    "You clicked Reply Using Template (and not Reply To All Using Template) on an email with more "
    "than one Recipient?\r\n\r\nDo you want to do a Reply to All Using Template instead of Reply "
    "Using Template?";

void ShowInformation(const std::string& text, std::string_view title) {
  basWordMail::MessageBox4Word(text, vb::vbInformation, std::string(title) + shell::AppTitle());
}

void ShowNotMail(vb::Integer action) {
  ShowInformation(NotMailMessage(action), "Non-mail Selected - ");
}

void ShowNotReceived(vb::Integer action) {
  ShowInformation(NotReceivedMessage(action), "Received e-mail not selected - ");
}

// Both variants report under the explorer variant's name.
void ReportFailure(const vb::Error& error) {
  basWordMail::MessageBox4Word("Error " + std::to_string(error.Number()) + " (" +
                                   error.Description() + ") in procedure Expl_ReplyUsingTempl",
                               vb::vbExclamation, shell::AppTitle());
}

// What is selected in the active main window; error 91 when Outlook or such a window is missing.
std::shared_ptr<outlook::Selection> ActiveSelection() {
  const auto& app = shell::Data().gOutlookApp;
  if (!app) vb::Raise(vb::kObjectNotSet);
  const auto explorer = app->ActiveExplorer();
  if (!explorer) vb::Raise(vb::kObjectNotSet);
  auto selection = explorer->Selection();
  if (!selection) vb::Raise(vb::kObjectNotSet);
  return selection;
}

bool IsMail(const outlook::Item& item) {
  return item.Class() == outlook::olMail;
}

// The item taken as a mail item: any other kind (a meeting request, a contact) is a type
// mismatch.
std::shared_ptr<outlook::Item> AsMailItem(const std::shared_ptr<outlook::Item>& item) {
  if (!item) vb::Raise(vb::kObjectNotSet);
  if (!IsMail(*item)) vb::Raise(vb::kTypeMismatch);
  return item;
}

bool NeitherReceivedNorSent(const std::shared_ptr<outlook::Item>& item) {
  return !IsReceivedMail(item) && !IsSentMail(item);
}

// Loads the template window in reply mode for the mail (nothing for a forward of the
// selection) and shows it. A reply to a mail with more than one recipient, To, CC and BCC alike,
// first offers to reply to all of them instead. A failure leaves the window loaded and hidden
// with what was set so far; it resets that when it unloads.
void ShowReplyWindow(vb::Integer action, const std::shared_ptr<outlook::Item>& mail,
                     const char* replyToAllQuestion, bool fromItemWindow) {
  const auto window = EmailWindow();
  window->Load();
  window->blnReplyUsingTempl = true;
  std::shared_ptr<redemption::SafeMailItem> safeMail;
  if (mail) {
    safeMail = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    safeMail->SetItem(mail);
  }
  window->intAction = action;
  if (action == kReply && safeMail && safeMail->Recipients()->Count() > 1) {
    const int answer =
        basWordMail::MessageBox4Word(replyToAllQuestion, vb::vbQuestion | vb::vbYesNo,
                                     "Multiple recipients - " + shell::AppTitle());
    if (answer == vb::vbYes) window->intAction = kReplyToAll;
  }
  if (mail) window->oMail = mail;
  if (fromItemWindow) window->blnInsp = true;
  window->Show(forms::vbModal);
}

}  // namespace

void ShowTemplates() {
  const auto window = EmailWindow();
  window->Load();
  window->blnDisableInsert = true;
  window->Show(forms::vbModal);
}

void ShowNewMailUsingTemplate() {
  const auto window = EmailWindow();
  window->Load();
  window->blnNewMailUsingTempl = true;
  window->Show(forms::vbModal);
}

void Expl_ReplyUsingTempl(vb::Integer action) {
  std::shared_ptr<outlook::Selection> selection;
  std::shared_ptr<outlook::Item> firstItem;
  try {
    selection = ActiveSelection();
    firstItem = selection->Item(1);
  } catch (const vb::Error&) {
    ShowInformation(std::string("You have not selected any email.") + kParagraphBreak +
                        "Please select an e-mail first.",
                    "No email Selected - ");
    return;
  }

  try {
    if (action != kForward && selection->Count() == 1 && !IsMail(*firstItem)) {
      ShowNotMail(action);
      return;
    }
    if (action != kForward && NeitherReceivedNorSent(firstItem)) {
      ShowNotReceived(action);
      return;
    }
    // A forward of the selection leaves the mail empty: the forward takes the selection itself.
    std::shared_ptr<outlook::Item> mail;
    if (!IsForwardOfSelection(action)) mail = AsMailItem(firstItem);
    ShowReplyWindow(action, mail, kExplorerReplyToAllQuestion, false);
  } catch (const vb::Error& error) {
    ReportFailure(error);
  }
}

void Insp_ReplyUsingTempl(vb::Integer action, const std::shared_ptr<outlook::Item>& mail) {
  try {
    // The class of nothing cannot be read either.
    if (!mail) vb::Raise(vb::kObjectNotSet);
    if (!IsMail(*mail)) {
      ShowNotMail(action);
      return;
    }
    if (action != kForward && NeitherReceivedNorSent(mail)) {
      ShowNotReceived(action);
      return;
    }
    ShowReplyWindow(action, mail, kItemWindowReplyToAllQuestion, true);
  } catch (const vb::Error& error) {
    ReportFailure(error);
  }
}

bool IsForwardOfSelection(vb::Integer action) {
  if (action != kForward) return false;
  const auto selection = ActiveSelection();
  const vb::Long count = selection->Count();
  return count > 1 || (count == 1 && !IsMail(*selection->Item(1)));
}

std::string NotMailMessage(vb::Integer action) {
  std::string firstLine;
  switch (action) {
    case kReply:
      firstLine = "Reply Using Template can only be used with emails.";
      break;
    case kReplyToAll:
      firstLine = "Reply To All Using Template can only be used with emails.";
      break;
    case kForward:
      firstLine = "Forward Using Template can only be used with emails.";
      break;
    default:
      return {};
  }
  return firstLine + kParagraphBreak + "Please select an e-mail.";
}

std::string NotReceivedMessage(vb::Integer action) {
  std::string firstLine;
  switch (action) {
    case kReply:
      firstLine =
          "Reply Using Template can only be used with emails that you have received or sent.";
      break;
    case kReplyToAll:
      firstLine =
          "Reply To All Using Template can only be used with emails that you have received or "
          "sent.";
      break;
    default:
      return {};
  }
  return firstLine + kParagraphBreak + "Please select an e-mail that you have received.";
}

}  // namespace basGlobals
