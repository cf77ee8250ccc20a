// The ribbon: the ribbon-id dispatch, the documents (against golden files and the stand-in
// Office's checks), the deliverable without a ribbon, and the callbacks of item windows and of
// the main window as Office calls them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "addin/ConnectWithRibbon.h"
#include "addin/basOutlInsp.h"
#include "addin/registration.h"
#include "scheduling/frmRescheduleWizard.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/com/registry.h"
#include "platform/office/memory/ribbon_host.h"
#include "platform/outlook/memory/ribbons.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "shipped_help_files.h"
#include "test_build_configuration.h"

namespace {

using Texts = std::vector<std::string>;

// Golden reads a reference document from golden/ribbon beside this source file, found through
// __FILE__ so the result does not depend on the working directory. It is read in binary so line
// endings are compared byte for byte.
std::string Golden(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / "ribbon" / name;
  std::ifstream file(path, std::ios::binary);
  // ASSERT_* works only in functions returning void, so a missing file records a failure and the
  // read goes on, giving an empty string. The comparison made with it then fails too.
  EXPECT_TRUE(file) << "missing golden file " << path;
  // The braces build a default (end-of-stream) iterator, so the whole file is read into the
  // string.
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A control as Office hands it to a callback.
class TestControl : public office::IRibbonControl {
 public:
  // Holds the id and context a callback receives; Tag is always empty, so no callback here can be
  // told apart by tag.
  TestControl(std::string id, std::shared_ptr<com::Object> context)
      : id_(std::move(id)), context_(std::move(context)) {}
  std::string Id() const override { return id_; }
  std::shared_ptr<com::Object> Context() const override { return context_; }
  std::string Tag() const override { return {}; }

 private:
  std::string id_;
  std::shared_ptr<com::Object> context_;
};

// Its invalidation calls do nothing; tests use each instance only by identity, to see which
// reference the add-in kept.
class TestRibbonUI : public office::IRibbonUI {
 public:
  void Invalidate() override {}
  void InvalidateControl(const std::string& /*controlId*/) override {}
};

// Each test gets its own ConnectWithRibbon and calls its callbacks directly, unless the test
// builds a ribbon host around an add-in of its own.
class RibbonTest : public addin_test::AddinTest {
 protected:
  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return mailbox->DefaultFolder(outlook::olFolderInbox);
  }
  // A displayed window of a saved item of the kind, wrapped when asked.
  std::shared_ptr<outlook::Inspector> Window(outlook::OlObjectClass kind, bool wrapped = true) {
    // Each call adds a new saved item with the subject "Hello" to the inbox, so windows from
    // separate calls belong to separate items.
    const auto item = outlook.AddItem(Inbox(), kind, "Hello");
    item->Display();
    const auto inspector = item->GetInspector();
    // Wrapping registers the window with basOutlInsp, which is how FindOutlookInspector later
    // finds it. Unwrapped windows exercise the paths where no wrapper is found.
    if (wrapped) basOutlInsp::AddInsp(inspector);
    return inspector;
  }
  // The id defaults to cmdScribbet for tests that care only about the context handed to the
  // callback.
  static Connect::RibbonControl Control(const std::shared_ptr<com::Object>& context,
                                        const std::string& id = "cmdScribbet") {
    return std::make_shared<TestControl>(id, context);
  }

  void WriteHelpFiles() { addin_test::InstallShippedHelpFiles(*machine); }
  // Lists, in order, the targets the machine's shell has opened so far; the help tests check
  // these.
  std::vector<std::string> OpenedTargets() {
    std::vector<std::string> targets;
    for (const win::Opened& opened : machine->Shell().OpenedSoFar()) {
      targets.push_back(opened.target);
    }
    return targets;
  }

  // A plain member, so its lifetime is the fixture's; anything that needs it as a shared pointer
  // must not own it.
  ConnectWithRibbon connect;
};


TEST_F(RibbonTest, EachRibbonIdGetsItsDocumentAndAnyOtherIdNone) {
  // Each pair maps a ribbon id Outlook asks for to the golden file its document must match
  // exactly.
  const std::vector<std::pair<std::string, std::string>> served = {
      {"Microsoft.Outlook.Mail.Compose", "mail_compose.xml"},
      {"Microsoft.Outlook.Mail.Read", "mail_read.xml"},
      {"Microsoft.Outlook.MeetingRequest.Send", "meeting_request_send.xml"},
      {"Microsoft.Outlook.Appointment", "appointment.xml"},
      {"Microsoft.Outlook.Task", "task.xml"},
      {"Microsoft.Outlook.Post.Read", "post_read.xml"},
      {"Microsoft.Outlook.Post.Compose", "post_compose.xml"},
      {"Microsoft.Outlook.Explorer", "explorer.xml"},
  };
  for (const auto& [ribbonId, golden] : served) {
    SCOPED_TRACE(ribbonId);
    EXPECT_EQ(connect.GetCustomUI(ribbonId), Golden(golden));
  }
  // The lowercase and trailing-space variants get nothing, so the id match is exact and
  // case-sensitive. Contact, Journal and MeetingRequest.Read are ids this add-in serves no
  // document for.
  for (const std::string ribbonId :
       {"microsoft.outlook.mail.read", "Microsoft.Outlook.Mail.Read ", "Microsoft.Outlook.Contact",
        "Microsoft.Outlook.Journal", "Microsoft.Outlook.MeetingRequest.Read", "", "Explorer"}) {
    EXPECT_EQ(connect.GetCustomUI(ribbonId), "") << ribbonId;
  }
  // Served for no id: process appointments get the plain appointment document.
  EXPECT_EQ(connect.GetRibbonAppointmentPro(), Golden("appointment_pro.xml"));
}

// The stand-in Office checks each served document as it loads it: well-formed, in a custom-UI
// namespace, no id twice, and every callback it names present on the add-in with its shape.
TEST_F(RibbonTest, EveryServedDocumentPassesOfficesChecks) {
  // The no-op deleter gives the host a non-owning pointer to the fixture's member; an owning one
  // would delete an object the fixture still owns.
  office::memory::RibbonHost host(std::shared_ptr<com::Object>(&connect, [](com::Object*) {}));
  for (const std::string ribbonId :
       {"Microsoft.Outlook.Mail.Compose", "Microsoft.Outlook.Mail.Read",
        "Microsoft.Outlook.MeetingRequest.Send", "Microsoft.Outlook.Appointment",
        "Microsoft.Outlook.Task", "Microsoft.Outlook.Post.Read", "Microsoft.Outlook.Post.Compose",
        "Microsoft.Outlook.Explorer"}) {
    // A fresh unwrapped task window for each id. EXPECT_TRUE sits inside EXPECT_NO_THROW, so a
    // document check that throws is reported apart from a Show that returns false.
    const auto window = Window(outlook::olTask, false);
    EXPECT_NO_THROW(EXPECT_TRUE(host.Show(window, ribbonId))) << ribbonId;
  }
  // onLoad kept each kind's ribbon object.
  EXPECT_NE(connect.ItemWindowRibbon(), nullptr);
  EXPECT_NE(connect.MainWindowRibbon(), nullptr);
}

TEST_F(RibbonTest, TheUnservedAppointmentDocumentNamesOnlyCallbacksTheAddinHas) {
  // Served through a stand-in add-in that answers every id with it.
  class ProcessRibbon : public ConnectWithRibbon {
   public:
    // Serves the process appointment document for any id, so the host runs its checks on a
    // document Outlook is never given.
    std::string GetCustomUI(const std::string& /*ribbonId*/) override {
      return GetRibbonAppointmentPro();
    }
  };
  auto addin = std::make_shared<ProcessRibbon>();
  office::memory::RibbonHost host(std::static_pointer_cast<Connect>(addin));
  const auto window = Window(outlook::olAppointment);
  EXPECT_TRUE(host.Show(window, "Microsoft.Outlook.Appointment"));
}

TEST_F(RibbonTest, AFaultyDocumentIsRefusedByTheHost) {
  class FaultyRibbon : public ConnectWithRibbon {
   public:
    std::string document;
    std::string GetCustomUI(const std::string& /*ribbonId*/) override { return document; }
  };
  const std::string ns = office::memory::kCustomUi2006;
  // Each document breaks one check: unclosed XML, a foreign namespace, the tab id "a" twice,
  // onLoad naming an action callback, a callback name in the wrong case, and getEnabled bound to a
  // text callback.
  const Texts faulty = {
      "<customUI xmlns=\"" + ns + "\"><ribbon>",
      "<customUI xmlns=\"urn:other\"/>",
      "<customUI xmlns=\"" + ns + "\"><ribbon><tabs><tab id=\"a\"/><tab id=\"a\"/></tabs></ribbon></customUI>",
      "<customUI xmlns=\"" + ns + "\" onLoad=\"cmdHelp_Click\"/>",
      "<customUI xmlns=\"" + ns + "\"><ribbon><tabs><tab id=\"t\"><group id=\"g\"><button id=\"b\" onAction=\"cmdhelp_click\"/></group></tab></tabs></ribbon></customUI>",
      "<customUI xmlns=\"" + ns + "\"><ribbon><tabs><tab id=\"t\"><group id=\"g\"><button id=\"b\" getEnabled=\"cmdHelp_GetSupertip\"/></group></tab></tabs></ribbon></customUI>",
  };
  for (const std::string& document : faulty) {
    // A fresh add-in and host per document, so a document refused earlier cannot affect the next
    // one.
    auto addin = std::make_shared<FaultyRibbon>();
    addin->document = document;
    office::memory::RibbonHost host(std::static_pointer_cast<Connect>(addin));
    EXPECT_THROW(host.Show(Window(outlook::olMail, false), "Microsoft.Outlook.Mail.Read"),
                 office::memory::RibbonDocumentError)
        << document;
  }
}

TEST_F(RibbonTest, TheItemWindowGroupCarriesTheTitleOfTheMomentAndTheMainWindowsNever) {
  // The ampersand and the quotes show the title is escaped as XML inside the group's label
  // attribute.
  shell::SetAppTitle("Tom & \"Jerry\"");
  const std::string task = connect.GetRibbonTask();
  EXPECT_NE(task.find("<group id=\"Scribbet\" label=\"Tom &amp; &quot;Jerry&quot;\">"),
            std::string::npos)
      << task;
  // The main window's document still matches its golden file after the title change, so the title
  // never reaches it.
  EXPECT_EQ(connect.GetRibbonExplorerFolder(), Golden("explorer.xml"));
}

TEST_F(RibbonTest, LoadingASecondItemWindowRibbonReplacesOnlyThatReference) {
  const auto first = std::make_shared<TestRibbonUI>();
  const auto second = std::make_shared<TestRibbonUI>();
  const auto main = std::make_shared<TestRibbonUI>();
  // The main window's ribbon is loaded first, so the later item-window loads can be seen to leave
  // it alone.
  connect.CallRibbonLoad("ERibbon_OnLoad", main);
  connect.CallRibbonLoad("Ribbon_OnLoad", first);
  connect.CallRibbonLoad("Ribbon_OnLoad", second);
  EXPECT_EQ(connect.ItemWindowRibbon(), second);
  EXPECT_EQ(connect.MainWindowRibbon(), main);
}

TEST_F(RibbonTest, CallbacksAreFoundByTheirExactNameAndShape) {
  using Kind = office::RibbonCallbackKind;
  // Lookup needs both the exact name and the callback's kind: the lowercase name and the wrong
  // kind both fail below.
  EXPECT_TRUE(connect.HasRibbonCallback("cmdScribbet_Click", Kind::Action));
  EXPECT_TRUE(connect.HasRibbonCallback("cmdReschedule_GetEnabled", Kind::Enabled));
  EXPECT_TRUE(connect.HasRibbonCallback("cmdHelp_GetSupertip", Kind::Text));
  EXPECT_TRUE(connect.HasRibbonCallback("Ribbon_OnLoad", Kind::Load));
  EXPECT_TRUE(connect.HasRibbonCallback("cbbEForwardUsingProc_Click", Kind::Action));
  EXPECT_FALSE(connect.HasRibbonCallback("cmdscribbet_click", Kind::Action));
  EXPECT_FALSE(connect.HasRibbonCallback("cmdScribbet_Click", Kind::Text));
  // FindOutlookInspector is a method of the add-in, yet it is not found as a ribbon callback.
  EXPECT_FALSE(connect.HasRibbonCallback("FindOutlookInspector", Kind::Action));
  try {
    connect.InvokeRibbonCallback("NoSuchCallback", Control(nullptr));
    FAIL() << "an unknown name is error 438";
  } catch (const vb::Error& error) {
    // An unknown callback name surfaces as vb::kMemberNotSupported, the error the failure message
    // above calls 438.
    EXPECT_EQ(error.Number(), vb::kMemberNotSupported);
  }
  // InvokeRibbonCallback returns a variant; a supertip callback fills its string alternative, and
  // std::get would throw on any other.
  EXPECT_EQ(std::get<std::string>(connect.InvokeRibbonCallback("cmdScribbet_GetSupertip",
                                                               Control(nullptr))),
            "Scribbet in mail");
}

TEST_F(RibbonTest, OnlyTheDeliverableFor2007AndLaterOffersTheRibbon) {
  {
    // The scope restores the previous build configuration on exit, so the second half runs under a
    // configuration of its own.
    ScopedBuildConfiguration older(build::kScribbet);
    // The add-in is registered again under each configuration before "Scribbet.Connect" is
    // created.
    registration::RegisterAddin();
    const auto addin = com::CreateObject("Scribbet.Connect");
    EXPECT_NE(std::dynamic_pointer_cast<Connect>(addin), nullptr);
    // The older deliverable still yields a Connect, but one that does not implement
    // IRibbonExtensibility.
    EXPECT_EQ(dynamic_cast<office::IRibbonExtensibility*>(addin.get()), nullptr);
  }
  ScopedBuildConfiguration newer(build::kScribbet2007);
  registration::RegisterAddin();
  const auto addin = com::CreateObject("Scribbet.Connect");
  EXPECT_NE(dynamic_cast<office::IRibbonExtensibility*>(addin.get()), nullptr);
}

TEST_F(RibbonTest, AClickInAWindowWithoutAWrapperOnlySaysSoButHelpStillOpens) {
  // A note window left unwrapped: none of the callbacks below can find a wrapper for it.
  const auto note = Window(outlook::olNote, false);
  for (const std::string callback :
       {"cmdScribbet_Click", "cmdSaveText_Click", "cmdSaveSelText_Click",
        "cmdReplyUsingTempl_Click", "cmdReplyToAllUsingTempl_Click", "cmdForwardUsingTempl_Click",
        "FullName_Click", "FirstName_Click", "Date_Click", "cmdCreateEmail_Click",
        "cmdReschedule_Click", "cmdRelatedItems_Click", "cmdReplyUsingProc_Click",
        "cmdReplyToAllUsingProc_Click", "cmdForwardUsingProc_Click"}) {
    // Cleared per callback, so each expectation sees only what that one callback recorded.
    transcript::Current().Clear();
    connect.InvokeRibbonCallback(callback, Control(note));
    EXPECT_EQ(Recorded("msgbox"),
              Texts{"[64] Mail not supported - Scribbet: Scribbet only supports sending e-mails "
                    "directly from Outlook."})
        << callback;
    // Besides the single informational message (style 64), no window opens and no keys are sent.
    EXPECT_TRUE(Recorded("window").empty()) << callback;
    EXPECT_TRUE(Recorded("keys").empty()) << callback;
  }
  // The help files are installed only now, so the shell has something to open; help needs no
  // wrapper.
  WriteHelpFiles();
  transcript::Current().Clear();
  // Help opens the manual at its tutorial page, and exactly one target is opened.
  connect.InvokeRibbonCallback("cmdHelp_Click", Control(note));
  EXPECT_TRUE(Recorded("msgbox").empty());
  ASSERT_EQ(OpenedTargets().size(), 1u);
  EXPECT_NE(OpenedTargets()[0].find("manual.chm::/Tutorial/Tutorial.htm"), std::string::npos)
      << OpenedTargets()[0];
}

TEST_F(RibbonTest, RescheduleFromAnAppointmentWindowReachesTheWizard) {
  // The appointment belongs to no run: the wizard says so and shows nothing.
  const auto appointment = Window(outlook::olAppointment);
  transcript::Current().Clear();
  connect.InvokeRibbonCallback("cmdReschedule_Click", Control(appointment));
  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[64] No Process Appointment - Scribbet: This appointment does not belong to "
                  "a running process."});
  EXPECT_FALSE(RescheduleWizardWindow()->IsLoaded());
}

TEST_F(RibbonTest, WithTwoUnsavedItemsEachWindowFindsItsOwnWrapper) {
  auto open = [&] {
    const auto item = outlook.App()->CreateItem(outlook::olMailItem);
    item->Display();
    const auto inspector = item->GetInspector();
    basOutlInsp::AddInsp(inspector);
    return inspector;
  };
  const auto first = open();
  const auto second = open();
  // Both items are unsaved and share an empty EntryID, so the id cannot tell their wrappers apart.
  // Each window must still find its own.
  ASSERT_EQ(first->CurrentItem()->EntryID(), "");
  EXPECT_EQ(connect.FindOutlookInspector(first)->Inspector(), first);
  EXPECT_EQ(connect.FindOutlookInspector(second)->Inspector(), second);
}

TEST_F(RibbonTest, AWindowOfAnotherSavedItemFindsNoWrapper) {
  const auto wrapped = Window(outlook::olMail);
  const auto unwrapped = Window(outlook::olMail, false);
  // Two saved items in the same folder: only the window that was wrapped finds a wrapper, the
  // other gets null.
  EXPECT_EQ(connect.FindOutlookInspector(unwrapped), nullptr);
  EXPECT_EQ(connect.FindOutlookInspector(wrapped)->Inspector(), wrapped);
}

TEST_F(RibbonTest, GetEnabledLooksForItsKeyInTheTrimmedMileage) {
  struct Case {
    std::string mileage;
    bool createEmail, reschedule, relatedItems;
  };
  // The cases show the rules. Empty mileage turns everything off. Whitespace around
  // "ZBProcessGroup=7" is trimmed, and that key turns on Reschedule and Related Items. Lowercase
  // keys count for nothing. "ZBCreateEmail=T" between other entries turns on Create Email alone.
  // With "=F" it stays off, and a process-group key with an empty value still turns on the other
  // two.
  const std::vector<Case> cases = {
      {"", false, false, false},
      {"  ZBProcessGroup=7  ", false, true, true},
      {"zbprocessgroup=7;zbcreateemail=t", false, false, false},
      {"x;ZBCreateEmail=T;y", true, false, false},
      {"ZBCreateEmail=F;ZBProcessGroup=", false, true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mileage);
    // A new wrapped appointment per case, so mileage from one case never carries into the next.
    const auto window = Window(outlook::olAppointment);
    window->CurrentItem()->SetMileage(each.mileage);
    EXPECT_EQ(connect.cmdCreateEmail_GetEnabled(Control(window)), each.createEmail);
    EXPECT_EQ(connect.cmdReschedule_GetEnabled(Control(window)), each.reschedule);
    EXPECT_EQ(connect.cmdRelatedItems_GetEnabled(Control(window)), each.relatedItems);
  }
  EXPECT_TRUE(Recorded("msgbox").empty());
  // Without a wrapper: the button is off and the person is told while the ribbon is built.
  EXPECT_FALSE(connect.cmdReschedule_GetEnabled(Control(Window(outlook::olAppointment, false))));
  EXPECT_EQ(Recorded("msgbox"),
            Texts{"[64] Appointment Item not found! - Scribbet: Scribbet could not find the "
                  "Appointment Item."});
}

TEST_F(RibbonTest, AReplyFromAWindowOfAnotherKindOfItemSaysItWorksOnlyWithMails) {
  // A wrapped task window: the answer callbacks find a wrapper but not a mail, and each shows one
  // message.
  const auto task = Window(outlook::olTask);
  for (const std::string callback :
       {"cmdReplyUsingTempl_Click", "cmdReplyToAllUsingTempl_Click", "cmdForwardUsingTempl_Click"}) {
    transcript::Current().Clear();
    connect.InvokeRibbonCallback(callback, Control(task));
    const Texts shown = Recorded("msgbox");
    ASSERT_EQ(shown.size(), 1u) << callback;
    EXPECT_NE(shown[0].find("Non-mail Selected - Scribbet"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("can only be used with emails."), std::string::npos) << shown[0];
  }
}

TEST_F(RibbonTest, TheSupertipsAreFixedTexts) {
  // Each callback is called with a null context and still returns its fixed text.
  const std::vector<std::pair<std::string, std::string>> supertips = {
      {"cmdScribbet_GetSupertip", "Scribbet in mail"},
      {"cmdCreateEmail_GetSupertip", "Create Email"},
      {"cmdReschedule_GetSupertip", "Reschedule"},
      {"cmdRelatedItems_GetSupertip", "Find all Related Items"},
      {"cmdReplyUsingTempl_GetSupertip", "Reply Using Template"},
      {"cmdReplyToAllUsingTempl_GetSupertip", "Reply To All Using Template"},
      {"cmdForwardUsingTempl_GetSupertip", "Forward Using Template"},
      {"cmdReplyUsingProc_GetSupertip", "Reply Using Process"},
      {"cmdReplyToAllUsingProc_GetSupertip", "Reply To All Using Process"},
      {"cmdForwardUsingProc_GetSupertip", "Forward Using Process"},
      {"cmdSaveText_GetSupertip", "Save mail as template"},
      {"cmdSaveSelText_GetSupertip", "Save selected text as template"},
      {"cmdHelp_GetSupertip", "Help for Scribbet Quenlo"},
  };
  for (const auto& [callback, text] : supertips) {
    EXPECT_EQ(std::get<std::string>(connect.InvokeRibbonCallback(callback, Control(nullptr))),
              text);
  }
}

// The main window's menu does the same from every tab: with nothing selected, each tab's
// "Reply using Template" turns the click down with the same message.
TEST_F(RibbonTest, TheMainWindowsEntriesActAlikeOnEveryTab) {
  // Version 14.0 is the first for which Outlook shows the main window's ribbon, as a later test
  // checks.
  outlook.App()->SetVersion("14.0.0.4760");
  auto addin = std::make_shared<ConnectWithRibbon>();
  const auto explorer = outlook.OpenExplorer(Inbox());
  outlook::memory::OutlookRibbons ribbons(outlook.App(), std::static_pointer_cast<Connect>(addin));
  const std::shared_ptr<com::Object> window = std::static_pointer_cast<outlook::Explorer>(explorer);
  ASSERT_TRUE(ribbons.Host().Shows(*window));
  // The empty suffix is the base id. The rest are the same entry as it appears on each tab, and
  // each must turn the click down alike with nothing selected.
  for (const std::string suffix :
       {"", "_calendar", "_calendar2", "_Task", "_Contact", "_Notes", "_Journals"}) {
    transcript::Current().Clear();
    ribbons.Host().Click(window, "cbbEReplyUsingTempl" + suffix);
    const Texts shown = Recorded("msgbox");
    ASSERT_EQ(shown.size(), 1u) << suffix;
    EXPECT_NE(shown[0].find("No email Selected - Scribbet"), std::string::npos) << shown[0];
  }
  WriteHelpFiles();
  // The first click opens the manual and the second the tutorial, in that order, whatever tab each
  // comes from.
  for (const std::string id : {"cbbEHelp_Notes", "cbbETutorial_Task"}) {
    ribbons.Host().Click(window, id);
  }
  const Texts opened = OpenedTargets();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened[0].find("Scribbet_manual.chm"), std::string::npos) << opened[0];
  EXPECT_NE(opened[1].find("Scribbet_tutorial.chm"), std::string::npos) << opened[1];
}

TEST_F(RibbonTest, OutlookAsksForItemWindowRibbonsFrom2007AndTheMainWindowsFrom2010) {
  struct Case {
    std::string version;
    bool itemWindow, mainWindow;
  };
  // 11.0 shows neither ribbon, 12.0 only the item window's, and 14.0 both.
  for (const Case& each : {Case{"11.0.0.8312", false, false}, Case{"12.0.0.6504", true, false},
                           Case{"14.0.0.4760", true, true}}) {
    SCOPED_TRACE(each.version);
    outlook.App()->SetVersion(each.version);
    // A fresh add-in, main window and ribbons object per version, so nothing carries over from the
    // previous case.
    auto addin = std::make_shared<ConnectWithRibbon>();
    const auto explorer = outlook.OpenExplorer(Inbox());
    outlook::memory::OutlookRibbons ribbons(outlook.App(),
                                            std::static_pointer_cast<Connect>(addin));
    const auto window = Window(outlook::olMail);
    EXPECT_EQ(ribbons.Host().Shows(*window), each.itemWindow);
    EXPECT_EQ(ribbons.Host().Shows(*std::static_pointer_cast<outlook::Explorer>(explorer)),
              each.mainWindow);
  }
}

// Every kind of item window gets its ribbon; only messages are asked whether they were sent.
TEST_F(RibbonTest, EachKindOfItemWindowHasItsRibbonId) {
  struct Case {
    outlook::OlObjectClass kind;
    std::string ribbonId;
  };
  // Every saved item here sits in the inbox. A contact gets an id, even though no document is
  // served for it, while a note gets none.
  for (const Case& each :
       {Case{outlook::olMail, "Microsoft.Outlook.Mail.Compose"},
        Case{outlook::olAppointment, "Microsoft.Outlook.Appointment"},
        Case{outlook::olTask, "Microsoft.Outlook.Task"},
        Case{outlook::olContact, "Microsoft.Outlook.Contact"}, Case{outlook::olNote, ""},
        Case{outlook::olPost, "Microsoft.Outlook.Post.Read"}}) {
    SCOPED_TRACE(each.ribbonId);
    const auto item = outlook.AddItem(Inbox(), each.kind, "Hello");
    EXPECT_EQ(outlook::memory::OutlookRibbons::RibbonIdOf(*item), each.ribbonId);
  }
  // A post has no Sent: one not posted yet is being written.
  const auto post = outlook.App()->CreateItem(outlook::olPostItem);
  EXPECT_EQ(outlook::memory::OutlookRibbons::RibbonIdOf(*post), "Microsoft.Outlook.Post.Compose");
  post->Save();
  EXPECT_EQ(outlook::memory::OutlookRibbons::RibbonIdOf(*post), "Microsoft.Outlook.Post.Read");
}

TEST_F(RibbonTest, TheProcessEntriesOfAnAppointmentWindowOpenTheirWindows) {
  // The process build's configuration, held for the rest of the test.
  ScopedBuildConfiguration processBuild{build::kScribbetProcess};
  const auto calendar = mailbox->DefaultFolder(outlook::olFolderCalendar);
  const auto appointment = outlook.AddItem(calendar, outlook::olAppointment, "Visit");
  // Leading and trailing commas surround the entries, and the process group and Create Email keys
  // are both set so the process entries apply.
  appointment->SetMileage(",ZBProcessGroup=00AB12,ZBCreateEmail=T,");
  appointment->Display();
  const auto appointmentWindow = appointment->GetInspector();
  basOutlInsp::AddInsp(appointmentWindow);
  transcript::Current().Clear();

  std::string entryId;
  // The queued action runs on the next window shown. It records the appointment entry id the
  // dialog got, checks its store id against the calendar's, and cancels.
  driver.Then([&](forms::Form& form) {
    auto& dialog = dynamic_cast<frmCreateEmail&>(form);
    entryId = dialog.strApptEntryID;
    EXPECT_EQ(dialog.strApptStoreID, calendar->StoreID());
    dialog.cmdCancel.UserClick();
  });
  connect.InvokeRibbonCallback("cmdCreateEmail_Click", Control(appointmentWindow));
  EXPECT_EQ(entryId, appointment->EntryID());

  // Related Items stays loaded after the callback returns, so the test reads its one listed event
  // and unloads it itself.
  connect.InvokeRibbonCallback("cmdRelatedItems_Click", Control(appointmentWindow));
  ASSERT_TRUE(RelatedItemsWindow()->IsLoaded());
  EXPECT_EQ(RelatedItemsWindow()->lstViewEvents.ListItems().Count(), 1);
  RelatedItemsWindow()->Unload();
  EXPECT_TRUE(Recorded("msgbox").empty());
}

}  // namespace
