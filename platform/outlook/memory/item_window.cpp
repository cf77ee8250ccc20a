/*
 * Inspector is the window over one item and InspectorList keeps track of such windows. For returns
 * the item's existing window, or makes a hidden one that the list holds only weakly and announces
 * through NewInspector. Display hands the window to Shown, which holds it strongly and makes it
 * active, and raises FirstDisplayed only the first time. Close commits or discards the typing,
 * raises the close event, then detaches the editor and Word document and takes the window out of
 * the list. Each public member first hands its name to the window's fault table.
 */
#include "platform/outlook/memory/item_window.h"

#include <algorithm>
#include <utility>

#include "platform/forms/desktop.h"
#include "platform/office/memory/outlook_bars.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/msgbox.h"

namespace outlook::memory {

namespace {

// How the transcript names the window: mail "Subject".
std::string Caption(const Item& item) {
  const ItemContent& content = item.Content();
  return KindName(content.kind) + " \"" + content.subject + "\"";
}

}  // namespace

// The Word document uses the application's Word program while the application is alive, else a
// fresh one; the bars likewise share the application's clicks or get their own.
Inspector::Inspector(std::weak_ptr<InspectorList> windows, std::shared_ptr<Item> item,
                     std::weak_ptr<Application> application)
    : windows_(std::move(windows)),
      item_(std::move(item)),
      application_(std::move(application)),
      editor_(std::make_shared<outlook::memory::Editor>(item_)),
      wordDocument_(std::make_shared<word::memory::Document>(
          editor_, application_.lock() ? application_.lock()->Word()
                                       : std::make_shared<word::memory::WordProgram>())) {
  // Ties the editor to the item so the item sees what is typed; Close detaches it again with an
  // empty pointer.
  item_->AttachEditor(editor_);
  const auto owner = application_.lock();
  // Without an application the editor keeps its own commit delay.
  if (owner) editor_->SetCommitDelay(owner->EditorCommitDelay());
  bars_ = office::memory::InspectorBars(owner ? owner->Clicks()
                                              : std::make_shared<office::memory::SharedClicks>());
}

std::shared_ptr<outlook::Item> Inspector::CurrentItem() const {
  faults_.Check("CurrentItem");
  return item_;
}

// Word as the mail editor wins over any body format; a kind without BodyFormat, or a format other
// than plain or HTML, reads as rich text.
OlEditorType Inspector::EditorType() const {
  faults_.Check("EditorType");
  const auto application = application_.lock();
  if (application && application->WordMail()) return olEditorWord;
  const ItemContent& content = item_->Content();
  if (!KindHasMember(content.kind, "BodyFormat")) return olEditorRTF;
  switch (content.format) {
    case olFormatPlain:
      return olEditorText;
    case olFormatHTML:
      return olEditorHTML;
    default:
      return olEditorRTF;
  }
}

void Inspector::Activate() {
  faults_.Check("Activate");
  // Display raises the activate event itself, so returning here keeps it from being raised twice.
  if (!visible_) return Display();  // a window not shown yet comes up
  if (const auto windows = windows_.lock()) windows->MakeActive(shared_from_this());
  forms::TheDesktop().BringToFront(*this);
  activateEvent_.Raise();
}

void Inspector::Display() {
  faults_.Check("Display");
  // Taken before visible_ is set, so FirstDisplayed fires on the first display only, while the
  // activate event fires on every one.
  const bool firstTime = !visible_;
  visible_ = true;
  const auto windows = windows_.lock();
  if (windows) windows->Shown(shared_from_this());
  transcript::Record("item", "displayed " + Caption(*item_));
  forms::TheDesktop().WindowShown(*this);
  if (windows && firstTime) windows->FirstDisplayed().Raise(shared_from_this());
  activateEvent_.Raise();
}

void Inspector::Close(OlInspectorClose saveMode) {
  faults_.Check("Close");
  // Outlook asks only when there is something to save: typed here, or set by code.
  if (saveMode == olPromptForSave && (editor_->Modified() || item_->ChangedSinceSave())) {
    const int answer = vb::MsgBox("Do you want to save changes?",
                                  vb::vbYesNoCancel | vb::vbExclamation, "Microsoft Outlook");
    if (answer == vb::vbCancel) return;
    saveMode = answer == vb::vbYes ? olSave : olDiscard;
  }
  // A closing window takes in whatever was typed, however slow it is.
  if (saveMode == olSave) {
    editor_->CommitUnsettled();
    // Saved only after the commit, so the saved item holds the text that was still settling.
    item_->Save();
  }
  const auto self = shared_from_this();  // the list may hold the last other reference
  // Raised before the editor, item link and Word document are torn down, so handlers still find
  // them connected.
  closeEvent_.Raise();
  editor_->DiscardAll();
  item_->AttachEditor({});
  wordDocument_->Disconnect();
  // Drops the list's strong reference; self keeps this window alive until Close returns.
  if (const auto windows = windows_.lock()) windows->Remove(*this);
  bars_->DiscardTemporary();
  // Only a window that was shown is reported hidden.
  if (visible_) forms::TheDesktop().WindowHidden(*this);
  visible_ = false;
  transcript::Record("item", "closed " + Caption(*item_));
}

std::shared_ptr<office::CommandBars> Inspector::CommandBars() const {
  faults_.Check("CommandBars");
  // Before Outlook 2007 a window whose mail Word edits is Word's window, with Word's bars.
  const auto application = application_.lock();
  // Val reads the leading number of the version text: "11.0" gives 11, so Word's bars; "12.0"
  // gives the window's own.
  if (application && application->WordMail() && vb::Val(application->Version()) < 12) {
    return wordDocument_->CommandBars();
  }
  return bars_;
}

std::shared_ptr<com::Object> Inspector::WordEditor() const {
  faults_.Check("WordEditor");
  if (EditorType() != olEditorWord) return nullptr;
  // A document set through SetWordEditor takes the place of the window's own.
  if (wordEditor_ != nullptr) return wordEditor_;
  return wordDocument_;
}

std::shared_ptr<outlook::Inspector> InspectorList::Item(vb::Long index) const {
  // One-based: index 1 is inspectors_[0], checked against Count first.
  CheckIndex(index, Count());
  return inspectors_[static_cast<std::size_t>(index - 1)];
}

// Displayed windows are searched first, then the hidden ones that are still held; a window made
// here is kept only weakly, so it dies when its last caller lets go.
std::shared_ptr<Inspector> InspectorList::For(const std::shared_ptr<memory::Item>& item) {
  for (const auto& inspector : inspectors_) {
    if (inspector->Target() == item) return inspector;
  }
  // Pruning the expired entries first leaves lock() a window to compare in the loop below.
  std::erase_if(hidden_, [](const auto& each) { return each.expired(); });
  for (const auto& each : hidden_) {
    if (auto inspector = each.lock(); inspector->Target() == item) return inspector;
  }
  auto inspector = std::make_shared<Inspector>(weak_from_this(), item, application_);
  hidden_.push_back(inspector);
  newInspector_.Raise(inspector);
  return inspector;
}

void InspectorList::Shown(const std::shared_ptr<Inspector>& inspector) {
  // Showing a window again adds no second entry but still makes it active.
  if (std::find(inspectors_.begin(), inspectors_.end(), inspector) == inspectors_.end()) {
    inspectors_.push_back(inspector);
  }
  active_ = inspector;
}

void InspectorList::Remove(const Inspector& inspector) {
  // Matched by address because the caller passes the window itself, not a shared pointer.
  std::erase_if(inspectors_, [&](const auto& each) { return each.get() == &inspector; });
  std::erase_if(hidden_, [&](const auto& each) { return each.lock().get() == &inspector; });
  if (active_.lock().get() == &inspector) {
    active_.reset();
    // The active role passes to the last window added to the list, or to none when the list is
    // empty.
    if (!inspectors_.empty()) active_ = inspectors_.back();
  }
}

}  // namespace outlook::memory
