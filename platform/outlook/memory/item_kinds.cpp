#include "outlook/memory/item_kinds.h"

#include <algorithm>
#include <array>

#include "vb/error.h"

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
  return "IPM";
}

std::string MessageClassOf(OlItemType type) {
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

namespace {

enum KindBit : unsigned {
  kMail = 1u << 0,
  kPost = 1u << 1,
  kAppointment = 1u << 2,
  kTask = 1u << 3,
  kContact = 1u << 4,
  kNote = 1u << 5,
  kMeeting = 1u << 6,
};

unsigned BitOf(OlObjectClass kind) {
  switch (kind) {
    case olMail:
      return kMail;
    case olPost:
      return kPost;
    case olAppointment:
      return kAppointment;
    case olTask:
      return kTask;
    case olContact:
      return kContact;
    case olNote:
      return kNote;
    case olMeetingRequest:
      return kMeeting;
  }
  return 0;
}

struct Member {
  std::string_view name;
  unsigned kinds;
};

// The members some kinds lack; every kind has the others (Subject, Body, Save, Move ...).
constexpr unsigned kAllButNote = kMail | kPost | kAppointment | kTask | kContact | kMeeting;
constexpr std::array kRestrictedMembers{
    Member{"HTMLBody", kMail | kPost},
    Member{"BodyFormat", kMail | kPost},
    Member{"RTFBody", kAllButNote},
    Member{"Sent", kMail | kMeeting},
    Member{"UnRead", kAllButNote},
    Member{"To", kMail},
    Member{"CC", kMail},
    Member{"BCC", kMail},
    Member{"SentOnBehalfOfName", kMail},
    Member{"SenderName", kMail | kPost | kMeeting},
    Member{"SenderEmailAddress", kMail | kPost | kMeeting},
    Member{"Recipients", kMail | kAppointment | kTask | kMeeting},
    Member{"Attachments", kAllButNote},
    Member{"UserProperties", kAllButNote},
    Member{"Reply", kMail | kPost | kMeeting},
    Member{"ReplyAll", kMail | kMeeting},
    Member{"Forward", kMail | kPost | kMeeting},
};

}  // namespace

bool KindHasMember(OlObjectClass kind, std::string_view member) {
  const auto found = std::find_if(kRestrictedMembers.begin(), kRestrictedMembers.end(),
                                  [&](const Member& each) { return each.name == member; });
  return found == kRestrictedMembers.end() || (found->kinds & BitOf(kind)) != 0;
}

}  // namespace outlook::memory
