#include "engine/insertion_at_cursor.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "addin/registration.h"
#include "addin_fixture.h"
#include "engine/insertion_marker.h"
#include "platform/outlook/memory/attachments.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/recipient.h"
#include "platform/win/clipboard.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Texts = std::vector<std::string>;
namespace memory = outlook::memory;

const std::string kMarker(basGlobals::kInsertionMarker);

class InsertionTest : public addin_test::AddinTest {
 protected:
  InsertionTest() {
    registration::RegisterAddin();
    templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
    outlook.SmtpUser("Ann Lee", "ann.lee@example.com");
    win::CurrentMachine().Clipboard().SetText("what the person copied before");
  }

  std::shared_ptr<memory::Item> PlainTemplate(const std::string& body) {
    return outlook.AddMail(templates, "Thanks", body);
  }
  std::shared_ptr<memory::Item> HtmlTemplate(const std::string& html) {
    auto item = outlook.AddMail(templates, "Thanks");
    item->SetBodyFormat(outlook::olFormatHTML);
    item->SetHTMLBody(html);
    item->Save();
    return item;
  }

  // A new mail to Ann, opened in its window with the cursor in the body at `caret`.
  std::shared_ptr<outlook::Item> OpenMail(outlook::OlBodyFormat format, const std::string& body,
                                          long caret) {
    auto mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->SetBodyFormat(format);
    if (format == outlook::olFormatHTML) {
      mail->SetHTMLBody(body);
    } else {
      mail->SetBody(body);
    }
    mail->SetSubject("Order");
    mail->Recipients()->Add("ann.lee@example.com");
    mail->Recipients()->ResolveAll();
    mail->Save();
    Open(mail)->Editor().SetCaret(caret);
    return mail;
  }

  std::shared_ptr<memory::Inspector> Open(const std::shared_ptr<outlook::Item>& item) {
    item->Display();
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }
  std::shared_ptr<memory::Inspector> Window() const {
    return std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  }

  // As the template window's Insert does; counts the times the template window stepped aside.
  void InsertTemplate(const std::shared_ptr<outlook::Item>& templateItem, bool withFormat) {
    basGlobals::InsertTemplateAtCursor(templateItem, withFormat, [this] { ++hidden; });
  }

  static void Attach(const std::shared_ptr<memory::Item>& item, const std::string& name) {
    auto list = std::dynamic_pointer_cast<memory::AttachmentList>(item->Attachments());
    list->AddBytes(name, "bytes of " + name);
    item->Save();
  }

  std::shared_ptr<memory::Folder> templates;
  int hidden = 0;
};

TEST_F(InsertionTest, AnHtmlTemplateWithFormatTakesTheMarkersPlaceInAnHtmlMail) {
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  Attach(templateItem, "prices.pdf");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, true);

  EXPECT_EQ(hidden, 1);
  EXPECT_THAT(mail->HTMLBody(), HasSubstr("Hello<b>Dear Ann</b> there"));
  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr(kMarker)));
  EXPECT_EQ(mail->Attachments()->Count(), 1);
  EXPECT_NE(win::CurrentMachine().Clipboard().GetText(), "what the person copied before");
  EXPECT_EQ(Recorded("msgbox"), Texts{});
}

TEST_F(InsertionTest, WithoutFormatThePlainTextIsPastedAndTheAttachmentsFollow) {
  const auto templateItem = HtmlTemplate("<html><body><b>Dear [FirstName]</b></body></html>");
  templateItem->SetBody("Dear [FirstName]");
  templateItem->Save();
  Attach(templateItem, "prices.pdf");
  const auto mail = OpenMail(outlook::olFormatHTML, "<html><body>Hello there</body></html>", 5);

  InsertTemplate(templateItem, false);

  EXPECT_THAT(mail->HTMLBody(), Not(HasSubstr("<b>")));
  EXPECT_THAT(mail->Body(), HasSubstr("Dear Ann"));
  EXPECT_EQ(mail->Attachments()->Count(), 1);
  EXPECT_EQ(win::CurrentMachine().Clipboard().GetText(), "Dear Ann");
}

}  // namespace
