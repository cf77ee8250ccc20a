/*
 * Six of the commands funnel through RunCommand: it enters the Word side's instance, creates an
 * Outlook application object, has Outlook create the connect object through MakeConnect, copies
 * the connected add-in's three objects into the Word side's globals, opens a Redemption session
 * and runs the command. Afterwards it reconciles those objects with the Outlook side, releases
 * what it made and rethrows the first failure. OutlookSideConnect enters Outlook's instance around
 * each single call. Get_DisplayTemplateSaveMsg only makes the Outlook object and the connect
 * object and asks for the hint. CallByName maps late-bound names onto these members.
 */
#include "addin/Buttons.h"

#include <exception>
#include <memory>
#include <optional>

#include "engine/item_tests.h"
#include "engine/quillset_state.h"
#include "engine/rdo_session.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/connect_automation.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/frmSaveTemplate.h"

namespace {

constexpr char kOutlookProgId[] = "Outlook.Application";

// The three objects the Word side borrows from the connected add-in.
struct Borrowed {
  std::shared_ptr<outlook::Folder> folder;
  std::shared_ptr<outlook::Namespace> nameSpace;
  std::shared_ptr<outlook::Application> outlookApp;
};

// Held reads and Hold writes the globals of whichever instance is current; RunCommand calls both
// while the Word side is entered, so they touch the Word side's copies.
Borrowed Held() {
  return {Quillset::Data().gTemplateFolder, Quillset::Data().gNameSpace, shell::Data().gOutlookApp};
}

void Hold(const Borrowed& objects) {
  Quillset::Data().gTemplateFolder = objects.folder;
  Quillset::Data().gNameSpace = objects.nameSpace;
  shell::Data().gOutlookApp = objects.outlookApp;
}

// The add-in instance that Outlook made, as seen from the caller: each call crosses into
// Outlook's process and runs there on the connected add-in's globals.
class OutlookSideConnect {
 public:
  OutlookSideConnect(shell::AddinInstance& outlookSide,
                     std::shared_ptr<shell::ConnectAutomation> connect)
      : outlookSide_(outlookSide), connect_(std::move(connect)) {}

  // The EnteredInstance guard spans only this call, so the caller's instance is current again once
  // Get, Set or DisplayTemplateSaveMsg returns.
  void Get(Borrowed& objects) {
    shell::EnteredInstance inOutlook(outlookSide_);
    connect_->WordEditorVariablesGet(objects.folder, objects.nameSpace, objects.outlookApp);
  }
  void Set(Borrowed& objects) {
    shell::EnteredInstance inOutlook(outlookSide_);
    connect_->WordEditorVariablesSet(objects.folder, objects.nameSpace, objects.outlookApp);
  }
  void DisplayTemplateSaveMsg() {
    shell::EnteredInstance inOutlook(outlookSide_);
    connect_->DisplayTemplateSaveMsg();
  }

 private:
  shell::AddinInstance& outlookSide_;
  std::shared_ptr<shell::ConnectAutomation> connect_;
};

// Outlook's CreateObject("Scribbet.Connect"), run in Outlook's process.
OutlookSideConnect MakeConnect(shell::AddinInstance& outlookSide,
                               const std::shared_ptr<outlook::Application>& outlookApp) {
  // Only CreateObject runs with Outlook's instance entered; the cast below happens back on the
  // caller's side.
  std::shared_ptr<com::Object> object;
  {
    shell::EnteredInstance inOutlook(outlookSide);
    object = outlookApp->CreateObject(shell::kConnectProgId);
  }
  auto connect = std::dynamic_pointer_cast<shell::ConnectAutomation>(object);
  // A null object or one without the connect interface both end here with error 438.
  if (!connect) vb::Raise(vb::kMemberNotSupported);
  return OutlookSideConnect(outlookSide, std::move(connect));
}

// The mail of the active item window, as the reply commands take it: a post or another item
// class fails as assigning it to a mail variable would.
std::shared_ptr<outlook::Inspector> ActiveInspector() {
  // The add-in holds no Outlook while it rests or before it is connected.
  const auto& application = shell::Data().gOutlookApp;
  if (!application) vb::Raise(vb::kObjectNotSet);
  return application->ActiveInspector();
}

std::shared_ptr<outlook::Item> ActiveMail() {
  const std::shared_ptr<outlook::Inspector> inspector = ActiveInspector();
  if (!inspector) vb::Raise(vb::kObjectNotSet);
  std::shared_ptr<outlook::Item> item = inspector->CurrentItem();
  if (!item) vb::Raise(vb::kObjectNotSet);
  if (item->Class() != outlook::olMail) vb::Raise(vb::kTypeMismatch);
  return item;
}

}  // namespace

Buttons::Buttons() : outlookSide_(shell::CurrentInstance()) {}

// The application object must exist before MakeConnect, and the connect object before Get; a
// failure at either step leaves connect empty, so no hand-back is tried.
void Buttons::RunCommand(const std::function<void()>& command) {
  shell::EnteredInstance wordSide(outlookSide_.WordSide());
  shell::State& globals = shell::Data();
  std::optional<OutlookSideConnect> connect;
  // What the add-in lent: the hand-back returns only what the command replaced.
  Borrowed lent;
  // The first failure is kept so that the hand-back and the release below still run before it
  // reaches the caller.
  std::exception_ptr failure;
  try {
    globals.gOutlookApp = shell::CreateObjectAs<outlook::Application>(kOutlookProgId);
    connect.emplace(MakeConnect(outlookSide_, globals.gOutlookApp));
    // Get fills these by reference from the Outlook side; Hold installs them on the Word side and
    // lent keeps the same pointers, so later changes show up as pointer inequality.
    Borrowed objects = Held();
    connect->Get(objects);
    Hold(objects);
    lent = objects;
    // The session is opened only after the borrowed objects are in place and just before the
    // command.
    globals.objRDOSession = shell::CreateObjectAs<redemption::RDOSession>(redemption::kRDOSession);
    basPickFolder::InitializeRDOSession();
    command();
  } catch (...) {
    failure = std::current_exception();
  }

  if (connect) {
    // The add-in's own objects may have changed meanwhile (another folder picked in Outlook):
    // what the command left alone goes back as the add-in holds it now, never the caller's
    // older copy.
    try {
      Borrowed current;
      connect->Get(current);
      const Borrowed mine = Held();
      // Example: lent.folder is A and the command picks B, so mine.folder is B and B is sent back;
      // if the command kept A while Outlook moved to C, current.folder stays C.
      if (mine.folder != lent.folder) current.folder = mine.folder;
      if (mine.nameSpace != lent.nameSpace) current.nameSpace = mine.nameSpace;
      if (mine.outlookApp != lent.outlookApp) current.outlookApp = mine.outlookApp;
      connect->Set(current);
    } catch (...) {
      // A hand-back failure is reported only when the command itself succeeded.
      if (!failure) failure = std::current_exception();
    }
  }
  // Released whether or not anything failed: the session, then the connect object, then the
  // Outlook object, so ActiveInspector between commands raises 91.
  if (globals.objRDOSession) globals.objRDOSession = nullptr;
  connect.reset();
  globals.gOutlookApp = nullptr;
  if (failure) std::rethrow_exception(failure);
}

void Buttons::Scribbet() {
  RunCommand([] {
    const auto window = EmailWindow();
    window->Load();
    window->Show(forms::vbModal);
  });
}

void Buttons::ReplyUsingTemplate() {
  // The codes 1, 2 and 3 select reply, reply to all and forward, as in the main window's reply
  // commands.
  RunCommand([] { basGlobals::Insp_ReplyUsingTempl(1, ActiveMail()); });
}

void Buttons::ReplyToAllUsingTemplate() {
  RunCommand([] { basGlobals::Insp_ReplyUsingTempl(2, ActiveMail()); });
}

void Buttons::ForwardUsingTemplate() {
  RunCommand([] { basGlobals::Insp_ReplyUsingTempl(3, ActiveMail()); });
}

void Buttons::SaveTemplate() {
  RunCommand([] {
    // An invalid subject ends the command quietly; the hand-back and release still run.
    if (!basGlobals::ValidateTemplateSubject()) return;
    const auto window = SaveTemplateWindow();
    const std::shared_ptr<outlook::Inspector> inspector = ActiveInspector();
    if (!inspector) vb::Raise(vb::kObjectNotSet);
    window->objOpenInspector = inspector;
    // Unlike ActiveMail, the item is passed on without a null or class check.
    window->objOpenMail = inspector->CurrentItem();
    window->Show(forms::vbModal);
  });
}

void Buttons::SaveSelTemplate() {
  RunCommand([] { Quillset::SaveSelectionAsTemplate(false); });
}

std::any Buttons::Get_DisplayTemplateSaveMsg() {
  shell::EnteredInstance wordSide(outlookSide_.WordSide());
  shell::State& globals = shell::Data();
  globals.gOutlookApp = shell::CreateObjectAs<outlook::Application>(kOutlookProgId);
  // No borrowing and no Redemption session here; the connect object does the work on the Outlook
  // side.
  MakeConnect(outlookSide_, globals.gOutlookApp).DisplayTemplateSaveMsg();
  return {};
}

void Buttons::CallByName(std::string_view member) {
  // Matching is on the lower-cased name, so "SaveTemplate" and "SAVETEMPLATE" both reach
  // SaveTemplate.
  const std::string name = vb::LCase(member);
  if (name == "scribbet") return Scribbet();
  if (name == "replyusingtemplate") return ReplyUsingTemplate();
  if (name == "replytoallusingtemplate") return ReplyToAllUsingTemplate();
  if (name == "forwardusingtemplate") return ForwardUsingTemplate();
  if (name == "savetemplate") return SaveTemplate();
  if (name == "saveseltemplate") return SaveSelTemplate();
  // Both spellings reach the same getter; its empty value is dropped.
  if (name == "get_displaytemplatesavemsg" || name == "displaytemplatesavemsg") {
    Get_DisplayTemplateSaveMsg();
    return;
  }
  vb::Raise(vb::kMemberNotSupported);
}
