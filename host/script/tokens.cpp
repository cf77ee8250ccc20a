/*
 * Cuts a line into words in one left-to-right pass. Spaces, tabs and carriage returns separate
 * words, and a word that opens with a quote runs to its closing quote, blanks included.
 */
#include "host/script/tokens.h"

#include "host/script/script_error.h"

namespace host {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        word += c;
      }
      if (!closed) throw ScriptError("a quoted text is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word += line[i++];
      }
    }
    // An empty quoted text "" still yields an empty word.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace host
