// Feeds arbitrary bytes to the rich-text reader as a mail's body: no crash, no hang, no read
// outside the text, whatever groups, control words, code pages, fonts and escapes it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/outlook/memory/rtf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  outlook::memory::TextFromRtf(rtf);
  return 0;
}
