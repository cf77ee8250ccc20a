#include "addin/basExplCol.h"

#include <string>

#include "platform/vb/error.h"
#include "shell/instance_state.h"

basExplCol::State& basExplCol::Data() { return shell::ModuleState<State>(); }

void basExplCol::AddExpl(const std::shared_ptr<outlook::Explorer>& explorer) {
  if (!explorer) vb::Raise(vb::kObjectNotSet);
  State& data = Data();
  auto wrapper = std::make_shared<ExplorerWrap>();
  wrapper->SetExplorer(explorer);
  const vb::Integer key = data.gExplorerKey.Next(
      [&](const std::string& text) { return data.gExplorerWrappers.Exists(text); });
  wrapper->SetKey(key);
  data.gExplorerWrappers.Add(wrapper, WrapperKeys::Text(key));
  // The key is taken once the wrapper is in: a window whose entries fail to build must not
  // leave its key to the next window, which could then never enter the collection.
  data.gExplorerKey.Advance();
  wrapper->InitButton();
}

void basExplCol::KillExpl(vb::Integer key, std::shared_ptr<ExplorerWrap>& wrapper) {
  State& data = Data();
  const std::string keyText = WrapperKeys::Text(key);
  // A key that is not there raises error 5 from the lookup.
  if (data.gExplorerWrappers.Item(keyText) != wrapper) {
    vb::Raise(1, "Unexpected Error in KillExpl");
  }
  data.gExplorerWrappers.Remove(keyText);
  wrapper.reset();
}
