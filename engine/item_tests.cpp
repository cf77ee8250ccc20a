/*
 * Answers yes-or-no and address questions about Outlook items. All tests but the entry-id one read
 * the item through Redemption's safe mail item; the entry-id test reads the Outlook item directly.
 * Each Redemption test runs RedemptionCleanup before attaching and again afterwards, the second
 * time with failures ignored. Properties come back as variants, which PropertyText and
 * LastSmtpProxy turn into text the way late-bound code would. Comparisons go through a
 * case-insensitive StrComp.
 */
#include "engine/item_tests.h"

#include <variant>
#include <vector>

#include "platform/outlook/item_window.h"
#include "platform/outlook/mapi_property.h"
#include "platform/redemption/address_entry.h"
#include "platform/redemption/mapi_utils.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

// A property as late-bound code compares it with a text: Empty reads as "".
std::string PropertyText(const outlook::PropertyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* number = std::get_if<vb::Long>(&value)) return vb::CStr(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  vb::Raise(vb::kTypeMismatch);  // a list is no text
}

bool SameText(std::string_view a, std::string_view b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

// The last "SMTP:" entry wins, the secondary "smtp:" ones included: the order decides.
std::string LastSmtpProxy(const outlook::PropertyValue& proxyAddresses) {
  const auto* entries = std::get_if<std::vector<std::string>>(&proxyAddresses);
  if (entries == nullptr) vb::Raise(vb::kTypeMismatch);
  std::string address;
  for (const std::string& entry : *entries) {
    // Left and Mid count from 1 as in VB, so Mid from 6 drops the five-character prefix. With the
    // entries "SMTP:a@x" then "smtp:b@x", the case-insensitive test matches both and the result is
    // "b@x".
    if (SameText(vb::Left(entry, 5), "SMTP:")) address = vb::Mid(entry, 6);
  }
  return address;
}

}  // namespace

void RedemptionCleanup() {
  shell::CreateObjectAs<redemption::MAPIUtils>(redemption::kMAPIUtils)->Cleanup();
}

bool IsSentMail(const std::shared_ptr<outlook::Item>& item) {
  bool sent = false;
  try {
    RedemptionCleanup();
    sent = shell::SafeItemFor(item)->Sent();
  } catch (const vb::Error&) {
    sent = false;
  }
  // The second cleanup runs whatever the outcome; its own failure is ignored so that the answer
  // still comes back.
  vb::PassOver(RedemptionCleanup);
  return sent;
}

bool IsReceivedMail(const std::shared_ptr<outlook::Item>& item) {
  bool received = false;
  try {
    RedemptionCleanup();
    received =
        !PropertyText(shell::SafeItemFor(item)->Fields(outlook::PR_RECEIVED_BY_NAME)).empty();
  } catch (const vb::Error&) {
    received = false;
  }
  vb::PassOver(RedemptionCleanup);
  return received;
}

bool IsSentOrUnreadable(const std::shared_ptr<outlook::Item>& item) {
  bool result = false;
  std::shared_ptr<redemption::SafeMailItem> safeItem;
  const bool attached = vb::PassOver([&] {
    RedemptionCleanup();
    safeItem = shell::SafeItemFor(item);
  });
  if (attached) {
    // An item that cannot say whether it was sent is one not to answer or save.
    if (!vb::PassOver([&] { result = safeItem->Sent(); })) result = true;
  }
  // The safe item is given up before the final cleanup, so the cleanup does not run while this
  // function still holds it.
  safeItem.reset();
  vb::PassOver(RedemptionCleanup);
  return result;
}

bool IsEncryptedEmail(const std::shared_ptr<outlook::Item>& item) {
  // PassOver reports whether the block ran without failure. A null item raises, so it counts as
  // encrypted too.
  return !vb::PassOver([&] {
    if (!item) vb::Raise(vb::kObjectNotSet);
    item->EntryID();
  });
}

std::string SenderEmail(const std::shared_ptr<outlook::Item>& item) {
  std::string address;
  try {
    RedemptionCleanup();
    const auto safeItem = shell::SafeItemFor(item);
    // The address type is read before the sender. Types other than SMTP and EX leave the address
    // empty.
    const std::string addressType = PropertyText(safeItem->Fields(outlook::PR_SENDER_ADDRTYPE));
    const auto sender = safeItem->Sender();
    if (sender) {
      if (SameText(addressType, "SMTP")) {
        address = sender->Address();
      } else if (SameText(addressType, "EX")) {
        // An Exchange address is an X.500 one; the SMTP address is among the proxies.
        address = LastSmtpProxy(sender->Fields(outlook::PR_EMS_AB_PROXY_ADDRESSES));
      }
    }
  } catch (const vb::Error&) {
    // Every failure happens before `address` is assigned, so after this message the answer is
    // empty.
    vb::MsgBox("E-mail address cannot be resolved. Please check e-mail address.",
               vb::vbExclamation | vb::vbOKOnly, "Invalid E-mail Address");
  }
  vb::PassOver(RedemptionCleanup);
  return address;
}

bool ValidateTemplateSubject() {
  std::shared_ptr<redemption::SafeMailItem> safeItem;
  const auto attachedItem = [&]() -> redemption::SafeMailItem& {
    // Later steps reach the item through this, so a failed first step makes each of them a skipped
    // failure instead of a null dereference.
    if (!safeItem) vb::Raise(vb::kObjectNotSet);
    return *safeItem;
  };

  // Each step is attempted on its own: a failing one is skipped.
  vb::PassOver([&] {
    safeItem = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    const auto& application = shell::Data().gOutlookApp;
    if (!application) vb::Raise(vb::kObjectNotSet);
    const auto inspector = application->ActiveInspector();
    if (!inspector) vb::Raise(vb::kObjectNotSet);
    safeItem->SetItem(inspector->CurrentItem());
  });
  // What was typed into the window reaches the item only when it is saved.
  vb::PassOver([&] { attachedItem().Save(); });

  std::string subject;
  const bool readable = vb::PassOver([&] { subject = attachedItem().Subject(); });
  // A subject of spaces only counts as missing, as does one that could not be read.
  if (readable && !vb::Trim(subject).empty()) return true;

  // Shown through PassOver so that a failure to show the message still lets the function answer
  // False.
  vb::PassOver([] {
    basWordMail::MessageBox4Word(
        std::string("You must enter the subject and the body for the Scribbet Template.") +
            vb::vbCrLf + vb::vbCrLf +
            "Note: If you have already entered the subject and this message is displayed, click "
            "OK and then move the cursor to the body of the e-mail. Then click Save Template "
            "again. ",
        vb::vbInformation | vb::vbOKOnly, "No Subject Entered - " + shell::AppTitle());
  });
  return false;
}

}  // namespace basGlobals
