// Feeds arbitrary bytes to the mailbox file's reader, as the text of a mailbox file. No crash,
// no hang; a refusal is fine. A text that loads saves, and what is saved loads again and saves
// to the same text: the host must always be able to open the file it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "host/mailbox/mailbox_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string saved;
  try {
    saved = host::SaveMailbox(*host::LoadMailbox(text));
  } catch (const std::runtime_error&) {
    return 0;  // not a mailbox: refused with a message
  }
  std::string savedAgain;
  try {
    savedAgain = host::SaveMailbox(*host::LoadMailbox(saved));
  } catch (const std::runtime_error&) {
    Check(false);
  }
  Check(savedAgain == saved);
  return 0;
}
