#include "engine/template_log.h"

#include <string>

#include "engine/known_folders.h"
#include "engine/log_files.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace {

constexpr char kCrLf[] = "\r\n";

std::string TwoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

// Fixed formats, whatever the user's regional settings: a log read by other programs must
// not change its columns with the locale.
std::string LogDate(vb::Date now) {
  return TwoDigits(vb::Month(now)) + "-" + TwoDigits(vb::Day(now)) + "-" +
         std::to_string(vb::Year(now));
}

std::string LogTime(vb::Date now) {
  return TwoDigits(vb::Hour(now)) + ":" + TwoDigits(vb::Minute(now)) + ":" +
         TwoDigits(vb::Second(now));
}

std::string Quoted(std::string_view text) {
  return "\"" + vb::Replace(text, "\"", "\"\"") + "\"";
}

// CSV quoting where the field needs it; ordinary text stays as it was always written.
std::string Field(std::string_view text) {
  return text.find_first_of(",\"\r\n") == std::string_view::npos ? std::string(text) : Quoted(text);
}

// A spreadsheet opening the log runs a field that starts like a formula; an apostrophe in front
// keeps such a name text there. A shared template's name is chosen by someone else.
std::string NameField(std::string_view name) {
  const bool formulaLike =
      !name.empty() && std::string_view("=+-@").find(name.front()) != std::string_view::npos;
  return Quoted(formulaLike ? "'" + std::string(name) : std::string(name));
}

std::string TemplateSubject(const std::string& entryId, const std::string& storeId) {
  const auto& app = shell::Data().gOutlookApp;
  if (app == nullptr) vb::Raise(vb::kObjectNotSet);
  const auto item = app->GetNamespace("MAPI")->GetItemFromID(entryId, storeId);
  const outlook::OlObjectClass itemClass = item->Class();
  if (itemClass == outlook::olMail || itemClass == outlook::olPost) return item->Subject();
  return "";
}

void WarnInvalidLocation() {
  vb::MsgBox(std::string("The location for the log file is invalid. You might have deleted") +
                 kCrLf + "or renamed the folder where the log file was located." + kCrLf +
                 "Please go to the Settings form to set the correct location" + kCrLf +
                 "of the log file.",
             vb::vbExclamation, "Invalid File Location - " + shell::AppTitle());
}

std::string LogRecordLine(std::string_view userName, std::string_view subject,
                          std::string_view entryId, std::string_view storeId) {
  const vb::Date now = vb::Now();  // one reading, so date and time agree across midnight
  return Field(userName) + "," + LogDate(now) + "," + LogTime(now) + "," + NameField(subject) +
         "," + Field(entryId) + "," + Field(storeId);
}

}  // namespace

namespace basGlobals {

bool blnLogTemplate() {
  const std::string text = settings::Get(settings::LogTemplate);
  if (text.empty()) return false;
  if (vb::StrComp(text, "True", vb::vbTextCompare) == 0) return true;
  if (vb::StrComp(text, "False", vb::vbTextCompare) == 0) return false;
  if (!vb::IsNumeric(text)) vb::Raise(vb::kTypeMismatch);
  return vb::CDbl(text) != 0;
}

void SaveLogPath(const std::string& path) {
  settings::Save(settings::TemplatesLogFilePath, path);
}

std::string GetPath() {
  return settings::Get(settings::TemplatesLogFilePath);
}

std::string GetLogFilePath() {
  const std::string stored = GetPath();
  if (!stored.empty() && blnFolderExist(stored) && blnFileExist(stored)) return stored;
  return basWindowsFileRelated::GetSpecialFolderPath(basWindowsFileRelated::kCsidlPersonal) +
         "\\TemplatesLogFile.csv";
}

void TemplateLogRecord(const std::string& entryId, const std::string& storeId) {
  // The switch first: with the log off, a use must not fail here.
  if (!blnLogTemplate()) return;

  std::string subject = TemplateSubject(entryId, storeId);
  if (subject.empty()) subject = "NO SUBJECT";
  const std::string path = GetPath();
  const std::string line =
      LogRecordLine(win::CurrentMachine().Profile().Environ("username"), subject, entryId, storeId);

  if (!blnFolderExist(path)) {
    WarnInvalidLocation();
    return;
  }
  if (blnFileExist(path)) {
    WriteToFile(path, line);
  } else if (CreateLogFile(path, "test")) {
    WriteToFile(path, line);
  }
}

}  // namespace basGlobals
