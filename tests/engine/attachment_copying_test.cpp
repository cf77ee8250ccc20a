/*
 * Drives the copy of a template mail's attachments onto a new mail, using an in-memory mail
 * application and file system, and checks names, html rewrites and flags afterwards. Each copy
 * passes through a staging folder that the helper Copy empties after the call, so tests also check
 * that nothing stays staged. Clashes with names already on the target are settled by suffixes, and
 * the html's picture references are rewritten to follow each renamed or inline copy. Failures on
 * saving, writing, making the folder or a full device are each expected as one message box and an
 * empty folder result.
 */
#include "engine/attachment_copying.h"

#include <memory>
#include <string>
#include <vector>

#include "addin_fixture.h"
#include "full_device.h"
#include "engine/attachment_names.h"
#include "engine/storage_folders.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/redemption/attachment_fields.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

// Property tags read back from the copies and the message; the tests compare them with boolean and
// integer values.
constexpr outlook::PropertyTag PR_ATTACHMENT_HIDDEN = 0x7FFE000B;
constexpr outlook::PropertyTag PR_ATTACHMENT_FLAGS = 0x7FFD0003;
constexpr outlook::PropertyTag kNoVisibleAttachments = 0x800A000B;
constexpr outlook::PropertyTag PR_ATTR_HIDDEN = 0x10F4000B;

struct Picture {
  std::string fileName;
  std::string contentId;  // "" for an ordinary attachment
};

class AttachmentCopyingTest : public addin_test::AddinTest {
 protected:
  // Each test starts with a mail named Quote in a Templates folder under the mailbox root, a new
  // unsaved mail as the target, and the staging folder's path.
  AttachmentCopyingTest() {
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    templateItem = outlook.AddMail(templates, "Quote");
    target = std::dynamic_pointer_cast<outlook::memory::Item>(
        outlook.App()->CreateItem(outlook::olMailItem));
    staging = basWindowsFileRelated::StagingFolder();
  }

  static void Attach(const std::shared_ptr<outlook::memory::Item>& item, const Picture& picture) {
    auto list = std::dynamic_pointer_cast<outlook::memory::AttachmentList>(item->Attachments());
    // The content is "bytes of " plus the name, so each attachment holds its own bytes.
    auto attachment = list->AddBytes(picture.fileName, "bytes of " + picture.fileName);
    if (!picture.contentId.empty())
      attachment->SetProperty(outlook::PR_ATTACH_CONTENT_ID, picture.contentId);
  }
  void AttachToTemplate(const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) Attach(templateItem, picture);
  }

  // Copies the template's attachments into the target and lets the call rewrite html, then empties
  // the folder it used. The folder is expected to be the staging path on success and empty when
  // nothing was copied or the copy failed.
  std::string Copy(std::string& html) {
    const std::string folder = basGlobals::CopyAttachments(templateItem, target, html);
    basGlobals::RemoveAttachmentsFromTemp(folder);
    return folder;
  }

  std::vector<std::string> TargetNames() const {
    std::vector<std::string> names;
    const auto attachments = target->Attachments();
    for (vb::Long i = 1; i <= attachments->Count(); ++i)
      names.push_back(attachments->Item(i)->DisplayName());
    return names;
  }
  // Reads one field of the target's attachment at a 1-based index through the redemption layer.
  outlook::PropertyValue TargetAttachmentField(vb::Long index, outlook::PropertyTag tag) const {
    return redemption::AttachmentFields(*target->Attachments()->Item(index), tag);
  }
  // Looks up the named property on a safe wrapper of the target and ORs in 0x000B, the low word
  // that every tag above compared with true also carries.
  outlook::PropertyTag SmartNoAttachTag() {
    auto safe = redemption->CreateSafeMailItem();
    safe->SetItem(target);
    return redemption::GetIDsFromNames(*safe, "{00062008-0000-0000-C000-000000000046}", 0x8514) |
           0x000B;
  }
  // Lists the files left in the staging folder.
  std::vector<std::string> StagedFiles() { return machine->Files().Dir(staging + "\\*.*"); }

  std::shared_ptr<outlook::memory::Folder> templates;
  std::shared_ptr<outlook::memory::Item> templateItem;
  std::shared_ptr<outlook::memory::Item> target;
  std::string staging;
};

// --- Names.

TEST_F(AttachmentCopyingTest, CopiesArriveUnderUniqueCleanedNames) {
  struct Case {
    std::string label;
    std::vector<std::string> templateNames;
    std::vector<std::string> targetNames;  // already in the target (a forward's own)
    std::vector<std::string> expected;     // the target's attachments afterwards
  };
  // A clash adds _1 before the last extension, and a clash on that name adds a further _2: the
  // second report.pdf becomes report_1.pdf, finds it taken, and ends as report_1_2.pdf. Names are
  // compared ignoring letter case, and the characters barred in file names are dropped before the
  // check.
  const std::vector<Case> cases = {
      {"two of a name", {"report.pdf", "report.pdf"}, {}, {"report_1.pdf", "report_1_2.pdf"}},
      {"forward carries it", {"report.pdf"}, {"report.pdf"}, {"report.pdf", "report_1.pdf"}},
      {"letter case", {"Report.PDF"}, {"report.pdf"}, {"report.pdf", "Report_1.PDF"}},
      {"no extension", {"README", "README"}, {}, {"README_1", "README_1_2"}},
      {"dots in folder-like name",
       {"v1.2.tar.gz"},
       {"v1.2.tar.gz"},
       {"v1.2.tar.gz", "v1.2.tar_1.gz"}},
      {"characters removed", {"Q3: plan?.doc"}, {}, {"Q3 plan.doc"}},
      {"escapes", {"100%20off#1.pdf"}, {}, {"100 off_1.pdf"}},
      {"cleaned name taken", {"a:b.pdf"}, {"ab.pdf"}, {"ab.pdf", "ab_1.pdf"}},
      {"comma is no separator", {"a,b.pdf"}, {"a", "b.pdf"}, {"a", "b.pdf", "a,b.pdf"}},
      {"markup", {"<img src=x>.png"}, {}, {"img src=x.png"}},
      {"path climbing", {"..\\..\\evil.exe"}, {}, {"....evil.exe"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh template mail and target for each case, so names left by an earlier case cannot
    // clash.
    templateItem = outlook.AddMail(templates, c.label);
    target = std::dynamic_pointer_cast<outlook::memory::Item>(
        outlook.App()->CreateItem(outlook::olMailItem));
    for (const std::string& name : c.templateNames) AttachToTemplate({{name, ""}});
    for (const std::string& name : c.targetNames) Attach(target, {name, ""});
    // Clears the transcript so the file and message-box checks see only this case.
    transcript::Current().Clear();

    std::string html;
    EXPECT_EQ(Copy(html), staging);
    EXPECT_EQ(TargetNames(), c.expected);
    EXPECT_TRUE(Recorded("msgbox").empty());
    EXPECT_TRUE(StagedFiles().empty());
    // Every file operation recorded must name a path inside the profile's temp folder.
    for (const std::string& entry : Recorded("file"))
      EXPECT_NE(entry.find(machine->Profile().TempFolder() + "Tessaly"), std::string::npos)
          << entry;
  }
}

TEST_F(AttachmentCopyingTest, ARenameRewritesOnlyTheReferencesToThatAttachment) {
  struct Case {
    std::string before, after;
  };
  // The template's a.png clashes with the target's a.png and becomes a_1.png. Only src values
  // naming the whole file are rewritten, quoted or not, in any letter case, with or without cid:
  // and an @ part. Plain text, other attributes and other names that contain a.png stay as they
  // were.
  const std::vector<Case> cases = {
      {R"(<img src="a.png">)", R"(<img src="a_1.png">)"},
      {R"(<IMG SRC = 'A.PNG'>)", R"(<IMG SRC = 'a_1.png'>)"},
      {R"(<img src=a.png alt=x>)", R"(<img src=a_1.png alt=x>)"},
      {R"(<img src="cid:a.png">)", R"(<img src="cid:a_1.png">)"},
      {R"(<img src="cid:a.png@01D9">)", R"(<img src="cid:a_1.png@01D9">)"},
      {R"(<p>See a.png, and data.png</p>)", R"(<p>See a.png, and data.png</p>)"},
      {R"(<img src="data.png"><img src="a.png.bak"><img data-src="a.png">)",
       R"(<img src="data.png"><img src="a.png.bak"><img data-src="a.png">)"},
      {R"(<img src="cid:xa.png"><img src="cid:a.pngx">)",
       R"(<img src="cid:xa.png"><img src="cid:a.pngx">)"},
  };
  // The target already holds a.png, so every call below has to rename.
  Attach(target, {"a.png", ""});
  for (const Case& c : cases) {
    std::string html = c.before;
    EXPECT_EQ(basGlobals::GetUniqueAttachmentName("a.png", "", *templateItem, *target, html),
              "a_1.png");
    EXPECT_EQ(html, c.after) << c.before;
  }
  // With a content id, only the references by that id are this attachment's.
  std::string html = R"(<img src="cid:a.png@1"><img src="cid:a.png@2">)";
  basGlobals::GetUniqueAttachmentName("a.png", "a.png@2", *templateItem, *target, html);
  EXPECT_EQ(html, R"(<img src="cid:a.png@1"><img src="cid:a_1.png@2">)");
  EXPECT_TRUE(Recorded("msgbox").empty());
}

// --- Inline pictures.

TEST_F(AttachmentCopyingTest, AnInlinePictureArrivesHiddenUnderItsFileNameAsContentId) {
  AttachToTemplate({{"image001.png", "image001.png@01D9ABCD.12345670"}});
  std::string html = R"(<p>Hi</p><img src="cid:image001.png@01D9ABCD.12345670" alt="logo">)";
  Copy(html);

  // The cid reference loses its @ part and now names the file itself.
  EXPECT_EQ(html, R"(<p>Hi</p><img src="cid:image001.png" alt="logo">)");
  ASSERT_EQ(TargetNames(), std::vector<std::string>{"image001.png"});
  EXPECT_EQ(TargetAttachmentField(1, outlook::PR_ATTACH_CONTENT_ID),
            outlook::PropertyValue(std::string("image001.png")));
  EXPECT_EQ(TargetAttachmentField(1, PR_ATTACHMENT_HIDDEN), outlook::PropertyValue(true));
  EXPECT_EQ(TargetAttachmentField(1, PR_ATTACHMENT_FLAGS), outlook::PropertyValue(vb::Long{8}));
  // Only the template's copies: the message shows no attachments.
  EXPECT_EQ(target->Property(kNoVisibleAttachments), outlook::PropertyValue(true));
  EXPECT_EQ(target->Property(PR_ATTR_HIDDEN), outlook::PropertyValue(true));
  EXPECT_EQ(target->Property(SmartNoAttachTag()), outlook::PropertyValue(true));
  // A non-empty entry id shows that the target was saved.
  EXPECT_FALSE(target->EntryID().empty());
  EXPECT_TRUE(StagedFiles().empty());
}

TEST_F(AttachmentCopyingTest, InlineReferencesFollowTheirOwnCopies) {
  struct Case {
    std::string label;
    std::vector<Picture> pictures;
    std::string before, after;
  };
  // A cid reference is rewritten only where it matches a copy's whole content id. The second
  // image.png gets image_1_2.png after the first took image_1.png, and cid:a.png2@9 stays because
  // it is not a.png@1.
  const std::vector<Case> cases = {
      {"not referred to", {{"logo.png", "logo.png@1"}}, "<p>No pictures</p>", "<p>No pictures</p>"},
      {"two of a name",
       {{"image.png", "image.png@1"}, {"image.png", "image.png@2"}},
       R"(<img src="cid:image.png@1"><img src="cid:image.png@2">)",
       R"(<img src="cid:image_1.png"><img src="cid:image_1_2.png">)"},
      {"content id unlike the name",
       {{"photo.jpg", "part1.0601@example.com"}},
       R"(<img src="cid:part1.0601@example.com">)",
       R"(<img src="cid:photo.jpg">)"},
      {"a longer id left alone",
       {{"a.png", "a.png@1"}},
       R"(<img src="cid:a.png@1"><img src="cid:a.png2@9">)",
       R"(<img src="cid:a.png"><img src="cid:a.png2@9">)"},
      {"unquoted reference",
       {{"a.png", "a.png@1"}},
       R"(<img src=cid:a.png@1>)",
       R"(<img src=cid:a.png>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    templateItem = outlook.AddMail(templates, c.label);
    target = std::dynamic_pointer_cast<outlook::memory::Item>(
        outlook.App()->CreateItem(outlook::olMailItem));
    AttachToTemplate(c.pictures);
    transcript::Current().Clear();
    std::string html = c.before;
    Copy(html);
    EXPECT_EQ(html, c.after);
    EXPECT_TRUE(Recorded("msgbox").empty());
  }
}

// An attachment the target had before the copy keeps the message-level flags off and its own
// hidden field unset; only the copied picture is hidden.
TEST_F(AttachmentCopyingTest, AForwardWithItsOwnAttachmentsKeepsThemVisible) {
  Attach(target, {"minutes.docx", ""});
  AttachToTemplate({{"logo.png", "logo.png@1"}});
  std::string html = R"(<img src="cid:logo.png@1">)";
  Copy(html);
  EXPECT_EQ(TargetNames(), (std::vector<std::string>{"minutes.docx", "logo.png"}));
  EXPECT_EQ(target->Property(kNoVisibleAttachments), outlook::PropertyValue(false));
  EXPECT_EQ(target->Property(PR_ATTR_HIDDEN), outlook::PropertyValue(false));
  EXPECT_EQ(target->Property(SmartNoAttachTag()), outlook::PropertyValue());
  EXPECT_EQ(TargetAttachmentField(1, PR_ATTACHMENT_HIDDEN), outlook::PropertyValue());
  EXPECT_EQ(TargetAttachmentField(2, PR_ATTACHMENT_HIDDEN), outlook::PropertyValue(true));
}

// With the application reporting version 11, the picture keeps its cid reference and is copied
// with no content id or hidden field.
TEST_F(AttachmentCopyingTest, BeforeOutlook12InlinePicturesAreCopiedLikeOthers) {
  outlook.App()->SetVersion("11.0.0.8312");
  AttachToTemplate({{"image001.png", "image001.png@01D9"}});
  std::string html = R"(<img src="cid:image001.png@01D9">)";
  Copy(html);
  EXPECT_EQ(html, R"(<img src="cid:image001.png@01D9">)");
  EXPECT_EQ(TargetAttachmentField(1, PR_ATTACHMENT_HIDDEN), outlook::PropertyValue());
  EXPECT_EQ(TargetAttachmentField(1, outlook::PR_ATTACH_CONTENT_ID), outlook::PropertyValue());
  EXPECT_EQ(target->Property(PR_ATTR_HIDDEN), outlook::PropertyValue());
}

TEST_F(AttachmentCopyingTest, OnlyCopiesWithAContentIdCountAsInlinePictures) {
  AttachToTemplate({{"report.pdf", ""}, {"logo.png", "logo@1"}});
  std::string html;
  Copy(html);
  std::string contentId = "untouched";
  // After a copy, the lookup matches names ignoring surrounding spaces and letter case. It fills
  // contentId and gives true only for a copy that had one; the ordinary attachment gives false and
  // leaves contentId as it was.
  EXPECT_FALSE(basGlobals::IsAttachedFromTemplate("report.pdf", contentId));
  EXPECT_EQ(contentId, "untouched");
  EXPECT_TRUE(basGlobals::IsAttachedFromTemplate("  LOGO.png ", contentId));
  EXPECT_EQ(contentId, "logo@1");
  EXPECT_FALSE(basGlobals::IsAttachedFromTemplate("other.png", contentId));
}

// --- The copy as a whole.

TEST_F(AttachmentCopyingTest, ATemplateWithoutAttachmentsOnlySavesTheTarget) {
  // No attachments: no folder is returned, the target is still saved, and no file is touched.
  std::string html = "<p>x</p>";
  EXPECT_EQ(Copy(html), "");
  EXPECT_FALSE(target->EntryID().empty());
  EXPECT_TRUE(Recorded("file").empty());
  EXPECT_TRUE(Recorded("msgbox").empty());
  EXPECT_EQ(html, "<p>x</p>");
}

TEST_F(AttachmentCopyingTest, AnAttachmentWhoseStagingPathIsTooLongIsLeftOut) {
  // The name is sized so that staging + "\\" + name is exactly 260 characters: with a 40-character
  // staging path the name is 215 x's plus .pdf, 219 in all, and 40 + 1 + 219 = 260. The copies on
  // either side still arrive.
  const std::string longName = std::string(260 - staging.size() - 1 - 4, 'x') + ".pdf";
  AttachToTemplate({{"first.pdf", ""}, {longName, ""}, {"last.pdf", ""}});
  std::string html;
  EXPECT_EQ(Copy(html), staging);
  EXPECT_EQ(TargetNames(), (std::vector<std::string>{"first.pdf", "last.pdf"}));
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(AttachmentCopyingTest, AFailedCopyIsReportedAndLeavesNothingStaged) {
  AttachToTemplate({{"first.pdf", ""}, {"second.pdf", ""}});
  // Every save of the target fails with error 440; the copy is reported once and nothing is left
  // staged.
  target->Faults().Inject("Save", 440, "The operation failed.");
  std::string html;
  EXPECT_EQ(Copy(html), "");
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[64] Copy Attachments - Scribbet: Error: 440 The operation "
                                     "failed."});
  EXPECT_TRUE(StagedFiles().empty());
}

TEST_F(AttachmentCopyingTest, AStagingFolderThatCannotBeWrittenEndsTheCopy) {
  AttachToTemplate({{"first.pdf", ""}});
  ASSERT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  // Writes under the staging folder are denied, which is expected as error 75 with no attachment
  // on the target.
  machine->Files().InjectFailure(staging + "\\*", win::FileFault::AccessDenied);
  std::string html;
  EXPECT_EQ(Copy(html), "");
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_TRUE(Recorded("msgbox")[0].starts_with("[64] Copy Attachments - Scribbet: Error: 75 "));
  EXPECT_TRUE(TargetNames().empty());
}

// The staging folder on a full device: the copy of the 7-byte attachment is reported, and the
// draft gets no empty attachment.
TEST_F(AttachmentCopyingTest, OnAFullDeviceTheCopyIsReportedAndTheDraftGetsNoEmptyAttachment) {
  AttachToTemplate({{"report.txt", ""}});
  ASSERT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  // A small memory file system is mounted over the staging folder's host path; the test is skipped
  // where mounting is not allowed.
  const test_support::FullDevice device(machine->Files().HostPath(staging));
  if (!device.Mounted()) GTEST_SKIP() << "mounting a memory file system is not permitted here";
  device.Fill();
  std::string html;
  EXPECT_EQ(Copy(html), "");
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[64] Copy Attachments - Scribbet: Error: 61 Disk full"});
  // No file write is recorded, so no empty staged file could be attached.
  EXPECT_FALSE(transcript::Current().Contains("file", "written"));
  EXPECT_TRUE(TargetNames().empty());
}

TEST_F(AttachmentCopyingTest, AnInjectedFullDiskIsReportedLikeAnyFailedCopy) {
  AttachToTemplate({{"report.txt", ""}});
  ASSERT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  // The same disk-full report, from a failure injected on the staging folder instead of a real
  // full device.
  machine->Files().InjectFailure(staging, win::FileFault::DiskFull);
  std::string html;
  EXPECT_EQ(Copy(html), "");
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[64] Copy Attachments - Scribbet: Error: 61 Disk full"});
  EXPECT_TRUE(TargetNames().empty());
}

TEST_F(AttachmentCopyingTest, AStagingFolderThatCannotBeMadeIsReportedLikeAnyFailedCopy) {
  AttachToTemplate({{"first.pdf", ""}});
  // A file where the staging folder's parent should be: the folder cannot be made.
  machine->Files().WriteAll(staging.substr(0, staging.rfind('\\')), "not a folder");
  std::string html;
  EXPECT_EQ(Copy(html), "");
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  // Making the folder fails with error 76, and nothing is attached.
  EXPECT_TRUE(Recorded("msgbox")[0].starts_with("[64] Copy Attachments - Scribbet: Error: 76 "))
      << Recorded("msgbox")[0];
  EXPECT_TRUE(TargetNames().empty());
}

TEST_F(AttachmentCopyingTest, CopiesKeepTheirPlaceInTheTemplate) {
  AttachToTemplate({{"first.pdf", ""}, {"second.pdf", ""}});
  std::string html;
  Copy(html);
  // Each copy's position matches its place in the template's order.
  EXPECT_EQ(target->Attachments()->Item(1)->Position(), 1);
  EXPECT_EQ(target->Attachments()->Item(2)->Position(), 2);
}

TEST_F(AttachmentCopyingTest, EmptyingTheStagingFolder) {
  // An empty, a blank and a not yet created folder each pass without an exception or a message.
  for (const std::string& folder : {std::string(), std::string("   "), staging})
    EXPECT_NO_THROW(basGlobals::RemoveAttachmentsFromTemp(folder));  // missing
  ASSERT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  basGlobals::RemoveAttachmentsFromTemp(staging);  // empty
  EXPECT_TRUE(Recorded("msgbox").empty());

  machine->Files().WriteAll(staging + "\\a.pdf", "a");
  machine->Files().WriteAll(staging + "\\b.pdf", "b");
  machine->Files().MkDir(staging + "\\sub");
  basGlobals::RemoveAttachmentsFromTemp(staging);
  // Only files are removed: the subfolder stays.
  EXPECT_EQ(machine->Files().Dir(staging + "\\", win::vbDirectory),
            std::vector<std::string>{"sub"});

  machine->Files().WriteAll(staging + "\\held.pdf", "c");
  // A locked file stops the emptying with one error 70 report.
  machine->Files().InjectFailure(staging + "\\held.pdf", win::FileFault::Locked);
  basGlobals::RemoveAttachmentsFromTemp(staging);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_TRUE(Recorded("msgbox")[0].starts_with(
      "[16] basGlobals.RemoveAttachmentsFromTemp - Scribbet: Error 70: "));
}

}  // namespace
