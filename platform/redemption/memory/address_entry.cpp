#include "platform/redemption/memory/address_entry.h"

#include <string>
#include <variant>
#include <vector>

#include "platform/vb/text.h"

namespace redemption::memory {

std::string AddressEntry::SmtpAddress() const {
  if (vb::StrComp(entry_->Type(), "SMTP", vb::vbTextCompare) == 0) return entry_->Address();
  // An Exchange entry's primary SMTP address is the proxy written with "SMTP:" in capitals.
  const outlook::PropertyValue proxies = entry_->Property(outlook::PR_EMS_AB_PROXY_ADDRESSES);
  if (const auto* list = std::get_if<std::vector<std::string>>(&proxies)) {
    for (const std::string& proxy : *list) {
      if (proxy.rfind("SMTP:", 0) == 0) return proxy.substr(5);
    }
  }
  return "";
}

}  // namespace redemption::memory
