/*
 * Hooks the add-in to Outlook and lets go again when Outlook's last window closes. HookOutlook
 * connects the NewExplorer and NewInspector handlers, which watch each new window's Close and hand
 * the window to the wrapper collections, and connects the context-menu handler that adds the three
 * Respond buttons for mail and post items. WindowClosing drops the closed window's watch and calls
 * Rest when OtherWindowsOpen finds no other window. Rest unhooks but keeps the application and two
 * listeners, and the first window to open then wakes the hook through WakeUp before going through
 * the usual handler.
 */
#include "addin/OutAddIn.h"

#include <array>
#include <utility>

#include "addin/basExplCol.h"
#include "addin/basOutlInsp.h"
#include "engine/item_tests.h"
#include "engine/quillset_state.h"
#include "engine/template_window_requests.h"
#include "platform/com/registry.h"
#include "platform/outlook/constants.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kRespondPopupCaption[] = "Respond using Scribbet";

struct RespondButton {
  const char* caption;
  vb::Long faceId;
  vb::Integer action;  // for Expl_ReplyUsingTempl: 1 reply, 2 reply to all, 3 forward
};
// The rows stand in popup order; row i goes into the i-th member and the i-th click connection in
// AddRespondButtons, and its action is the number passed to Expl_ReplyUsingTempl.
constexpr std::array<RespondButton, 3> kRespondButtons{{
    {"Reply using Template", 354, 1},
    {"Reply To All using Template", 355, 2},
    {"Forward using Template", 356, 3},
}};

// The item's class; a missing item fails as a call on Nothing does.
outlook::OlObjectClass ClassOf(const std::shared_ptr<outlook::Item>& item) {
  // Raising here lets callers that pass over failures treat a missing item like any unreadable
  // class.
  if (!item) vb::Raise(vb::kObjectNotSet);
  return item->Class();
}

// A contact's item window is watched and becomes objInsp_, but it gets no inspector wrapper.
bool WrappedInspectorClass(outlook::OlObjectClass itemClass) {
  return itemClass == outlook::olMail || itemClass == outlook::olPost ||
         itemClass == outlook::olAppointment || itemClass == outlook::olTask;
}

}  // namespace

void OutAddIn::HookOutlook(const std::shared_ptr<outlook::Application>& application,
                           const std::string& progId) {
  // Checked before any state changes, so a null application leaves an existing hook as it was.
  if (!application) vb::Raise(vb::kObjectNotSet);
  // A hook ends any rest, so the resting listeners cannot call WakeUp again; the wrappers kept
  // from that rest are released.
  StopResting();
  closingWrappers_.clear();
  objOutlook_ = application;
  shell::Data().gOutlookApp = application;
  // Dropped even when the build offers no such event, so no handler from an earlier hook survives.
  contextMenuConnection_.Disconnect();
  // Outlook before 2007 has no such event: that build adds nothing to the context menu.
  if (build::CurrentBuild().itemContextMenu) {
    contextMenuConnection_ = objOutlook_->ItemContextMenuDisplay().Connect(
        [this](std::shared_ptr<office::CommandBar> menu,
               std::shared_ptr<outlook::Selection> selection) {
          objOutlook_ItemContextMenuDisplay(menu, selection);
        });
  }
  progId_ = progId;
  objNS_ = objOutlook_->GetNamespace("MAPI");

  // If any step from here on fails, the hook stays partial with objOutlook_ already set; WakeUp
  // tells this by a null collection.
  colExpl_ = objOutlook_->Explorers();
  newExplorerConnection_ = colExpl_->NewExplorer().Connect(
      [this](std::shared_ptr<outlook::Explorer> explorer) { colExpl_NewExplorer(explorer); });
  colInsp_ = objOutlook_->Inspectors();
  newInspectorConnection_ = colInsp_->NewInspector().Connect(
      [this](std::shared_ptr<outlook::Inspector> inspector) { colInsp_NewInspector(inspector); });

  objExpl_ = objOutlook_->ActiveExplorer();
  objInsp_ = nullptr;

  // The windows open now close later like any other.
  for (vb::Long i = 1; i <= colExpl_->Count(); ++i) WatchClose(colExpl_->Item(i));
  // Indices are 1-based. Windows already open are only watched here, not wrapped, and Watched
  // skips any that already have a live watch.
  for (vb::Long i = 1; i <= colInsp_->Count(); ++i) WatchClose(colInsp_->Item(i));
}

void OutAddIn::UnhookOutlook() {
  StopResting();
  closingWrappers_.clear();
  // Without their Close handlers, windows closing after an unhook never reach WindowClosing.
  closeConnections_.clear();
  newExplorerConnection_.Disconnect();
  newInspectorConnection_.Disconnect();
  contextMenuConnection_.Disconnect();
  objInsp_ = nullptr;
  objExpl_ = nullptr;
  colInsp_ = nullptr;
  colExpl_ = nullptr;
  objNS_ = nullptr;

  Quillset::Data().gTemplateFolder = nullptr;
  Quillset::Data().rsPrivateTemplates = nullptr;
  shell::Data().gOutlookApp = nullptr;

  objOutlook_ = nullptr;

  // Emptying the collections releases the wrappers and with them their windows.
  basExplCol::Data().gExplorerWrappers = {};
  basOutlInsp::Data().gInspectorWrappers = {};
}

// Watched before it is wrapped, so the window's Close is heard even when AddExpl raises.
void OutAddIn::colExpl_NewExplorer(const std::shared_ptr<outlook::Explorer>& explorer) {
  WatchClose(explorer);
  basExplCol::AddExpl(explorer);
}

void OutAddIn::colInsp_NewInspector(const std::shared_ptr<outlook::Inspector>& inspector) {
  WatchClose(inspector);

  outlook::OlObjectClass itemClass{};
  const bool classRead = vb::PassOver([&] { itemClass = ClassOf(inspector->CurrentItem()); });
  // A window whose item class cannot be read, or that holds a note, is only watched; objInsp_
  // keeps the previous window.
  if (!classRead || itemClass == outlook::olNote) return;
  objInsp_ = inspector;
  if (WrappedInspectorClass(itemClass)) vb::PassOver([&] { basOutlInsp::AddInsp(inspector); });

  // Any failure in this block, not only Redemption's, shows the message and leaves objCurMailItem_
  // as it was.
  try {
    // A missing Redemption library shows here, once per item window.
    com::CreateObject(redemption::kSafeMailItem);
    const std::shared_ptr<outlook::Item> item = objInsp_->CurrentItem();
    // Only a mail replaces objCurMailItem_; posts, appointments and tasks leave the previous mail
    // in place.
    if (ClassOf(item) == outlook::olMail) objCurMailItem_ = item;
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    vb::MsgBox("Error Number: " + std::to_string(error.Number()) +
                   "Error Description(redemption): " + error.Description(),
               vb::vbOKOnly, shell::AppTitle());
  }
}

void OutAddIn::objOutlook_ItemContextMenuDisplay(
    const std::shared_ptr<office::CommandBar>& menu,
    const std::shared_ptr<outlook::Selection>& selection) {
  std::shared_ptr<outlook::Item> firstItem;
  outlook::OlObjectClass itemClass{};
  const bool classRead = vb::PassOver([&] {
    if (!selection) vb::Raise(vb::kObjectNotSet);
    // Only the first selected item decides; a null or empty selection fails the read and adds
    // nothing.
    firstItem = selection->Item(1);
    itemClass = ClassOf(firstItem);
  });
  if (!classRead) return;
  if (itemClass != outlook::olMail && itemClass != outlook::olPost) return;

  // A failure partway leaves the entries added so far on the menu.
  try {
    AddRespondButtons(menu, firstItem);
  } catch (const std::exception&) {
    const vb::Error error = vb::CurrentError();
    vb::MsgBox(std::to_string(error.Number()) + " - " + error.Description(),
               vb::vbCritical | vb::vbOKOnly, "Application_ItemContextMenuDisplay");
  }
}

void OutAddIn::AddRespondButtons(const std::shared_ptr<office::CommandBar>& menu,
                                 const std::shared_ptr<outlook::Item>& firstItem) {
  const std::shared_ptr<office::CommandBarControls> controls = menu->Controls();
  // The menu's first entry, of whatever kind, gets the separator below the popup.
  std::shared_ptr<office::CommandBarControl> firstControl;
  // Read before the popup is inserted at position 1, after which Item(1) would be the popup
  // itself.
  if (controls->Count() >= 1) firstControl = controls->Item(1);

  // Not temporary: the context menu is made afresh each time it shows.
  const std::shared_ptr<office::CommandBarPopup> popup =
      office::AsPopup(controls->Add(office::msoControlPopup, std::nullopt, std::nullopt, 1));
  popup->SetCaption(kRespondPopupCaption);

  // An encrypted item's buttons carry an empty parameter instead of its EntryID.
  const std::string parameter = basGlobals::IsEncryptedEmail(firstItem) ? "" : firstItem->EntryID();
  std::array<std::shared_ptr<office::CommandBarButton>*, 3> members{
      &oExpRightClick_ZBR_, &oExpRightClick_ZBRTA_, &oExpRightClick_ZBF_};
  for (std::size_t i = 0; i < kRespondButtons.size(); ++i) {
    const RespondButton& spec = kRespondButtons[i];
    // The previous show's click handler goes before the member gets its new button, so at most
    // three click handlers are connected at any time.
    buttonConnections_[i].Disconnect();
    *members[i] = office::AsButton(popup->Controls()->Add(office::msoControlButton));
    const std::shared_ptr<office::CommandBarButton>& button = *members[i];
    button->SetCaption(spec.caption);
    button->SetFaceId(spec.faceId);
    // The action is captured by value: the second row's click calls Expl_ReplyUsingTempl(2). The
    // button and the cancel flag are ignored.
    buttonConnections_[i] = button->Click().Connect(
        [action = spec.action](std::shared_ptr<office::CommandBarButton>, bool&) {
          basGlobals::Expl_ReplyUsingTempl(action);
        });
    button->SetParameter(parameter);
    // The OnAction names the ProgID kept by the hook.
    button->SetOnAction("<!" + progId_ + ">");
  }

  // An empty menu gets no separator.
  if (firstControl) firstControl->SetBeginGroup(true);
}

bool OutAddIn::Watched(const com::Object* window) {
  const auto found = closeConnections_.find(window);
  if (found == closeConnections_.end()) return false;
  // An expired weak reference means the key is a closed window's address now reused by a new
  // window; the stale entry is erased so that the new window can be watched.
  if (!found->second.window.expired()) return true;
  closeConnections_.erase(found);
  return false;
}

void OutAddIn::WatchClose(const std::shared_ptr<outlook::Explorer>& explorer) {
  if (!explorer || Watched(explorer.get())) return;
  const com::Object* window = explorer.get();
  // The handler captures the raw address, not the window, so a watch never keeps its window alive.
  closeConnections_[window] = CloseWatch{
      explorer, explorer->CloseEvent().Connect([this, window] { WindowClosing(window); })};
}

void OutAddIn::WatchClose(const std::shared_ptr<outlook::Inspector>& inspector) {
  if (!inspector || Watched(inspector.get())) return;
  const com::Object* window = inspector.get();
  closeConnections_[window] = CloseWatch{
      inspector, inspector->CloseEvent().Connect([this, window] { WindowClosing(window); })};
}

void OutAddIn::WindowClosing(const com::Object* window) {
  // Erased first, so OtherWindowsOpen and a later WatchClose see this window as no longer watched.
  closeConnections_.erase(window);
  if (!OtherWindowsOpen(window)) Rest();
}

bool OutAddIn::OtherWindowsOpen(const com::Object* closing) const {
  bool others = false;
  const bool read = vb::PassOver([&] {
    // Collections a failed hook never took cannot be counted: that drops the hooks too.
    if (!colExpl_ || !colInsp_) vb::Raise(vb::kObjectNotSet);
    // The closing window still counts among Outlook's windows while it closes.
    for (vb::Long i = 1; i <= colExpl_->Count() && !others; ++i) {
      // The loops stop at the first window that is not the closing one: with the closing explorer
      // and one inspector open, the explorer loop finds nothing and the inspector loop returns
      // true.
      others = colExpl_->Item(i).get() != closing;
    }
    for (vb::Long i = 1; i <= colInsp_->Count() && !others; ++i) {
      others = colInsp_->Item(i).get() != closing;
    }
  });
  // A failed count gives false whatever was found, so the hooks are dropped.
  return read && others;
}

void OutAddIn::Rest() {
  // Copied because UnhookOutlook clears objOutlook_.
  const std::shared_ptr<outlook::Application> application = objOutlook_;
  std::vector<std::shared_ptr<void>> closing;
  // Copied before UnhookOutlook empties both collections.
  for (const auto& wrapper : basExplCol::Data().gExplorerWrappers) closing.push_back(wrapper);
  for (const auto& wrapper : basOutlInsp::Data().gInspectorWrappers) closing.push_back(wrapper);
  UnhookOutlook();
  // Must follow UnhookOutlook, which clears closingWrappers_; the next HookOutlook releases them.
  closingWrappers_ = std::move(closing);
  ListenForAWindow(application);
}

void OutAddIn::ListenForAWindow(const std::shared_ptr<outlook::Application>& application) {
  // Without an application there is nothing to listen on: the add-in stays unhooked and not
  // resting.
  if (!application) return;
  restingApp_ = application;
  // A connection that fails is passed over; Resting() still reports true.
  vb::PassOver([&] {
    restingNewExplorer_ = application->Explorers()->NewExplorer().Connect(
        [this](std::shared_ptr<outlook::Explorer> explorer) {
          // HookOutlook inside WakeUp disconnects this listener while it runs; on success the
          // window takes the normal path and is watched and wrapped.
          if (WakeUp()) colExpl_NewExplorer(explorer);
        });
    restingNewInspector_ = application->Inspectors()->NewInspector().Connect(
        [this](std::shared_ptr<outlook::Inspector> inspector) {
          if (WakeUp()) colInsp_NewInspector(inspector);
        });
  });
}

void OutAddIn::StopResting() {
  restingNewExplorer_.Disconnect();
  restingNewInspector_.Disconnect();
  restingApp_ = nullptr;
}

bool OutAddIn::WakeUp() {
  // Copied because HookOutlook's StopResting clears restingApp_.
  const std::shared_ptr<outlook::Application> application = restingApp_;
  if (!application) return false;
  const bool hooked =
      vb::PassOver([&] { HookOutlook(application, progId_); }) && colExpl_ && colInsp_;
  if (hooked) return true;
  // Half hooked is not hooked: let go again and wait for the next window.
  UnhookOutlook();
  ListenForAWindow(application);
  return false;
}
