// The scan behind the template window: walks the template folders through Redemption into the
// template and category lists, drawing its progress on the progress window.
#include "engine/template_scan.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "engine/category_list.h"
#include "engine/quillset_state.h"
#include "engine/sharing_switch.h"
#include "engine/template_lists.h"
#include "platform/outlook/item.h"
#include "platform/outlook/items.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"
#include "windows/frmProgress.h"

namespace Quillset {

namespace {

constexpr char kPrivateNoPermission[] =
    "You do not have permission to access the private folder. Please select another folder.";
constexpr char kSharedNoPermission[] =
    "You do not have permission to access the shared folder. Please select another folder from "
    "the Scribbet Settings screen.";

// The folder's item count; nothing when it cannot be read (no permission).
std::optional<vb::Long> ItemCount(const outlook::Folder& folder, std::string* failure = nullptr) {
  try {
    return folder.Items()->Count();
  } catch (const vb::Error& error) {
    if (failure != nullptr) *failure = error.Description();
    return std::nullopt;
  }
}

// Counts the folder's items, or tells the person why it cannot.
std::optional<vb::Long> ItemCountOrNoPermission(const outlook::Folder& folder, const char* text) {
  std::string failure;
  const auto count = ItemCount(folder, &failure);
  if (!count) {
    vb::MsgBox(std::string(text) + vb::vbCrLf + vb::vbCrLf + "Description: (" + failure + ")",
               vb::vbCritical | vb::vbOKOnly, "No Permission - " + shell::AppTitle());
  }
  return count;
}

bool IsTemplateClass(const std::string& messageClass) {
  return messageClass == "IPM.Note" || messageClass == "IPM.Post";
}

class Scan {
 public:
  explicit Scan(std::shared_ptr<frmProgress> progress) : progress_(std::move(progress)) {
    if (progress_) barWidth_ = progress_->lbl1bar.Width() - 80;
  }

  void Run(const std::shared_ptr<outlook::Folder>& privateFolder,
           const std::shared_ptr<outlook::Folder>& sharedFolder, forms::ListBox* listBox) {
    State& lists = Data();
    const bool sharing = basGlobals::SharingEnabled();

    if (privateFolder) {
      const auto count = ItemCountOrNoPermission(*privateFolder, kPrivateNoPermission);
      if (count && *count == 0) {
        // The private categories stay as an earlier scan left them.
        lists.rsPrivateTemplates = NewTemplateList();
        if (listBox != nullptr) listBox->Clear();
      } else if (count) {
        total_ = *count;
        if (sharing && sharedFolder) {
          const auto sharedCount = ItemCountOrNoPermission(*sharedFolder, kSharedNoPermission);
          if (sharedCount) total_ += *sharedCount;
        }
        lists.rsPrivateTemplates = NewTemplateList();
        lists.rsPrivateCategories = NewCategoryList();
        running_ = 1;
        Walk(*privateFolder, *lists.rsPrivateTemplates, *lists.rsPrivateCategories);
      }
    }

    if (sharing && sharedFolder) {
      const auto count = ItemCount(*sharedFolder);
      if (!count) return;
      if (total_ == 0) total_ = *count;
      lists.rsSharedTemplates = NewTemplateList();
      lists.rsSharedCategories = NewCategoryList();
      if (running_ == 0) running_ = 1;
      Walk(*sharedFolder, *lists.rsSharedTemplates, *lists.rsSharedCategories);
    }
  }

 private:
  // A template list's fields, looked up once for the whole walk.
  struct TemplateRows {
    explicit TemplateRows(ado::Recordset& templates)
        : list(templates),
          entryId(templates.Fields()(kEntryIdField)),
          storeId(templates.Fields()(kStoreIdField)),
          subject(templates.Fields()(kSubjectField)),
          categories(templates.Fields()(kCategoriesField)) {}
    ado::Recordset& list;
    ado::Field entryId, storeId, subject, categories;
  };

  void Walk(const outlook::Folder& folder, ado::Recordset& templates,
            ado::Recordset& categoryList) {
    TemplateRows rows(templates);
    IndexedCategoryList categories(categoryList);
    const auto& session = shell::Data().objRDOSession;
    if (!session) vb::Raise(vb::kObjectNotSet);
    const auto redemptionFolder = session->GetFolderFromID(folder.EntryID(), folder.StoreID());
    if (!redemptionFolder) vb::Raise(vb::kObjectNotSet);
    const auto items = redemptionFolder->Items();
    const vb::Long count = items->Count();
    for (vb::Long index = 1; index <= count; ++index) {
      DrawProgress();
      std::shared_ptr<outlook::Item> item;
      // One bad item never stops the walk.
      if (!vb::PassOver([&] { item = items->Item(index); }) || !item) continue;
      AddItem(item, rows, categories);
    }
  }

  // The item steps: a row for a template item, its categories added to the category list.
  // A failure skips the item (and drops its row), except one with the categories.
  void AddItem(const std::shared_ptr<outlook::Item>& item, TemplateRows& rows,
               IndexedCategoryList& categories) {
    try {
      if (!IsTemplateClass(item->MessageClass())) return;
      // The unreadable-item test (basGlobals::IsEncryptedEmail) is this very read of the entry
      // id, made once rather than twice for each of thousands of items.
      std::string entryId;
      if (!vb::PassOver([&] { entryId = item->EntryID(); })) return;
      const std::string subject = item->Subject();

      rows.list.AddNew();
      try {
        rows.entryId.SetText(entryId);
        const auto parent = item->Parent();
        if (!parent) vb::Raise(vb::kObjectNotSet);
        rows.storeId.SetText(StoreIdOf(parent));
        SetSubject(rows.subject, subject);

        std::string categoriesText;
        if (!vb::PassOver([&] {
              categoriesText = item->Categories();
              rows.categories.SetText(categoriesText);
            })) {
          categoriesText.clear();
          rows.categories.SetText(categoriesText);
        }
        if (!categoriesText.empty()) categories.AddCategories(categoriesText);

        rows.list.Update();
      } catch (...) {
        vb::PassOver([&] { rows.list.CancelUpdate(); });
        throw;
      }
      ++running_;
    } catch (const vb::Error&) {
      // Skipped: the walk goes on with the next item.
    }
  }

  // The parent's store id, read again only when the parent changes: the items of a walk share
  // one parent, and reading its id (a lock of the folder's store and a copy of a long id) was a
  // large share of each item's cost. The parent is held, so another folder cannot take its
  // address; a failed read is not remembered and fails again for the next item.
  const std::string& StoreIdOf(const std::shared_ptr<outlook::Folder>& parent) {
    if (parent != storeIdParent_) {
      storeId_ = parent->StoreID();
      storeIdParent_ = parent;
    }
    return storeId_;
  }

  // A subject the row refuses (longer than the field) is shown as unreadable.
  static void SetSubject(ado::Field& field, const std::string& subject) {
    if (subject.empty()) {
      field.SetText(kNoSubject);
    } else if (!vb::PassOver([&] { field.SetText(subject); })) {
      field.SetText(kUnreadableSubject);
    }
  }

  void DrawProgress() {
    if (!progress_ || total_ <= 0) return;
    // 64 bits: the bar's width times tens of thousands of templates passes 32 bits.
    const std::int64_t width = std::int64_t{barWidth_} * running_ / total_;
    progress_->lbl1progressbar.SetWidth(static_cast<int>(width));
    // Made in one buffer for the whole walk: the caption changes for every item.
    caption_.assign("Loading E-mails ...");
    AppendNumber(caption_, running_);
    caption_.append(" of ");
    AppendNumber(caption_, total_);
    caption_.append(" ...");
    progress_->lblStatus.SetCaption(caption_);
    // The stand-in's controls show a change at once: the frame needs no repaint.
  }

  static void AppendNumber(std::string& text, vb::Long number) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, end);
  }

  std::shared_ptr<frmProgress> progress_;
  std::shared_ptr<outlook::Folder> storeIdParent_;
  std::string storeId_;
  std::string caption_;
  int barWidth_ = 0;
  vb::Long total_ = 0;
  // 32 bits: a folder past 32767 templates must not overflow the display.
  vb::Long running_ = 0;
};

// Closes the progress window when the scan drew on it, and lets the instance go in every case.
void CloseProgress(const std::shared_ptr<frmProgress>& progress) {
  if (progress) {
    progress->objFolder = nullptr;
    progress->Hide();
    progress->Unload();
  }
  ReleaseProgressWindow();
}

}  // namespace

void LoadTemplates(const std::shared_ptr<outlook::Folder>& privateFolder,
                   const std::shared_ptr<outlook::Folder>& sharedFolder, forms::ListBox* listBox,
                   bool showProgress) {
  const auto progress = showProgress ? ProgressWindow() : nullptr;
  try {
    Scan(progress).Run(privateFolder, sharedFolder, listBox);
  } catch (...) {
    // A window without buttons left on screen would block the person for good.
    vb::PassOver([&] { CloseProgress(progress); });
    throw;
  }
  CloseProgress(progress);
}

}  // namespace Quillset
