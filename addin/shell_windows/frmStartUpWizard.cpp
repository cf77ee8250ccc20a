/*
 * Builds the seven-page start-up wizard and carries the person from page to page up to Finish. The
 * constructor stacks every page at one place and fills each with labels from PageTexts. Form_Load
 * pushes every page far to the left before showing page 0. ShowStep moves the chosen page into
 * view and hands over to SetNavButtons, which records the current page and sets Back, Next and
 * Finish from it. Finish stores the check box and calls CopyMsgToInbox, which copies the
 * introduction message into the Inbox through a Redemption session and records the outcome in
 * IntroEmailCreated.
 */
#include "addin/shell_windows/frmStartUpWizard.h"

#include <string>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/keys.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/rdo_mail.h"
#include "platform/redemption/rdo_session.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  // The window made by StartUpWizardWindow; empty until first use and again after
  // ReleaseStartUpWizardWindow.
  std::shared_ptr<frmStartUpWizard> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

constexpr int kShownLeft = 0;
// A page moved to this left edge lies far outside the 8025-wide window, so it stays loaded but out
// of sight.
constexpr int kHiddenLeft = -10000;
// Read from the add-in's application path by CopyMsgToInbox.
constexpr char kIntroductionFile[] = "Introducing_Scribbet_Quenlo.msg";
// The two values written to IntroEmailCreated: kCreated once the message is in the Inbox,
// kNotCreated after a copy that failed.
constexpr char kCreated[] = "CREATED";
constexpr char kNotCreated[] = "NOTCREATED";

// The headings and texts of each page, top to bottom (page 0's heading is lblWelcome, page 1's
// folder path lblFolderPath and page 6's check box are named controls of their own).
const std::vector<std::vector<std::string>>& PageTexts() {
  // Indexed by page number 0 to 6; each string becomes one label in order, so a line added here
  // moves every later line of its page down by 540.
  static const std::vector<std::vector<std::string>> texts = {
      {"Scribbet allows you to create and insert prewritten text (with formatting and graphics "
       "if you want) into your emails.",
       "You will find this easy to use Outlook addon will:",
       "Speed Up your Email Response Times and ", "Ensure High Quality Replies.",
       "This Wizard will setup Scribbet for you and get you started quickly."},
      {"What are Scribbet Templates?",
       "A template is any prewritten text that you may want to insert into an email. These "
       "templates are easy to create as we will show you in the next step.",
       "Your Scribbet templates are saved inside Outlook as simple emails in the folder:",
       "(This folder has automatically been created for you. We have also included a few sample "
       "templates to get you started)",
       "Click Next to learn how to create a template"},
      {"How to create a Template", "Creating a new Template is as easy as creating a new email.",
       "Create a new email as you normally would.",
       "Type in a name for the template in the Subject. You will use the name to identify the "
       "template in your list of templates.",
       "Type in your text that you will want to insert into the body of the email. You can "
       "format the text any way you want.",
       "Click Save Template.", "Your template (email) will be closed and saved for later use.",
       "Templates can include To, CC, BCC, Attachments, Subject and the Body of the email."},
      {"How to insert Templates into emails",
       "Whenever you are writing emails that needs some standard text in it, follow these simple "
       "steps to insert your pre-written text.",
       "Create a new email (or reply/forward an existing email)",
       "Position the cursor where you want the standard text to appear.", "Click Scribbet",
       "Select The Template from the list and click Insert."},
      {"Powerful ways of using your templates",
       "Use Scribbet and your template to actually CREATE, REPLY and FORWARD your emails in one "
       "step.",
       "Just click on the extra buttons that Scribbet has added to your toolbar.",
       "Scribbet is much more than just copy and paste."},
      {"Searching for Templates", "Here's a Super Time Saver!",
       "You'll probably have many templates before long. Scribbet has a handy Search feature that "
       "makes it easy to quickly find the template you are looking for.",
       "Type any part of the template name in the Search For box",
       "Scribbet will display only matching templates in the list",
       "Select the template from the list and click Insert."},
      {"Start Using Scribbet", "Thank you for trying Scribbet.",
       "We have put an additional email in your Inbox with Tips to get you started. But this is "
       "all you need to know ...",
       "To create a Template:",
       "Create a new email, write what you want and click Save Template on the toolbar",
       "To insert \"prewritten\" text into an email:",
       "Place the cursor where you want the text to appear and click Scribbet on the toolbar.",
       "Click Finish to close this Wizard. You can open it again anytime you want by going to "
       "Tools menu > Corbell > Scribbet > Click Settings... and Click the Startup Wizard button."},
  };
  return texts;
}

// A check box from a stored text: exactly "True" ticks it, exactly "False" clears it, anything
// else gives the default.
void SetCheckFromSetting(forms::CheckBox& box, const std::string& stored, bool defaultValue) {
  // Example: a stored "true" or an empty text matches neither comparison, so the box takes
  // defaultValue.
  bool ticked = defaultValue;
  if (stored == "True") ticked = true;
  if (stored == "False") ticked = false;
  box.SetValue(ticked ? forms::vbChecked : forms::vbUnchecked);
}

void AttachSession(redemption::RDOSession& session) {
  if (vb::Val(basWordMail::OutlookVersion()) == 9) {
    // Outlook 2000 offers no MAPI session to share.
    session.Logon();
    return;
  }
  // Other versions share Outlook's own MAPI session instead of logging on separately; a missing
  // session raises kObjectNotSet rather than passing an empty one on.
  const auto outlookSession = shell::Data().gOutlookApp->Session();
  if (!outlookSession) vb::Raise(vb::kObjectNotSet);
  session.SetMAPIOBJECT(outlookSession->MAPIOBJECT());
}

}  // namespace

frmStartUpWizard::frmStartUpWizard() {
  forms::Designing design(*this);
  Move(0, 0, 8025, 6150);
  SetKeyPreview(true);
  // Every page gets the same position and starts disabled; Form_Load later moves them all out of
  // sight and ShowStep brings one back.
  for (int page = 0; page < kPageCount; ++page) {
    fraStep[page].Move(kShownLeft, 0, 7935, 5055);
    // Only the page shown is enabled.
    fraStep[page].SetEnabled(false);
    // Page 0's lines start lower and further right, at 840 and 2520, leaving room for lblWelcome
    // at 2520, 240.
    int top = page == 0 ? 840 : 120;
    int line = 0;
    for (const std::string& text : PageTexts()[page]) {
      auto label = std::make_unique<forms::Label>(
          fraStep[page], "lblStep" + std::to_string(page) + "Text" + std::to_string(line++));
      label->SetCaption(text);
      label->Move(page == 0 ? 2520 : 240, top, page == 0 ? 5295 : 7455, 480);
      // Each line is 480 high plus a 60 gap, so page 2's eighth line has its top at 120 + 7 × 540
      // = 3900.
      top += 540;
      // Page 1 shows the templates folder right under the line that announces it.
      if (page == 1 && line == 3) {
        lblFolderPath.Move(240, top, 7455, 255);
        top += 300;
      }
      // pageTexts_ owns the labels, so they live as long as the window.
      pageTexts_.push_back(std::move(label));
    }
  }
  lblWelcome.Move(2520, 240, 5295, 480);
  chkDoNotShowStartupWiz.SetCaption("Do not show me this wizard at startup again");
  chkDoNotShowStartupWiz.Move(240, 4680, 7455, 255);

  // The order matches the NavButton values kHelp 0 to kFinish 4, since each click handler passes
  // its index to cmdNav_Click.
  const std::array<const char*, 5> captions = {"Help", "Cancel", "< &Back", "&Next >", "&Finish"};
  for (int index = 0; index < static_cast<int>(cmdNav.size()); ++index) {
    cmdNav[index].SetCaption(captions[index]);
    // Example: index 2 (Back) sits at 1800 + 2460 = 4260 and index 4 (Finish) at 6720, each 1095
    // wide.
    cmdNav[index].Move(1800 + 1230 * index, 5280, 1095, 375);
    cmdNav[index].OnClick = [this, index] { cmdNav_Click(index); };
  }
  // Help and Cancel are made but hidden, leaving Back, Next and Finish on screen.
  cmdNav[kHelp].SetVisible(false);
  cmdNav[kHelp].SetEnabled(false);
  cmdNav[kCancel].SetVisible(false);
  // Finish is the default button, though it stays disabled until page 5 is reached.
  cmdNav[kFinish].SetDefault(true);
}

void frmStartUpWizard::SetWizardCaption() {
  SetCaption("Getting Started with " + shell::AppTitle());
}

void frmStartUpWizard::Form_Load() {
  // Reset on each load, so the wizard starts at page 0 with Finish off.
  finishAllowed_ = false;
  currentPage_ = 0;
  SetWizardCaption();
  // Page 0 goes out of sight too; ShowStep(0) brings it back.
  for (auto& frame : fraStep) frame.SetLeft(kHiddenLeft);
  lblWelcome.SetCaption("Welcome to " + shell::AppTitle() + ".");
  ShowStep(0);
}

void frmStartUpWizard::Form_KeyDown(int& keyCode, int /*shift*/) {
  // F1 routes to the Help case, which does nothing.
  if (keyCode == forms::vbKeyF1) cmdNav_Click(kHelp);
}

void frmStartUpWizard::ShowStep(int page) {
  // Pages are reached one step at a time, so Finish is offered on the last two pages only.
  if (page == 4) finishAllowed_ = false;
  if (page == 5) finishAllowed_ = true;

  // The page being left is disabled before the new one is enabled.
  fraStep[currentPage_].SetEnabled(false);
  fraStep[page].SetLeft(kShownLeft);
  // On the first ShowStep(0), page equals currentPage_ (0), so the page just brought in is not
  // pushed out again.
  if (page != currentPage_) fraStep[currentPage_].SetLeft(kHiddenLeft);
  fraStep[page].SetEnabled(true);

  vb::PassOver([this] { SetWizardCaption(); });
  SetNavButtons(page);
}

void frmStartUpWizard::SetNavButtons(int page) {
  // ShowStep updates the current page only through this call.
  currentPage_ = page;
  cmdNav[kBack].SetEnabled(page != 0);
  cmdNav[kNext].SetEnabled(page != kPageCount - 1);
  cmdNav[kFinish].SetEnabled(finishAllowed_);
  if (finishAllowed_) {
    // The box is reloaded from the stored setting whenever Finish is available, unticked when
    // nothing valid is stored, so a tick changed on page 6 and then left by Back returns to the
    // stored value.
    SetCheckFromSetting(chkDoNotShowStartupWiz, settings::Get(settings::DonotShowStartupWiz),
                        false);
  }
}

void frmStartUpWizard::cmdNav_Click(int index) {
  switch (index) {
    case kHelp:
      // The wizard has no help of its own.
      break;
    case kCancel:
      Unload();
      break;
    case kBack:
      ShowStep(currentPage_ - 1);
      break;
    case kNext:
      ShowStep(currentPage_ + 1);
      // After ShowStep, currentPage_ is already the new page; only a step forward onto page 1
      // fills lblFolderPath.
      if (currentPage_ == 1) {
        lblFolderPath.SetCaption(settings::Get(settings::LastFolderName));
      }
      break;
    case kFinish:
      // Any state other than unchecked, a greyed box included, stores "True".
      settings::Save(settings::DonotShowStartupWiz,
                     chkDoNotShowStartupWiz.Value() != forms::vbUnchecked ? "True" : "False");
      // The setting is saved before the copy, so it is kept even when the copy fails.
      CopyMsgToInbox();
      Unload();
      break;
    default:
      break;
  }
}

// "CREATED" is written only once the message is in the Inbox with its content, an earlier
// "CREATED" is never taken back, and a copy that fails part way deletes the item it made, so
// that the next Finish neither skips the message nor adds a second one.
void frmStartUpWizard::CopyMsgToInbox() {
  // Holds the latest reference to the new Inbox item, so the catch can delete an item that was
  // made only in part.
  std::shared_ptr<redemption::RDOMail> newItem;
  try {
    const auto session = shell::CreateObjectAs<redemption::RDOSession>(redemption::kRDOSession);
    // With no Outlook application nothing is copied and IntroEmailCreated stays as it was.
    if (!shell::Data().gOutlookApp) return;
    AttachSession(*session);
    // A stored CREATED ends the copy here, so a copy that once succeeded is never repeated.
    if (settings::Get(settings::IntroEmailCreated) == kCreated) return;

    const auto message = session->GetMessageFromMsgFile(win::CurrentMachine().Profile().AppPath() +
                                                        "\\" + kIntroductionFile);
    const auto inbox = session->GetDefaultFolder(outlook::olFolderInbox);
    // A fresh note is made and saved first, so that it has an EntryID to reopen it by.
    const auto added = inbox->Items()->Add("IPM.Note");
    added->SetSent(true);
    added->SetUnRead(true);
    added->Save();
    newItem = added;

    // The item is fetched again by its EntryID, the message's content is copied onto it, and its
    // sent and received times are set to now.
    const auto reopened = session->GetMessageFromID(added->EntryID());
    newItem = reopened;
    message->CopyTo(reopened);
    const vb::Date now = vb::Now();
    reopened->SetSentOn(now);
    reopened->SetReceivedTime(now);
    reopened->Save();
    // Written only after the final Save, so a failure anywhere above leaves it unwritten.
    settings::Save(settings::IntroEmailCreated, kCreated);
  } catch (const vb::Error&) {
    // newItem is empty when the failure came before the first Save, and then nothing is deleted.
    if (newItem) vb::PassOver([&] { newItem->Delete(); });
    vb::PassOver([] {
      // A CREATED from an earlier Finish is kept; any other value, none included, becomes
      // NOTCREATED, so the next Finish tries again.
      if (settings::Get(settings::IntroEmailCreated) != kCreated) {
        settings::Save(settings::IntroEmailCreated, kNotCreated);
      }
    });
  }
}

std::shared_ptr<frmStartUpWizard> StartUpWizardWindow() {
  auto& instance = Data().instance;
  // Made on the first call and returned again until ReleaseStartUpWizardWindow resets it.
  if (!instance) instance = std::make_shared<frmStartUpWizard>();
  return instance;
}

void ReleaseStartUpWizardWindow() {
  Data().instance.reset();
}
