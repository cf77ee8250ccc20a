// The versions the stand-in Outlook can report: four numbers with dots between them, as Outlook
// reports its own ("14.0.0.4760"). The add-in reads the major version from the first number, so
// any other text would only fail later, far from where it was written.
#pragma once

#include <string_view>

namespace host {

// A version as the docs write one, for messages.
inline constexpr std::string_view kOutlookVersionExample = "14.0.0.4760";

// True for four whole numbers (digits only, at most nine each) with a dot between each two.
bool IsOutlookVersion(std::string_view text);

}  // namespace host
