// What each kind of item is: its message class, the folder a new one is saved in, the word the
// transcript calls it by, and which members it has (the others fail with 438, as late binding
// does).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/outlook/constants.h"

namespace outlook::memory {

std::string MessageClassOf(OlObjectClass kind);
// The item a folder of that default item type holds ("IPM.Note" for mail folders).
std::string MessageClassOf(OlItemType type);
// The kind CreateItem and Items.Add make; error 5 for a type the stand-in does not make.
OlObjectClass KindOf(OlItemType type);
// The default folder a new item of the kind is saved in (drafts for mail and posts).
OlDefaultFolders SaveFolderOf(OlObjectClass kind);
// The kind of item a new folder of that type holds (Folders.Add); error 5 for other values.
OlItemType ItemTypeOfFolder(OlDefaultFolders type);
// "mail", "post", "appointment", "task", "contact", "note", "meeting request".
std::string KindName(OlObjectClass kind);

// Whether the kind has the member (a member name of the Item interface).
bool KindHasMember(OlObjectClass kind, std::string_view member);

// The kinds as bits of a mask, for asking about many kinds at once.
enum KindBit : unsigned {
  kMailBit = 1u << 0,
  kPostBit = 1u << 1,
  kAppointmentBit = 1u << 2,
  kTaskBit = 1u << 3,
  kContactBit = 1u << 4,
  kNoteBit = 1u << 5,
  kMeetingBit = 1u << 6,
  kOtherKindBit = 1u << 7,  // a kind none of the others: it has what every kind has
};
constexpr unsigned KindBitOf(OlObjectClass kind) {
  switch (kind) {
    case olMail:
      return kMailBit;
    case olPost:
      return kPostBit;
    case olAppointment:
      return kAppointmentBit;
    case olTask:
      return kTaskBit;
    case olContact:
      return kContactBit;
    case olNote:
      return kNoteBit;
    case olMeetingRequest:
      return kMeetingBit;
  }
  return kOtherKindBit;
}

// The kinds that have the member, as a mask of KindBits. Worked out at compile time for a
// member named by a literal, as every member's guard names it.
constexpr unsigned KindsWithMember(std::string_view member) {
  constexpr unsigned kAllButNote =
      kMailBit | kPostBit | kAppointmentBit | kTaskBit | kContactBit | kMeetingBit;
  struct Restricted {
    std::string_view name;
    unsigned kinds;
  };
  // The members some kinds lack; every kind has the others (Subject, Body, Save, Move ...).
  constexpr std::array kRestrictedMembers{
      Restricted{"HTMLBody", kMailBit | kPostBit},
      Restricted{"BodyFormat", kMailBit | kPostBit},
      Restricted{"RTFBody", kAllButNote},
      Restricted{"Sent", kMailBit | kMeetingBit},
      Restricted{"UnRead", kAllButNote},
      Restricted{"Mileage", kAllButNote},
      // The stand-in keeps times and reminders on appointments alone.
      Restricted{"Start", kAppointmentBit},
      Restricted{"End", kAppointmentBit},
      Restricted{"AllDayEvent", kAppointmentBit},
      Restricted{"ReminderSet", kAppointmentBit},
      Restricted{"ReminderMinutesBeforeStart", kAppointmentBit},
      Restricted{"To", kMailBit},
      Restricted{"CC", kMailBit},
      Restricted{"BCC", kMailBit},
      Restricted{"SentOnBehalfOfName", kMailBit},
      Restricted{"SenderName", kMailBit | kPostBit | kMeetingBit},
      Restricted{"SenderEmailAddress", kMailBit | kPostBit | kMeetingBit},
      Restricted{"Recipients", kMailBit | kAppointmentBit | kTaskBit | kMeetingBit},
      Restricted{"Attachments", kAllButNote},
      Restricted{"UserProperties", kAllButNote},
      Restricted{"Reply", kMailBit | kPostBit | kMeetingBit},
      Restricted{"ReplyAll", kMailBit | kMeetingBit},
      Restricted{"Forward", kMailBit | kPostBit | kMeetingBit},
  };
  for (const Restricted& each : kRestrictedMembers) {
    if (each.name == member) return each.kinds;
  }
  return ~0u;
}

}  // namespace outlook::memory
