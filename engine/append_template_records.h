// Joining the private and the shared template lists into the template window's working list.
#pragma once

#include "platform/ado/recordset.h"

namespace basGlobals {

// What the subjects of shared rows end in, in the template window's working list.
inline constexpr char kSharedSuffix[] = " (Shared)";

// Copies every row of the source template list to the end of the target (subjects with
// kSharedSuffix when shared), leaves the target on its first row and the source past its last.
// An empty source leaves the target as it was. Failures go to the caller.
void AppendTemplateRecords(ado::Recordset& source, ado::Recordset& target, bool shared);

}  // namespace basGlobals
