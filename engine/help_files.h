// The two help files, the manual and the tutorial, opened in the help viewer.
#pragma once

#include <string_view>

namespace basHTML {

// The help files, in the add-in's own folder.
inline constexpr std::string_view kManualFile = "Scribbet_manual.chm";
inline constexpr std::string_view kTutorialFile = "Scribbet_tutorial.chm";

// Open the manual or the tutorial at its start page; a missing file shows nothing.
void ShowManual();
void ShowTutorial();
// Opens the manual at a topic ("Tutorial/Tutorial.htm") with its contents pane.
void ShowManualTopic(std::string_view topic);

}  // namespace basHTML
