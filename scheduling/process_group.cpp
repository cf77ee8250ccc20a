#include "scheduling/process_group.h"

#include <string>

#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/vb/format.h"
#include "process/appointment_creation.h"
#include "process/process_dates.h"
#include "process/process_link_keys.h"

namespace scheduling {

namespace {

bool InGroup(const outlook::Item& item, const std::string& groupId) {
  const std::string mileage = item.Mileage();
  // A text that does not hold the id at all cannot carry it as its group: the plain search
  // spares the key reading for the many appointments of other runs or of none.
  if (mileage.find(groupId) == std::string::npos) return false;
  return modProcess::GetMileage(process_link_keys::kProcessGroup, mileage) == groupId;
}

}  // namespace

AppointmentRecords CollectProcessGroup(const outlook::Folder& calendar,
                                       const std::string& groupId) {
  const auto items = calendar.Items();
  const vb::Long count = items->Count();
  vb::Long found = 0;
  for (vb::Long index = 1; index <= count; ++index) {
    if (InGroup(*items->Item(index), groupId)) ++found;
  }

  AppointmentRecords records;
  if (found == 0) return records;
  records.ReDim(1, found);
  const std::string storeId = calendar.StoreID();
  vb::Long next = 0;
  for (vb::Long index = 1; index <= count && next < found; ++index) {
    const auto item = items->Item(index);
    if (!InGroup(*item, groupId)) continue;
    AppointmentRecord& record = records(++next);
    record.strStartDate = vb::Format(item->Start(), "Short Date");
    record.strStartTime = vb::Format(item->Start(), modProcess::kRecordTimeFormat);
    record.blnAllDayEvent = item->AllDayEvent();
    // An all-day appointment ends at the midnight after its last day: that day is its end date.
    record.strEndDate = vb::Format(item->End(), "Short Date");
    record.strEndTime = vb::Format(item->End(), modProcess::kRecordTimeFormat);
    record.strNotes = item->Body();
    record.strSubject = item->Subject();
    record.strApptEntryID = item->EntryID();
    record.strApptStoreID = storeId;
    record.strOldStartDate = record.strStartDate;
    record.strOldStartTime = record.strStartTime;
    record.strOldEndDate = record.strEndDate;
    record.strOldEndTime = record.strEndTime;
  }
  return records;
}

}  // namespace scheduling
