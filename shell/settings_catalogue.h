// Every setting the add-in keeps, in one place. All of them are per-user texts under the
// application "Ombrine": in section "0x951592256", but for one key in the section named after
// the application title. Nothing is ever deleted. Each key's owner decides when to write it;
// the default a reader passes stands beside the reader.
#pragma once

#include <string>
#include <string_view>

namespace settings {

inline constexpr std::string_view kApplication = "Ombrine";
inline constexpr std::string_view kSection = "0x951592256";

// Keys of section "0x951592256".
inline constexpr std::string_view LastFolderStoreid = "LastFolderStoreid";
inline constexpr std::string_view LastFolderEntryid = "LastFolderEntryid";
inline constexpr std::string_view LastFolderName = "LastFolderName";
inline constexpr std::string_view LastSubFolderName = "LastSubFolderName";
inline constexpr std::string_view SharedFolderStoreid = "SharedFolderStoreid";
inline constexpr std::string_view SharedFolderEntryid = "SharedFolderEntryid";
inline constexpr std::string_view SharedTemplFldrPath = "SharedTemplFldrPath";
inline constexpr std::string_view SharedTemplates = "SharedTemplates";
inline constexpr std::string_view SaveTemplateDefault = "SaveTemplateDefault";
inline constexpr std::string_view LoadTemplateDefault = "LoadTemplateDefault";
inline constexpr std::string_view ShowTips = "ShowTips";
inline constexpr std::string_view ShowFldrMainBtns = "ShowFldrMainBtns";
inline constexpr std::string_view DntShowFolderButtons = "DntShowFolderButtons";
inline constexpr std::string_view ShowInSystemTray = "ShowInSystemTray";
inline constexpr std::string_view InsertDefaultFormat = "InsertDefaultFormat";
inline constexpr std::string_view CopyDefaultFormat = "CopyDefaultFormat";
inline constexpr std::string_view LogTemplate = "LogTemplate";
inline constexpr std::string_view TemplatesLogFilePath = "TemplatesLogFilePath";
inline constexpr std::string_view ProcessAddToCategory = "ProcessAddToCategory";
inline constexpr std::string_view ProcessExcludeWeekEnds = "ProcessExcludeWeekEnds";
inline constexpr std::string_view ProcessShiftAppointment = "ProcessShiftAppointment";
inline constexpr std::string_view DonotShowStartupWiz = "DonotShowStartupWiz";
inline constexpr std::string_view IntroEmailCreated = "IntroEmailCreated";
inline constexpr std::string_view DoNotShowTmplSaveMsg = "DoNotShowTmplSaveMsg";
inline constexpr std::string_view FolderPath = "FolderPath";

// Key of the section named after the application title.
inline constexpr std::string_view blnNotNotifyWarningAlterEvents = "blnNotNotifyWarningAlterEvents";

// The defaults readers pass, where the readers agree on one.
inline constexpr std::string_view kShowInSystemTrayDefault = "True";
inline constexpr std::string_view kSaveTemplateDefaultDefault = "1";
inline constexpr std::string_view kFormatNotFound = "NOT FOUND";  // Insert/CopyDefaultFormat
inline constexpr std::string_view kProcessAddToCategoryDefault = "True";
inline constexpr std::string_view kDoNotShowTmplSaveMsgDefault = "False";

// GetSetting("Ombrine", "0x951592256", key, default).
std::string Get(std::string_view key, std::string_view defaultValue = {});
// SaveSetting("Ombrine", "0x951592256", key, value).
void Save(std::string_view key, std::string_view value);

// The same in the section named after the application title.
std::string GetInTitleSection(std::string_view key, std::string_view defaultValue = {});
void SaveInTitleSection(std::string_view key, std::string_view value);

}  // namespace settings
