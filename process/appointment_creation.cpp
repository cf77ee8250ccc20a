/*
 * Implements the process engine's Outlook side. Each public function traces its call, catches
 * every failure, reports it as "modProcess.<name>" through Report and returns a neutral value.
 * CreateAppointmentItem fills in and saves one appointment and writes link keys into its Mileage.
 * GetMileage and GetEmailFromMileage read those keys back. InspectorClosed walks the windows from
 * the current ItemWindowSource, a function-local static that SetItemWindowSource replaces.
 */
#include "process/appointment_creation.h"

#include <utility>

#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/process_error_report.h"
#include "process/process_link_keys.h"
#include "shell/basError.h"
#include "shell/settings_catalogue.h"
#include "shell/shell_globals.h"

namespace modProcess {

namespace {

void Report(const char* procedure) {
  basError::TraceCall(std::string(procedure) + "_Error", 10000);
  ReportProcessError(vb::CurrentError(), std::string("modProcess.") + procedure);
}

template <class T>
T& Required(const std::shared_ptr<T>& object) {
  // Turns a null pointer into the object-not-set error, so each missing object fails through the
  // caller's catch.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

ItemWindowSource& WindowSource() {
  // Starts empty until the add-in installs a source.
  static ItemWindowSource source;
  return source;
}

// Appends to the item's Mileage as Outlook is asked: read the text, write the longer one.
void AppendToMileage(outlook::Item& item, const std::string& segment) {
  item.SetMileage(item.Mileage() + segment);
}

}  // namespace

ItemWindowSource SetItemWindowSource(ItemWindowSource source) {
  // Answers the previous source, so a caller can put it back later.
  return std::exchange(WindowSource(), std::move(source));
}

bool CreateAppointmentItem(const AppointmentRecord& record, std::string& processGroupId,
                           vb::Long eventNumber) {
  std::shared_ptr<outlook::Item> appointment;
  bool savedAsGroup = false;
  try {
    basError::TraceCall("CreateAppointmentItem", 0);
    // Only the exact text "False" turns the category off.
    const bool addToCategories =
        settings::Get(settings::ProcessAddToCategory, settings::kProcessAddToCategoryDefault) !=
        "False";
    appointment = Required(shell::Data().gOutlookApp).CreateItem(outlook::olAppointmentItem);
    outlook::Item& item = Required(appointment);
    // With subject "Call" and ID "R7", the subject becomes "Call (R7)". An empty ID leaves the
    // subject as it is.
    item.SetSubject(record.strID.empty() ? record.strSubject
                                         : record.strSubject + " (" + record.strID + ")");
    item.SetBody(record.strNotes);
    if (addToCategories) {
      const std::string categories = item.Categories();
      // Wrapping both sides in separators matches the ID only as a whole entry. For categories "A,
      // R7", the text ", A, R7," contains ", R7,", so nothing is added.
      if (vb::InStr(1, ", " + categories + ",", ", " + record.strID + ",") == 0) {
        item.SetCategories(categories + "," + record.strID);
      }
    }
    // A date that cannot be read throws GetDateFailed. That happens before either save, so the
    // call returns false with nothing saved and nothing reported.
    item.SetStart(GetDateOrEnd(vb::CDate(record.strStartDate), record.strStartTime));
    if (record.blnAllDayEvent) {
      item.SetAllDayEvent(true);
      // A one-day event keeps the end Outlook gives an all-day appointment.
      const vb::Date endDay = vb::DateValue(record.strEndDate);
      // If the start day is D and the end day is D+2, End is set to midnight of D+3, so the last
      // day is included.
      if (vb::DateDiff("d", vb::DateValue(record.strStartDate), endDay) > 0) {
        item.SetEnd(endDay + 1.0);
      }
    } else {
      item.SetEnd(GetDateOrEnd(vb::CDate(record.strEndDate), record.strEndTime));
    }
    if (record.blnReminder) {
      item.SetReminderSet(true);
      item.SetReminderMinutesBeforeStart(record.lngReminderMinutes);
    } else {
      item.SetReminderSet(false);
    }
    if (record.blnEmail) {
      // Each segment starts and ends with a comma, so consecutive segments are separated by
      // commas.
      AppendToMileage(item, std::string(",") + process_link_keys::kCreateEmail + "," +
                                process_link_keys::kTemplateStoreID + record.strTemplateStoreID +
                                "," + process_link_keys::kTemplateEntryID +
                                record.strTemplateEntryID + ",");
    }
    if (processGroupId.empty()) {
      // The first appointment of the run names the group: it needs its EntryID first.
      item.Save();
      savedAsGroup = true;
      processGroupId = item.EntryID();
    }
    AppendToMileage(item, std::string(",") + process_link_keys::kProcessGroup +
                              processGroupId + ",");
    AppendToMileage(item, std::string(",") + process_link_keys::kProcessEventNum +
                              vb::CStr(eventNumber) + ",");
    // The second save commits the group key and event number. For the first appointment, it also
    // commits the keys written after its first save.
    item.Save();
    return true;
  } catch (const GetDateFailed&) {
    return false;
  } catch (...) {
    Report("CreateAppointmentItem");
    // Only an appointment this call has already saved is deleted. A failure in deleting it is
    // passed over.
    if (savedAsGroup) {
      // An appointment without its complete keys would belong to no run: take it away again,
      // and let the next call start the group anew.
      vb::PassOver([&] { appointment->Delete(); });
      processGroupId.clear();
    }
    return false;
  }
}

bool InspectorClosed(const std::string& entryId, const std::string& storeId) {
  try {
    basError::TraceCall("InspectorClosed", 0);
    const ItemWindowSource& source = WindowSource();
    // Without an installed source there is nothing to close, and the call still succeeds.
    if (!source) return true;
    for (const std::shared_ptr<outlook::Inspector>& window : source()) {
      bool sameItem = false;
      // A window whose item cannot tell its ids (a new item, an item gone meanwhile) is not
      // the one.
      vb::PassOver([&] {
        const std::shared_ptr<outlook::Item> item = Required(window).CurrentItem();
        const bool sameEntry = Required(item).EntryID() == entryId;
        const bool sameStore = Required(item->Parent()).StoreID() == storeId;
        sameItem = sameEntry && sameStore;
      });
      if (sameItem) {
        window->Close(outlook::olDiscard);
        // Only the first matching window is closed.
        break;
      }
    }
    return true;
  } catch (...) {
    Report("InspectorClosed");
    return false;
  }
}

std::string GetMileage(std::string_view key, std::string_view linkText) {
  try {
    basError::TraceCall("GetMileage", 0);
    return process_link_keys::ReadKey(linkText, key);
  } catch (...) {
    Report("GetMileage");
    return {};
  }
}

std::shared_ptr<outlook::Item> GetEmailFromMileage(std::string_view linkText) {
  try {
    basError::TraceCall("GetEmailFromMileage", 0);
    // Blank link text answers nothing without reading any key.
    if (vb::Trim(linkText).empty()) return nullptr;
    const std::string storeId =
        process_link_keys::ReadKey(linkText, process_link_keys::kTemplateStoreID);
    const std::string entryId =
        process_link_keys::ReadKey(linkText, process_link_keys::kTemplateEntryID);
    // The entry id is required. The store id is optional and, when present, selects the
    // two-argument lookup.
    if (entryId.empty()) return nullptr;
    std::shared_ptr<outlook::Item> found;
    // A template moved or deleted, a store not open, an item that is no mail: no template, and
    // nothing to tell.
    vb::PassOver([&] {
      const std::shared_ptr<outlook::Namespace> mapi =
          Required(shell::Data().gOutlookApp).GetNamespace("MAPI");
      std::shared_ptr<outlook::Item> item = storeId.empty()
                                                ? Required(mapi).GetItemFromID(entryId)
                                                : Required(mapi).GetItemFromID(entryId, storeId);
      // Only a mail item is answered. Any other item class, like a failed lookup, leaves found
      // null.
      if (Required(item).Class() == outlook::olMail) found = std::move(item);
    });
    return found;
  } catch (...) {
    Report("GetEmailFromMileage");
    return nullptr;
  }
}

}  // namespace modProcess
