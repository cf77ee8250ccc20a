// Outlook's enumerations, with Outlook's own names and numbers, for the values the add-in passes
// and tests.
#pragma once

namespace outlook {

// CreateItem and Items.Add: the kind of item to make.
enum OlItemType : int {
  olMailItem = 0,
  olAppointmentItem = 1,
  olContactItem = 2,
  olTaskItem = 3,
  olJournalItem = 4,
  olNoteItem = 5,
  olPostItem = 6,
};

// The Class of an item.
enum OlObjectClass : int {
  olAppointment = 26,
  olContact = 40,
  olMail = 43,
  olNote = 44,
  olPost = 45,
  olTask = 48,
  olMeetingRequest = 53,
};

enum OlDefaultFolders : int {
  olFolderDeletedItems = 3,
  olFolderOutbox = 4,
  olFolderSentMail = 5,
  olFolderInbox = 6,
  olFolderCalendar = 9,
  olFolderContacts = 10,
  olFolderJournal = 11,
  olFolderNotes = 12,
  olFolderTasks = 13,
  olFolderDrafts = 16,
  olFolderJunk = 23,
};

enum OlBodyFormat : int {
  olFormatUnspecified = 0,
  olFormatPlain = 1,
  olFormatHTML = 2,
  olFormatRichText = 3,
};

enum OlEditorType : int {
  olEditorText = 1,
  olEditorHTML = 2,
  olEditorRTF = 3,
  olEditorWord = 4,
};

enum OlMailRecipientType : int {
  olOriginator = 0,
  olTo = 1,
  olCC = 2,
  olBCC = 3,
};

enum OlInspectorClose : int {
  olSave = 0,
  olDiscard = 1,
  olPromptForSave = 2,
};

enum OlUserPropertyType : int {
  olText = 1,
};

enum OlAttachmentType : int {
  olByValue = 1,
};

}  // namespace outlook
