// Injected failures of a stand-in object, by member name, so that a test can make any call
// fail with the error number it chooses. Names are the object model's ("Subject", "Save",
// "GetFolderFromID"), or a collection's member behind its owner ("Items.Count", "Folders.Add").
// Reading and writing a property share its name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/integer_types.h"

namespace outlook::memory {

class FaultTable {
 public:
  // From now on the member raises vb::Error(number, description); an empty description takes
  // the standard one for the number.
  void Inject(std::string member, vb::Long number, std::string description = {});
  // The same for the member's next call only: Outlook refuses once, then works again.
  void InjectOnce(std::string member, vb::Long number, std::string description = {});
  void Clear(std::string_view member);
  void ClearAll() { faults_.clear(); }
  // Raises the member's injected error, if it has one. Called on every member call: with no
  // fault injected, the usual case, it looks no further.
  void Check(std::string_view member) const {
    if (!faults_.empty()) CheckInjected(member);
  }

 private:
  void CheckInjected(std::string_view member) const;

  struct Fault {
    std::string member;
    vb::Long number;
    std::string description;
    bool once = false;
  };
  // A once-only fault goes away as it is raised, from a const member call too.
  mutable std::vector<Fault> faults_;
};

}  // namespace outlook::memory
