#include <gtest/gtest.h>

#include <string>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/text.h"

namespace {

class frmText : public forms::Form {
 public:
  forms::TextBox txtText{*this, "txtText"};
};

class TextBoxCharactersTest : public forms_test::DesktopTest {
 protected:
  TextBoxCharactersTest() { form.Show(); }
  frmText form;
};

// A text box counts characters as vb::Len does: an overlong NUL is three bad bytes, three
// characters, not one.
TEST_F(TextBoxCharactersTest, ATextBoxAndLenAgreeOnBytesOutsideUtf8) {
  for (const std::string text : {"\xE0\x80\x80", "a\xED\xA0\x80z", "\xC3\xA9t\xC3\xA9"}) {
    SCOPED_TRACE(text);
    form.txtText.SetText(text);
    form.txtText.SetSelStart(1000);  // past the end: the caret stops after the last character
    EXPECT_EQ(form.txtText.SelStart(), vb::Len(text));
  }
  form.txtText.SetText("\xE0\x80\x80");
  form.txtText.SetSelStart(1);
  form.txtText.SetSelLength(1);
  EXPECT_EQ(form.txtText.SelText(), "\x80");
}

}  // namespace
