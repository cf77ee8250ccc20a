/*
 * Checks that the link colour helpers set a control's ForeColor to the hover or the normal value,
 * and that a control with no ForeColor raises a VB error instead.
 */
#include "windows/link_colours.h"

#include "addin_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/styled_label.h"
#include "platform/vb/error.h"

namespace {

using LinkColoursTest = addin_test::AddinTest;

class LinkForm : public forms::Form {
 public:
  forms::StyledLabel link{*this, "link"};
  forms::Label plain{*this, "plain"};
};

TEST_F(LinkColoursTest, LinkColoursSetTheForeColorOfControlsThatHaveOne) {
  LinkForm form;
  basGlobals::SetLinkHoverColour(form.link);
  EXPECT_EQ(form.link.ForeColor(), 0x0080FF);
  basGlobals::SetLinkNormalColour(form.link);
  EXPECT_EQ(form.link.ForeColor(), 0xFF0000);

  // The plain label has no ForeColor, so the hover helper must throw member-not-supported rather
  // than return.
  try {
    basGlobals::SetLinkHoverColour(form.plain);
    FAIL() << "a label without a ForeColor took one";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::kMemberNotSupported);
  }
}

}  // namespace
