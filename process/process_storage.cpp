// clsProcess's reading and writing of its process e-mail.
#include <memory>
#include <string>

#include "engine/item_tests.h"
#include "platform/ado/constants.h"
#include "platform/ado/stream.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "process/clsProcess.h"
#include "process/process_seeds.h"
#include "shell/create_object.h"
#include "shell/safe_items.h"
#include "shell/shell_globals.h"

namespace {

// Line break used between the paragraphs of the corrupted-process message.
constexpr char kCrLf[] = "\r\n";
constexpr char kNoBreakSpace[] = "\xC2\xA0";  // character 160, as UTF-8

// Removes every two-byte no-break space from the body before it is parsed. The search restarts at
// the same offset after each erase, because the following bytes have shifted into that position.
// For example, "a" NBSP NBSP "b" becomes "ab".
std::string WithoutNoBreakSpaces(std::string text) {
  for (std::size_t at = text.find(kNoBreakSpace); at != std::string::npos;
       at = text.find(kNoBreakSpace, at)) {
    text.erase(at, 2);
  }
  return text;
}

// Created by its ProgID each time it is needed, so every open gets a fresh recordset.
std::shared_ptr<ado::Recordset> NewRecordset() {
  return shell::CreateObjectAs<ado::Recordset>("ADODB.Recordset");
}

// The stream is opened here, before it is returned, because both callers write or save into it
// straight away.
std::shared_ptr<ado::Stream> NewTextStream() {
  auto stream = shell::CreateObjectAs<ado::Stream>("ADODB.Stream");
  stream->Open();
  return stream;
}

// The header row: number 0, the process notes, every other value zero, "0" or empty.
void AppendHeaderRow(ado::Recordset& rs, const std::string& notes) {
  // The header row is added to the recordset passed in. The text "0" goes into boolean and integer
  // fields alike, leaving the conversion to the recordset.
  rs.AddNew();
  ado::Fields& fields = rs.Fields();
  fields("lngEventNum").SetValue(ado::Variant(0));
  fields("strSubject").SetValue(ado::Variant(""));
  for (const char* zeroed : {"intTime", "lngDays", "lngHrs", "lngMin", "strStartTime",
                             "strEndTime", "blnReminder", "lngReminderMinutes",
                             "lngReminderHours", "lngReminderDays", "blnMarkerEvent",
                             "blnEmail"}) {
    fields(zeroed).SetValue(ado::Variant("0"));
  }
  fields("strENotes").SetValue(ado::Variant(notes));
  fields("strTemplateStoreID").SetValue(ado::Variant(""));
  fields("strTemplateEntryID").SetValue(ado::Variant(""));
  // Commits the new row, so the following sort and save include it.
  rs.Update();
}

}  // namespace

// The recordset is replaced even when no mail is bound, so a failed open never leaves the previous
// process's events in place. The body is written to a text stream, rewound to 0 and read as a
// rowset. Row 1 is the header: its notes are kept in strPNotes and the row is then deleted, so
// m_RsPROCESS holds only events.
bool clsProcess::ProcessMailOpen() {
  m_RsPROCESS = NewRecordset();
  if (!mail_) return false;
  try {
    basGlobals::RedemptionCleanup();
    const auto safeMail = shell::SafeItemFor(mail_);
    auto stream = NewTextStream();
    stream->WriteText(WithoutNoBreakSpaces(safeMail->Body()));
    stream->SetPosition(0);
    m_RsPROCESS->Open(*stream);

    // The first row is the header because ProcessSave sorts by lngEventNum and the header's number
    // is 0.
    m_RsPROCESS->SetAbsolutePosition(1);
    const ado::Field notes = m_RsPROCESS->Fields()("strENotes");
    // A header row without notes is no process.
    if (notes.IsNull()) vb::Raise(94);
    std::string processNotes = notes.Text();
    m_RsPROCESS->Delete();
    m_RsPROCESS->Update();
    // strPNotes is assigned only after the delete and update succeed, so a failure leaves the
    // earlier notes unchanged.
    strPNotes = std::move(processNotes);
    vb::PassOver([] { basGlobals::RedemptionCleanup(); });
    return true;
  } catch (const vb::Error&) {
    vb::PassOver([] { basGlobals::RedemptionCleanup(); });
    ShowCorruptedProcess();
    return false;
  }
}

// Both values are read under PassOver, so a mail without a readable subject or folder still
// produces the message, with those parts left empty.
void clsProcess::ShowCorruptedProcess() const {
  std::string subject;
  std::string folderPath;
  vb::PassOver([&] { subject = mail_->Subject(); });
  vb::PassOver([&] { folderPath = mail_->Parent()->FolderPath(); });
  vb::MsgBox("The selected process (" + subject +
                 ") appears not to be a process or is corrupted." + kCrLf + kCrLf +
                 "The processes are saved at " + folderPath +
                 ". This error can only occur if someone has changed the e-mail by hand." +
                 kCrLf + kCrLf + "You can correct this by:" + kCrLf +
                 "1. Deleting your old process and creating it again OR" + kCrLf +
                 "2. Manually fixing the error in the process email",
             vb::vbInformation, shell::AppTitle());
}

// The save adds a header row holding strPNotes and sorts by lngEventNum so that the header comes
// first. It then writes the rowset as XML through a stream into the mail body and saves the mail.
// On every path it then takes the header out again, so the caller's recordset ends as it started.
bool clsProcess::ProcessSave(const std::shared_ptr<ado::Recordset>& rs) {
  // Checked before anything is added to the rowset, so that an unbound save leaves it alone.
  if (!mail_) {
    vb::MsgBox("Unable to find mail item that is used to save e-mail addresses", vb::vbCritical,
               "Error: ProcessSave - " + shell::AppTitle());
    return false;
  }
  bool headerAdded = false;
  // The header row goes again on every path, so that the events in memory stay the events.
  const auto removeHeader = [&] {
    if (!headerAdded) return;
    vb::PassOver([&] {
      rs->CancelUpdate();
      rs->SetAbsolutePosition(1);
      if (rs->Fields()("lngEventNum").Value() == ado::Variant(0)) rs->Delete();
    });
  };
  try {
    // A missing recordset is raised here, inside the try, so it gets the same message box and
    // false result as any other save error.
    if (!rs) vb::Raise(vb::kObjectNotSet);
    AppendHeaderRow(*rs, strPNotes);
    headerAdded = true;
    rs->SetSort("lngEventNum");
    auto stream = NewTextStream();
    // Saved in XML form, the same shape that ProcessMailOpen reads back.
    rs->Save(*stream, ado::adPersistXML);
    stream->SetPosition(0);
    const std::string text = stream->ReadText();

    basGlobals::RedemptionCleanup();
    const auto safeMail = shell::SafeItemFor(mail_);
    safeMail->SetBody(text);
    safeMail->Save();
    removeHeader();
    vb::PassOver([] { basGlobals::RedemptionCleanup(); });
    return true;
  } catch (const vb::Error& error) {
    removeHeader();
    vb::PassOver([] { basGlobals::RedemptionCleanup(); });
    vb::MsgBox("Error: " + error.Description(), vb::vbCritical,
               "Error:ProcessSave - " + shell::AppTitle());
    return false;
  }
}

// The mail is created, given its subject, and saved with its body through the safe item before it
// is moved. If the move fails, the half-made mail is deleted and nullptr is returned. A missing
// application is raised before the try, so it reaches the caller instead of showing the message.
std::shared_ptr<outlook::Item> clsProcess::MakeProcessMail(
    const std::shared_ptr<outlook::Folder>& folder, const std::string& subject,
    const std::string& body) {
  const auto app = shell::Data().gOutlookApp;
  if (!app) vb::Raise(vb::kObjectNotSet);
  std::shared_ptr<outlook::Item> mail = app->CreateItem(outlook::olMailItem);
  mail->SetSubject(subject);
  basGlobals::RedemptionCleanup();
  const auto safeMail = shell::SafeItemFor(mail);
  safeMail->SetBody(body);
  safeMail->Save();
  std::shared_ptr<outlook::Item> moved;
  try {
    if (!folder) vb::Raise(vb::kObjectNotSet);
    // Move returns the item in the folder it was moved to, and that item, not the original mail,
    // is returned.
    moved = mail->Move(folder);
  } catch (const vb::Error& error) {
    // A process outside the process folder would never be found: say so and take it away.
    vb::PassOver([&] { mail->Delete(); });
    vb::PassOver([] { basGlobals::RedemptionCleanup(); });
    vb::MsgBox("The process \"" + subject + "\" could not be put in the process folder: Error " +
                   std::to_string(error.Number()) + ": " + error.Description(),
               vb::vbCritical, "ProcessMailMake - " + shell::AppTitle());
    return nullptr;
  }
  vb::PassOver([] { basGlobals::RedemptionCleanup(); });
  return moved;
}

// Seeds a process named Sales Process with the sample rowset of one header row and one event.
std::shared_ptr<outlook::Item> clsProcess::ProcessMailMake(
    const std::shared_ptr<outlook::Folder>& folder) {
  return MakeProcessMail(folder, "Sales Process", process_seeds::SampleProcess());
}

// Seeds a process with the given subject, and notes with no events, using NewProcess's escaped
// rowset.
std::shared_ptr<outlook::Item> clsProcess::ProcessNewMailMake(
    const std::shared_ptr<outlook::Folder>& folder, const std::string& subject,
    const std::string& notes) {
  return MakeProcessMail(folder, subject, process_seeds::NewProcess(notes));
}
