// Feeds arbitrary bytes to the rich-text reader as a mail's body: no crash, no hang, no read
// outside the text, whatever groups, control words, code pages, fonts and escapes it holds; and
// no NUL in the text unless the document holds one as it stands, since "\'00" and "\u0" name no
// character of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/outlook/memory/rtf_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  const std::string text = outlook::memory::TextFromRtf(rtf);
  if (rtf.find('\0') == std::string_view::npos) Check(text.find('\0') == std::string::npos);
  return 0;
}
