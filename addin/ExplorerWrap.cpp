/*
 * Wraps one Outlook main window. SetExplorer binds the window and subscribes to its close event;
 * InitButton builds a popup at the end of the Standard toolbar and a nested popup under the Tools
 * menu from two tables of Entry rows. AddEntries turns each row into a Button field and wires its
 * click to the row's plain function. Nearly every step runs inside PassOver, so one failing call
 * skips that step and the build goes on. On close the wrapper removes itself from the shared
 * collection by its key, and the last window to close also unloads the process windows.
 */
#include "addin/ExplorerWrap.h"

#include <string>
#include <utility>

#include "addin/basExplCol.h"
#include "addin/modCommandBarCode.h"
#include "addin/shell_windows/frmAbout.h"
#include "addin/shell_windows/frmSettings.h"
#include "engine/help_files.h"
#include "engine/support_email.h"
#include "engine/template_window_requests.h"
#include "engine/templates_from_selection.h"
#include "platform/forms/constants.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "process/frmProcTemplateList.h"
#include "scheduling/frmOpenDeleteEvents.h"
#include "scheduling/frmSelectEmail.h"
#include "scheduling/frmWizard.h"
#include "shell/basWordMail.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"

namespace {

// Office's button styles and the face of no icon.
constexpr vb::Integer kStyleAutomatic = office::msoButtonAutomatic;
constexpr vb::Integer kStyleIconAndCaption = office::msoButtonIconAndCaption;
constexpr vb::Integer kNoFace = 0;

constexpr vb::Integer kReply = 1;
constexpr vb::Integer kReplyToAll = 2;
constexpr vb::Integer kForward = 3;

// The object, or error 91 as a member call on Nothing raises it.
template <class T>
T& Set(const std::shared_ptr<T>& object) {
  // Used inside PassOver, so a missing object turns into a skipped step instead of a crash.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

// Closing the last main window: no process window of the add-in outlives it.
void UnloadProcessWindowsOfLastExplorer() {
  // Outlook's window is closing: a window that fails to unload must not keep the other.
  vb::PassOver([] { UnloadSelectEmailWindow(); });
  vb::PassOver([] { UnloadRelatedItemsWindow(); });
}

void ShowSettings() {
  SettingsWindow()->Show(forms::vbModal);
}
void ShowAbout() {
  AboutWindow()->Show(forms::vbModal);
}
// The help openers take no argument: the manual's number argument was never used.
void ShowManual() {
  basHTML::ShowManual();
}
void ShowTutorial() {
  basHTML::ShowTutorial();
}

}  // namespace

// One menu row: caption, face id, button style, whether a group separator precedes it, the Button
// field it fills and the click handler. The member pointer lets one loop fill different fields.
struct ExplorerWrap::Entry {
  std::string caption;
  vb::Integer faceId;
  vb::Integer style;
  bool beginGroup;
  Button ExplorerWrap::*member;
  void (*onClick)();
  // Made only when the build's process switch is on.
  bool processOnly = false;
};

// Disconnecting first means rebinding, or binding to null, leaves no handler on the previous
// window.
void ExplorerWrap::SetExplorer(std::shared_ptr<outlook::Explorer> explorer) {
  closeConnection_.Disconnect();
  m_objExpl = std::move(explorer);
  if (!m_objExpl) return;
  // A weak reference: the window must not keep its wrapper alive.
  closeConnection_ = m_objExpl->CloseEvent().Connect([weak = weak_from_this()] {
    // Once the wrapper is gone the lock fails and the close event is ignored.
    if (const auto self = weak.lock()) self->m_objExpl_Close();
  });
}

std::shared_ptr<outlook::Explorer> ExplorerWrap::Explorer() const {
  return m_objExpl;
}

// The key is what KillExpl uses to find this wrapper when the window closes.
void ExplorerWrap::SetKey(vb::Integer key) {
  key_ = key;
}

void ExplorerWrap::InitButton() {
  vb::PassOver([&] { AddExplorerButtons(m_objExpl); });
}

void ExplorerWrap::AddExplorerButtons(const std::shared_ptr<outlook::Explorer>& explorer) {
  // The title is read once and used in both About captions.
  const std::string about = shell::AppTitle();
  // Row order is display order; the four process rows carry processOnly as their last value.
  const std::vector<Entry> toolbarEntries = {
      {"&Templates", kNoFace, kStyleAutomatic, false, &ExplorerWrap::CBB_Templates,
       [] { basGlobals::ShowTemplates(); }},
      {"Create &Template", kNoFace, kStyleAutomatic, false, &ExplorerWrap::CBB_Expl_CreateTempl,
       [] { Quillset::SaveSelectionAsTemplate(true); }},
      {"&New Email using Template", 1757, kStyleIconAndCaption, true,
       &ExplorerWrap::CBB_NewMail_UsingTempl, [] { basGlobals::ShowNewMailUsingTemplate(); }},
      {"&Reply using Template", 354, kStyleIconAndCaption, false,
       &ExplorerWrap::CBB_ReplyUsingTempl, [] { basGlobals::Expl_ReplyUsingTempl(kReply); }},
      {"Reply To A&ll using Template", 355, kStyleIconAndCaption, false,
       &ExplorerWrap::CBB_ReplyALLUsingTempl,
       [] { basGlobals::Expl_ReplyUsingTempl(kReplyToAll); }},
      {"For&ward using Template", 356, kStyleIconAndCaption, false,
       &ExplorerWrap::CBB_ForwardUsingTempl, [] { basGlobals::Expl_ReplyUsingTempl(kForward); }},
      {"Create New Action Process", 1757, kStyleIconAndCaption, true,
       &ExplorerWrap::CBB_CreateNewActionProc, [] { ShowSchedulingWizard(frmWizard::kStartNewMail); }, true},
      {"&Reply using Process", 354, kStyleIconAndCaption, false, &ExplorerWrap::CBB_ReplyUsingProc,
       [] { ShowSchedulingWizard(frmWizard::kStartReplyToSelection); }, true},
      {"Reply To A&ll using Process", 355, kStyleIconAndCaption, false,
       &ExplorerWrap::CBB_ReplyAllUsingProc, [] { ShowSchedulingWizard(frmWizard::kStartReplyAllToSelection); }, true},
      {"For&ward using Process", 356, kStyleIconAndCaption, false,
       &ExplorerWrap::CBB_ForwardUsingProc, [] { ShowSchedulingWizard(frmWizard::kStartForwardSelection); }, true},
      {"&Settings", kNoFace, kStyleAutomatic, true, &ExplorerWrap::CBB_Settings, ShowSettings},
      {"Support", kNoFace, kStyleAutomatic, true, &ExplorerWrap::CBB_Support,
       [] { basGlobals::CreateSupportEmail(); }},
      {"&Help", 926, kStyleIconAndCaption, false, &ExplorerWrap::CBB_Help, ShowManual},
      {"Tutorial", kNoFace, kStyleAutomatic, false, &ExplorerWrap::CBB_Tutorial, ShowTutorial},
      {"&About " + about, kNoFace, kStyleAutomatic, true, &ExplorerWrap::CBB_About_Scribbet,
       ShowAbout},
  };
  const std::vector<Entry> toolsEntries = {
      {"Settings...", kNoFace, kStyleAutomatic, true, &ExplorerWrap::gmnuSettings, ShowSettings},
      {"&Templates...", kNoFace, kStyleAutomatic, true, &ExplorerWrap::gmnuTemplates,
       [] { basGlobals::ShowTemplates(); }},
      {"&Process Templates...", kNoFace, kStyleAutomatic, false,
       &ExplorerWrap::gmnuProcessTemplates, ShowProcessTemplateList, true},
      {"Support", kNoFace, kStyleAutomatic, true, &ExplorerWrap::gcmdSupport,
       [] { basGlobals::CreateSupportEmail(); }},
      {"&Help", 926, kStyleIconAndCaption, false, &ExplorerWrap::gmnuHelp, ShowManual},
      {"Tutorial", kNoFace, kStyleAutomatic, false, &ExplorerWrap::gmnuTutorial, ShowTutorial},
      {"About " + about, kNoFace, kStyleAutomatic, true, &ExplorerWrap::gmnuabout, ShowAbout},
  };

  // The popup at the end of the "Standard" toolbar.
  std::shared_ptr<office::CommandBar> standard;
  // A null explorer or CommandBars raises 91 inside PassOver, leaving standard null, which leads
  // to the message below.
  vb::PassOver([&] { standard = Set(Set(explorer).CommandBars()).Item("Standard"); });
  if (!standard) {
    vb::PassOver([] { vb::MsgBox("Std toolbar not found", vb::vbOKOnly, shell::AppTitle()); });
  } else {
    std::shared_ptr<office::CommandBarPopup> popup;
    vb::PassOver([&] {
      popup =
          office::AsPopup(modCommandBarCode::ExplorerMenuPopUpAdd(standard, "Scri&bbet", "", true));
    });
    AddEntries(popup, toolbarEntries);
  }
  vb::PassOver([&] { Set(explorer).Display(); });

  // "&Tools" > "Corbell" > "Scri&bbet" on the menu bar.
  std::shared_ptr<office::CommandBar> menuBar;
  std::shared_ptr<office::CommandBarControl> help;
  std::shared_ptr<office::CommandBarPopup> tools;
  vb::PassOver([&] { menuBar = Set(Set(explorer).CommandBars()).Item("Menu Bar"); });
  vb::PassOver([&] { help = Set(Set(menuBar).Controls()).Item("Help"); });
  vb::PassOver([&] { tools = office::AsPopup(Set(Set(menuBar).Controls()).Item("&Tools")); });
  // When either Help or Tools cannot be found, a Tools popup is added.
  if (!help || !tools) {
    vb::PassOver([&] {
      // Before "Help" when there is one, else before the bar's last control.
      const vb::Long position = help ? help->Index() : Set(Set(menuBar).Controls()).Count();
      tools = office::AsPopup(
          modCommandBarCode::ExplorerMenuPopUpAdd(menuBar, "&Tools", "", false, position));
    });
  }
  vb::PassOver([&] {
    if (Set(tools).Caption() != "&Tools") tools->SetCaption("&Tools");
  });
  std::shared_ptr<office::CommandBarPopup> maker;
  // Each popup is made inside the previous one; if one is null, Set raises 91 inside PassOver, so
  // every later link stays null without throwing.
  vb::PassOver([&] {
    maker = office::AsPopup(
        modCommandBarCode::ExplorerMenuPopUpAdd(Set(tools).CommandBar(), "Corbell", "", false));
  });
  std::shared_ptr<office::CommandBarPopup> product;
  vb::PassOver([&] {
    product = office::AsPopup(
        modCommandBarCode::ExplorerMenuPopUpAdd(Set(maker).CommandBar(), "Scri&bbet", "", false));
  });
  AddEntries(product, toolsEntries);

  // From Outlook 2010 on the commands live on the ribbon; the toolbar keeps its entries hidden.
  vb::PassOver([&] {
    // Versions 14 and up hide the Standard toolbar; with no Standard toolbar found, Set raises and
    // the step is passed over.
    if (vb::CInt(basWordMail::OutlookVersion()) >= 14) Set(standard).SetVisible(false);
  });
}

void ExplorerWrap::AddEntries(const std::shared_ptr<office::CommandBarPopup>& popup,
                              const std::vector<Entry>& entries) {
  // The process switch is read once per call and applies to every row in the table.
  const bool processSwitch = build::CurrentBuild().processSwitch;
  for (const Entry& entry : entries) {
    if (entry.processOnly && !processSwitch) continue;
    // The row's member pointer selects which Button field of this wrapper is filled.
    Button& member = this->*entry.member;
    vb::PassOver([&] {
      member = modCommandBarCode::ExplorerMenuControlAdd(popup, entry.caption, entry.beginGroup,
                                                         std::nullopt, entry.faceId, entry.style);
    });
    // As a member that receives events: a new button replaces the old one's handler.
    com::Connection& connection = clickConnections_[&member];
    connection.Disconnect();
    if (member) {
      connection =
          member->Click().Connect([onClick = entry.onClick](const auto&, bool&) { onClick(); });
    }
  }
}

void ExplorerWrap::m_objExpl_Close() {
  // Kept alive until the handler ends: the removal may drop the collection's reference.
  const std::shared_ptr<ExplorerWrap> keepAlive = shared_from_this();
  // self is a separate copy handed to KillExpl, so whatever it does to that reference, keepAlive
  // still holds the wrapper.
  std::shared_ptr<ExplorerWrap> self = keepAlive;
  // A key that finds another wrapper, or none, leaves the collection as it is.
  vb::PassOver([&] { basExplCol::KillExpl(key_, self); });
  // After removal the close handler is dropped and the window released, so this wrapper no longer
  // reacts to or holds it.
  closeConnection_.Disconnect();
  m_objExpl.reset();
  // While any other main window is still wrapped nothing more happens; only the last one to close
  // unloads the process windows.
  if (basExplCol::Data().gExplorerWrappers.Count() > 0) return;
  UnloadProcessWindowsOfLastExplorer();
}
