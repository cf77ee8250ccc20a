/*
 * Runs the probe in two calls that share one snapshot, which the caller keeps between them. Each
 * call yields, saves the active item window's item through a safe mail item and reads its headers.
 * The first call, with compare false, stores those headers. The second call compares fresh headers
 * with the stored ones.
 */
#include "engine/caret_probe.h"

#include "platform/forms/desktop.h"
#include "platform/outlook/application.h"
#include "platform/outlook/item_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/error.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

HeaderSnapshot ReadHeaders(const redemption::SafeMailItem& item) {
  return HeaderSnapshot{item.To(), item.CC(), item.BCC(), item.SentOnBehalfOfName(),
                        item.Subject()};
}

// A key appended to a field makes the stored value sort before the new one.
bool Grew(const std::string& before, const std::string& now) { return before.compare(now) < 0; }

}  // namespace

void CheckMouseInBody(const bool& compare, bool& inBody, HeaderSnapshot& snapshot) {
  forms::DoEvents();
  const auto outlookApp = shell::OutlookAppOrCreate();
  const auto safeItem = shell::CreateObjectAs<redemption::SafeItem>(redemption::kSafeMailItem);
  const auto window = outlookApp->ActiveInspector();
  // No active item window raises object-not-set to the caller.
  if (!window) vb::Raise(vb::kObjectNotSet);
  safeItem->SetItem(window->CurrentItem());
  // The item is saved before its headers are read.
  safeItem->Save();
  if (!compare) {
    snapshot = ReadHeaders(*safeItem);
    inBody = false;
    return;
  }
  forms::DoEvents();
  const HeaderSnapshot now = ReadHeaders(*safeItem);
  // A field counts as grown when its new text sorts after the stored one ("ab" then "abx"); the
  // sender name counts on any difference.
  inBody = !(Grew(snapshot.to, now.to) || Grew(snapshot.cc, now.cc) ||
             Grew(snapshot.bcc, now.bcc) ||
             snapshot.sentOnBehalfOfName != now.sentOnBehalfOfName ||
             Grew(snapshot.subject, now.subject));
}

}  // namespace basGlobals
