// The names of the folders that lead from the root of the default store to the process folder.
// The folder creator at connection and every lookup of the process folder use these same names,
// so that the folder that is made and seeded is the one that the process windows find.
#pragma once

namespace process_folder_names {

// Directly under the root of the default store.
inline constexpr char kSettingsFolder[] = "Tessaly Settings";
// Inside the settings folder.
inline constexpr char kScribbetFolder[] = "Scribbet";
// Inside "Scribbet": the folder that holds one e-mail per process template.
inline constexpr char kProcessFolder[] = "Process";

}  // namespace process_folder_names
