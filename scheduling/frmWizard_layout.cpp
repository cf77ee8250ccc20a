// The scheduling wizard's process list, the choice of a process, and the laying out of a run
// into the result list.
#include <algorithm>
#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_dates.h"
#include "process/process_folder.h"
#include "process/process_keys.h"
#include "process/weekend_rule.h"
#include "scheduling/date_texts.h"
#include "scheduling/frmWizard.h"
#include "scheduling/result_rows.h"
#include "windows/screen_and_list_helpers.h"

namespace {

// A list entry is the name padded to this column, then the item's place in the folder.
constexpr vb::Long kEntryWidth = 500;
// Listed in place of a subject that trims to nothing; the key for that item is still built from
// its own IDs.
constexpr char kNoName[] = "[No process name given]";

// The name part of a list entry: names that would reach the number's column are cut, so that
// the number after the padding still reads back.
std::string ListEntry(const std::string& name, vb::Long position) {
  // A name is cut to at most kEntryWidth - 1 characters, so at least one blank always comes before
  // the number. For example, "Hire" at position 12 gives "Hire", 496 blanks, then "12".
  const std::string shown = vb::Len(name) >= kEntryWidth ? vb::Left(name, kEntryWidth - 1) : name;
  return shown + vb::Space(kEntryWidth - vb::Len(shown)) + std::to_string(position);
}

// The number after the last blank of a list entry.
vb::Long EntryPosition(const std::string& entry) {
  // Names may hold blanks but the number never does, so the last blank is the one just before it.
  // With no blank at all, the whole entry is converted.
  const std::size_t blank = entry.find_last_of(' ');
  return vb::CLng(blank == std::string::npos ? entry : entry.substr(blank + 1));
}

}  // namespace

void frmWizard::FillProcessList() {
  lstProcTemplateList.Clear();
  // Empties the keys first, so keys from an earlier fill are gone even when no folder is found.
  arrProcKeys.ReDim(0, 0);
  const auto folder = modProcess::ProcessFolderGet();
  foundProcessFolder_ = folder != nullptr;
  if (!folder) return;

  const auto items = folder->Items();
  const vb::Long count = items->Count();
  // Keys are indexed by the item's place in the folder, not by list row. Each entry carries that
  // place, so rows still map to keys when items are skipped.
  if (count > 0) arrProcKeys.ReDim(1, count);
  const std::string storeId = folder->StoreID();
  int widest = 0;
  for (vb::Long position = 1; position <= count; ++position) {
    const auto item = items->Item(position);
    // Only mail items become processes. A skipped place keeps an empty key and gets no list row.
    if (item->Class() != outlook::olMail) continue;
    std::string name = item->Subject();
    if (vb::Trim(name).empty()) name = kNoName;
    arrProcKeys(position) = "EID" + item->EntryID() + ",SID" + storeId + "ESID";
    lstProcTemplateList.AddItem(ListEntry(name, position));
    // Text width is converted from twips to pixels, with 10 added as a margin. The widest name
    // sets the list's horizontal scroll extent.
    const int width = static_cast<int>(
        ScaleX(static_cast<float>(TextWidth(name)), forms::vbTwips, forms::vbPixels) + 10);
    widest = std::max(widest, width);
  }
  modHoriScrollBar::SetHorizontalExtent(lstProcTemplateList, widest);
}

void frmWizard::lstProcTemplateList_Click() {
  // Makes a fresh process object on every click, before checking for a selection.
  objProcess = std::make_unique<clsProcess>();
  const vb::Long index = lstProcTemplateList.ListIndex();
  if (index < 0) return;
  // The folder place is read back from the entry text, not taken from the row number.
  const vb::Long position = EntryPosition(lstProcTemplateList.List(static_cast<int>(index)));
  std::string entryId;
  std::string storeId;
  modProcess::GetEntryIdAndStoreId(arrProcKeys(position), entryId, storeId);
  objProcess->SetProcessEmail(storeId, entryId);
  // If the process mail does not open or has no events, only the event list is cleared; the name
  // box keeps its text.
  if (!objProcess->ProcessMailOpen() || objProcess->Count() < 1) {
    cboEvents.Clear();
    return;
  }
  // Moves to event 1 before reading the process name, since the loop below moves the position.
  objProcess->SetAbsolutePosition("1");
  txtProcName.SetText(objProcess->strProcessName());
  cboEvents.Clear();
  const vb::Long count = objProcess->Count();
  for (vb::Long event = 1; event <= count; ++event) {
    objProcess->SetAbsolutePosition(std::to_string(event));
    cboEvents.AddItem(objProcess->strSubject);
  }
  // Selects the first event. Its index plus one becomes the starting position in LayOutRun.
  cboEvents.SetListIndex(0);
}

bool frmWizard::LayOutRun() {
  // The Done guard clears layingOut_ on every return, including the early false ones.
  layingOut_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{layingOut_};

  // The combo is 0-based and process positions are 1-based: the third entry, index 2, gives "3".
  const std::string start = std::to_string(cboEvents.ListIndex() + 1);
  objProcess->SetAbsolutePosition(start);
  std::string id = vb::Trim(txtID.Text());
  // With no ID typed, the process name is used as the ID.
  if (id.empty()) id = vb::Trim(txtProcName.Text());
  const std::string notes = vb::Trim(txtNotes.Text());

  const StartOption option = ChosenStartOption();
  bool laidOut = false;
  switch (option) {
    case StartOption::Now:
      laidOut = modProcess::PreSetAppointmentDates(arrAppointments, *objProcess, id, notes,
                                                   vb::Now(), modProcess::kStartNow, false);
      break;
    case StartOption::StartOnDate: {
      const bool allDay = chkAllDayEvent[kStart].Value() == forms::vbChecked;
      const auto day = scheduling::ReadWeekdayDateText(txtStartOnDate.Text());
      const auto from = day ? modProcess::GetDate(*day, cboTime[kStart].Text()) : std::nullopt;
      // A date or time that does not read returns false before the run is touched.
      if (!from) return false;
      laidOut = modProcess::PreSetAppointmentDates(arrAppointments, *objProcess, id, notes,
                                                   *from, modProcess::kStartAtChosenDate, allDay);
      break;
    }
    case StartOption::EndOnDate: {
      const auto day = scheduling::ReadWeekdayDateText(txtEndOnDate.Text());
      const auto end = day ? modProcess::GetDate(*day, cboTime[kEnd].Text()) : std::nullopt;
      if (!end) return false;
      vb::Date estimatedStart;
      const bool approved = modProcess::AproveEndDate(estimatedStart, *end, *objProcess);
      // Puts the process back on the start event whether or not the end date was approved.
      objProcess->SetAbsolutePosition(start);
      if (!approved) return false;
      const bool allDay = chkAllDayEvent[kEnd].Value() == forms::vbChecked;
      laidOut = modProcess::PreSetAppointmentDatesBackWards(arrAppointments, *objProcess, id,
                                                            notes, *end, allDay);
      break;
    }
  }
  // A pass that failed has told the person; the page stays and so do the rows shown.
  if (!laidOut) return false;

  const bool keepLast = option == StartOption::EndOnDate;
  // The weekend options share a frame, so at most one shift runs; leaving events in the weekend
  // runs neither.
  if (optShiftBefore.Value()) modProcess::optShftBeforeWkEnd(arrAppointments, keepLast);
  if (optShiftAfter.Value()) modProcess::optShftAfterWeekEnd(arrAppointments, keepLast);

  FillResultList();
  const bool hasRows = lstViewEvents.ListItems().Count() > 0;
  cmdEdit.SetEnabled(hasRows);
  cmdDelete.SetEnabled(hasRows);
  // Finish is possible only when the layout gave rows. laidOutWith_ is kept so Finish's e-mail
  // test uses this option.
  blnCanFinish = hasRows;
  laidOutWith_ = option;
  return true;
}

void frmWizard::FillResultList() {
  // Rebuilt from every record in the run, each row added with its record index.
  lstViewEvents.ListItems().Clear();
  for (vb::Long index = arrAppointments.LBound(); index <= arrAppointments.UBound(); ++index) {
    scheduling::AddResultRow(lstViewEvents, arrAppointments(index), index);
  }
  // Rows are coloured only after all of them are in the list.
  scheduling::ColourPastRows(lstViewEvents);
}
