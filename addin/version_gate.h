// Whether this deliverable fits the running Outlook. When it does not, the person is offered
// the download page of the other deliverable.
#pragma once

#include <string>
#include <string_view>

namespace version_gate {

// The page where the deliverable for the other Outlook versions is downloaded.
inline constexpr std::string_view kDownloadAddress =
    "https://www.tessaly.example/scribbet/download_process.asp";
inline constexpr std::string_view kQuestionTitle =
    "Please Download Software for Correct Version of Outlook!";

// The question shown when the deliverable does not fit, for the current build.
std::string WrongVersionQuestion();

// True when the major version fits the current build. Otherwise asks whether to open the
// download page, opens it on Yes, and returns false. A version that cannot be read raises.
bool FitsOutlook();

}  // namespace version_gate
