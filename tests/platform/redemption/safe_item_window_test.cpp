/*
 * Builds an in-memory mail application with an Exchange mailbox and registers the library's
 * objects in a registry scoped to the test. It then opens a draft, selects part of its body in the
 * active inspector's editor, and checks what a SafeInspector created by program id reports. The
 * wrapper must get an item through SetItem before its selection can be read. WordEditor stays null
 * until word mail is switched on and the window has a document.
 */
#include "platform/redemption/safe_item_window.h"

#include <gtest/gtest.h>

#include "error_number.h"
#include "platform/com/registry.h"
#include "platform/outlook/application.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/redemption/memory/library.h"
#include "platform/redemption/prog_ids.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;
namespace memory = outlook::memory;

TEST(RedemptionSafeInspector, GivesTheSelectedTextAndTheWordEditor) {
  com::ScopedRegistry registry;
  memory::Builder outlook;
  const auto mailbox = outlook.ExchangeMailbox();
  std::make_shared<redemption::memory::Library>(outlook.App())->Register();
  const auto mail =
      outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Note", "Save this part");
  mail->Display();
  const auto window =
      std::dynamic_pointer_cast<memory::Inspector>(outlook.App()->ActiveInspector());
  window->Editor().Select(5, 4);

  auto safe = std::dynamic_pointer_cast<redemption::SafeInspector>(
      com::CreateObject(redemption::kSafeInspector));
  // Before SetItem the wrapper holds no inspector, so reading the selection raises object-not-set.
  EXPECT_EQ(ErrorNumberOf([&] { safe->SelText(); }), vb::kObjectNotSet);
  safe->SetItem(outlook.App()->ActiveInspector());
  EXPECT_EQ(safe->SelText(), "this");
  EXPECT_EQ(safe->WordEditor(), nullptr);  // Outlook's own editor

  // Both steps are needed: word mail is switched on and the window is given a document, and only
  // then does WordEditor return that same object.
  outlook.App()->SetWordMail(true);
  const auto document = std::make_shared<com::Object>();
  window->SetWordEditor(document);
  EXPECT_EQ(safe->WordEditor(), document);
}

}  // namespace
