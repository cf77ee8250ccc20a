// The two wrapper collections: keys as decimal text, a removal that names another wrapper
// changes nothing, and the counters outlive an unhook.
#include <gtest/gtest.h>

#include <memory>

#include "addin/OutAddIn.h"
#include "addin/basExplCol.h"
#include "addin/basOutlInsp.h"
#include "addin_fixture.h"
#include "platform/vb/error.h"

namespace {

class WindowWrappersTest : public addin_test::AddinTest {
 protected:
  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return mailbox->DefaultFolder(outlook::olFolderInbox);
  }
  std::shared_ptr<outlook::Inspector> MailWindow() {
    const auto mail = outlook.AddMail(Inbox(), "Hello");
    mail->Display();
    return mail->GetInspector();
  }
  // Both accessors return references into the modules' shared data, so each test reads the very
  // collections the add-in code fills.
  static vb::Collection<std::shared_ptr<ExplorerWrap>>& ExplorerWrappers() {
    return basExplCol::Data().gExplorerWrappers;
  }
  static vb::Collection<std::shared_ptr<clsInspWrap>>& InspectorWrappers() {
    return basOutlInsp::Data().gInspectorWrappers;
  }
};

TEST_F(WindowWrappersTest, ExplorerWrappersTakeTheirKeysInTurn) {
  for (int i = 0; i < 3; ++i) basExplCol::AddExpl(outlook.OpenExplorer(Inbox()));
  ASSERT_EQ(ExplorerWrappers().Count(), 3);
  // Item takes a 1-based position as a vb::Long and a key as text: the i-th wrapper added holds
  // key i-1, so position 2 holds key 1 under the text "1".
  for (vb::Long i = 1; i <= 3; ++i) {
    const auto& wrapper = ExplorerWrappers().Item(i);
    EXPECT_EQ(wrapper->Key(), i - 1);
    EXPECT_EQ(ExplorerWrappers().Item(std::to_string(i - 1)), wrapper);
  }
  // The counter stands one past the last key handed out, so three adds leave it at 3.
  EXPECT_EQ(basExplCol::Data().gExplorerKey.Counter(), 3);
}

TEST_F(WindowWrappersTest, KillExplTakesOutOnlyTheWrapperUnderItsKey) {
  basExplCol::AddExpl(outlook.OpenExplorer(Inbox()));
  basExplCol::AddExpl(outlook.OpenExplorer(Inbox()));
  std::shared_ptr<ExplorerWrap> second = ExplorerWrappers().Item("1");

  // KillExpl takes the wrapper by reference and clears it when it succeeds, so a copy is passed to
  // see whether a refused call leaves it as it was.
  std::shared_ptr<ExplorerWrap> wrongOne = second;
  try {
    // Key 0 holds the first wrapper, not this one, so the call raises error 1 and neither wrapper
    // leaves.
    basExplCol::KillExpl(0, wrongOne);
    FAIL() << "another wrapper is under key 0";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), 1);
    EXPECT_EQ(error.Description(), "Unexpected Error in KillExpl");
  }
  EXPECT_EQ(wrongOne, second);
  EXPECT_EQ(ExplorerWrappers().Count(), 2);
  // A key no wrapper holds raises too, and again nothing is removed.
  EXPECT_THROW(basExplCol::KillExpl(7, wrongOne), vb::Error);
  EXPECT_EQ(ExplorerWrappers().Count(), 2);

  // Key and wrapper match here, so the wrapper goes and the caller's pointer is reset.
  basExplCol::KillExpl(1, wrongOne);
  EXPECT_EQ(wrongOne, nullptr);
  EXPECT_EQ(ExplorerWrappers().Count(), 1);
  EXPECT_FALSE(ExplorerWrappers().Exists("1"));
}

TEST_F(WindowWrappersTest, KillInspWithAnotherWrapperOrNoneChangesNothingAndNeverFails) {
  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "0");
  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "1");
  const auto first = InspectorWrappers().Item("0");

  // Unlike KillExpl, a key holding another wrapper (1) or no wrapper (9) raises nothing and
  // removes nothing.
  basOutlInsp::KillInsp(1, first);
  basOutlInsp::KillInsp(9, first);
  EXPECT_EQ(InspectorWrappers().Count(), 2);

  basOutlInsp::KillInsp(0, first);
  EXPECT_EQ(InspectorWrappers().Count(), 1);
  EXPECT_FALSE(InspectorWrappers().Exists("0"));
}

TEST_F(WindowWrappersTest, AnItemWindowClosingTakesItsWrapperOutAndLetsGoOfTheWindow) {
  const auto window = MailWindow();
  basOutlInsp::AddInsp(window);
  // A weak pointer does not keep the wrapper alive, so expired below shows that no owner is left
  // once the window closes.
  std::weak_ptr<clsInspWrap> wrapper = InspectorWrappers().Item("0");

  // Only the close runs between AddInsp and the checks, so the close alone empties the collection
  // and releases the wrapper.
  window->Close(outlook::olDiscard);

  EXPECT_EQ(InspectorWrappers().Count(), 0);
  EXPECT_TRUE(wrapper.expired());
}

TEST_F(WindowWrappersTest, CountersGoOnAfterAnUnhookAndAHookAgain) {
  const auto explorer = outlook.OpenExplorer(Inbox());
  OutAddIn hooks;
  // While hooked, the two item windows opened below take inspector keys 0 and 1 without any
  // AddInsp call.
  hooks.HookOutlook(outlook.App(), "Scribbet.Connect");
  basExplCol::AddExpl(explorer);
  MailWindow();
  MailWindow();
  // Unhooking empties both collections but keeps both counters, so after hooking again the next
  // wrappers take keys 1 and 2, not 0.
  hooks.UnhookOutlook();
  EXPECT_EQ(ExplorerWrappers().Count(), 0);
  EXPECT_EQ(InspectorWrappers().Count(), 0);

  hooks.HookOutlook(outlook.App(), "Scribbet.Connect");
  basExplCol::AddExpl(explorer);
  MailWindow();
  EXPECT_TRUE(ExplorerWrappers().Exists("1"));
  EXPECT_TRUE(InspectorWrappers().Exists("2"));
}

TEST_F(WindowWrappersTest, AfterTheLastKeyFreeKeysAreReusedAndOpenKeysStayUnique) {
  // 32767 Advance calls bring each counter to its last key, so the next AddInsp takes 32767 and
  // the count is then spent.
  for (int i = 0; i < 32767; ++i) basOutlInsp::Data().gInspectorKey.Advance();
  for (int i = 0; i < 32767; ++i) basExplCol::Data().gExplorerKey.Advance();

  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "32767");
  // Once the count is spent, each new key is the smallest that no open wrapper holds: 0, then 1,
  // and 0 again after its wrapper is freed.
  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "0");
  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "1");
  basOutlInsp::KillInsp(0, InspectorWrappers().Item("0"));
  EXPECT_EQ(basOutlInsp::AddInsp(MailWindow()), "0");
  EXPECT_EQ(InspectorWrappers().Count(), 3);

  // Explorers follow the same rule: 32767 first, then 0 as the smallest free key.
  basExplCol::AddExpl(outlook.OpenExplorer(Inbox()));
  basExplCol::AddExpl(outlook.OpenExplorer(Inbox()));
  EXPECT_TRUE(ExplorerWrappers().Exists("32767"));
  EXPECT_TRUE(ExplorerWrappers().Exists("0"));
}

}  // namespace
