// One process template bound to its process e-mail: an Outlook mail item in the process folder
// whose subject is the process name and whose body is the process's rowset text (the header
// row, with the process notes, first; the events after it in ascending lngEventNum). In memory
// the rowset holds the events alone: opening removes the header row and saving puts it back
// for the time of the write.
#pragma once

#include <memory>
#include <string>

#include "platform/ado/recordset.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item.h"
#include "platform/outlook/namespace.h"

class clsProcess {
 public:
  // The process's events in memory, the header row removed.
  std::shared_ptr<ado::Recordset> m_RsPROCESS;
  // The notes of the whole process (kept in the header row on disk).
  std::string strPNotes;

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

  std::shared_ptr<outlook::Item> mail_;
  std::shared_ptr<outlook::Namespace> nameSpace_;
};
