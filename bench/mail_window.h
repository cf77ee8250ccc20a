// A mail's window in the stand-in Outlook, whose HTML editor the typing benchmarks drive: keys
// go to the window as the desktop hands them over, and code sets the body through the mail.
#pragma once

#include <memory>

#include "platform/forms/keys.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/item_window.h"

namespace bench {

struct MailWindow {
  MailWindow() {
    outlook.ExchangeMailbox();
    outlook.App()->SetNewMailFormat(outlook::olFormatHTML);
    mail = outlook.App()->CreateItem(outlook::olMailItem);
    mail->Display();
    inspector =
        std::dynamic_pointer_cast<outlook::memory::Inspector>(outlook.App()->ActiveInspector());
  }

  outlook::memory::Editor& Editor() { return inspector->Editor(); }
  // The key as the desktop hands it to the window in front.
  void Press(const forms::Key& key) { inspector->DeliverKey(key); }

  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::Item> mail;
  std::shared_ptr<outlook::memory::Inspector> inspector;
};

}  // namespace bench
