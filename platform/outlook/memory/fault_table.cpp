/*
 * Keeps per-member injected errors: Inject and InjectOnce first clear the member's fault, so each
 * member holds at most one, and CheckInjected raises the first match.
 */
#include "platform/outlook/memory/fault_table.h"

#include <algorithm>
#include <utility>

#include "platform/vb/error.h"

namespace outlook::memory {

void FaultTable::Inject(std::string member, vb::Long number, std::string description) {
  Clear(member);
  faults_.push_back({std::move(member), number, std::move(description)});
}

void FaultTable::InjectOnce(std::string member, vb::Long number, std::string description) {
  Clear(member);
  faults_.push_back({std::move(member), number, std::move(description), true});
}

void FaultTable::Clear(std::string_view member) {
  std::erase_if(faults_, [&](const Fault& fault) { return fault.member == member; });
}

void FaultTable::CheckInjected(std::string_view member) const {
  const auto found = std::find_if(faults_.begin(), faults_.end(),
                                  [&](const Fault& fault) { return fault.member == member; });
  if (found == faults_.end()) return;
  // Copied before the erase invalidates the iterator, and erased before raising, so a once-only
  // fault is gone by the time its error is raised.
  const Fault fault = *found;
  if (fault.once) faults_.erase(found);
  vb::Raise(fault.number, fault.description);
}

}  // namespace outlook::memory
