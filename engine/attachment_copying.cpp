/*
 * Copies a template item's attachments into a target item through a staging folder on disk, then
 * adjusts inline pictures and the target's attachment fields. CopyAttachments records each copy in
 * the module state's TemplateAttachmentInfo list, which IsAttachedFromTemplate reads to tell this
 * call's inline pictures from the target's other attachments. Renaming and reference rewriting
 * change the caller's HTML text as they go. A vb::Error becomes a message box in CopyAttachments
 * and a report in RemoveAttachmentsFromTemp, rather than reaching the caller.
 */
#include "engine/attachment_copying.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/attachment_names.h"
#include "engine/attachment_references.h"
#include "engine/file_names.h"
#include "engine/html_escape.h"
#include "engine/storage_folders.h"
#include "platform/outlook/attachment.h"
#include "platform/redemption/attachment_fields.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"
#include "shell/basWordMail.h"
#include "shell/create_object.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr outlook::PropertyTag PR_ATTACHMENT_FLAGS = 0x7FFD0003;
constexpr outlook::PropertyTag kNoVisibleAttachments = 0x800A000B;
constexpr outlook::PropertyTag PR_ATTR_HIDDEN = 0x10F4000B;
constexpr char PSETID_Common[] = "{00062008-0000-0000-C000-000000000046}";
constexpr vb::Long PidLidSmartNoAttach = 0x8514;
constexpr outlook::PropertyTag PT_BOOLEAN = 0x000B;

std::vector<basGlobals::TemplateAttachment>& TemplateAttachmentInfo() {
  return basGlobals::Data().TemplateAttachmentInfo;
}

// Gives "" whenever the content-id property comes back as anything but text, so later code only
// tests for an empty string.
std::string ContentId(const outlook::Attachment& attachment) {
  const outlook::PropertyValue value =
      redemption::AttachmentFields(attachment, outlook::PR_ATTACH_CONTENT_ID);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "";
}

// The unique name made fit for a file. Cleaning can make it equal to a name already in the
// target ("a:b.pdf" beside "ab.pdf"), so a cleaned name is made unique once more.
std::string CopyName(const outlook::Attachment& attachment, const std::string& contentId,
                     outlook::Item& templateItem, outlook::Item& target, std::string& html) {
  // Each GetUniqueAttachmentName call also rewrites the HTML's references from the name it was
  // given to the name it returns.
  const std::string unique = basGlobals::GetUniqueAttachmentName(attachment.FileName(), contentId,
                                                                 templateItem, target, html);
  const std::string cleaned =
      basWindowsFileRelated::RemoveSpecialCharFromFilename(basGlobals::RemoveSpecChars(unique));
  if (cleaned == unique) return cleaned;
  return basGlobals::GetUniqueAttachmentName(cleaned, contentId, templateItem, target, html);
}

// Staged copies must not outlive a failed copy: nobody empties the folder after it.
void EmptyQuietly(const std::string& folder) {
  if (vb::Trim(folder).empty()) return;
  win::FileSystem& files = win::CurrentMachine().Files();
  // Each deletion is passed over on its own, so one file that cannot be deleted does not keep the
  // others.
  for (const std::string& name : files.Dir(folder + "\\*.*"))
    vb::PassOver([&] { files.Kill(folder + "\\" + name); });
}

// Points the HTML's reference to the inline picture at its new content id, the file name.
void RewriteReference(std::string& html, const std::string& contentId,
                      const std::string& fileName) {
  // Example: content id "image001.png@01D2" gives the key "image001.png"; an id without "@" is its
  // own key. When no reference names the key, one naming the file name is looked for.
  const std::size_t at = contentId.find('@');
  const std::string key = at == std::string::npos ? contentId : contentId.substr(0, at);
  std::string oldReference = attachment_references::FindContentIdReference(html, key);
  if (oldReference.empty())
    oldReference = attachment_references::FindContentIdReference(html, fileName);
  if (oldReference.empty()) return;
  // The file name is HTML-escaped because the reference sits in HTML text; a reference that
  // already reads the same, letter case ignored, is left alone.
  const std::string newReference = "cid:" + engine::EscapeHtml(fileName, true);
  if (vb::StrComp(oldReference, newReference, vb::vbTextCompare) != 0)
    html = attachment_references::ReplaceReference(html, oldReference, newReference);
}

// Runs a step the way the copy's error handling stands at that moment: reported until the
// first inline picture is reached, passed over from then on.
class Steps {
 public:
  template <class Step>
  void Run(Step&& step) {
    // Before PassOverFromNowOn a failing step throws on to CopyAttachments' handler, which reports
    // it; afterwards the failure is passed over and the next step runs.
    if (passingOver_)
      vb::PassOver(std::forward<Step>(step));
    else
      std::forward<Step>(step)();
  }
  void PassOverFromNowOn() { passingOver_ = true; }

 private:
  bool passingOver_ = false;
};

}  // namespace

namespace basGlobals {

State& Data() {
  return shell::ModuleState<State>();
}

std::string CopyAttachments(const std::shared_ptr<outlook::Item>& templateItem,
                            const std::shared_ptr<outlook::Item>& target, std::string& html) {
  // Records of an earlier call are dropped so that IsAttachedFromTemplate matches only this call's
  // copies; the single empty record starts the trailing-blank layout.
  TemplateAttachmentInfo() = {TemplateAttachment{}};
  const std::string staging = basWindowsFileRelated::StagingFolder();
  Steps steps;
  try {
    auto safeTemplate = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
    safeTemplate->SetItem(templateItem);
    const vb::Long templateCount = safeTemplate->Attachments()->Count();
    // A template without attachments skips staging and field setting: the target is only saved,
    // and "" is returned.
    if (templateCount > 0) {
      for (vb::Long i = 1; i <= templateCount; ++i) {
        const auto attachment = safeTemplate->Attachments()->Item(i);
        const std::string contentId = ContentId(*attachment);
        const std::string name = CopyName(*attachment, contentId, *safeTemplate, *target, html);
        // Without the staging folder nothing can be copied: the person hears of it, as of the
        // copy's other failures, rather than finding the message without its attachments.
        if (!basWindowsFileRelated::CreateStorageFolders()) vb::Raise(vb::kPathNotFound);
        std::string path = staging + "\\" + name;
        // A staged path too long for Windows leaves that attachment out without a word; it gets no
        // record, so it is not counted among the copies below.
        if (!basWindowsFileRelated::VerifyWindowsPathLlimit(path)) continue;
        basWindowsFileRelated::GetAttachmentName(path);
        attachment->SaveAsFile(path);
        const auto copy = target->Attachments()->Add(path, outlook::olByValue, i, name);
        target->Save();
        // The display name is read back from the copy, because IsAttachedFromTemplate matches what
        // the target reports; the new empty record keeps the list's trailing blank.
        TemplateAttachmentInfo().back() = {copy->DisplayName(), contentId};
        TemplateAttachmentInfo().push_back({});
      }
      target->Save();

      const bool hidesInlinePictures = vb::CLng(basWordMail::OutlookVersion()) > 11;
      auto safeTarget = shell::CreateObjectAs<redemption::SafeMailItem>(redemption::kSafeMailItem);
      safeTarget->SetItem(target);
      // The loop also covers attachments the target had before; IsAttachedFromTemplate picks out
      // this call's copies that have a content id.
      const vb::Long targetCount = target->Attachments()->Count();
      for (vb::Long j = 1; j <= targetCount; ++j) {
        steps.Run([&] {
          const auto attachment = safeTarget->Attachments()->Item(j);
          std::string contentId;
          if (!IsAttachedFromTemplate(attachment->DisplayName(), contentId)) return;
          if (hidesInlinePictures) RewriteReference(html, contentId, attachment->FileName());
          // From the first inline picture on, every later step, the final saves included, has its
          // failure passed over instead of reported.
          steps.PassOverFromNowOn();
          if (!hidesInlinePictures) return;
          const std::string fileName = attachment->FileName();
          vb::PassOver([&] {
            redemption::SetAttachmentFields(*attachment, outlook::PR_ATTACH_CONTENT_ID, fileName);
          });
          vb::PassOver(
              [&] { redemption::SetAttachmentFields(*attachment, outlook::PR_ATTACHMENT_HIDDEN, true); });
          vb::PassOver([&] {
            redemption::SetAttachmentFields(*attachment, PR_ATTACHMENT_FLAGS, vb::Long{8});
          });
        });
      }

      if (hidesInlinePictures) {
        // The list's size less its trailing empty record: three copies leave four records, so
        // copied is 3.
        const vb::Long copied = vb::LongFromSize(TemplateAttachmentInfo().size()) - 1;
        bool onlyCopies = false;
        // True only when the target holds nothing but this call's copies: three copies in a target
        // that already had one attachment give 3 against 4, so false.
        steps.Run([&] { onlyCopies = copied == target->Attachments()->Count(); });
        steps.Run([&] { safeTarget->SetFields(kNoVisibleAttachments, onlyCopies); });
        steps.Run([&] { safeTarget->SetFields(PR_ATTR_HIDDEN, onlyCopies); });
        if (onlyCopies) {
          steps.Run([&] {
            // The named property is looked up for its tag, and the boolean type is ORed in so that
            // the value can be written.
            const outlook::PropertyTag tag =
                redemption::GetIDsFromNames(*safeTarget, PSETID_Common, PidLidSmartNoAttach);
            safeTarget->SetFields(tag | PT_BOOLEAN, true);
          });
        }
      }
      steps.Run([&] { safeTarget->Save(); });
    }
    steps.Run([&] { target->Save(); });
    return templateCount > 0 ? staging : "";
  } catch (const vb::Error& error) {
    // Staged files are deleted before the message box.
    EmptyQuietly(staging);
    basWordMail::MessageBox4Word(
        "Error: " + std::to_string(error.Number()) + " " + error.Description(), vb::vbInformation,
        "Copy Attachments - " + shell::AppTitle());
    return "";
  }
}

void RemoveAttachmentsFromTemp(const std::string& folder) {
  if (vb::Trim(folder).empty()) return;
  win::FileSystem& files = win::CurrentMachine().Files();
  try {
    // A missing folder or one without files is left alone; otherwise the wildcard deletes all
    // files at once.
    if (!basWindowsFileRelated::FolderExists(folder)) return;
    if (files.Dir(folder + "\\*.*").empty()) return;
    files.Kill(folder + "\\*.*");
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.RemoveAttachmentsFromTemp", shell::AppTitle());
  }
}

bool IsAttachedFromTemplate(const std::string& displayName, std::string& contentId) {
  const std::vector<TemplateAttachment>& records = TemplateAttachmentInfo();
  // The trailing empty record is not checked. The first match wins; a matching record with a blank
  // content id is passed by, and the search goes on.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const TemplateAttachment& record = records[i];
    if (vb::StrComp(vb::Trim(record.displayName), vb::Trim(displayName), vb::vbTextCompare) == 0 &&
        !vb::Trim(record.contentId).empty()) {
      contentId = record.contentId;
      return true;
    }
  }
  return false;
}

}  // namespace basGlobals
