// The custom-UI documents that the add-in hands the ribbon: one per kind of item window and
// one for the main window. The item-window documents carry kTitlePlaceholder where the group's
// label goes (the application title, written into the XML with its "&" escaped); the
// main-window document is complete as it stands.
#pragma once

#include <string_view>

namespace resources::ribbon {

inline constexpr std::string_view kTitlePlaceholder = "{TITLE}";

// Item windows, on the Office 2007 ribbon schema.
extern const std::string_view kMailCompose;
extern const std::string_view kMailRead;
extern const std::string_view kPostCompose;
extern const std::string_view kPostRead;
extern const std::string_view kMeetingRequestSend;
extern const std::string_view kAppointment;
// The appointment document with the process commands; no ribbon id serves it.
extern const std::string_view kAppointmentWithProcess;
extern const std::string_view kTask;
// The main window, on the Office 2010 ribbon schema: the same group on seven tabs.
extern const std::string_view kExplorer;

}  // namespace resources::ribbon
