/*
 * Maps item kinds, item types and default folders onto one another, and answers which kinds have a
 * member. Unlisted kinds fall back to "IPM", the drafts folder and "item". Journal items and
 * unlisted item or folder types raise error 5 instead. KindHasMember checks the kind's bit in the
 * mask from KindsWithMember.
 */
#include "platform/outlook/memory/item_kinds.h"

#include "platform/vb/error.h"

namespace outlook::memory {

std::string MessageClassOf(OlObjectClass kind) {
  switch (kind) {
    case olMail:
      return "IPM.Note";
    case olPost:
      return "IPM.Post";
    case olAppointment:
      return "IPM.Appointment";
    case olTask:
      return "IPM.Task";
    case olContact:
      return "IPM.Contact";
    case olNote:
      return "IPM.StickyNote";
    case olMeetingRequest:
      return "IPM.Schedule.Meeting.Request";
  }
  // A kind outside the listed values, such as one read from a file.
  return "IPM";
}

std::string MessageClassOf(OlItemType type) {
  // Journal items have a message class, but KindOf raises for them, so they are answered here
  // first.
  return type == olJournalItem ? "IPM.Activity" : MessageClassOf(KindOf(type));
}

OlObjectClass KindOf(OlItemType type) {
  switch (type) {
    case olMailItem:
      return olMail;
    case olAppointmentItem:
      return olAppointment;
    case olContactItem:
      return olContact;
    case olTaskItem:
      return olTask;
    case olNoteItem:
      return olNote;
    case olPostItem:
      return olPost;
    case olJournalItem:
      break;
  }
  // Journal items and any unlisted type end here with error 5.
  vb::Raise(vb::kInvalidProcedureCall);
}

OlDefaultFolders SaveFolderOf(OlObjectClass kind) {
  switch (kind) {
    case olAppointment:
      return olFolderCalendar;
    case olTask:
      return olFolderTasks;
    case olContact:
      return olFolderContacts;
    case olNote:
      return olFolderNotes;
    case olMail:
    case olPost:
    case olMeetingRequest:
      break;
  }
  // Mail, posts, meeting requests and any unlisted kind are saved in drafts.
  return olFolderDrafts;
}

OlItemType ItemTypeOfFolder(OlDefaultFolders type) {
  switch (type) {
    case olFolderCalendar:
      return olAppointmentItem;
    case olFolderContacts:
      return olContactItem;
    case olFolderJournal:
      return olJournalItem;
    case olFolderNotes:
      return olNoteItem;
    case olFolderTasks:
      return olTaskItem;
    case olFolderInbox:
    case olFolderDrafts:
    case olFolderDeletedItems:
    case olFolderOutbox:
    case olFolderSentMail:
    case olFolderJunk:
      return olMailItem;
  }
  // Every folder type not listed above raises error 5.
  vb::Raise(vb::kInvalidProcedureCall);
}

std::string KindName(OlObjectClass kind) {
  switch (kind) {
    case olMail:
      return "mail";
    case olPost:
      return "post";
    case olAppointment:
      return "appointment";
    case olTask:
      return "task";
    case olContact:
      return "contact";
    case olNote:
      return "note";
    case olMeetingRequest:
      return "meeting request";
  }
  return "item";
}

bool KindHasMember(OlObjectClass kind, std::string_view member) {
  // For example, olNote with "UnRead" gives kAllButNote, which lacks kNoteBit, so the answer is
  // false. An unrestricted name gives ~0u, which is true for every kind, including kOtherKindBit.
  return (KindsWithMember(member) & KindBitOf(kind)) != 0;
}

}  // namespace outlook::memory
