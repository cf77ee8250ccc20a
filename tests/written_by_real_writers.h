// The mail bodies written by real word processors and converters
// (tests/platform/outlook/written_by_a_word_processor/), each with the text a person reading it
// sees kept beside it, and how a text read from one is compared with that text. Shared by the
// readers' table of documents and the tests that take such a mail through the program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace written_by_real_writers {

inline const std::filesystem::path& CorpusFolder() {
  static const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() /
                                              "platform" / "outlook" /
                                              "written_by_a_word_processor";
  return folder;
}

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The expected text kept beside a document: <name>.<ext>.txt where the writer's formats show
// different text, else <name>.txt.
inline std::filesystem::path ExpectedTextOf(const std::filesystem::path& document) {
  std::filesystem::path expected = document;
  expected += ".txt";
  if (!std::filesystem::exists(expected)) {
    expected = std::filesystem::path(document).replace_extension(".txt");
  }
  return expected;
}

// The text as the comparison sees it, loose only where layout is concerned: line ends as "\n",
// blanks and tabs at the end of a line dropped, blank lines dropped (paragraph spacing is
// layout). Every character within a line, a blank at a line's start and each line break between
// two lines of text still count, so a dropped, doubled or wrongly decoded letter shows, and so
// do a cell or list item run into the next.
inline std::string Compared(std::string_view text) {
  std::string out;
  std::string line;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != '\n' && text[at] != '\r') {
      line += text[at];
      continue;
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    line.clear();
  }
  return out;
}

}  // namespace written_by_real_writers
