// Reply, ReplyAll and Forward: new, unsaved mails made from an item.
#include <string>
#include <vector>

#include "platform/outlook/errors.h"
#include "platform/outlook/memory/folder.h"
#include "platform/html/body.h"
#include "platform/html/escape.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/rtf_text.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace outlook::memory {

namespace {

// Case-insensitive equality through StrComp with vbTextCompare.
bool SameText(std::string_view a, std::string_view b) {
  return vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

// "RE: " or "FW: " before the subject, unless it already starts with it.
std::string Prefixed(const std::string& subject, std::string_view prefix) {
  // Only the first three characters count: "re: lunch" stays as it is, because "re:" matches
  // "RE:", while "Lunch" becomes "RE: Lunch".
  if (SameText(vb::Left(subject, 3), prefix.substr(0, 3))) return subject;
  return std::string(prefix) + subject;
}

// A missing person is no one; otherwise address or name matching, without regard to case, is
// enough.
bool IsSamePerson(const Recipient& recipient, const AddressEntry* person) {
  return person != nullptr && (SameText(recipient.Address(), person->Address()) ||
                               SameText(recipient.Name(), person->Name()));
}

}  // namespace

std::shared_ptr<outlook::Item> Item::Reply() {
  // The member name is what Guard receives and what CancelByAnotherAddIn keys its entries on.
  return Respond(Response::Reply, "Reply");
}

std::shared_ptr<outlook::Item> Item::ReplyAll() {
  return Respond(Response::ReplyAll, "ReplyAll");
}

std::shared_ptr<outlook::Item> Item::Forward() {
  return Respond(Response::Forward, "Forward");
}

// Records that the named member is cancelled; calling again for the same member replaces the flag.
void Item::CancelByAnotherAddIn(const std::string& member, bool itsWindowOpen) {
  if (member != "Reply" && member != "ReplyAll" && member != "Forward") {
    vb::Raise(vb::kInvalidProcedureCall, "Only Reply, ReplyAll and Forward can be cancelled.");
  }
  // true means the other add-in's response window is shown before the call fails.
  cancelledBy_[member] = itsWindowOpen;
}

std::shared_ptr<outlook::Item> Item::Respond(Response response, Member member) {
  // Guard runs before the cancellation lookup, so it sees every call.
  Guard(member);
  const auto cancelled = cancelledBy_.find(member.name);
  if (cancelled == cancelledBy_.end()) return MakeResponse(response);
  // The other add-in's window opens while ours is cancelled; Outlook keeps it alive while shown.
  if (cancelled->second) MakeResponse(response)->Display();
  RaiseOperationAborted();
}

std::shared_ptr<outlook::Item> Item::MakeResponse(Response response) {
  const auto session = session_.lock();
  // The session is held weakly; without it the new mail has neither a folder nor a current user.
  if (session == nullptr) RaiseObjectNotFound();

  ItemContent mail;
  mail.kind = olMail;
  mail.messageClass = MessageClassOf(olMail);
  mail.subject = Prefixed(content_.subject, response == Response::Forward ? "FW: " : "RE: ");

  std::vector<std::string> header{"-----Original Message-----"};
  // From only when there is a sender, To only for kinds that have recipients of that name, Cc only
  // when there are any; Subject keeps the original subject without the prefix.
  if (content_.sender) header.push_back("From: " + content_.sender->Name());
  if (KindHasMember(content_.kind, "To")) header.push_back("To: " + RecipientNames(olTo));
  if (const std::string cc = RecipientNames(olCC); !cc.empty()) header.push_back("Cc: " + cc);
  header.push_back("Subject: " + content_.subject);

  const bool hasFormat = KindHasMember(content_.kind, "BodyFormat");
  // Kinds without a body format give a plain-text response.
  mail.format = hasFormat ? content_.format : olFormatPlain;
  // A rich-text original keeps its own formatting below the header block. The block writes one
  // stand-in character after each "\u", whatever count the original's opening words set.
  const std::size_t rtfStart =
      mail.format == olFormatRichText ? RtfTextStart(content_.bodies.Rtf()) : std::string::npos;
  if (mail.format == olFormatHTML) {
    std::string block = "<br><br><hr>";
    // Each header line is escaped for HTML and ends in <br>; the block goes where the original's
    // body content starts, so the original's text comes after it.
    for (const std::string& line : header) block += html::EscapeHtml(line) + "<br>";
    std::string html = content_.bodies.Html();
    html.insert(html::BodyContentStart(html), block + "<br>");
    mail.bodies = Bodies(std::nullopt, std::move(html), std::nullopt);
  } else if (rtfStart != std::string::npos) {
    std::string rtf = content_.bodies.Rtf();
    rtf.insert(rtfStart,
               "{\\pard\\uc1\\par\\par " + RtfEscaped(vb::Join(header, "\r\n")) + "\\par\\par}");
    mail.bodies = Bodies(std::nullopt, std::nullopt, std::move(rtf));
  } else {
    // Two empty lines to write in, the header, one empty line, then the original's plain text.
    std::string body = "\r\n\r\n" + vb::Join(header, "\r\n") + "\r\n\r\n";
    body += content_.bodies.Plain();
    mail.bodies = Bodies(std::move(body), std::nullopt, std::nullopt);
  }

  // Replies go to the original sender as To, resolved to the sender's entry, so the name and
  // address come from that entry.
  if (response != Response::Forward && content_.sender) {
    auto sender = std::make_shared<Recipient>(content_.sender->Name(), olTo);
    sender->ResolveTo(content_.sender);
    mail.recipients.push_back(sender);
  }
  // Only To and Cc recipients are copied, as new objects, and the current user and the sender are
  // left out, so the sender is not listed twice.
  if (response == Response::ReplyAll) {
    const auto user = session->CurrentUserEntry();
    for (const auto& recipient : content_.recipients) {
      if (recipient->Type() != olTo && recipient->Type() != olCC) continue;
      if (IsSamePerson(*recipient, user.get()) || IsSamePerson(*recipient, content_.sender.get()))
        continue;
      mail.recipients.push_back(std::make_shared<Recipient>(*recipient));
    }
  }
  // Only a forward carries copies of the attachments.
  if (response == Response::Forward) {
    for (const auto& attachment : content_.attachments) {
      mail.attachments.push_back(std::make_shared<Attachment>(*attachment));
    }
  }

  // The response is a new item in the default store's Drafts folder.
  return std::make_shared<Item>(std::move(mail), session_,
                                session->DefaultStore()->DefaultFolder(olFolderDrafts));
}

}  // namespace outlook::memory
