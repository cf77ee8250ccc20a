/*
 * Wraps one item window for the add-in: it keeps the window and its item, builds the window's
 * command bar, and routes the bar's clicks to handlers that open the add-in's forms or type field
 * names. SetInspector subscribes to the window's Activate and Close events through weak
 * references. InitButton goes through SetupBar to AddInspectorButtons, and Listen ties each button
 * member to its handler with one click connection per member. In Word-mail mode no bar is built
 * here; the window's first activation loads the Word template and tunes that template's bar
 * instead. Close calls basOutlInsp::KillInsp with the key, then Terminate drops every reference
 * and resets the shared template state.
 */
#include "addin/clsInspWrap.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "addin/basOutlInsp.h"
#include "addin/modCommandBarCode.h"
#include "engine/help_files.h"
#include "engine/item_tests.h"
#include "engine/quillset_state.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "platform/forms/dispatch.h"
#include "platform/outlook/constants.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/word/document.h"
#include "scheduling/frmCreateEmail.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmRescheduleWizard.h"
#include "scheduling/frmWizard.h"
#include "shell/basError.h"
#include "shell/basSendKeys.h"
#include "shell/basWordMail.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/frmSaveTemplate.h"

namespace {

// The style given to the bar buttons and to the Respond entries built here.
constexpr vb::Integer kStyleIconAndCaption = office::msoButtonIconAndCaption;

// Action codes for basGlobals::Insp_ReplyUsingTempl, one for each of the three template reply
// handlers.
constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

// The keys of a process appointment's Mileage text.
constexpr std::string_view kCreateEmailKey = "ZBCreateEmail=T";
// Only the presence of a key is tested, as a substring; the text after the equals sign is not read
// here.
constexpr std::string_view kProcessGroupKey = "ZBProcessGroup=";

// The object, or error 91 as a member call on Nothing raises it.
template <class T>
T& Set(const std::shared_ptr<T>& object) {
  // Callers chain it, as in Set(Set(x).A()).B(), so the first empty link in the chain raises.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

bool Contains(std::string_view text, std::string_view key) {
  // A plain, case-sensitive substring test, matching anywhere in the text.
  return text.find(key) != std::string_view::npos;
}

// Outlook 2007 and later carry the item windows' commands on the ribbon.
bool BeforeRibbon() {
  // OutlookVersion yields text: CInt turns "11" into 11, which is below 12, so the command bars
  // are used.
  return vb::CInt(basWordMail::OutlookVersion()) < 12;
}

bool ReceivedOrSent(const std::shared_ptr<outlook::Item>& item) {
  // The case in which the Respond popup is shown and field insertion is hidden.
  return basGlobals::IsReceivedMail(item) || basGlobals::IsSentMail(item);
}

std::shared_ptr<outlook::Inspector> ActiveInspector() {
  // Raises 91 when the add-in holds no Outlook application; callers check the window itself with
  // Set.
  return Set(shell::Data().gOutlookApp).ActiveInspector();
}

}  // namespace

// --- The window, its item and its key.

void clsInspWrap::SetInspector(std::shared_ptr<outlook::Inspector> inspector) {
  // The old window's subscriptions go first, so a second call never leaves handlers on the
  // previous window. An empty inspector leaves the wrapper with no window and no events.
  activateConnection_.Disconnect();
  closeConnection_.Disconnect();
  m_objInsp = std::move(inspector);
  if (!m_objInsp) return;
  // Weak references: the window must not keep its wrapper alive.
  activateConnection_ = m_objInsp->ActivateEvent().Connect([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->m_objInsp_Activate();
  });
  closeConnection_ = m_objInsp->CloseEvent().Connect([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->m_objInsp_Close();
  });
}

void clsInspWrap::SetMailItem(std::shared_ptr<outlook::Item> mail) {
  vb::PassOver([&] {
    // The item is stored before the subject is read. An empty mail therefore raises 91 inside,
    // which is passed over, and gOpenedMailSubject keeps its old value.
    m_objMail = std::move(mail);
    Quillset::Data().gOpenedMailSubject = Set(m_objMail).Subject();
  });
}

void clsInspWrap::SetContactItem(std::shared_ptr<outlook::Item> contact) {
  m_objContact = std::move(contact);
}

void clsInspWrap::SetAppointmentItem(std::shared_ptr<outlook::Item> appointment) {
  m_objAppointment = std::move(appointment);
}

void clsInspWrap::SetTaskItem(std::shared_ptr<outlook::Item> task) {
  m_objTask = std::move(task);
}

void clsInspWrap::SetPostItem(std::shared_ptr<outlook::Item> post) {
  m_objPost = std::move(post);
}

void clsInspWrap::SetKey(vb::Long key) {
  // Example: 40000 is above 32767, so the key stays as it was instead of being narrowed to another
  // value.
  if (key < std::numeric_limits<vb::Integer>::min() ||
      key > std::numeric_limits<vb::Integer>::max()) {
    return;
  }
  key_ = static_cast<vb::Integer>(key);
}

// --- Building the bar.

void clsInspWrap::InitButton() {
  vb::PassOver([&] {
    // When OutlookVersion reports "12", no bar is set up; any other value goes on to SetupBar.
    if (basWordMail::OutlookVersion() == "12") return;
    SetupBar(m_objInsp);
  });
}

void clsInspWrap::SetupBar(const std::shared_ptr<outlook::Inspector>& inspector) {
  vb::PassOver([&] {
    // Both Word as the editor and the command-bar era are needed. An empty inspector raises before
    // the assignment, so the flag keeps its old value and no buttons are added.
    m_blnWordMail = Set(inspector).EditorType() == outlook::olEditorWord && BeforeRibbon();
    AddInspectorButtons();
  });
}

void clsInspWrap::AddInspectorButtons() {
  // A second version test: from 12 on, no button is made, whatever InitButton let through.
  if (!BeforeRibbon()) return;
  if (m_blnWordMail) {
    // Loading the Word template activates the window, which brings it up: it waits for the
    // window's first activation. A window that Outlook only made to be read (a template's
    // editor, say) is never shown by the add-in, nor takes the front from the person's item.
    m_blnWordTemplateBarDue = true;
    return;
  }
  // Appended to every bar button's tag, so the tags are tied to this window's key; for example,
  // tag "Help" with key 3 becomes "Help3".
  const std::string keyText = std::to_string(key_);
  const std::shared_ptr<outlook::Item> item = Set(m_objInsp).CurrentItem();
  if (!item) vb::Raise(vb::kObjectNotSet);
  // The item's class decides which groups are built and shown below; a note gets no bar at all.
  const outlook::OlObjectClass itemClass = item->Class();
  if (itemClass == outlook::olNote) return;

  // From here on a failed step is skipped and the next one runs.
  std::shared_ptr<office::CommandBar> bar;
  // A bar of this name that the window already has is reused; if the lookup fails, bar stays empty
  // and Add is tried.
  vb::PassOver([&] { bar = Set(m_objInsp->CommandBars()).Item(kBarName); });
  if (!bar) {
    vb::PassOver([&] {
      // The last argument asks Office for a temporary bar, placed at the top.
      bar = m_objInsp->CommandBars()->Add(kBarName, office::msoBarTop, std::nullopt, true);
    });
  }
  const std::string progId = shell::Data().gAddinProgID;
  // Each call first clears the member, so a failed AddBarButton leaves it empty instead of holding
  // an older button. It then goes through Listen, which drops the member's earlier click
  // connection.
  auto addButton = [&](Button clsInspWrap::*member, const std::string& caption,
                       const std::string& tag, const std::string& tooltip, vb::Integer faceId,
                       bool beginGroup, bool enabled, const char* handlerName,
                       void (clsInspWrap::*handler)()) {
    this->*member = nullptr;
    vb::PassOver([&] {
      this->*member =
          modCommandBarCode::AddBarButton(progId, bar, caption, tag + keyText, tooltip, faceId,
                                          beginGroup, kStyleIconAndCaption, enabled);
    });
    Listen(member, handlerName, handler);
  };
  auto setPriority = [](const Button& button) {
    // A missing button raises 91 inside Set, and that is passed over.
    vb::PassOver([&] { Set(button).SetPriority(1); });
  };
  // The process buttons are made disabled, and the Mileage text enables them. The create-email key
  // turns on Create Email; the process-group key turns on Related Items and Reschedule. Example:
  // "ZBProcessGroup=7" alone enables two buttons and leaves Create Email off.
  auto enableProcessButtons = [&](const std::string& mileage) {
    if (Contains(mileage, kCreateEmailKey)) {
      vb::PassOver([&] { Set(CBB_Insp_CreateEmail).SetEnabled(true); });
    }
    if (Contains(mileage, kProcessGroupKey)) {
      vb::PassOver([&] { Set(CBB_Insp_RelatedItems).SetEnabled(true); });
      vb::PassOver([&] { Set(CBB_Insp_Reschedule).SetEnabled(true); });
    }
  };
  // The build's process switch decides whether the three process buttons and the three process
  // Respond entries are made at all.
  const bool processSwitch = build::CurrentBuild().processSwitch;
  const bool mail = itemClass == outlook::olMail;
  // Tasks and appointments get neither the template buttons nor the Respond popup.
  const bool timed = itemClass == outlook::olTask || itemClass == outlook::olAppointment;

  addButton(&clsInspWrap::CBB_Insp_File, "Scri&bbet", "Scribbet", "Scribbet in mail", 1679, true,
            true, "CBB_Insp_File_Click", &clsInspWrap::CBB_Insp_File_Click);
  setPriority(CBB_Insp_File);
  if (processSwitch) {
    addButton(&clsInspWrap::CBB_Insp_CreateEmail, "Create Email", "Create Email", "Create Email",
              3795, true, false, "CBB_Insp_CreateEmail_Click",
              &clsInspWrap::CBB_Insp_CreateEmail_Click);
    addButton(&clsInspWrap::CBB_Insp_Reschedule, "Reschedule", "Reschedule", "Reschedule", 1106,
              true, false, "CBB_Insp_Reschedule_Click", &clsInspWrap::CBB_Insp_Reschedule_Click);
    addButton(&clsInspWrap::CBB_Insp_RelatedItems, "Related Items", "Related Items",
              "Find All Related Items", 312, true, false, "CBB_Insp_RelatedItems_Click",
              &clsInspWrap::CBB_Insp_RelatedItems_Click);
    // The text is trimmed before the keys are searched; a failed Mileage read leaves all three
    // buttons disabled.
    vb::PassOver([&] { enableProcessButtons(vb::Trim(item->Mileage())); });
  }
  // A bar that already carries the add-in's first button was built before: leave it alone.
  if (!CBB_Insp_File) return;

  std::shared_ptr<office::CommandBarPopup> respond;
  if (!timed) {
    addButton(&clsInspWrap::CBB_Insp_save, "Save Te&mplate", "Save Template",
              "Save mail as template", 3037, false, true, "CBB_Insp_save_Click",
              &clsInspWrap::CBB_Insp_save_Click);
    setPriority(CBB_Insp_save);
    // Without this button the rest of the bar is not built: no Respond, no insert fields, no Help,
    // and no visibility is set.
    if (!CBB_Insp_save) return;
    addButton(&clsInspWrap::CBB_Insp_save_sel, "Create &Template", "Create Template",
              "Save selected text as template", 3037, false, true, "CBB_Insp_save_sel_Click",
              &clsInspWrap::CBB_Insp_save_sel_Click);
    setPriority(CBB_Insp_save_sel);
    if (!CBB_Insp_save_sel) return;

    // A failed popup leaves respond empty; the show calls below then pass it over.
    vb::PassOver([&] {
      respond = office::AsPopup(
          modCommandBarCode::ExplorerMenuPopUpAdd(bar, "&Respond", "Respond to email", true));
    });
    struct Entry {
      const char* caption;
      vb::Integer faceId;
      bool beginGroup;
      Button clsInspWrap::*member;
      const char* handlerName;
      void (clsInspWrap::*handler)();
      bool processOnly;
    };
    // Table order is menu order. Only the first process entry begins a group, which separates the
    // process replies from the template replies.
    const Entry entries[] = {
        {"&Reply using Template", 354, false, &clsInspWrap::CBB_Insp_Reply, "CBB_Insp_Reply_Click",
         &clsInspWrap::CBB_Insp_Reply_Click, false},
        {"Reply To A&ll using Template", 355, false, &clsInspWrap::CBB_Insp_ReplyToAll,
         "CBB_Insp_ReplyToAll_Click", &clsInspWrap::CBB_Insp_ReplyToAll_Click, false},
        {"For&ward using Template", 356, false, &clsInspWrap::CBB_Insp_Forward,
         "CBB_Insp_Forward_Click", &clsInspWrap::CBB_Insp_Forward_Click, false},
        {"&Reply using Process", 354, true, &clsInspWrap::CBB_Insp_ReplyUsingProc,
         "CBB_Insp_ReplyUsingProc_Click", &clsInspWrap::CBB_Insp_ReplyUsingProc_Click, true},
        {"Reply To A&ll using Process", 355, false, &clsInspWrap::CBB_Insp_ReplyToAllUsingProc,
         "CBB_Insp_ReplyToAllUsingProc_Click", &clsInspWrap::CBB_Insp_ReplyToAllUsingProc_Click,
         true},
        {"For&ward using Process", 356, false, &clsInspWrap::CBB_Insp_ForwardUsingProc,
         "CBB_Insp_ForwardUsingProc_Click", &clsInspWrap::CBB_Insp_ForwardUsingProc_Click, true},
    };
    for (const Entry& entry : entries) {
      // Without the process switch these entries are neither made nor subscribed.
      if (entry.processOnly && !processSwitch) continue;
      this->*entry.member = nullptr;
      vb::PassOver([&] {
        this->*entry.member = modCommandBarCode::ExplorerMenuControlAdd(
            respond, entry.caption, entry.beginGroup, std::nullopt, entry.faceId,
            kStyleIconAndCaption);
      });
      Listen(entry.member, entry.handlerName, entry.handler);
    }
  }

  std::shared_ptr<office::CommandBarPopup> insertField;
  // Only mail gets the insert-field popup. Its entries type a bracketed field name into the
  // window.
  if (mail) {
    vb::PassOver([&] {
      insertField = office::AsPopup(modCommandBarCode::AddBarPopUp(
          bar, "Insert m-Fiel&d", "Click here to Insert m-Field.", true));
    });
    struct Entry {
      const char* caption;
      Button clsInspWrap::*member;
      const char* handlerName;
      void (clsInspWrap::*handler)();
    };
    const Entry entries[] = {
        {"F&ull Name", &clsInspWrap::CBB_Insp_FullName, "CBB_Insp_FullName_Click",
         &clsInspWrap::CBB_Insp_FullName_Click},
        {"&First Name", &clsInspWrap::CBB_Insp_FirstName, "CBB_Insp_FirstName_Click",
         &clsInspWrap::CBB_Insp_FirstName_Click},
        {"Da&te", &clsInspWrap::CBB_Insp_Date, "CBB_Insp_Date_Click",
         &clsInspWrap::CBB_Insp_Date_Click},
    };
    for (const Entry& entry : entries) {
      this->*entry.member = nullptr;
      vb::PassOver([&] {
        this->*entry.member = modCommandBarCode::AddPopUpButton(insertField, entry.caption);
      });
      Listen(entry.member, entry.handlerName, entry.handler);
    }
  }

  // Help is built for every item class that gets this far.
  addButton(&clsInspWrap::CBB_Insp_Help, "&Help", "Help", "Help for Scribbet Quenlo", 926, true,
            true, "CBB_Insp_Help_Click", &clsInspWrap::CBB_Insp_Help_Click);
  setPriority(CBB_Insp_Help);

  // What the item's kind and state call for; a control that was not built is passed over.
  auto show = [](const auto& control, bool visible) {
    vb::PassOver([&] { Set(control).SetVisible(visible); });
  };
  vb::PassOver([&] { Set(bar).SetVisible(true); });
  if (mail) {
    bool answered = false;
    // The current item is read again instead of using item. If the read fails, the mail is treated
    // as one being written.
    vb::PassOver([&] { answered = ReceivedOrSent(m_objInsp->CurrentItem()); });
    // For received or sent mail, Scribbet and the field popup hide and Respond shows. For a mail
    // being written, Respond hides, the fields show and Scribbet stays.
    if (answered) {
      show(CBB_Insp_File, false);
      show(respond, true);
      show(insertField, false);
    } else {
      show(respond, false);
      show(insertField, true);
    }
  } else {
    // For items other than mail, Save Template and Respond hide. For timed items they were never
    // built, so these calls are passed over.
    show(CBB_Insp_save, false);
    show(respond, false);
  }
  // Only appointments show the three process buttons, and they stay disabled unless the Mileage
  // keys enable them. Without the process switch the members are empty and each call is passed
  // over.
  if (itemClass == outlook::olAppointment) {
    show(CBB_Insp_CreateEmail, true);
    show(CBB_Insp_Reschedule, true);
    show(CBB_Insp_RelatedItems, true);
    vb::PassOver([&] { enableProcessButtons(item->Mileage()); });
  } else {
    show(CBB_Insp_CreateEmail, false);
    show(CBB_Insp_Reschedule, false);
    show(CBB_Insp_RelatedItems, false);
  }
}

void clsInspWrap::AdjustWordTemplateBar() {
  // Word edits the window: the commands come from the add-in's Word template, whose bar is
  // only tuned to the item here; nothing is added to any bar. A template without the bar
  // leaves the window without commands, silently.
  basWordMail::LoadWordTemplate(m_objInsp, kWordTemplate);
  // Any missing link (commands, bar, item or controls) raises. The caller passes that over, so the
  // bar stays as the template left it.
  const std::shared_ptr<office::CommandBar> bar = Set(Set(m_objInsp).CommandBars()).Item(kBarName);
  const std::shared_ptr<outlook::Item> item = m_objInsp->CurrentItem();
  // Posts hide Save Template and Insert m-Field; every other kind shows them. The controls are
  // found by caption.
  const bool post = Set(item).Class() == outlook::olPost;
  const auto controls = Set(bar).Controls();
  Set(controls).Item("Save Template")->SetVisible(!post);
  controls->Item("Insert m-Field")->SetVisible(!post);
}

void clsInspWrap::Listen(Button clsInspWrap::*member, const char* handlerName,
                         void (clsInspWrap::*handler)()) {
  // Keyed by the member's address, so each member keeps exactly one connection; operator[] makes
  // an empty one on first use.
  com::Connection& connection = clickConnections_[&(this->*member)];
  // The old button's click is cut before the member is read again, so a member that is now empty
  // hears nothing.
  connection.Disconnect();
  const Button& button = this->*member;
  if (!button) return;
  // A click reaches the add-in from Office, outside any other handler: keys that a handler
  // types arrive once it is over, and a failure goes back to Office, which ignores it.
  connection = button->Click().Connect([weak = weak_from_this(),
                                        source = std::string("clsInspWrap.") + handlerName,
                                        handler](const auto&, bool&) {
    forms::Dispatch(source, [&] {
      if (const auto self = weak.lock()) ((*self).*handler)();
    });
  });
}

// --- Window events.

void clsInspWrap::m_objInsp_Activate() {
  // Outlook ignores a failure of its event handlers.
  vb::PassOver([&] {
    // Only Word-mail windows in the command-bar era react to activation; every other window
    // returns at once.
    if (!m_blnWordMail || !BeforeRibbon()) return;
    if (m_blnWordTemplateBarDue) {
      // Cleared first: loading the template activates the window, which comes back here.
      m_blnWordTemplateBarDue = false;
      vb::PassOver([&] { AdjustWordTemplateBar(); });
    }
    if (!m_blnWordTemplateLoaded) {
      // Marked first: loading the template activates the window, which comes back here.
      m_blnWordTemplateLoaded = true;
      // Loaded on the first activation only when basWordMail::NeedsSafeInspector says so.
      if (basWordMail::NeedsSafeInspector())
        basWordMail::LoadWordTemplate(m_objInsp, kWordTemplate);
    }
    // The Word editor must be a Word document. Anything else raises 438, which is passed over and
    // skips the rest of this activation.
    const auto document = std::dynamic_pointer_cast<word::Document>(Set(m_objInsp).WordEditor());
    if (!document) vb::Raise(vb::kMemberNotSupported);
    const auto bar = Set(document->CommandBars()).Item(kBarName);
    // Respond is shown again on every activation, and only for received or sent mail.
    Set(Set(bar).Controls()).Item("&Respond")->SetVisible(ReceivedOrSent(m_objInsp->CurrentItem()));
    basWordMail::MarkWordTemplateSaved(m_objInsp, kWordTemplate);
  });
}

void clsInspWrap::m_objInsp_Close() {
  // Leaving the collection may drop the last reference: keep the wrapper alive meanwhile.
  const std::shared_ptr<clsInspWrap> self = shared_from_this();
  vb::PassOver([&] {
    // The mode first: asking for the version would make gOutlookApp again when this last
    // window's close has already let Outlook go.
    if (m_blnWordMail && BeforeRibbon()) {
      basWordMail::MarkWordTemplateSaved(m_objInsp, kWordTemplate);
    }
  });
  // Runs even when the Word step fails, so the wrapper leaves the collection under its key.
  basOutlInsp::KillInsp(key_, self);
  // Runs after the removal, while self still holds the wrapper.
  Terminate();
}

void clsInspWrap::Terminate() {
  activateConnection_.Disconnect();
  closeConnection_.Disconnect();
  clickConnections_.clear();
  m_objInsp.reset();
  m_objMail.reset();
  m_objContact.reset();
  m_objPost.reset();
  m_objAppointment.reset();
  m_objTask.reset();
  for (Button* button :
       {&CBB_Insp_File, &CBB_Insp_CreateEmail, &CBB_Insp_Reschedule, &CBB_Insp_RelatedItems,
        &CBB_Insp_save, &CBB_Insp_save_sel, &CBB_Insp_Reply, &CBB_Insp_ReplyToAll,
        &CBB_Insp_Forward, &CBB_Insp_ReplyUsingProc, &CBB_Insp_ReplyToAllUsingProc,
        &CBB_Insp_ForwardUsingProc, &CBB_Insp_FullName, &CBB_Insp_FirstName, &CBB_Insp_Date,
        &CBB_Insp_Help}) {
    button->reset();
  }
  m_blnWordMail = false;
  m_blnWordTemplateBarDue = false;
  // The template lists are read afresh after any item window closes: the window may have
  // filed or changed a template.
  Quillset::State& quillset = Quillset::Data();
  quillset.rsPrivateTemplates.reset();
  quillset.gTemplateFolder.reset();
}

// --- Click handlers. The item window commands act on Outlook's active item window; only the
// replies use the wrapper's own mail.

void clsInspWrap::CBB_Insp_File_Click() {
  const auto window = EmailWindow();
  // The form is loaded before it is shown; vbModal keeps the handler waiting until the form
  // closes.
  window->Load();
  window->Show(forms::vbModal);
}

void clsInspWrap::CBB_Insp_save_Click() {
  basError::TraceCall("clsInspWrap - CBB_Insp_save_Click", 0);
  // A subject that fails the check stops here, before any form is made.
  if (!basGlobals::ValidateTemplateSubject()) return;
  const auto window = SaveTemplateWindow();
  const auto inspector = ActiveInspector();
  window->objOpenInspector = inspector;
  // The form gets Outlook's active window and its item. An absent application or window raises 91
  // before the form shows.
  window->objOpenMail = Set(inspector).CurrentItem();
  window->Show(forms::vbModal);
}

void clsInspWrap::CBB_Insp_save_sel_Click() {
  basError::TraceCall("clsInspWrap - CBB_Insp_save_sel_Click", 0);
  Quillset::SaveSelectionAsTemplate(false);
}

void clsInspWrap::CBB_Insp_Help_Click() {
  basHTML::ShowManualTopic("Tutorial/Tutorial.htm");
}

void clsInspWrap::CBB_Insp_Reply_Click() {
  // m_objMail is passed as held; it is empty for a window that was not given a mail.
  basGlobals::Insp_ReplyUsingTempl(kReply, m_objMail);
}

void clsInspWrap::CBB_Insp_ReplyToAll_Click() {
  basGlobals::Insp_ReplyUsingTempl(kReplyToAll, m_objMail);
}

void clsInspWrap::CBB_Insp_Forward_Click() {
  basGlobals::Insp_ReplyUsingTempl(kForward, m_objMail);
}

void clsInspWrap::CBB_Insp_FullName_Click() {
  // The literal text is typed, brackets included, as keystrokes.
  basSendKeys::SendKeyString("[FullName]");
}

void clsInspWrap::CBB_Insp_FirstName_Click() {
  basSendKeys::SendKeyString("[FirstName]");
}

void clsInspWrap::CBB_Insp_Date_Click() {
  basSendKeys::SendKeyString("[Date]");
}

void clsInspWrap::CBB_Insp_CreateEmail_Click() {
  const std::shared_ptr<outlook::Item> appointment = Set(ActiveInspector()).CurrentItem();
  // The entry id and store id together name the appointment for the create-email form. The store
  // id comes from the item's parent folder, and any empty link raises 91.
  ShowCreateEmail(Set(appointment).EntryID(), Set(appointment->Parent()).StoreID());
}

void clsInspWrap::CBB_Insp_Reschedule_Click() {
  ShowRescheduleWizard();
}

void clsInspWrap::CBB_Insp_RelatedItems_Click() {
  ShowRelatedItems();
}

void clsInspWrap::CBB_Insp_ReplyUsingProc_Click() {
  // The three process replies differ only in the wizard's start mode.
  ShowSchedulingWizard(frmWizard::kStartReplyToOpenItem);
}

void clsInspWrap::CBB_Insp_ReplyToAllUsingProc_Click() {
  ShowSchedulingWizard(frmWizard::kStartReplyAllToOpenItem);
}

void clsInspWrap::CBB_Insp_ForwardUsingProc_Click() {
  ShowSchedulingWizard(frmWizard::kStartForwardOpenItem);
}
