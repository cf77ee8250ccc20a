// The item context menu's "Respond using Scribbet" entries as a person uses them, with the
// add-in connected: a right-click on the selected mail, an entry chosen, the template window in
// its reply mode with the entry's action, and the answer the person gets from a template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connected_addin_fixture.h"
#include "platform/office/command_bars.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/memory/explorer.h"

namespace {

class ContextMenuActionsTest : public addin_test::ConnectedAddinTest {
 protected:
  // A person right-clicks the main window's selection and chooses the popup's entry.
  void Choose(const std::string& caption) {
    const auto menu = outlook.App()->OpenItemContextMenu(explorer->Selection());
    const auto popup = office::AsPopup(menu->Controls()->Item("Respond using Scribbet"));
    ASSERT_NE(popup, nullptr);
    const auto entry =
        std::dynamic_pointer_cast<office::memory::Button>(popup->Controls()->Item(caption));
    ASSERT_NE(entry, nullptr) << caption;
    entry->Press();
  }
};

TEST_F(ContextMenuActionsTest, EachEntryAnswersTheSelectedMailWithItsAction) {
  const std::vector<std::pair<std::string, vb::Integer>> entries = {
      {"Reply using Template", kReply},
      {"Reply To All using Template", kReplyToAll},
      {"Forward using Template", kForward},
  };
  for (const auto& entry : entries) {
    // Named apart rather than bound: a lambda cannot capture a structured binding everywhere.
    const std::string& caption = entry.first;
    const vb::Integer action = entry.second;
    SCOPED_TRACE(caption);
    const ItemPtr selected = SelectedReceivedMail();
    ExpectAnswered(action, selected, false, [&] { Choose(caption); });
  }
  EXPECT_EQ(Recorded("msgbox").size(), 1u) << "only the question whether to reply to all";
}

}  // namespace
