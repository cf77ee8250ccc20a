#include "platform/ado/text_compare.h"

#include "platform/vb/text.h"

namespace ado {

void FoldCaseInto(std::string_view text, std::string& out) {
  // Filters fold every row's text, so both loops are kept simple enough for the compiler to
  // vectorise: one tells plain ASCII, the other lowers it. Text beyond ASCII goes to the
  // runtime's Unicode-aware LCase.
  unsigned char high = 0;
  for (const char c : text) high |= static_cast<unsigned char>(c);
  if (high >= 0x80) {
    out = vb::LCase(text);
    return;
  }
  out.resize(text.size());
  char* folded = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    folded[i] = static_cast<char>(c + ((c >= 'A' && c <= 'Z') ? 0x20 : 0));
  }
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  FoldCaseInto(text, folded);
  return folded;
}

}  // namespace ado
