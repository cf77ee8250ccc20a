/*
 * Keeps one shared related-items window for each add-in instance. On load it fills the window with
 * every default-calendar appointment whose process group key matches that of the item in the
 * active item window. Form_Load stores the opened item's folder store id in the list's Tag and
 * each appointment's entry id as its row key, so FetchAppointment can fetch any row's appointment
 * for Open, double-click and Delete. ShowRelatedItems sets the order of calls: Load, then a
 * FoundGroup check, then either Show modeless or Unload. Rows sort on a hidden column of
 * year-first start text, and CompareDateTime against now decides which rows get kPastColour.
 */
#include "scheduling/frmOpenDeleteEvents.h"

#include <string>

#include "platform/forms/constants.h"
#include "platform/outlook/application.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/items.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/vb/failure.h"
#include "platform/vb/format.h"
#include "platform/vb/msgbox.h"
#include "process/appointment_creation.h"
#include "process/process_dates.h"
#include "process/process_link_keys.h"
#include "scheduling/date_texts.h"
#include "scheduling/modListView.h"
#include "scheduling/modSetWindow.h"
#include "shell/basWordMail.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

// The lazily made window, reached through shell::ModuleState rather than through a file-level
// static.
struct State {
  std::shared_ptr<frmOpenDeleteEvents> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

// The hidden first column: sorts as text in the order of the starts.
constexpr char kSortableStart[] = "yyyy-mm-dd Hh:Nn";
// Passed unchanged to SetListItemColor for each row whose start CompareDateTime flags against now.
constexpr long kPastColour = 255;
// Used both when the columns are added and in Form_Load, which gives the Subject column whatever
// width the list has left over.
constexpr int kDateColumnWidth = 1800;
constexpr int kTimeColumnWidth = 1300;

std::shared_ptr<outlook::Namespace> Mapi() {
  return shell::Data().gOutlookApp->GetNamespace("MAPI");
}

}  // namespace

// The window is created only on the first call. Later calls return the same object, even after
// Unload, until ReleaseRelatedItemsWindow drops it.
std::shared_ptr<frmOpenDeleteEvents> RelatedItemsWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmOpenDeleteEvents>();
  return instance;
}

void ShowRelatedItems() {
  const auto window = RelatedItemsWindow();
  if (window->IsLoaded()) {
    window->Show(forms::vbModeless);
    return;
  }
  try {
    window->Load();
  } catch (...) {
    // A load that failed half-way must not leave a part-filled list for the next opening.
    vb::PassOver([&] { window->Unload(); });
    throw;
  }
  // Form_Load leaves FoundGroup false on every RefuseToList path, and the person has already seen
  // that message, so only the unload remains.
  if (!window->FoundGroup()) {
    window->Unload();
    return;
  }
  window->Show(forms::vbModeless);
}

// Only unloads. The shared instance stays, so a later ShowRelatedItems reuses it.
void UnloadRelatedItemsWindow() {
  const auto& instance = Data().instance;
  if (instance && instance->IsLoaded()) instance->Unload();
}

void ReleaseRelatedItemsWindow() {
  Data().instance.reset();
}

frmOpenDeleteEvents::frmOpenDeleteEvents() {
  forms::Designing design(*this);
  SetCaption("Process group");
  Move(0, 0, 7800, 4500);

  lstViewEvents.SetView(forms::lvwReport);
  lstViewEvents.SetFullRowSelect(true);
  lstViewEvents.SetMultiSelect(true);
  lstViewEvents.SetHideSelection(false);
  // Sorting on column 0 works because kSortableStart puts the year first, so text order equals
  // time order.
  lstViewEvents.SetSorted(true);
  lstViewEvents.SetSortKey(0);
  lstViewEvents.SetSortOrder(forms::lvwAscending);
  lstViewEvents.Move(120, 120, 7440, 3240);
  // The DateTime column gets no width here; Form_Load sets it to 0 so that it sorts without being
  // seen.
  lstViewEvents.ColumnHeaders().Add(0, "", "DateTime");
  lstViewEvents.ColumnHeaders().Add(0, "", "Date", kDateColumnWidth);
  lstViewEvents.ColumnHeaders().Add(0, "", "Time", kTimeColumnWidth);
  lstViewEvents.ColumnHeaders().Add(0, "", "Subject");

  cmdOpen.SetCaption("&Open");
  cmdOpen.Move(3600, 3480, 1200, 375);
  cmdDelete.SetCaption("&Delete");
  cmdDelete.Move(4920, 3480, 1200, 375);
  cmdCancel.SetCaption("&Close");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(6240, 3480, 1200, 375);

  cmdOpen.OnClick = [this] { cmdOpen_Click(); };
  cmdDelete.OnClick = [this] { cmdDelete_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
  lstViewEvents.OnDblClick = [this] { lstViewEvents_DblClick(); };
}

// foundGroup_ is reset first, so each early return below leaves it false. Column indexes are
// 1-based: with the constructor's sizes the Subject width is 7440 - 1800 - 1300 - 100 = 4240.
void frmOpenDeleteEvents::Form_Load() {
  foundGroup_ = false;
  modSetWindow::SetTopMost(Handle(), true);
  forms::ColumnHeaders& columns = lstViewEvents.ColumnHeaders();
  columns.Item(1)->SetWidth(0);
  columns.Item(4)->SetWidth(lstViewEvents.Width() - columns.Item(2)->Width() -
                            columns.Item(3)->Width() - 100);

  const auto calendar = Mapi()->GetDefaultFolder(outlook::olFolderCalendar);
  // Cleared before any refusal, so rows from an earlier group never remain.
  lstViewEvents.ListItems().Clear();

  const auto inspector = shell::Data().gOutlookApp->ActiveInspector();
  const auto opened = inspector ? inspector->CurrentItem() : nullptr;
  if (!opened) {
    return RefuseToList("There is no open appointment whose related items could be shown.",
                        "No appointment open");
  }
  // An empty group id would match every appointment without keys, and Delete would then
  // remove appointments that belong to no process.
  const std::string groupId =
      modProcess::GetMileage(process_link_keys::kProcessGroup, opened->Mileage());
  if (groupId.empty()) {
    return RefuseToList("This appointment does not belong to a process group.", "No process group");
  }
  // FetchAppointment later pairs this store id with every row's entry id. A missing parent raises,
  // which ShowRelatedItems catches, unloads and rethrows.
  const auto folder = opened->Parent();
  if (!folder) vb::Raise(vb::kObjectNotSet);
  lstViewEvents.SetTag(folder->StoreID());

  const auto items = calendar->Items();
  const vb::Long count = items->Count();
  // The Items collection is 1-based, and every calendar item is compared, including the opened one
  // when it lies in this calendar.
  for (vb::Long index = 1; index <= count; ++index) {
    const auto item = items->Item(index);
    if (modProcess::GetMileage(process_link_keys::kProcessGroup, item->Mileage()) == groupId) {
      AddAppointmentRow(*item);
    }
  }
  if (lstViewEvents.ListItems().Count() == 0) {
    return RefuseToList("No appointment of this process group is in the calendar.",
                        "No related items");
  }

  const vb::Date now = vb::Now();
  const int rows = lstViewEvents.ListItems().Count();
  for (int row = 1; row <= rows; ++row) {
    // Column 0 holds the kSortableStart text, which CDate parses back into a date.
    const vb::Date start = vb::CDate(lstViewEvents.ListItems().Item(row)->Text());
    if (modProcess::CompareDateTime(start, now)) {
      modListView::SetListItemColor(lstViewEvents, row, kPastColour);
    }
  }
  // The selection is cleared first so that only row 1 stays selected; the list has at least one
  // row here.
  lstViewEvents.SetSelectedItem(nullptr);
  lstViewEvents.ListItems().Item(1)->SetSelected(true);
  foundGroup_ = true;
}

// Returns nothing. Callers write `return RefuseToList(...)` to leave Form_Load with foundGroup_
// still false.
void frmOpenDeleteEvents::RefuseToList(const std::string& message, const std::string& reason) {
  basWordMail::MessageBox4Word(message, vb::vbInformation, reason + " - " + shell::AppTitle());
}

// The entry id becomes the row key, so FetchAppointment can find the appointment again. All-day
// items show the words "All Day Event" in place of a 12-hour time.
void frmOpenDeleteEvents::AddAppointmentRow(const outlook::Item& appointment) {
  const vb::Date start = appointment.Start();
  const auto row =
      lstViewEvents.ListItems().Add(0, appointment.EntryID(), vb::Format(start, kSortableStart));
  row->SetSubItems(1, scheduling::WeekdayDateText(start));
  row->SetSubItems(2,
                   appointment.AllDayEvent() ? "All Day Event" : vb::Format(start, "hh:nn AM/PM"));
  row->SetSubItems(3, appointment.Subject());
}

std::shared_ptr<outlook::Item> frmOpenDeleteEvents::FetchAppointment(
    const forms::ListItem& row) const {
  return Mapi()->GetItemFromID(row.Key(), lstViewEvents.Tag());
}

// Every selected row is opened, not just SelectedItem. In both branches focus goes back to the
// list.
void frmOpenDeleteEvents::cmdOpen_Click() {
  if (!lstViewEvents.SelectedItem()) {
    basWordMail::MessageBox4Word("Please select an appointment to open.", vb::vbInformation,
                                 "No Appointments selected - " + shell::AppTitle());
  } else {
    const int rows = lstViewEvents.ListItems().Count();
    for (int index = 1; index <= rows; ++index) {
      const auto row = lstViewEvents.ListItems().Item(index);
      if (!row->Selected()) continue;
      // An appointment deleted or moved meanwhile is passed over without a word.
      vb::PassOver([&] { FetchAppointment(*row)->Display(); });
    }
  }
  lstViewEvents.SetFocus();
}

// Only SelectedItem is opened here. Unlike Open, a failure is reported to the person.
void frmOpenDeleteEvents::lstViewEvents_DblClick() {
  const auto row = lstViewEvents.SelectedItem();
  if (!row) return;
  const bool opened = vb::PassOver([&] { FetchAppointment(*row)->Display(); });
  if (!opened) {
    basWordMail::MessageBox4Word("Could not open the item.", vb::vbInformation,
                                 "Appointment open failure - " + shell::AppTitle());
  }
}

void frmOpenDeleteEvents::cmdDelete_Click() {
  const int answer = basWordMail::MessageBox4Word(
      "Are you sure you want to delete the selected appointment item(s)?",
      vb::vbYesNo + vb::vbInformation, "Confirm delete - " + shell::AppTitle());
  // On No the window is shown modeless again and focus returns to the list.
  if (answer != vb::vbYes) {
    Show(forms::vbModeless);
    lstViewEvents.SetFocus();
    return;
  }
  // The window is hidden before deleting and unloaded afterwards, so the list is never shown with
  // rows whose appointments are gone.
  Hide();
  const std::string storeId = lstViewEvents.Tag();
  // Rows are walked from the last to the first. Delete runs only when InspectorClosed returns true
  // for the row's key and the stored store id.
  for (int index = lstViewEvents.ListItems().Count(); index >= 1; --index) {
    const auto row = lstViewEvents.ListItems().Item(index);
    if (!row->Selected()) continue;
    // A row that fails is left as it is; the others are still deleted.
    vb::PassOver([&] {
      const auto appointment = FetchAppointment(*row);
      // The appointment's open window goes first, unsaved, so no edit brings it back.
      if (modProcess::InspectorClosed(row->Key(), storeId)) appointment->Delete();
    });
  }
  Unload();
}

// Unloads but keeps the shared instance.
void frmOpenDeleteEvents::cmdCancel_Click() {
  Unload();
}
