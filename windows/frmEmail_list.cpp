// The template window's list: the refresh that rebuilds it from the template lists of the scope,
// the status panes that stand in for it, search as you type, and the preview.
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>

#include "engine/append_template_records.h"
#include "engine/list_entries.h"
#include "engine/quillset_state.h"
#include "engine/template_filters.h"
#include "engine/template_lists.h"
#include "platform/forms/desktop.h"
#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/namespace.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"
#include "windows/frmEmail.h"
#include "windows/pass_over.h"
#include "windows/screen_and_list_helpers.h"

// --- The refresh

bool frmEmail::UpdateEmailList() {
  if (DeferToRunningRefresh()) return false;
  // Cleared however the refresh ends, a fault of whoever drives the window included.
  struct Running {
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    bool& flag_;
  } running(refreshing_);
  const int load = loads_;
  bool listed = false;
  do {
    refreshAgain_ = false;
    listed = RefreshOnce();
  } while (refreshAgain_ && load == loads_ && IsLoaded());
  return listed;
}

bool frmEmail::DeferToRunningRefresh() {
  if (!refreshing_) return false;
  // The running refresh stops at its next row and starts again, with what is chosen by then.
  refreshAgain_ = true;
  blnStopRefresh = true;
  return true;
}

bool frmEmail::RefreshOnce() {
  const int load = loads_;
  blnStopRefresh = false;
  bool listed = false;
  bool limited = false;
  std::int32_t widest = 0;
  try {
    const Quillset::State& lists = Quillset::Data();
    // The loop below works on this list even if the window replaces its own meanwhile.
    std::shared_ptr<ado::Recordset> rows = Quillset::NewTemplateList();
    rsTemplateList = rows;
    const bool copied = [&] {
      if (lngScope == kPrivateOnly) {
        if (!lists.rsPrivateTemplates) return false;
        basGlobals::AppendTemplateRecords(*lists.rsPrivateTemplates, *rows, false);
      } else if (lngScope == kSharedOnly) {
        if (lists.rsSharedTemplates) {
          basGlobals::AppendTemplateRecords(*lists.rsSharedTemplates, *rows, false);
        }
      } else {
        if (lists.rsPrivateTemplates) {
          basGlobals::AppendTemplateRecords(*lists.rsPrivateTemplates, *rows, false);
        }
        if (lists.rsSharedTemplates) {
          basGlobals::AppendTemplateRecords(*lists.rsSharedTemplates, *rows, true);
        }
      }
      return true;
    }();

    if (copied) {
      const std::string category = vb::Trim(cmbCategories.Text());
      const std::string search = vb::Trim(txtSearch.Text());
      SetMousePointer(forms::vbHourglass);
      lstEmails.Clear();
      if (!search.empty()) {
        ShowListStatus(true, false);
        rows = category.empty()
                   ? basSearch::FilterEmailSubject(rows, Quillset::kSubjectField, search)
                   : basSearch::FilterEmailSubjectCategory(rows, search, category);
      } else {
        if (!category.empty()) rows = basSearch::FilterEmailSubjectCategory(rows, "", category);
        ShowListStatus(false, true);
      }
      rsTemplateList = rows;

      if (rows && rows->RecordCount() > 0) {
        rows->SetSort(Quillset::kSubjectField);
        rows->MoveFirst();
        const auto mapi = MapiNamespace();
        const ado::Field subjectField = rows->Fields()(Quillset::kSubjectField);
        const ado::Field entryIdField = rows->Fields()(Quillset::kEntryIdField);
        const ado::Field storeIdField = rows->Fields()(Quillset::kStoreIdField);
        // Entries carry 16-bit row positions: of a longer list the first rows are listed, and
        // the window says so.
        const vb::Long count = std::min(rows->RecordCount(), kMostListedRows);
        limited = count < rows->RecordCount();
        listed = true;
        for (vb::Long counter = 0; counter < count; ++counter) {
          forms::DoEvents();
          // Closed meanwhile (and maybe opened again): this refresh is over.
          if (blnStopRefresh || load != loads_ || !IsLoaded()) {
            listed = false;
            break;
          }
          // A person's click meanwhile previews its entry, which moves the working list.
          if (rows->AbsolutePosition() != counter + 1) rows->SetAbsolutePosition(counter + 1);
          const vb::Integer position = vb::CInt(static_cast<double>(rows->AbsolutePosition()));
          const std::string subject = subjectField.Text();
          const auto item =
              mapi->GetItemFromID(entryIdField.Text(), vb::Trim(storeIdField.Text()));
          if (item->Class() == outlook::olMail) {
            lstEmails.AddItem(basSearch::MakeListEntry(subject, position));
            const float pixels = ScaleX(static_cast<float>(TextWidth(subject)), forms::vbTwips,
                                        forms::vbPixels);
            widest = std::max(widest, vb::CLng(static_cast<double>(pixels) + 10));
          }
          rows->MoveNext();
        }
      }
    }
  } catch (const forms::DesktopError&) {
    throw;
  } catch (const std::exception&) {
    listed = false;
    vb::ReportError(vb::CurrentError(), "frmEmail.UpdateEmailList", shell::AppTitle());
  }
  // A window closed during the refresh stays closed: touching it would load it again.
  if (load == loads_ && IsLoaded()) {
    lblListLimit.SetVisible(listed && limited);
    modHoriScrollBar::SetHorizontalExtent(lstEmails, widest);
    SetMousePointer(forms::vbDefault);
  }
  return listed;
}

// --- Status panes and controls

void frmEmail::ShowListStatus(bool searching, bool loading) {
  lstEmails.SetVisible(false);
  picBlankBkGrnd.SetVisible(true);
  lblSearching.SetVisible(searching);
  lblLoadingEmails.SetVisible(!searching && loading);
  lblNoEmails.SetVisible(!searching && !loading);
  if (!searching && !loading) {
    previewEntryId_.clear();
    previewStoreId_.clear();
    txtPreview.SetText("");
    txtSubject.SetText("Select a template from the list to preview");
  }
}

void frmEmail::ShowTemplateList() {
  picBlankBkGrnd.SetVisible(false);
  lblNoEmails.SetVisible(false);
  lstEmails.SetVisible(true);
}

void frmEmail::ShowNoMatch(const std::string& text) {
  lblNoEmails.SetCaption(text);
  ShowListStatus(false, false);
}

void frmEmail::SelectFirstEntry() {
  if (lstEmails.ListCount() > 0) lstEmails.SetListIndex(0);
}

void frmEmail::ToggleControls(bool blnEnabled) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &cmdClear, &cmdClose, &cmdCopyHTMLToClipB, &cmdCopyToClipBoard, &cmdDelete, &cmdEdit,
           &cmdHelp, &cmdInsert, &cmdNew, &cmbCategories, &txtSearch}) {
    control->SetEnabled(blnEnabled);
  }
}

namespace {
void SetButtonsEnabled(frmEmail& window, bool enabled) {
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &window.cmdClear, &window.cmdClose, &window.cmdDelete, &window.cmdNew, &window.cmdHelp,
           &window.cmdInsert, &window.cmdEdit}) {
    control->SetEnabled(enabled);
  }
}
}  // namespace

void frmEmail::DisableButtons() {
  SetButtonsEnabled(*this, false);
}

void frmEmail::EnableButtons() {
  SetButtonsEnabled(*this, true);
  if (blnDisableInsert) DisableInsert();
}

// --- Search as you type

void frmEmail::RestartSearchTimer() {
  tmrCompleteType.SetInterval(0);
  tmrCompleteType.SetInterval(1000);
  tmrCompleteType.SetEnabled(true);
}

void frmEmail::txtSearch_Change() {
  RestartSearchTimer();
}

void frmEmail::txtSearch_KeyPress(int& /*keyAscii*/) {
  blnStopRefresh = true;
}

void frmEmail::tmrCompleteType_Timer() {
  if (DeferToRunningRefresh()) {
    // The running refresh starts again with the search text as it is now.
    tmrCompleteType.SetEnabled(false);
    return;
  }
  blnStopRefresh = false;
  DisableButtons();
  if (UpdateEmailList()) {
    ShowTemplateList();
  } else if (!IsLoaded()) {
    return;
  } else if (!blnStopRefresh) {
    // After a stopped refresh the panes stay as they are until the next one.
    ShowNoMatch(vb::Trim(txtSearch.Text()).empty() ? kNoTemplatesText : kNoMatchText);
  }
  if (!IsLoaded()) return;
  if (blnStopRefresh) {
    RestartSearchTimer();
    blnStopRefresh = false;
  } else {
    tmrCompleteType.SetEnabled(false);
  }
  EnableButtons();
  windows::PassOver([&] { SelectFirstEntry(); });
}

void frmEmail::cmdClear_Click() {
  txtSearch.SetText("");
  windows::PassOver([&] { txtSearch.SetFocus(); });
}

// --- Preview

void frmEmail::lstEmails_Click() {
  if (lstEmails.ListIndex() < 0) return;
  // A template gone since the list was made previews as nothing; the window stays usable.
  std::shared_ptr<redemption::SafeMailItem> preview;
  previewEntryId_.clear();
  previewStoreId_.clear();
  windows::PassOver([&] {
    if (!rsTemplateList || !Quillset::Data().gNameSpace) vb::Raise(vb::kObjectNotSet);
    rsTemplateList->SetAbsolutePosition(basSearch::GetListId(lstEmails.Text()));
    const std::string entryId = rsTemplateList->Fields()(Quillset::kEntryIdField).Value().ToText();
    const std::string storeId =
        vb::Trim(rsTemplateList->Fields()(Quillset::kStoreIdField).Value().ToText());
    const auto item = Quillset::Data().gNameSpace->GetItemFromID(entryId, storeId);
    preview = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    preview->SetItem(item);
    previewEntryId_ = entryId;
    previewStoreId_ = storeId;
  });
  std::string subject;
  std::string body;
  if (preview) {
    windows::PassOver([&] { subject = preview->Subject(); });
    windows::PassOver([&] { body = preview->Body(); });
  }
  txtSubject.SetText(subject);
  txtPreview.SetText(body);
}
