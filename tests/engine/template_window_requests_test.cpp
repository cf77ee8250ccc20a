/*
 * Tests the requests that open the template window: reply, reply to all and forward from the main
 * window's selection or from an open item window, plus the browse and new-mail modes. Each case
 * goes through Request, which starts from a released window and an empty transcript and queues one
 * driver step; that step runs while the window is shown modally, copies the window's flags, action
 * and mail, then unloads it so the show returns. Refused requests are checked by their message box
 * and by the window never being loaded. Accepted ones are checked by what the window held and by
 * the message boxes shown before it. Injected store faults check the error report and the state
 * the window is left in.
 */
#include "engine/template_window_requests.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "engine/rdo_session.h"
#include "platform/ado/registration.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/mapi_property.h"
#include "platform/outlook/recipient.h"
#include "shell/settings_catalogue.h"
#include "windows/frmEmail.h"

namespace {

using Items = std::vector<std::shared_ptr<outlook::Item>>;
using Texts = std::vector<std::string>;

// These action codes are passed to Expl_ReplyUsingTempl and Insp_ReplyUsingTempl and compared with
// the window's intAction; the message-building test at the end shows 1, 2 and 3 giving the Reply,
// Reply To All and Forward texts.
constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

// Each expected text is a message box entry as the transcript records it, so the wording,
// including the CR LF pairs, must match character for character.
const std::string kNothingSelected =
    "[64] No email Selected - Scribbet: You have not selected any email.\r\n\r\nPlease select an "
    "e-mail first.";
const std::string kReplyNotMail =
    "[64] Non-mail Selected - Scribbet: Reply Using Template can only be used with emails.\r\n\r\n"
    "Please select an e-mail.";
const std::string kReplyToAllNotMail =
    "[64] Non-mail Selected - Scribbet: Reply To All Using Template can only be used with "
    "emails.\r\n\r\nPlease select an e-mail.";
const std::string kForwardNotMail =
    "[64] Non-mail Selected - Scribbet: Forward Using Template can only be used with "
    "emails.\r\n\r\nPlease select an e-mail.";
// There is no forward variant, because NotReceivedMessage gives an empty text for forward, and
// forwarding a draft is accepted.
const std::string kReplyNotReceived =
    "[64] Received e-mail not selected - Scribbet: Reply Using Template can only be used with "
    "emails that you have received or sent.\r\n\r\nPlease select an e-mail that you have "
    "received.";
const std::string kReplyToAllNotReceived =
    "[64] Received e-mail not selected - Scribbet: Reply To All Using Template can only be used "
    "with emails that you have received or sent.\r\n\r\nPlease select an e-mail that you have "
    "received.";
const std::string kExplorerQuestion =
    "[36] Multiple recipients - Scribbet: You clicked Reply Using Template (and not Reply to All "
    "Using Template) on an email with more than one Recipient?\r\n\r\nDo you want to do a Reply "
    "To All Using Template instead of Reply Using Template?";
// This differs from the explorer's question only in the capitalization of "to" in its two mentions
// of Reply To All, so the cases can tell which path asked it.
const std::string kItemWindowQuestion =
    "[36] Multiple recipients - Scribbet: You clicked Reply Using Template (and not Reply To All "
    "Using Template) on an email with more than one Recipient?\r\n\r\nDo you want to do a Reply "
    "to All Using Template instead of Reply Using Template?";

// What the template window held while it was shown.
struct WindowSeen {
  // True only when the form handed to the driver step is the current template window and that
  // window was visible at that moment.
  bool shown = false;
  bool disableInsert = false;
  bool newMailUsingTempl = false;
  bool replyUsingTempl = false;
  vb::Integer action = 0;
  std::shared_ptr<outlook::Item> mail;
  // Copied from blnInsp, which is set when the request came from an item window rather than from
  // the explorer.
  bool fromItemWindow = false;
  // The message boxes shown before it.
  Texts messagesBefore;
};

// A mailbox whose private templates folder, with two templates, is the one stored in the
// settings, so that the template window has something to load; an explorer on the Inbox; and
// mails and other items to select.
class TemplateWindowRequestsTest : public addin_test::AddinTest {
 protected:
  TemplateWindowRequestsTest() {
    // The ADO classes and the RDO session are set up before the templates folder is made; the
    // folder's entry and store IDs are then saved as the last used folder, so the window loads
    // these two templates.
    ado::RegisterClasses();
    basPickFolder::InitializeRDOSession();
    const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.AddMail(templates, "Quote", "Dear [FirstName], here is our quote.");
    outlook.AddMail(templates, "Thanks", "Thank you, [FullName].");
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    settings::Save(settings::LastFolderStoreid, templates->StoreID());

    inbox = mailbox->DefaultFolder(outlook::olFolderInbox);
    // Bob is kept as the sender of received mails; John Doe is only registered, so that adding
    // "John Doe" as a recipient in ReceivedWithCopy and SentToTwo resolves.
    bob = outlook.SmtpUser("Bob Lee", "bob.lee@example.org");
    outlook.SmtpUser("John Doe", "john.doe@example.com");
  }

  // Runs the request with a fresh template window and a clean transcript. If the window is
  // shown, notes what it holds and closes it from inside the modal show.
  WindowSeen Request(const std::function<void()>& request) {
    // Each request gets a new window instance, so flags left by an earlier case cannot be mistaken
    // for ones this request set.
    ReleaseEmailWindow();
    transcript::Current().Clear();
    // A fresh driver drops any step still queued from an earlier call, so the step below is the
    // only one that can run.
    driver = addin_test::QueuedDriver{};
    WindowSeen seen;
    // The fields are read before Unload, because Unload ends the modal show and the request then
    // returns.
    driver.Then([&seen](forms::Form& form) {
      const auto window = EmailWindow();
      seen.shown = &form == window.get() && window->Visible();
      seen.disableInsert = window->blnDisableInsert;
      seen.newMailUsingTempl = window->blnNewMailUsingTempl;
      seen.replyUsingTempl = window->blnReplyUsingTempl;
      seen.action = window->intAction;
      seen.mail = window->oMail;
      seen.fromItemWindow = window->blnInsp;
      // Whatever the transcript holds at this point was shown before the window appeared, for
      // example the reply-to-all question.
      seen.messagesBefore = Recorded("msgbox");
      form.Unload();
    });
    request();
    // Reading Visible of an unloaded window would load it.
    const auto window = EmailWindow();
    EXPECT_FALSE(window->IsLoaded() && window->Visible())
        << "the modal show returned with the window showing";
    return seen;
  }

  // In a new main window on the Inbox, the active one.
  void Select(Items items) { outlook.OpenExplorer(inbox)->Select(std::move(items)); }

  // A contact is the non-mail item that the refusal and forward cases use.
  std::shared_ptr<outlook::memory::Item> Contact() {
    return outlook.AddItem(mailbox->DefaultFolder(outlook::olFolderContacts), outlook::olContact,
                           "Ann Lee");
  }
  // An unsent mail in Drafts is a mail but neither sent nor received, so reply and reply to all
  // refuse it while forward accepts it.
  std::shared_ptr<outlook::memory::Item> Draft() {
    return outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Unsent");
  }
  // Sent to the current user alone.
  std::shared_ptr<outlook::memory::Item> Received() {
    return outlook.AddReceivedMail(inbox, bob, "Question");
  }
  // Sent to the current user with John Doe in copy: two recipients.
  std::shared_ptr<outlook::memory::Item> ReceivedWithCopy() {
    auto mail = outlook.AddReceivedMail(inbox, bob, "Meeting");
    // The CC recipient is resolved and saved so that it is part of the stored mail when the
    // request counts recipients.
    mail->Recipients()->Add("John Doe")->SetType(outlook::olCC);
    mail->Recipients()->ResolveAll();
    mail->Save();
    return mail;
  }
  // Sent by the current user to two people.
  std::shared_ptr<outlook::memory::Item> SentToTwo() {
    // Two recipients on a sent mail also trigger the reply-to-all question when Reply is chosen.
    return outlook.AddSentMail(mailbox->DefaultFolder(outlook::olFolderSentMail),
                               {"Bob Lee", "John Doe"}, "Offer");
  }

  std::shared_ptr<outlook::memory::Folder> inbox;
  std::shared_ptr<outlook::memory::AddressEntry> bob;
};

// A request that is refused: the message, and no window.
struct RefusalCase {
  std::string name;
  std::function<void()> request;
  // This is the only message box expected; no window may load.
  std::string message;
};

// A request that opens the window in reply mode.
struct ReplyCase {
  std::string name;
  // Makes the items, selects them or passes them on, and returns the one the window must hold
  // (nothing when it must hold none).
  std::function<std::shared_ptr<outlook::Item>()> request;
  std::optional<std::string> answer;  // to the reply-to-all question, when it is asked
  // This is the action the window must end with, which is reply to all when the question is
  // answered Yes to a Reply request.
  vb::Integer action;
  bool fromItemWindow;
  // These message boxes are expected both before the window and in total, since nothing may follow
  // once it closes.
  Texts messages;
};

// The first loop runs before any explorer exists; the second runs after Select({}) opens one with
// an empty selection. Both give the same message for every action and never load the window.
TEST_F(TemplateWindowRequestsTest, ExplorerWithNothingSelectedSaysSoForEveryAction) {
  for (const vb::Integer action : {kReply, kReplyToAll, kForward}) {
    SCOPED_TRACE(action);
    const WindowSeen noExplorer = Request([&] { basGlobals::Expl_ReplyUsingTempl(action); });
    EXPECT_FALSE(noExplorer.shown);
    EXPECT_EQ(Recorded("msgbox"), Texts{kNothingSelected}) << "no explorer";
    EXPECT_FALSE(EmailWindow()->IsLoaded());
  }
  Select({});
  for (const vb::Integer action : {kReply, kReplyToAll, kForward}) {
    SCOPED_TRACE(action);
    const WindowSeen emptySelection = Request([&] { basGlobals::Expl_ReplyUsingTempl(action); });
    EXPECT_FALSE(emptySelection.shown);
    EXPECT_EQ(Recorded("msgbox"), Texts{kNothingSelected}) << "empty selection";
    EXPECT_FALSE(EmailWindow()->IsLoaded());
  }
}

TEST_F(TemplateWindowRequestsTest, RefusesItemsThatCannotBeAnsweredWithoutLoadingTheWindow) {
  // The helpers make their items inside the request, so each case gets new items and, for the
  // explorer, a new main window holding them.
  const auto explorer = [this](vb::Integer action, auto makeSelection) {
    return [this, action, makeSelection] {
      Select(makeSelection());
      basGlobals::Expl_ReplyUsingTempl(action);
    };
  };
  const auto itemWindow = [](vb::Integer action, auto makeItem) {
    return [action, makeItem] { basGlobals::Insp_ReplyUsingTempl(action, makeItem()); };
  };
  const auto contact = [this] { return Contact(); };
  const auto draft = [this] { return Draft(); };
  const auto oneContact = [this] { return Items{Contact()}; };
  const auto oneDraft = [this] { return Items{Draft()}; };
  // With three items selected the not-mail refusal does not apply, yet the first item, a contact,
  // is neither sent nor received, so Reply gets the not-received message.
  const auto contactFirst = [this] { return Items{Contact(), Received(), Received()}; };
  // Forwarding a contact is refused only from an item window; from the explorer it opens the
  // window with no mail, as the reply-mode test shows.
  const std::vector<RefusalCase> cases = {
      {"explorer, a contact, reply", explorer(kReply, oneContact), kReplyNotMail},
      {"explorer, a contact, reply to all", explorer(kReplyToAll, oneContact), kReplyToAllNotMail},
      {"explorer, a contact first among three, reply: neither sent nor received",
       explorer(kReply, contactFirst), kReplyNotReceived},
      {"explorer, a draft, reply", explorer(kReply, oneDraft), kReplyNotReceived},
      {"explorer, a draft, reply to all", explorer(kReplyToAll, oneDraft), kReplyToAllNotReceived},
      {"item window, a contact, forward", itemWindow(kForward, contact), kForwardNotMail},
      {"item window, a contact, reply", itemWindow(kReply, contact), kReplyNotMail},
      {"item window, a draft, reply", itemWindow(kReply, draft), kReplyNotReceived},
      {"item window, a draft, reply to all", itemWindow(kReplyToAll, draft),
       kReplyToAllNotReceived},
  };
  for (const RefusalCase& each : cases) {
    SCOPED_TRACE(each.name);
    const WindowSeen seen = Request(each.request);
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(Recorded("msgbox"), Texts{each.message});
    EXPECT_FALSE(EmailWindow()->IsLoaded());
  }
}

TEST_F(TemplateWindowRequestsTest, OpensTheWindowInReplyModeWithTheMailAndTheChosenAction) {
  // heldIndex: the selected item the window must hold, or -1 for none.
  const auto explorer = [this](vb::Integer action, auto makeSelection, int heldIndex) {
    // heldIndex picks the selected item the window must hold; the selection is captured so that
    // the identical pointer can be compared.
    return [this, action, makeSelection, heldIndex]() -> std::shared_ptr<outlook::Item> {
      const Items selection = makeSelection();
      Select(selection);
      basGlobals::Expl_ReplyUsingTempl(action);
      // Forwarding a single contact or several mails from the explorer leaves the window without a
      // mail; IsForwardOfSelection covers those selections.
      if (heldIndex < 0) return nullptr;
      return selection[static_cast<std::size_t>(heldIndex)];
    };
  };
  const auto itemWindow = [](vb::Integer action, auto makeItem) {
    return [action, makeItem]() -> std::shared_ptr<outlook::Item> {
      const auto mail = makeItem();
      basGlobals::Insp_ReplyUsingTempl(action, mail);
      return mail;
    };
  };
  // This wraps a single-item maker as a selection maker for the explorer helper.
  const auto one = [](auto make) { return [make] { return Items{make()}; }; };
  const auto contact = [this] { return Contact(); };
  const auto draft = [this] { return Draft(); };
  const auto received = [this] { return Received(); };
  const auto withCopy = [this] { return ReceivedWithCopy(); };
  const auto sentToTwo = [this] { return SentToTwo(); };
  const auto threeMails = [this] { return Items{Received(), Received(), Received()}; };

  const std::optional<std::string> kNoAnswer;
  const Texts kNone;
  const Texts explorerAsked{kExplorerQuestion};
  const Texts itemWindowAsked{kItemWindowQuestion};
  // A received mail with only the current user as recipient is never asked about; two recipients,
  // whether two To entries or one CC, trigger the question only for Reply.
  const std::vector<ReplyCase> cases = {
      {"explorer, a contact, forward: no mail", explorer(kForward, one(contact), -1), kNoAnswer,
       kForward, false, kNone},
      {"explorer, three mails, forward: no mail", explorer(kForward, threeMails, -1), kNoAnswer,
       kForward, false, kNone},
      {"explorer, a draft, forward", explorer(kForward, one(draft), 0), kNoAnswer, kForward, false,
       kNone},
      {"explorer, a received mail, reply", explorer(kReply, one(received), 0), kNoAnswer, kReply,
       false, kNone},
      {"explorer, a sent mail to two, reply, Yes: reply to all",
       explorer(kReply, one(sentToTwo), 0), "Yes", kReplyToAll, false, explorerAsked},
      {"explorer, a mail with one in copy, reply, Yes: reply to all",
       explorer(kReply, one(withCopy), 0), "Yes", kReplyToAll, false, explorerAsked},
      {"explorer, a mail with one in copy, reply, No: still a reply",
       explorer(kReply, one(withCopy), 0), "No", kReply, false, explorerAsked},
      {"explorer, a mail with one in copy, reply to all: no question",
       explorer(kReplyToAll, one(withCopy), 0), kNoAnswer, kReplyToAll, false, kNone},
      {"explorer, a mail with one in copy, forward: no question",
       explorer(kForward, one(withCopy), 0), kNoAnswer, kForward, false, kNone},
      {"item window, a draft, forward", itemWindow(kForward, draft), kNoAnswer, kForward, true,
       kNone},
      {"item window, a received mail, reply", itemWindow(kReply, received), kNoAnswer, kReply, true,
       kNone},
      {"item window, a mail with one in copy, reply, Yes: reply to all",
       itemWindow(kReply, withCopy), "Yes", kReplyToAll, true, itemWindowAsked},
      {"item window, a mail with one in copy, reply, No: still a reply",
       itemWindow(kReply, withCopy), "No", kReply, true, itemWindowAsked},
      {"item window, a mail with one in copy, reply to all: no question",
       itemWindow(kReplyToAll, withCopy), kNoAnswer, kReplyToAll, true, kNone},
      {"item window, a mail with one in copy, forward: no question", itemWindow(kForward, withCopy),
       kNoAnswer, kForward, true, kNone},
  };
  for (const ReplyCase& each : cases) {
    SCOPED_TRACE(each.name);
    std::shared_ptr<outlook::Item> held;
    const WindowSeen seen = Request([&] {
      // The answer is queued before the request because the question is modal and is asked while
      // the request runs.
      if (each.answer) desktop->QueueAnswer(*each.answer);
      held = each.request();
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.replyUsingTempl);
    EXPECT_FALSE(seen.disableInsert);
    EXPECT_FALSE(seen.newMailUsingTempl);
    EXPECT_EQ(seen.action, each.action);
    // The comparison is by pointer, so the window must hold the very item that was selected or
    // passed on.
    EXPECT_EQ(seen.mail, held);
    EXPECT_EQ(seen.fromItemWindow, each.fromItemWindow);
    EXPECT_EQ(seen.messagesBefore, each.messages);
    EXPECT_EQ(Recorded("msgbox"), each.messages) << "nothing more after the window closed";
    // Every queued answer must have been taken, so a Yes or No case fails if its question was
    // never asked.
    EXPECT_EQ(desktop->PendingAnswers(), 0U);
  }
}

TEST_F(TemplateWindowRequestsTest, BrowseAndNewMailOpenTheWindowInTheirOwnModeOnly) {
  // Browsing sets disableInsert and no other mode, with no action or mail; the new-mail request
  // sets newMailUsingTempl only.
  const WindowSeen browse = Request(basGlobals::ShowTemplates);
  EXPECT_TRUE(browse.shown);
  EXPECT_TRUE(browse.disableInsert);
  EXPECT_FALSE(browse.newMailUsingTempl);
  EXPECT_FALSE(browse.replyUsingTempl);
  EXPECT_EQ(browse.action, 0);
  EXPECT_EQ(browse.mail, nullptr);
  EXPECT_FALSE(browse.fromItemWindow);

  const WindowSeen newMail = Request(basGlobals::ShowNewMailUsingTemplate);
  EXPECT_TRUE(newMail.shown);
  EXPECT_FALSE(newMail.disableInsert);
  EXPECT_TRUE(newMail.newMailUsingTempl);
  EXPECT_FALSE(newMail.replyUsingTempl);
  EXPECT_EQ(newMail.action, 0);
  EXPECT_EQ(newMail.mail, nullptr);

  EXPECT_TRUE(Recorded("msgbox").empty());
}

// A failure once the window is loaded: the report, and the window left loaded and hidden with
// what was set so far (the mail not yet). Both variants name the explorer's procedure.
TEST_F(TemplateWindowRequestsTest, AFailureAfterLoadingIsReportedAndLeavesTheWindowHidden) {
  struct FailureCase {
    std::string name;
    std::function<void(const std::shared_ptr<outlook::Item>&)> request;
  };
  const std::vector<FailureCase> cases = {
      {"explorer",
       [this](const std::shared_ptr<outlook::Item>& mail) {
         Select({mail});
         basGlobals::Expl_ReplyUsingTempl(kReply);
       }},
      {"item window",
       [](const std::shared_ptr<outlook::Item>& mail) {
         basGlobals::Insp_ReplyUsingTempl(kReply, mail);
       }},
  };
  for (const FailureCase& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case makes its own received mail so that the injected fault affects only that case.
    const auto mail = Received();
    // The recipient count is read after the window has been loaded.
    mail->Faults().Inject("Recipients", outlook::kOutlookException, "The store is offline.");
    const WindowSeen seen = Request([&] { each.request(mail); });

    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(Recorded("msgbox"),
              Texts{"[48] Scribbet: Error -2147352567 (The store is offline.) in procedure "
                    "Expl_ReplyUsingTempl"});
    const auto window = EmailWindow();
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_FALSE(window->Visible());
    // The mode and action are already set when the fault strikes, but oMail is still empty and
    // blnInsp is false even for the item-window request.
    EXPECT_TRUE(window->blnReplyUsingTempl);
    EXPECT_EQ(window->intAction, kReply);
    EXPECT_EQ(window->oMail, nullptr);
    EXPECT_FALSE(window->blnInsp);
    // The window left loaded is unloaded here so that it does not remain for the next case.
    window->Unload();
  }
}

// Failures before the window is loaded: the report, and no window.
TEST_F(TemplateWindowRequestsTest, AFailureBeforeLoadingIsReportedWithoutTheWindow) {
  // A null item from an item window fails with error 91 before the window is loaded.
  const WindowSeen nothing = Request([] { basGlobals::Insp_ReplyUsingTempl(kForward, nullptr); });
  EXPECT_FALSE(nothing.shown);
  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[48] Scribbet: Error 91 (Object variable or With block variable not set) in "
                  "procedure Expl_ReplyUsingTempl"});
  EXPECT_FALSE(EmailWindow()->IsLoaded());

  // A received meeting request first among several items passes the checks on the selection
  // but is no mail to reply to.
  const auto meeting = outlook.AddItem(inbox, outlook::olMeetingRequest, "Planning");
  // Setting the received-by name to the current user lets the meeting request pass the
  // sent-or-received check, so the failure comes only when it is used as a mail.
  meeting->SetProperty(outlook::PR_RECEIVED_BY_NAME, outlook.CurrentUser()->Name());
  Select({meeting, Received()});
  const WindowSeen meetingFirst = Request([] { basGlobals::Expl_ReplyUsingTempl(kReply); });
  EXPECT_FALSE(meetingFirst.shown);
  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[48] Scribbet: Error 13 (Type mismatch) in procedure Expl_ReplyUsingTempl"});
  EXPECT_FALSE(EmailWindow()->IsLoaded());
}

// A selection counts as a forward of the selection only for forward and only when it holds several
// items or a single non-mail; reply and reply to all never count, whatever is selected.
TEST_F(TemplateWindowRequestsTest, ForwardOfSelectionIsAForwardOfSeveralItemsOrOfANonMail) {
  struct ForwardCase {
    std::string name;
    std::function<Items()> selection;
    vb::Integer action;
    bool forwardOfSelection;
  };
  const std::vector<ForwardCase> cases = {
      {"one mail", [this] { return Items{Received()}; }, kForward, false},
      {"one draft", [this] { return Items{Draft()}; }, kForward, false},
      {"one contact", [this] { return Items{Contact()}; }, kForward, true},
      {"two mails",
       [this] {
         return Items{Received(), Draft()};
       },
       kForward, true},
      {"one contact, reply", [this] { return Items{Contact()}; }, kReply, false},
      {"two mails, reply to all",
       [this] {
         return Items{Received(), Draft()};
       },
       kReplyToAll, false},
  };
  for (const ForwardCase& each : cases) {
    SCOPED_TRACE(each.name);
    Select(each.selection());
    EXPECT_EQ(basGlobals::IsForwardOfSelection(each.action), each.forwardOfSelection);
  }
}

// These builders return only the prompt; the bracketed number and title seen in the transcripts
// are not part of it. Actions outside 1 to 3 give empty texts, and forward has no not-received
// text.
TEST(TemplateWindowMessages, BuildEachRefusalFromItsActionAndAreEmptyOtherwise) {
  struct MessageCase {
    vb::Integer action;
    std::string notMail;
    std::string notReceived;
  };
  const std::string mailLine = "\r\n\r\nPlease select an e-mail.";
  const std::string receivedLine = "\r\n\r\nPlease select an e-mail that you have received.";
  const std::vector<MessageCase> cases = {
      {1, "Reply Using Template can only be used with emails." + mailLine,
       "Reply Using Template can only be used with emails that you have received or sent." +
           receivedLine},
      {2, "Reply To All Using Template can only be used with emails." + mailLine,
       "Reply To All Using Template can only be used with emails that you have received or sent." +
           receivedLine},
      {3, "Forward Using Template can only be used with emails." + mailLine, ""},
      {4, "", ""},
      {0, "", ""},
      {-1, "", ""},
  };
  for (const MessageCase& each : cases) {
    SCOPED_TRACE(each.action);
    EXPECT_EQ(basGlobals::NotMailMessage(each.action), each.notMail);
    EXPECT_EQ(basGlobals::NotReceivedMessage(each.action), each.notReceived);
  }
}

}  // namespace
