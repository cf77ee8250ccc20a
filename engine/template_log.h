// The template-use log: one CSV record appended per use of a template from the template
// window, when the user has turned the log on. The file is ANSI text with CR LF line ends;
// its first line is the header, records are appended and never rewritten.
#pragma once

#include <string>
#include <string_view>

namespace basGlobals {

inline constexpr std::string_view kLogHeader =
    "User Name,Date,Time,Template Name,Template EntryID,Template StoreID";

// True when the setting "LogTemplate" turns the log on ("True"/"False" in any case, or a
// number); raises error 13 for any other text but the empty one (off).
bool blnLogTemplate();

// The stored log path ("TemplatesLogFilePath"), "" when none.
void SaveLogPath(const std::string& path);
std::string GetPath();
// The stored path when its folder and the file are there, else the documents folder's
// "TemplatesLogFile.csv".
std::string GetLogFilePath();

// Appends the record of one use of the template with these ids, when the log is on. Warns
// (and writes nothing) when the stored path's folder is missing; reports a file that cannot
// be written. Raises only what fetching the template raises.
void TemplateLogRecord(const std::string& entryId, const std::string& storeId);

}  // namespace basGlobals
