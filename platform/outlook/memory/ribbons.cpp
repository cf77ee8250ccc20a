/*
 * Shows each Outlook window its ribbon through the ribbon host. The constructor listens for item
 * windows displayed for the first time and main windows opened, then goes through the windows
 * already open. ShowOn checks the major version, finds the ribbon id and asks the host to show it;
 * only when that succeeds does it hook the window's close event to make the host forget that
 * window.
 */
#include "platform/outlook/memory/ribbons.h"

#include <utility>

#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_window.h"

namespace outlook::memory {

namespace {
// The first major versions in which item windows and main windows load a ribbon.
constexpr int kFirstItemWindowRibbon = 12;
constexpr int kFirstMainWindowRibbon = 14;
}  // namespace

OutlookRibbons::OutlookRibbons(std::shared_ptr<Application> outlook,
                               std::shared_ptr<com::Object> addin)
    : outlook_(std::move(outlook)), host_(std::move(addin)) {
  // The handlers capture this, so they call ShowOn on this object.
  connections_.push_back(outlook_->InspectorWindows()->FirstDisplayed().Connect(
      [this](const std::shared_ptr<Inspector>& inspector) { ShowOn(inspector); }));
  connections_.push_back(outlook_->ExplorerWindows()->Opened().Connect(
      [this](const std::shared_ptr<Explorer>& explorer) { ShowOn(explorer); }));
  const auto explorers = outlook_->ExplorerWindows();
  for (vb::Long i = 1; i <= explorers->Count(); ++i) {
    // A window that is not the in-memory kind casts to null, and ShowOn skips it.
    ShowOn(std::dynamic_pointer_cast<Explorer>(explorers->Item(i)));
  }
  const auto inspectors = outlook_->InspectorWindows();
  for (vb::Long i = 1; i <= inspectors->Count(); ++i) {
    ShowOn(std::dynamic_pointer_cast<Inspector>(inspectors->Item(i)));
  }
}

std::string OutlookRibbons::RibbonIdOf(const outlook::Item& item) {
  // Only mails and meeting requests are sent; asking any other kind fails (error 438). A post
  // is read once it has been posted into its folder.
  const auto sent = [&item] { return item.Sent(); };
  const auto posted = [&item] {
    const auto* stored = dynamic_cast<const Item*>(&item);
    // An item that is not the in-memory kind counts as posted.
    return stored == nullptr || !stored->IsNew();
  };
  switch (item.Class()) {
    case olMail:
      return sent() ? "Microsoft.Outlook.Mail.Read" : "Microsoft.Outlook.Mail.Compose";
    case olPost:
      return posted() ? "Microsoft.Outlook.Post.Read" : "Microsoft.Outlook.Post.Compose";
    case olMeetingRequest:
      return sent() ? "Microsoft.Outlook.MeetingRequest.Read"
                  : "Microsoft.Outlook.MeetingRequest.Send";
    case olAppointment:
      return "Microsoft.Outlook.Appointment";
    case olTask:
      return "Microsoft.Outlook.Task";
    case olContact:
      return "Microsoft.Outlook.Contact";
    case olNote:
      // Notes, and kinds not listed, get an empty id and so no ribbon.
      return {};
  }
  return {};
}

void OutlookRibbons::ShowOn(const std::shared_ptr<Inspector>& inspector) {
  // The version check comes before CurrentItem, so old versions never ask the item.
  if (!inspector || outlook_->MajorVersion() < kFirstItemWindowRibbon) return;
  const std::string ribbonId = RibbonIdOf(*inspector->CurrentItem());
  if (ribbonId.empty()) return;
  const std::shared_ptr<outlook::Inspector> window = inspector;
  // A ribbon the host did not show gets no close hook.
  if (!host_.Show(window, ribbonId)) return;
  // The raw pointer only names the window to Forget at close time.
  const com::Object* key = window.get();
  connections_.push_back(inspector->CloseEvent().Connect([this, key] { host_.Forget(*key); }));
}

void OutlookRibbons::ShowOn(const std::shared_ptr<Explorer>& explorer) {
  // Main windows need a later version than item windows.
  if (!explorer || outlook_->MajorVersion() < kFirstMainWindowRibbon) return;
  const std::shared_ptr<outlook::Explorer> window = explorer;
  if (!host_.Show(window, kExplorerRibbonId)) return;
  const com::Object* key = window.get();
  connections_.push_back(explorer->CloseEvent().Connect([this, key] { host_.Forget(*key); }));
}

}  // namespace outlook::memory
