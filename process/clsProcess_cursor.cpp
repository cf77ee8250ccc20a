// clsProcess's cursor over the events and its active-record operations.
#include <algorithm>
#include <array>
#include <string>

#include "platform/ado/constants.h"
#include "platform/ado/variant.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/clsProcess.h"
#include "shell/shell_globals.h"

namespace {

// Goes through double so that vb::CInt applies its own rounding and range rules to the column's
// long value.
vb::Integer ToInteger(const ado::Variant& value) {
  return vb::CInt(static_cast<double>(value.ToLong()));
}

// What a row holds, read whole before the current-event fields take any of it.
struct EventValues {
  vb::Long eventNum = 0;
  std::string subject;
  vb::Integer time = 0;
  vb::Long days = 0;
  vb::Long hours = 0;
  vb::Long minutes = 0;
  std::string startTime;
  std::string endTime;
  bool reminder = false;
  std::string reminderMinutes;
  std::string reminderHours;
  std::string reminderDays;
  std::string notes;
  bool marker = false;
  bool email = false;
  std::string templateStoreId;
  std::string templateEntryId;
};

// Reads every column by name into a fresh EventValues. The reminder amounts are taken as text,
// matching the string members that the reminder accessors convert. A failed lookup or conversion
// throws before SetAbsolutePosition assigns anything.
EventValues ReadCurrentRow(const ado::Fields& fields) {
  const auto value = [&](const char* name) { return fields(name).Value(); };
  EventValues row;
  row.eventNum = value("lngEventNum").ToLong();
  row.subject = value("strSubject").ToText();
  row.time = ToInteger(value("intTime"));
  row.days = value("lngDays").ToLong();
  row.hours = value("lngHrs").ToLong();
  row.minutes = value("lngMin").ToLong();
  row.startTime = value("strStartTime").ToText();
  row.endTime = value("strEndTime").ToText();
  row.reminder = value("blnReminder").ToBoolean();
  row.reminderMinutes = value("lngReminderMinutes").ToText();
  row.reminderHours = value("lngReminderHours").ToText();
  row.reminderDays = value("lngReminderDays").ToText();
  row.notes = value("strENotes").ToText();
  row.marker = value("blnMarkerEvent").ToBoolean();
  row.email = value("blnEmail").ToBoolean();
  row.templateStoreId = value("strTemplateStoreID").ToText();
  row.templateEntryId = value("strTemplateEntryID").ToText();
  return row;
}

}  // namespace

// The reminder amounts are held as text, as the row gives them. Each getter converts with CLng on
// every call, and each setter stores the CStr form, so WriteCurrentEvent writes text to these
// columns.
vb::Long clsProcess::lngReminderMinutes() const { return vb::CLng(reminderMinutes_); }
vb::Long clsProcess::lngReminderHours() const { return vb::CLng(reminderHours_); }
vb::Long clsProcess::lngReminderDays() const { return vb::CLng(reminderDays_); }
void clsProcess::SetReminderMinutes(vb::Long minutes) { reminderMinutes_ = vb::CStr(minutes); }
void clsProcess::SetReminderHours(vb::Long hours) { reminderHours_ = vb::CStr(hours); }
void clsProcess::SetReminderDays(vb::Long days) { reminderDays_ = vb::CStr(days); }

// Both the process name and SetSubject go to the bound mail's subject. They raise object-not-set
// when SetProcessEmail or ProcessMailGet has bound no mail.
std::string clsProcess::strProcessName() const {
  if (!mail_) vb::Raise(vb::kObjectNotSet);
  return mail_->Subject();
}

void clsProcess::SetSubject(const std::string& subject) {
  if (!mail_) vb::Raise(vb::kObjectNotSet);
  mail_->SetSubject(subject);
}

// Answers 0, rather than raising, when there is no rowset.
vb::Long clsProcess::Count() {
  ErrorReport.clear();
  return m_RsPROCESS ? m_RsPROCESS->RecordCount() : 0;
}

// Moves to the 1-based position given as text, converted with CLng, and loads that row into the
// current-event fields. Errors are caught here, including a missing rowset. They set ErrorReport
// and show a message instead of reaching the caller, so DeleteAll's loop goes on.
void clsProcess::SetAbsolutePosition(const std::string& position) {
  ErrorReport.clear();
  try {
    if (!m_RsPROCESS) vb::Raise(vb::kObjectNotSet);
    m_RsPROCESS->SetAbsolutePosition(vb::CLng(position));
    // The fields are assigned only after the whole row was read, so a failed read leaves every
    // field holding the previous row.
    EventValues row = ReadCurrentRow(m_RsPROCESS->Fields());
    lngEventNum = row.eventNum;
    strSubject = std::move(row.subject);
    intTime = row.time;
    lngDays = row.days;
    lngHrs = row.hours;
    lngMin = row.minutes;
    strStartTime = std::move(row.startTime);
    strEndTime = std::move(row.endTime);
    blnReminder = row.reminder;
    reminderMinutes_ = std::move(row.reminderMinutes);
    reminderHours_ = std::move(row.reminderHours);
    reminderDays_ = std::move(row.reminderDays);
    strENotes = std::move(row.notes);
    blnMarkerEvent = row.marker;
    blnEmail = row.email;
    strTemplateStoreId = std::move(row.templateStoreId);
    strTemplateEntryId = std::move(row.templateEntryId);
  } catch (const vb::Error& error) {
    ErrorReport = error.Description();
    vb::MsgBox(error.Description(), vb::vbExclamation, "AbsolutePosition Get Error - Scribbet");
  }
}

// Unlike the setter, this raises to the caller when there is no rowset. It gives the position back
// as text.
std::string clsProcess::AbsolutePosition() {
  ErrorReport.clear();
  if (!m_RsPROCESS) vb::Raise(vb::kObjectNotSet);
  return vb::CStr(m_RsPROCESS->AbsolutePosition());
}

// Only marks the object for editing, and only when the rowset is open and its cursor is on a row
// (position 1 or more). Update writes the row later.
bool clsProcess::Edit() {
  ErrorReport.clear();
  if (!m_RsPROCESS || m_RsPROCESS->State() != ado::adStateOpen ||
      m_RsPROCESS->AbsolutePosition() < 1) {
    ErrorReport = "Cannot go to Edit mode as there is no current record";
    return false;
  }
  mode_ = Mode::Edit;
  return true;
}

// Needs no current row, because the rowset's new row is made only inside Update.
void clsProcess::AddNew() {
  ErrorReport.clear();
  mode_ = Mode::Add;
}

// Compares each text with its column's DefinedSize; a size of 0 or less counts as no limit.
// Example: with strSubject defined as 255 and a 300-character subject, ErrorReport reads "The
// event's title is longer than the 255 characters a process event can hold." Only the first text
// that is too long is reported.
bool clsProcess::TextsFitTheirColumns() {
  struct Text {
    const char* column;
    const char* caption;
    const std::string& value;
  };
  // Each entry holds a reference, so the check reads the fields as they stand at call time.
  const std::array<Text, 6> texts{{{"strSubject", "title", strSubject},
                                   {"strStartTime", "start time", strStartTime},
                                   {"strEndTime", "end time", strEndTime},
                                   {"strENotes", "notes", strENotes},
                                   {"strTemplateStoreID", "template's store id",
                                    strTemplateStoreId},
                                   {"strTemplateEntryID", "template's entry id",
                                    strTemplateEntryId}}};
  for (const Text& text : texts) {
    const vb::Long size = m_RsPROCESS->Fields()(text.column).DefinedSize();
    if (size <= 0 || vb::Len(text.value) <= size) continue;
    ErrorReport = std::string("The event's ") + text.caption + " is longer than the " +
                  vb::CStr(size) + " characters a process event can hold.";
    vb::MsgBox(ErrorReport + "\r\n\r\nPlease shorten it and try again.", vb::vbExclamation,
               "Text Too Long - " + shell::AppTitle());
    return false;
  }
  return true;
}

// Copies every current-event field into the rowset's current row, so the caller must already be on
// that row or have added it. The template ids go store id first when adding, and entry id first
// when editing.
void clsProcess::WriteCurrentEvent(bool storeIdFirst) {
  ado::Fields& fields = m_RsPROCESS->Fields();
  const auto set = [&](const char* name, ado::Variant value) {
    fields(name).SetValue(std::move(value));
  };
  set("lngEventNum", lngEventNum);
  set("strSubject", strSubject);
  set("intTime", intTime);
  set("lngDays", lngDays);
  set("lngHrs", lngHrs);
  set("lngMin", lngMin);
  set("strStartTime", strStartTime);
  set("strEndTime", strEndTime);
  set("blnReminder", blnReminder);
  set("lngReminderMinutes", reminderMinutes_);
  set("lngReminderHours", reminderHours_);
  set("lngReminderDays", reminderDays_);
  set("strENotes", strENotes);
  set("blnMarkerEvent", blnMarkerEvent);
  set("blnEmail", blnEmail);
  if (storeIdFirst) set("strTemplateStoreID", strTemplateStoreId);
  set("strTemplateEntryID", strTemplateEntryId);
  if (!storeIdFirst) set("strTemplateStoreID", strTemplateStoreId);
}

bool clsProcess::Update() {
  ErrorReport.clear();
  if (mode_ == Mode::None) {
    ErrorReport = "AddNew or Edit method must be done before the Update";
    return false;
  }
  if (!m_RsPROCESS) vb::Raise(vb::kObjectNotSet);
  if (!TextsFitTheirColumns()) return false;
  // The rowset's AddNew comes after the length check, so a refused text never leaves an empty new
  // row behind.
  if (mode_ == Mode::Add) {
    m_RsPROCESS->AddNew();
  }
  try {
    WriteCurrentEvent(mode_ == Mode::Add);
    m_RsPROCESS->Update();
  } catch (const vb::Error&) {
    // A value the row cannot take leaves no half-written row behind.
    vb::PassOver([&] { m_RsPROCESS->CancelUpdate(); });
    // PassOver swallows any failure of CancelUpdate itself, so the error rethrown is the original
    // one.
    throw;
  }
  return ProcessSave(m_RsPROCESS);
}

bool clsProcess::Save() { return ProcessSave(m_RsPROCESS); }

bool clsProcess::Delete() {
  ErrorReport.clear();
  if (!m_RsPROCESS || m_RsPROCESS->State() != ado::adStateOpen ||
      m_RsPROCESS->AbsolutePosition() < 1) {
    ErrorReport = "No active record to delete";
    return false;
  }
  // After the delete, the remaining events are renumbered 1 to Count before saving, so each number
  // keeps matching its position.
  m_RsPROCESS->Delete();
  NumberEventsInOrder();
  return ProcessSave(m_RsPROCESS);
}

// Gives the events the numbers 1 to Count in the order they stand. The rowset keeps its order
// by number while the numbers change, so the rows are first lifted above every number in use,
// from the last up, and then numbered from the first: no row ever passes another.
void clsProcess::NumberEventsInOrder() {
  // Example: after the event numbered 2 of 1 to 4 is deleted, the rows hold 1, 3, 4 and highest is
  // 4. The backward pass sets 7, 6, 5 and the forward pass sets 1, 2, 3.
  const vb::Long count = m_RsPROCESS->RecordCount();
  vb::Long highest = 0;
  for (vb::Long position = 1; position <= count; ++position) {
    m_RsPROCESS->SetAbsolutePosition(position);
    highest = std::max(highest, m_RsPROCESS->Fields()("lngEventNum").Value().ToLong());
  }
  const auto number = [&](vb::Long position, vb::Long value) {
    m_RsPROCESS->SetAbsolutePosition(position);
    m_RsPROCESS->Fields()("lngEventNum").SetValue(value);
    m_RsPROCESS->Update();
  };
  for (vb::Long position = count; position >= 1; --position) {
    // CheckedAdd guards highest plus position against overflowing a Long.
    number(position, vb::CheckedAdd(highest, position));
  }
  for (vb::Long position = 1; position <= count; ++position) number(position, position);
}

// Works from the last position down, so each Delete (which renumbers and saves) never shifts a
// position still to be visited.
void clsProcess::DeleteAll() {
  for (vb::Integer n = vb::CInt(static_cast<double>(Count())); n >= 1; --n) {
    SetAbsolutePosition(vb::CStr(n));
    Delete();
  }
}

// Exchanges the event numbers of two positions. Example with five events numbered as they stand,
// Swap(2, 4): the row numbered 4 becomes 6 and the row numbered 2 becomes 7, so after sorting they
// stand last. The last row (old 2) takes 4 and the rowset re-sorts. Then the last row again (old
// 4, still 6) takes 2.
bool clsProcess::Swap(vb::Long lngRecordIndex1, vb::Long lngRecordIndex2) {
  if (!m_RsPROCESS) return false;
  const vb::Long count = Count();
  const vb::Long firstSpare = vb::CheckedAdd(count, 1);
  const vb::Long secondSpare = vb::CheckedAdd(count, 2);
  try {
    ado::Recordset& rs = *m_RsPROCESS;
    const auto numberAt = [&](vb::Long position) {
      rs.SetAbsolutePosition(position);
      return rs.Fields()("lngEventNum").Value().ToLong();
    };
    // Gives every row that holds `from` the number `to`, then re-sorts by number so the changed
    // row moves to the end.
    const auto renumber = [&](vb::Long from, vb::Long to) {
      for (vb::Long position = 1; position <= count; ++position) {
        if (numberAt(position) != from) continue;
        rs.Fields()("lngEventNum").SetValue(to);
        rs.Update();
      }
      rs.SetSort("lngEventNum");
      rs.Update();
    };
    // Numbers whichever row stands last after the previous sort, then re-sorts.
    const auto numberLast = [&](vb::Long to) {
      rs.SetAbsolutePosition(count);
      rs.Fields()("lngEventNum").SetValue(to);
      rs.Update();
      rs.SetSort("lngEventNum");
      rs.Update();
    };
    const vb::Long firstNumber = numberAt(lngRecordIndex1);
    const vb::Long secondNumber = numberAt(lngRecordIndex2);
    renumber(secondNumber, firstSpare);
    renumber(firstNumber, secondSpare);
    numberLast(lngRecordIndex2);
    numberLast(lngRecordIndex1);
    return true;
  } catch (const vb::Error&) {
    return false;
  }
}

// Answers whatever ProcessMailOpen reports.
bool clsProcess::LoadList() {
  ErrorReport.clear();
  return ProcessMailOpen();
}
