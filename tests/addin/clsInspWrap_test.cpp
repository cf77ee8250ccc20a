// The inspector wrapper on the stand-in's item windows: the bar "Scribbet Quenlo" by item kind
// and state and by Outlook version, the buttons' tags, the process buttons and their Mileage
// tests, building twice, Word-mail mode with and without the template's bar, each click
// reaching its operation, and closing the window.
#include "addin/clsInspWrap.h"

#include <memory>
#include <string>
#include <vector>

#include "addin/basOutlInsp.h"
#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "engine/quillset_state.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/win/shell.h"
#include "platform/word/add_ins.h"
#include "platform/word/document.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "shell/settings_catalogue.h"
#include "shipped_help_files.h"
#include "test_build_configuration.h"
#include "windows/frmEmail.h"
#include "windows/frmSaveTemplate.h"

namespace {

using Texts = std::vector<std::string>;
using Button = clsInspWrap::Button;
using ItemPtr = std::shared_ptr<outlook::memory::Item>;
using InspectorPtr = std::shared_ptr<outlook::memory::Inspector>;

// Name of the wrapper's command bar, used to look it up both in an item window's bars and in
// Word's bars.
constexpr const char* kBar = "Scribbet Quenlo";

// The reference dynamic_cast throws std::bad_cast if the control does not come from the in-memory
// Office model, so this helper suits only controls built by these tests' windows.
bool Temporary(const std::shared_ptr<office::CommandBarControl>& control) {
  return dynamic_cast<office::memory::ControlFields&>(*control).Temporary();
}

// ASSERT_NE in a void helper returns from the helper only: a null button fails the test and skips
// the press, but the calling test goes on.
void Press(const Button& button) {
  ASSERT_NE(button, nullptr);
  std::dynamic_pointer_cast<office::memory::Button>(button)->Press();
}

// The captions of the bar's controls; only the visible ones when asked.
Texts Captions(const std::shared_ptr<office::CommandBar>& bar, bool visibleOnly) {
  // Controls are indexed from 1 through Count inclusive, as in the Office object model, and kept
  // in bar order, so comparing these vectors also checks the order of the controls.
  Texts captions;
  const auto controls = bar->Controls();
  for (vb::Long i = 1; i <= controls->Count(); ++i) {
    const auto control = controls->Item(i);
    if (!visibleOnly || control->Visible()) captions.push_back(control->Caption());
  }
  return captions;
}

// Shared setup for every wrapper test: an Outlook with version 11, so the inspector bar is built
// unless a test changes the version, plus the inbox, the calendar and a sender for received mail.
class InspWrapTest : public addin_test::AddinTest {
 protected:
  InspWrapTest() {
    outlook.App()->SetVersion("11.0.0.8312");
    // The OnAction check in the tags test expects "<!Scribbet.Connect>", which is built from this
    // ProgID.
    shell::Data().gAddinProgID = "Scribbet.Connect";
    inbox = std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderInbox));
    calendar = std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderCalendar));
    sender = outlook.SmtpUser("Bob Lee", "bob.lee@example.org");
  }

  // Opens the item's window as Outlook does with the add-in hooked: the wrapper is made when
  // the window is new, then the window is shown.
  InspectorPtr Open(const std::shared_ptr<outlook::Item>& item) {
    // GetInspector only makes the window. AddInsp runs before Display, so the wrapper exists
    // before the window is first shown; the hidden-window Word-mail test depends on these two
    // steps being separate.
    const auto inspector =
        std::dynamic_pointer_cast<outlook::memory::Inspector>(item->GetInspector());
    basOutlInsp::AddInsp(inspector);
    inspector->Display();
    return inspector;
  }
  std::shared_ptr<clsInspWrap> WrapperOf(const InspectorPtr& inspector) {
    // Matches on the identity of the inspector pointer; it returns null once the window's wrapper
    // has been taken out of the list, for instance after closing.
    for (const auto& wrapper : basOutlInsp::Data().gInspectorWrappers) {
      if (wrapper->Inspector() == inspector) return wrapper;
    }
    return nullptr;
  }
  static std::shared_ptr<office::CommandBar> BarOf(const InspectorPtr& inspector) {
    // Item throws vb::Error when no bar has that name; HasBar below turns that into false.
    return inspector->Bars()->Item(kBar);
  }
  static bool HasBar(const InspectorPtr& inspector) {
    try {
      inspector->Bars()->Item(kBar);
      return true;
    } catch (const vb::Error&) {
      return false;
    }
  }

  // A new, unsaved mail being written; passing an empty subject is how the Save Template test
  // reaches its "No Subject" path.
  ItemPtr NewMail(const std::string& subject = "Offer") {
    auto mail = std::dynamic_pointer_cast<outlook::memory::Item>(
        outlook.App()->CreateItem(outlook::olMailItem));
    mail->SetSubject(subject);
    return mail;
  }
  ItemPtr Received(const std::string& subject = "Question") {
    return outlook.AddReceivedMail(inbox, sender, subject, "Could you send the price list?");
  }
  // The mileage string is saved on the appointment before its window opens, so the wrapper can
  // read the process fields from it; an empty string carries no fields.
  ItemPtr Appointment(const std::string& mileage) {
    const auto appointment = outlook.AddItem(calendar, outlook::olAppointment, "Visit");
    appointment->SetMileage(mileage);
    appointment->Save();
    return appointment;
  }

  std::shared_ptr<outlook::memory::Folder> inbox;
  std::shared_ptr<outlook::memory::Folder> calendar;
  std::shared_ptr<outlook::memory::AddressEntry> sender;
};

// --- The bar by item kind, state and version.

TEST_F(InspWrapTest, TheBarShowsWhatTheItemsKindAndStateCallFor) {
  // All six top-level controls, in bar order, as they are built for mail items.
  const Texts all = {"Scri&bbet", "Save Te&mplate",  "Create &Template",
                     "&Respond",  "Insert m-Fiel&d", "&Help"};
  // built lists every control on the bar, visible or not; shown lists only the visible ones.
  struct Case {
    std::string name;
    std::function<std::shared_ptr<outlook::Item>()> item;
    Texts built;
    Texts shown;
  };
  // Mail kinds build all six controls and differ only in which are visible. A post builds no
  // "Insert m-Field", and appointments and tasks build only the Scribbet and Help buttons.
  const std::vector<Case> cases = {
      {"mail being written",
       [&] { return NewMail(); },
       all,
       {"Scri&bbet", "Save Te&mplate", "Create &Template", "Insert m-Fiel&d", "&Help"}},
      {"received mail",
       [&] { return Received(); },
       all,
       {"Save Te&mplate", "Create &Template", "&Respond", "&Help"}},
      {"sent mail",
       [&] {
         return outlook.AddSentMail(std::dynamic_pointer_cast<outlook::memory::Folder>(
                                        mailbox->DefaultFolder(outlook::olFolderSentMail)),
                                    {"Bob Lee"}, "Price list");
       },
       all,
       {"Save Te&mplate", "Create &Template", "&Respond", "&Help"}},
      {"post",
       [&] { return outlook.AddItem(inbox, outlook::olPost, "Notice"); },
       {"Scri&bbet", "Save Te&mplate", "Create &Template", "&Respond", "&Help"},
       {"Scri&bbet", "Create &Template", "&Help"}},
      {"appointment",
       [&] { return Appointment(""); },
       {"Scri&bbet", "&Help"},
       {"Scri&bbet", "&Help"}},
      {"task",
       [&] {
         return outlook.AddItem(std::dynamic_pointer_cast<outlook::memory::Folder>(
                                    mailbox->DefaultFolder(outlook::olFolderTasks)),
                                outlook::olTask, "Call Bob");
       },
       {"Scri&bbet", "&Help"},
       {"Scri&bbet", "&Help"}},
  };
  // Each case closes its window with olDiscard, so the next case opens a fresh window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto inspector = Open(c.item());

    const auto bar = BarOf(inspector);
    EXPECT_TRUE(bar->Visible());
    // The bar is temporary, like the buttons checked in the tags test.
    EXPECT_TRUE(dynamic_cast<office::memory::Bar&>(*bar).Temporary());
    EXPECT_EQ(Captions(bar, false), c.built);
    EXPECT_EQ(Captions(bar, true), c.shown);
    inspector->Close(outlook::olDiscard);
  }
  // Building the bar for any of these kinds raises no message box.
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// From version 12 on, the wrapper is still made and kept, but no bar is built. The version goes
// back to 11 before the note, so the note's missing bar comes from its kind and not from its
// version.
TEST_F(InspWrapTest, NoBarFromOutlook2007OnAndNoneForANote) {
  for (const std::string version : {"12.0.0.6423", "14.0.0.4760"}) {
    SCOPED_TRACE(version);
    outlook.App()->SetVersion(version);
    const auto inspector = Open(NewMail());
    EXPECT_FALSE(HasBar(inspector));
    EXPECT_NE(WrapperOf(inspector), nullptr);
    inspector->Close(outlook::olDiscard);
  }
  outlook.App()->SetVersion("11.0.0.8312");
  const auto note = outlook.AddItem(std::dynamic_pointer_cast<outlook::memory::Folder>(
                                        mailbox->DefaultFolder(outlook::olFolderNotes)),
                                    outlook::olNote, "Remember");
  EXPECT_FALSE(HasBar(Open(note)));
}

TEST_F(InspWrapTest, TheButtonsCarryTheirTagsWithTheKeyAndTheAddinsAction) {
  const auto first = Open(NewMail());
  const auto second = Open(NewMail("Second"));

  // Keys follow the order in which windows open: the first gets 0 and the second 1. Each tag is a
  // control name followed by its window's key.
  EXPECT_EQ(WrapperOf(first)->CBB_Insp_File->Tag(), "Scribbet0");
  EXPECT_EQ(WrapperOf(second)->CBB_Insp_File->Tag(), "Scribbet1");

  struct Expected {
    std::string caption, tag, tooltip;
    vb::Long face;
    bool beginGroup;
  };
  // Expected values for the second window, so every tag ends in 1. Each button's Parameter equals
  // its Tag.
  const std::vector<Expected> buttons = {
      {"Scri&bbet", "Scribbet1", "Scribbet in mail", 1679, true},
      {"Save Te&mplate", "Save Template1", "Save mail as template", 3037, false},
      {"Create &Template", "Create Template1", "Save selected text as template", 3037, false},
      {"&Help", "Help1", "Help for Scribbet Quenlo", 926, true},
  };
  const auto bar = BarOf(second);
  for (const Expected& e : buttons) {
    SCOPED_TRACE(e.caption);
    const auto button = office::AsButton(bar->Controls()->Item(e.caption));
    EXPECT_EQ(button->Tag(), e.tag);
    EXPECT_EQ(button->Parameter(), e.tag);
    EXPECT_EQ(button->OnAction(), "<!Scribbet.Connect>");
    EXPECT_EQ(button->TooltipText(), e.tooltip);
    EXPECT_EQ(button->FaceId(), e.face);
    EXPECT_EQ(button->Style(), office::msoButtonIconAndCaption);
    EXPECT_EQ(button->BeginGroup(), e.beginGroup);
    EXPECT_EQ(button->Priority(), 1);
    EXPECT_TRUE(Temporary(button));
  }
  // The popups' entries carry no tag.
  const auto respond = office::AsPopup(bar->Controls()->Item("&Respond"));
  EXPECT_EQ(respond->TooltipText(), "Respond to email");
  EXPECT_EQ(
      Captions(respond->CommandBar(), false),
      (Texts{"&Reply using Template", "Reply To A&ll using Template", "For&ward using Template"}));
  // Entry 1 is "&Reply using Template", the first caption listed just above.
  const auto reply = office::AsButton(respond->Controls()->Item(1));
  EXPECT_EQ(reply->FaceId(), 354);
  EXPECT_EQ(reply->Style(), office::msoButtonIconAndCaption);
  EXPECT_TRUE(reply->Tag().empty());
  const auto fields = office::AsPopup(bar->Controls()->Item("Insert m-Fiel&d"));
  EXPECT_EQ(fields->TooltipText(), "Click here to Insert m-Field.");
  EXPECT_EQ(Captions(fields->CommandBar(), false), (Texts{"F&ull Name", "&First Name", "Da&te"}));
}

// A second wrapper on a window that already has the bar adds no controls; a received mail still
// has its six. It changes no visibility, and its own button fields stay null.
TEST_F(InspWrapTest, BuildingASecondTimeAddsNothingAndChangesNoVisibility) {
  const auto inspector = Open(Received());
  const auto bar = BarOf(inspector);
  // Help is hidden by hand so that a rebuild which reset visibility would show it again and fail
  // the comparison.
  bar->Controls()->Item("&Help")->SetVisible(false);
  const Texts shownBefore = Captions(bar, true);

  auto second = std::make_shared<clsInspWrap>();
  second->SetInspector(inspector);
  second->SetKey(7);
  second->InitButton();

  EXPECT_EQ(Captions(bar, false).size(), 6u);
  EXPECT_EQ(Captions(bar, true), shownBefore);
  EXPECT_EQ(second->CBB_Insp_File, nullptr);
  EXPECT_EQ(second->CBB_Insp_Help, nullptr);
}

// 32767 is kept. The out-of-range values 32768 and -40000 leave the key at 32767 and throw nothing
// out of the test, while -32768, the lower bound, is taken.
TEST_F(InspWrapTest, TheKeyKeepsToSixteenBitsAndAMailsSubjectIsNoted) {
  clsInspWrap wrapper;
  wrapper.SetKey(32767);
  wrapper.SetKey(32768);
  wrapper.SetKey(-40000);
  EXPECT_EQ(wrapper.Key(), 32767);
  wrapper.SetKey(-32768);
  EXPECT_EQ(wrapper.Key(), -32768);

  // Opening a received mail records its subject in Quillset's shared data.
  Open(Received("Price list"));
  EXPECT_EQ(Quillset::Data().gOpenedMailSubject, "Price list");
}

// --- The process buttons.

class InspWrapProcessTest : public InspWrapTest {
 protected:
  // The configuration is held as a member for the fixture's whole life, so every test in this
  // fixture runs with processSwitch on.
  InspWrapProcessTest() : processSwitch(WithProcessSwitch()) {}
  static build::Configuration WithProcessSwitch() {
    // Copies the kScribbet configuration and turns on only the process switch.
    auto configuration = build::kScribbet;
    configuration.processSwitch = true;
    return configuration;
  }
  ScopedBuildConfiguration processSwitch;
};

// The three process buttons are always shown on an appointment; the mileage only enables them. The
// field names are case-sensitive, so lowercase names enable nothing. ZBCreateEmail must be T:
// ",ZBCreateEmail=T," enables Create Email alone, while =F enables nothing. A ZBProcessGroup field
// enables both Reschedule and Related Items.
TEST_F(InspWrapProcessTest, AnAppointmentsMileageEnablesTheProcessButtons) {
  struct Case {
    std::string mileage;
    bool createEmail;
    bool processGroup;
  };
  const std::vector<Case> cases = {
      {"", false, false},
      {",ZBProcessGroup=00AB12,", false, true},
      {",ZBProcessGroup=00AB12,ZBCreateEmail=T,", true, true},
      {",ZBCreateEmail=T,", true, false},
      {",zbprocessgroup=00AB12,zbcreateemail=t,", false, false},
      {",ZBCreateEmail=F,", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mileage);
    const auto inspector = Open(Appointment(c.mileage));
    const auto wrapper = WrapperOf(inspector);

    EXPECT_EQ(Captions(BarOf(inspector), true),
              (Texts{"Scri&bbet", "Create Email", "Reschedule", "Related Items", "&Help"}));
    EXPECT_EQ(wrapper->CBB_Insp_CreateEmail->Enabled(), c.createEmail);
    EXPECT_EQ(wrapper->CBB_Insp_Reschedule->Enabled(), c.processGroup);
    EXPECT_EQ(wrapper->CBB_Insp_RelatedItems->Enabled(), c.processGroup);
    EXPECT_EQ(wrapper->CBB_Insp_CreateEmail->FaceId(), 3795);
    EXPECT_EQ(wrapper->CBB_Insp_RelatedItems->TooltipText(), "Find All Related Items");
    inspector->Close(outlook::olDiscard);
  }
}

// On a mail, the process buttons are built but hidden, so the visible set matches a received mail
// without the switch. The Respond popup gains three "using Process" entries after the template
// ones, and entry 4 begins their group.
TEST_F(InspWrapProcessTest, AMailHidesTheProcessButtonsAndRespondsUsingProcessToo) {
  const auto mail = Received();
  mail->SetMileage(",ZBProcessGroup=00AB12,");
  const auto inspector = Open(mail);

  const auto bar = BarOf(inspector);
  EXPECT_EQ(Captions(bar, false),
            (Texts{"Scri&bbet", "Create Email", "Reschedule", "Related Items", "Save Te&mplate",
                   "Create &Template", "&Respond", "Insert m-Fiel&d", "&Help"}));
  EXPECT_EQ(Captions(bar, true),
            (Texts{"Save Te&mplate", "Create &Template", "&Respond", "&Help"}));
  const auto respond = office::AsPopup(bar->Controls()->Item("&Respond"));
  EXPECT_EQ(
      Captions(respond->CommandBar(), false),
      (Texts{"&Reply using Template", "Reply To A&ll using Template", "For&ward using Template",
             "&Reply using Process", "Reply To A&ll using Process", "For&ward using Process"}));
  EXPECT_TRUE(respond->Controls()->Item(4)->BeginGroup());
}

TEST_F(InspWrapProcessTest, TheUsingProcessCommandsOpenTheWizard) {
  const auto mailWrapper = WrapperOf(Open(Received()));
  // The transcript is cleared so that only the three presses' message boxes are counted.
  transcript::Current().Clear();

  // With no process folder the wizard says so and closes: each command reached it.
  for (const Button* button : {&mailWrapper->CBB_Insp_ReplyUsingProc,
                               &mailWrapper->CBB_Insp_ReplyToAllUsingProc,
                               &mailWrapper->CBB_Insp_ForwardUsingProc}) {
    // Each pointer is to one of the wrapper's button fields, so the press goes through the
    // wrapper's own handler.
    Press(*button);
  }

  const auto messages = Recorded("msgbox");
  ASSERT_EQ(messages.size(), 3u);
  for (const std::string& message : messages) {
    EXPECT_NE(message.find("as the folder could not be found!"), std::string::npos) << message;
  }
}

// Create Email opens its dialog over the appointment, Related Items the run's list beside
// Outlook (Reschedule's wizard has tests of its own).
TEST_F(InspWrapProcessTest, TheAppointmentCommandsOpenTheirWindows) {
  // Both fields are present, so Create Email, Reschedule and Related Items are all enabled.
  const auto appointment = Appointment(",ZBProcessGroup=00AB12,ZBCreateEmail=T,");
  const auto inspector = Open(appointment);
  const auto appointmentWrapper = WrapperOf(inspector);
  // The appointment's window is brought to the front before its commands are pressed.
  inspector->Activate();
  transcript::Current().Clear();

  std::string entryId, storeId;
  // The queued handler runs when the next modal form shows. It reads the appointment IDs the
  // dialog was given, then cancels.
  driver.Then([&](forms::Form& form) {
    auto& dialog = dynamic_cast<frmCreateEmail&>(form);
    entryId = dialog.strApptEntryID;
    storeId = dialog.strApptStoreID;
    dialog.cmdCancel.UserClick();
  });
  Press(appointmentWrapper->CBB_Insp_CreateEmail);
  // The dialog receives the appointment's entry ID and the calendar's store ID.
  EXPECT_EQ(entryId, appointment->EntryID());
  EXPECT_EQ(storeId, calendar->StoreID());
  EXPECT_FALSE(CreateEmailWindow()->IsLoaded());

  // Related Items shows a visible list window that is not closed by the driver. Its single row is
  // keyed by the appointment's entry ID.
  Press(appointmentWrapper->CBB_Insp_RelatedItems);
  const auto related = RelatedItemsWindow();
  ASSERT_TRUE(related->IsLoaded());
  EXPECT_TRUE(related->Visible());
  ASSERT_EQ(related->lstViewEvents.ListItems().Count(), 1);
  EXPECT_EQ(related->lstViewEvents.ListItems().Item(1)->Key(), appointment->EntryID());
  // Unloaded here so that no window stays open after the test.
  related->Unload();
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(InspWrapProcessTest, RescheduleOpensTheWizardOnTheOpenAppointmentsRun) {
  // The mileage has an empty field between its two fields, and Reschedule still reaches the wizard
  // without a message box.
  const auto inspector = Open(Appointment(",ZBProcessGroup=00AB12,,ZBProcessEventNum=1,"));
  const auto appointmentWrapper = WrapperOf(inspector);
  inspector->Activate();
  std::string shown;
  driver.Then([&](forms::Form& form) {
    shown = form.Caption();
    form.Unload();
  });
  Press(appointmentWrapper->CBB_Insp_Reschedule);
  EXPECT_EQ(shown, "Reschedule Wizard");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- Word-mail mode.

class InspWrapWordMailTest : public InspWrapTest {
 protected:
  // Word-mail editing is turned on for every test in this fixture.
  InspWrapWordMailTest() { outlook.App()->SetWordMail(true); }

  // Writes the template file in the application path, describing a bar of the same name with three
  // controls. Their captions are not those of the inspector bar ("Save Template" has no
  // ampersand), and Shown looks them up by these captions.
  void WriteTemplate() {
    machine->Files().WriteAll(machine->Profile().AppPath() + "\\ScribbetQuenlo.dot", R"({
      "bar": "Scribbet Quenlo",
      "controls": [
        {"caption": "Save Template", "calls": {"object": "Scribbet.Buttons", "member": "SaveTemplate"}},
        {"caption": "Insert m-Field", "entries": [
          {"caption": "Date", "calls": {"object": "Scribbet.Buttons", "member": "InsertDate"}}]},
        {"caption": "&Respond", "calls": {"object": "Scribbet.Buttons", "member": "Respond"}}
      ]})");
  }
  std::shared_ptr<office::CommandBar> WordBar() {
    return outlook.App()->Word()->Bars()->Item(kBar);
  }
  bool Shown(const std::string& caption) { return WordBar()->Controls()->Item(caption)->Visible(); }
  std::string TemplatePath() { return machine->Profile().AppPath() + "\\ScribbetQuenlo.dot"; }
  // Reads Word's Saved flag on its loaded copy of the template file.
  bool TemplateSaved() { return outlook.App()->Word()->Templates()->Item(TemplatePath())->Saved(); }
};

// For each version: a post hides all three template controls; a mail being written shows Save
// Template and Insert m-Field; a received mail also shows Respond. No inspector bar or wrapper
// buttons are built in Word-mail mode.
TEST_F(InspWrapWordMailTest, TheTemplatesBarIsTunedToTheItemAndNothingIsAdded) {
  WriteTemplate();
  for (const std::string version : {"10.0.0.6626", "10.0.0.2627", "11.0.0.8312"}) {
    SCOPED_TRACE(version);
    outlook.App()->SetVersion(version);

    const auto post = Open(outlook.AddItem(inbox, outlook::olPost, "Notice"));
    EXPECT_TRUE(WrapperOf(post)->WordMail());
    EXPECT_FALSE(HasBar(post));
    EXPECT_EQ(WrapperOf(post)->CBB_Insp_File, nullptr);
    EXPECT_FALSE(Shown("Save Template"));
    EXPECT_FALSE(Shown("Insert m-Field"));
    EXPECT_FALSE(Shown("&Respond"));

    const auto written = Open(NewMail());
    EXPECT_TRUE(Shown("Save Template"));
    EXPECT_TRUE(Shown("Insert m-Field"));
    EXPECT_FALSE(Shown("&Respond"));

    // Each activation shows "&Respond" for the window in front.
    const auto received = Open(Received());
    EXPECT_TRUE(Shown("&Respond"));
    written->Activate();
    EXPECT_FALSE(Shown("&Respond"));
    received->Activate();
    EXPECT_TRUE(Shown("&Respond"));
    // Tuning the template's controls on open and on activation leaves the template's Saved flag
    // true.
    EXPECT_TRUE(TemplateSaved());

    // Closing marks Word's copy of the template saved again.
    outlook.App()->Word()->Templates()->Item(TemplatePath())->SetSaved(false);
    for (const auto& window : {post, written, received}) window->Close(outlook::olDiscard);
    EXPECT_TRUE(TemplateSaved());
    // All three windows are closed, so no wrappers are left.
    EXPECT_EQ(basOutlInsp::Data().gInspectorWrappers.Count(), 0);
  }
  // Across the three versions and nine windows, the template is added to Word's add-ins only once.
  EXPECT_EQ(outlook.App()->Word()->AddIns()->Count(), 1);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// A window that Outlook makes only to be read (a template's editor, say) is wrapped at once but
// never brought up by the add-in; the template's bar is tuned when the window is first shown.
TEST_F(InspWrapWordMailTest, AWindowOnlyAskedForStaysHiddenUntilItIsShown) {
  // The window is wrapped without Display: the wrapper is in Word-mail mode, yet the window stays
  // hidden, is not counted among Outlook's inspectors, and the template is not loaded. Display
  // then loads the template and hides the post's controls.
  WriteTemplate();
  const auto post = outlook.AddItem(inbox, outlook::olPost, "Notice");
  const auto inspector =
      std::dynamic_pointer_cast<outlook::memory::Inspector>(post->GetInspector());
  basOutlInsp::AddInsp(inspector);

  EXPECT_TRUE(WrapperOf(inspector)->WordMail());
  EXPECT_FALSE(inspector->Visible());
  EXPECT_EQ(outlook.App()->Inspectors()->Count(), 0);
  EXPECT_EQ(outlook.App()->Word()->AddIns()->Count(), 0);

  inspector->Display();
  EXPECT_EQ(outlook.App()->Word()->AddIns()->Count(), 1);
  EXPECT_FALSE(Shown("Save Template"));
  EXPECT_FALSE(Shown("Insert m-Field"));
  EXPECT_TRUE(TemplateSaved());
}

// With no template file, a Word-mail window gets no bar and no add-in, and activating it records
// neither a message box nor an error.
TEST_F(InspWrapWordMailTest, WithoutTheTemplateTheWindowHasNoCommandsAndNoMessage) {
  const auto inspector = Open(Received());

  EXPECT_TRUE(WrapperOf(inspector)->WordMail());
  EXPECT_FALSE(HasBar(inspector));
  EXPECT_EQ(outlook.App()->Word()->AddIns()->Count(), 0);
  inspector->Activate();
  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_TRUE(Recorded("error").empty());
}

// At version 12 the wrapper does not take Word-mail mode, even with Word mail on and the template
// present, so Word loads nothing.
TEST_F(InspWrapWordMailTest, FromOutlook2007OnWordEditsWithoutTheTemplate) {
  WriteTemplate();
  outlook.App()->SetVersion("12.0.0.6423");
  const auto inspector = Open(Received());
  EXPECT_FALSE(WrapperOf(inspector)->WordMail());
  EXPECT_EQ(outlook.App()->Word()->AddIns()->Count(), 0);
}

// --- Clicks.

class InspWrapClickTest : public InspWrapTest {
 protected:
  // Registers the ADO classes and makes a "Templates" folder holding one template mail. That
  // folder's IDs are saved as the last folder, so the template window has a folder to open.
  InspWrapClickTest() {
    ado::RegisterClasses();
    const auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.AddMail(templates, "Quote", "Dear [FirstName], here is our quote.");
    settings::Save(settings::LastFolderEntryid, templates->EntryID());
    settings::Save(settings::LastFolderStoreid, templates->StoreID());
  }

  // Presses the button; the modal window it shows, if any, is noted and closed.
  forms::Form* PressAndClose(const Button& button) {
    transcript::Current().Clear();
    driver = addin_test::QueuedDriver{};
    forms::Form* shown = nullptr;
    driver.Then([&](forms::Form& form) {
      shown = &form;
      if (auto* email = dynamic_cast<frmEmail*>(&form)) {
        reply = email->blnReplyUsingTempl;
        action = email->intAction;
        fromWindow = email->blnInsp;
        disableInsert = email->blnDisableInsert;
        replyTo = email->oMail;
      }
      if (auto* save = dynamic_cast<frmSaveTemplate*>(&form)) {
        saveInspector = save->objOpenInspector;
        saveMail = save->objOpenMail;
      }
      form.Unload();
    });
    Press(button);
    return shown;
  }

  // Values captured from the last frmEmail or frmSaveTemplate shown by PressAndClose.
  bool reply = false;
  vb::Integer action = 0;
  bool fromWindow = false;
  bool disableInsert = false;
  std::shared_ptr<outlook::Item> replyTo;
  std::shared_ptr<outlook::Inspector> saveInspector;
  std::shared_ptr<outlook::Item> saveMail;
};

// The Scribbet button opens the template window for inserting into the mail, not for replying.
TEST_F(InspWrapClickTest, ScribbetOpensTheTemplateWindowToInsertIntoTheWindow) {
  const auto wrapper = WrapperOf(Open(NewMail()));

  EXPECT_EQ(PressAndClose(wrapper->CBB_Insp_File), EmailWindow().get());
  EXPECT_FALSE(disableInsert);
  EXPECT_FALSE(reply);
}

// Reply, Reply To All and Forward reach the template window with actions 1, 2 and 3. Each is
// marked as coming from a window, and each gets the window's own mail object to respond to.
TEST_F(InspWrapClickTest, RespondEntriesReplyToTheWindowsOwnMail) {
  const auto mail = Received();
  const auto wrapper = WrapperOf(Open(mail));
  struct Case {
    const Button* button;
    vb::Integer action;
  };
  for (const Case& c : {Case{&wrapper->CBB_Insp_Reply, 1}, Case{&wrapper->CBB_Insp_ReplyToAll, 2},
                        Case{&wrapper->CBB_Insp_Forward, 3}}) {
    SCOPED_TRACE(c.action);
    ReleaseEmailWindow();
    EXPECT_EQ(PressAndClose(*c.button), EmailWindow().get());
    EXPECT_TRUE(reply);
    EXPECT_EQ(action, c.action);
    EXPECT_TRUE(fromWindow);
    EXPECT_EQ(replyTo, mail);
  }
}

TEST_F(InspWrapClickTest, SaveTemplateSavesTheActiveWindowsItemOnceItHasASubject) {
  const auto mail = NewMail("Price list");
  const auto inspector = Open(mail);
  const auto wrapper = WrapperOf(inspector);

  // The Save Template window receives the window and its mail. A mail with an empty subject shows
  // no window and exactly one message box with "No Subject Entered - Scribbet".
  EXPECT_EQ(PressAndClose(wrapper->CBB_Insp_save), SaveTemplateWindow().get());
  EXPECT_EQ(saveInspector, inspector);
  EXPECT_EQ(saveMail, mail);

  const auto untitled = Open(NewMail(""));
  EXPECT_EQ(PressAndClose(WrapperOf(untitled)->CBB_Insp_save), nullptr);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_NE(Recorded("msgbox")[0].find("No Subject Entered - Scribbet"), std::string::npos);
}

// With nothing selected, no modal form shows. Instead a new window with an empty subject becomes
// the active inspector.
TEST_F(InspWrapClickTest, CreateTemplateWithoutASelectionOpensANewEmptyEmail) {
  const auto inspector = Open(NewMail());
  const auto wrapper = WrapperOf(inspector);

  EXPECT_EQ(PressAndClose(wrapper->CBB_Insp_save_sel), nullptr);

  const auto active = outlook.App()->ActiveInspector();
  ASSERT_NE(active, nullptr);
  EXPECT_NE(active, inspector);
  EXPECT_TRUE(active->CurrentItem()->Subject().empty());
}

// Help makes exactly one shell open, on the manual's Tutorial topic in the application path.
TEST_F(InspWrapClickTest, HelpOpensTheTutorialTopicOfTheManual) {
  const std::string appPath = machine->Profile().AppPath();
  addin_test::InstallShippedHelpFiles(*machine);
  const auto wrapper = WrapperOf(Open(NewMail()));

  PressAndClose(wrapper->CBB_Insp_Help);

  const auto& opened = machine->Shell().OpenedSoFar();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].target, appPath + "\\scribbet_manual.chm::/Tutorial/Tutorial.htm");
}

// Typed text and presses alternate, so the expected "Sent on [Date] to [FirstName] [FullName]"
// shows that each tag is typed at the cursor, in press order.
TEST_F(InspWrapClickTest, InsertFieldTypesTheTagAtTheCursorOfTheBody) {
  const auto inspector = Open(NewMail());
  const auto wrapper = WrapperOf(inspector);
  inspector->Editor().Focus(outlook::memory::EditorField::Body);
  inspector->Editor().Type("Sent on ");

  Press(wrapper->CBB_Insp_Date);
  inspector->Editor().Type(" to ");
  Press(wrapper->CBB_Insp_FirstName);
  inspector->Editor().Type(" ");
  Press(wrapper->CBB_Insp_FullName);

  EXPECT_NE(inspector->Editor()
                .Text(outlook::memory::EditorField::Body)
                .find("Sent on [Date] to [FirstName] [FullName]"),
            std::string::npos);
}

TEST_F(InspWrapClickTest, AFailingCommandGoesBackToOfficeAndTheWindowStaysUsable) {
  const auto inspector = Open(NewMail());
  const auto wrapper = WrapperOf(inspector);
  inspector->Editor().Focus(outlook::memory::EditorField::Body);
  // The injected fault hits only the next ActiveInspector call, so only the Create Template press
  // below meets it.
  outlook.App()->Faults().InjectOnce("ActiveInspector", -2147467259, "Unspecified error");

  // The failure does not propagate out of the press. Exactly one error is recorded, naming the
  // click handler, and the later Date press still types its tag.
  EXPECT_NO_THROW(Press(wrapper->CBB_Insp_save_sel));
  ASSERT_EQ(Recorded("error").size(), 1u);
  EXPECT_NE(Recorded("error")[0].find("clsInspWrap.CBB_Insp_save_sel_Click"), std::string::npos);

  Press(wrapper->CBB_Insp_Date);
  EXPECT_NE(inspector->Editor().Text(outlook::memory::EditorField::Body).find("[Date]"),
            std::string::npos);
}

// --- Closing.

TEST_F(InspWrapTest, ClosingTheWindowReleasesTheWrapperAndTheSharedTemplateList) {
  // Closing one window releases its wrapper and leaves the other window's wrapper in the list. It
  // also clears the shared template folder and private-templates recordset while another window is
  // still open.
  const auto inspector = Open(Received());
  std::weak_ptr<clsInspWrap> wrapper = WrapperOf(inspector);
  const auto other = Open(NewMail());
  // The shared values are set to non-null first, so that their clearing on close can be seen.
  Quillset::Data().gTemplateFolder = inbox;
  Quillset::Data().rsPrivateTemplates = std::make_shared<ado::Recordset>();

  inspector->Close(outlook::olDiscard);

  EXPECT_TRUE(wrapper.expired());
  EXPECT_EQ(basOutlInsp::Data().gInspectorWrappers.Count(), 1);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(Quillset::Data().rsPrivateTemplates, nullptr);
  EXPECT_NE(WrapperOf(other), nullptr);
}

}  // namespace
