// One process template bound to its process e-mail: an Outlook mail item in the process folder
// whose subject is the process name and whose body is the process's rowset text (the header
// row, with the process notes, first; the events after it in ascending lngEventNum). In memory
// the rowset holds the events alone: opening removes the header row and saving puts it back
// for the time of the write.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/vb/integer_types.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"

//
// One event at a time is seen through a cursor: setting AbsolutePosition copies that row into
// the current-event fields below; the callers change the fields, then AddNew or Edit, then
// Update writes them into a row and saves the whole process. Events are numbered 1 to Count in
// the order of the positions, and a deletion numbers them again so that it stays so.
class clsProcess {
 public:
  // The process's events in memory, the header row removed.
  std::shared_ptr<ado::Recordset> m_RsPROCESS;
  // The notes of the whole process (kept in the header row on disk).
  std::string strPNotes;

  // The current event. Setting a field only keeps the value: nothing reaches the rowset or the
  // e-mail before Update.
  vb::Long lngEventNum = 0;
  std::string strSubject;
  vb::Integer intTime = 0;  // 1 all day, 2 exact time, 3 days, hours and minutes
  vb::Long lngDays = 0;
  vb::Long lngHrs = 0;
  vb::Long lngMin = 0;
  std::string strStartTime;
  std::string strEndTime;
  bool blnReminder = false;
  std::string strENotes;
  bool blnMarkerEvent = false;
  bool blnEmail = false;
  std::string strTemplateStoreId;
  std::string strTemplateEntryId;
  // The reminder's lead time is kept as the text of its column: the getters convert it (error
  // 13 when it is no number, as on a new object), the setters store the decimal text.
  vb::Long lngReminderMinutes() const;
  vb::Long lngReminderHours() const;
  vb::Long lngReminderDays() const;
  void SetReminderMinutes(vb::Long minutes);
  void SetReminderHours(vb::Long hours);
  void SetReminderDays(vb::Long days);

  // The text of the last failure of a cursor or record operation; most operations empty it.
  std::string ErrorReport;

  // The bound e-mail's subject (error 91 when unbound).
  std::string strProcessName() const;
  // Renames the process in memory; the next save stores it.
  void SetSubject(const std::string& subject);

  // The number of events (0 without a rowset).
  vb::Long Count();
  // Moves the cursor to that position (decimal text, 1-based) and copies the row into the
  // current-event fields: all of them or, when the row is missing or a value does not convert,
  // none (an exclamation box, the description in ErrorReport).
  void SetAbsolutePosition(const std::string& position);
  std::string AbsolutePosition();

  // "Edit" mode on the current row; false without one.
  bool Edit();
  // "Add" mode; the row is made by Update.
  void AddNew();
  // Writes the current-event fields into the current row (Edit) or a new row (AddNew) and
  // saves the process. The mode stays for the next Update. A text longer than its column is
  // refused with a message before anything is written.
  bool Update();
  // Deletes the current event, numbers the rest 1 to Count again and saves.
  bool Delete();
  // Deletes every event, saving after each.
  void DeleteAll();
  // Exchanges the events at two positions, numbers included, in memory only.
  bool Swap(vb::Long lngRecordIndex1, vb::Long lngRecordIndex2);
  // Saves the rowset and the notes into the bound e-mail.
  bool Save();
  // As ProcessMailOpen.
  bool LoadList();

  // Binds the object to the mail item of those ids in the "MAPI" namespace. A failure leaves
  // the object unbound and gOutlookApp as it was, and returns false.
  bool SetProcessEmail(const std::string& storeId, const std::string& entryId);
  // Binds the object to that mail item (nothing unbinds it).
  void BindProcessEmail(std::shared_ptr<outlook::Item> mail) { mail_ = std::move(mail); }
  const std::shared_ptr<outlook::Item>& BoundProcessEmail() const { return mail_; }

  // Reads the bound e-mail into m_RsPROCESS and strPNotes. A body that is not a process shows
  // the corrupted-process box and returns false with strPNotes unchanged.
  bool ProcessMailOpen();
  // Writes the rowset and strPNotes into the bound e-mail. Without a bound e-mail it says so
  // and writes nothing; the rowset is left as it was on every path.
  bool ProcessSave(const std::shared_ptr<ado::Recordset>& rs);

  // The sample process "Sales Process", made in that folder.
  std::shared_ptr<outlook::Item> ProcessMailMake(const std::shared_ptr<outlook::Folder>& folder);
  // A process of that name and notes with no event, made in that folder.
  std::shared_ptr<outlook::Item> ProcessNewMailMake(const std::shared_ptr<outlook::Folder>& folder,
                                                    const std::string& subject,
                                                    const std::string& notes);
  // The sample of the process folder, made when missing; nothing when there is no folder.
  std::shared_ptr<outlook::Item> ProcessMailGet();
  // Makes sure of the process folder and the sample, and says whether the sample opens.
  void TestProcessEmail();
  // Makes sure the process folder exists, with the sample in a new one.
  void CreateScribbetFolder();
  // Whether the process folder exists.
  bool GetDefaultFolder();

 private:
  void CreateProcessFolders();
  // A new mail item named `subject` whose body is `body`, moved into the folder.
  std::shared_ptr<outlook::Item> MakeProcessMail(const std::shared_ptr<outlook::Folder>& folder,
                                                 const std::string& subject,
                                                 const std::string& body);
  void ShowCorruptedProcess() const;
  // A message naming the first current-event text that its column cannot hold; false then.
  bool TextsFitTheirColumns();
  void WriteCurrentEvent(bool storeIdFirst);
  void NumberEventsInOrder();

  enum class Mode { None, Add, Edit };
  Mode mode_ = Mode::None;
  std::string reminderMinutes_;
  std::string reminderHours_;
  std::string reminderDays_;

  std::shared_ptr<outlook::Item> mail_;
  std::shared_ptr<outlook::Namespace> nameSpace_;
};
