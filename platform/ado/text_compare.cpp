#include "ado/text_compare.h"

#include <algorithm>

#include "vb/text.h"

namespace ado {

void FoldCaseInto(std::string_view text, std::string& out) {
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    out = vb::LCase(text);
    return;
  }
  out.resize(text.size());
  std::transform(text.begin(), text.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; });
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  FoldCaseInto(text, folded);
  return folded;
}

}  // namespace ado
