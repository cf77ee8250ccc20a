/*
 * Keeps the inspector wrapper collection. AddInsp builds a wrapper per item window with each step
 * passed over separately, so one failure skips only that step; KillInsp takes a wrapper out by
 * key; OpenItemWindows lists the wrapped windows. Keys come from gInspectorKey, which advances
 * once per AddInsp call.
 */
#include "addin/basOutlInsp.h"

#include "platform/outlook/constants.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "shell/instance_state.h"

basOutlInsp::State& basOutlInsp::Data() { return shell::ModuleState<State>(); }

std::string basOutlInsp::AddInsp(const std::shared_ptr<outlook::Inspector>& inspector) {
  State& data = Data();
  auto wrapper = std::make_shared<clsInspWrap>();
  vb::PassOver([&] { wrapper->SetInspector(inspector); });
  vb::PassOver([&] {
    if (!inspector) vb::Raise(vb::kObjectNotSet);
    const std::shared_ptr<outlook::Item> item = inspector->CurrentItem();
    if (!item) vb::Raise(vb::kObjectNotSet);
    // Contacts are accepted here too; any other class leaves every item reference of the wrapper
    // empty.
    switch (item->Class()) {
      case outlook::olMail: wrapper->SetMailItem(item); break;
      case outlook::olContact: wrapper->SetContactItem(item); break;
      case outlook::olPost: wrapper->SetPostItem(item); break;
      case outlook::olAppointment: wrapper->SetAppointmentItem(item); break;
      case outlook::olTask: wrapper->SetTaskItem(item); break;
      default: break;
    }
  });
  // If Next fails, the current counter value serves as the key.
  vb::Integer key = data.gInspectorKey.Counter();
  vb::PassOver([&] {
    key = data.gInspectorKey.Next(
        [&](const std::string& text) { return data.gInspectorWrappers.Exists(text); });
  });
  wrapper->SetKey(key);
  const std::string keyText = WrapperKeys::Text(key);
  // A failed Add leaves the wrapper out of the collection, yet it still builds its bar and the key
  // still advances.
  vb::PassOver([&] { data.gInspectorWrappers.Add(wrapper, keyText); });
  vb::PassOver([&] { wrapper->InitButton(); });
  // Runs whatever failed above, so each call uses up one key.
  data.gInspectorKey.Advance();
  return keyText;
}

void basOutlInsp::KillInsp(vb::Integer key, const std::shared_ptr<clsInspWrap>& wrapper) {
  vb::PassOver([&] {
    State& data = Data();
    const std::string keyText = WrapperKeys::Text(key);
    // A key that is not there returns quietly; a different wrapper under the key raises inside the
    // pass-over, which swallows it.
    if (!data.gInspectorWrappers.Exists(keyText)) return;
    if (data.gInspectorWrappers.Item(keyText) != wrapper) {
      vb::Raise(1, "Unexpected Error in KillInsp");
    }
    data.gInspectorWrappers.Remove(keyText);
  });
}

std::vector<std::shared_ptr<outlook::Inspector>> basOutlInsp::OpenItemWindows() {
  State& data = Data();
  std::vector<std::shared_ptr<outlook::Inspector>> windows;
  for (const std::shared_ptr<clsInspWrap>& wrapper : data.gInspectorWrappers) {
    const std::shared_ptr<clsInspWrap>& stored =
        data.gInspectorWrappers.Item(WrapperKeys::Text(wrapper->Key()));
    // The window comes from the wrapper found under the key, which is the same wrapper whenever
    // the keys match.
    windows.push_back(stored->Inspector());
  }
  return windows;
}
