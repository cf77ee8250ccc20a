// The keys a person, or the add-in's SendKeys, types into a window one by one.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/keys.h"

namespace bench {

inline forms::Key CharacterKey(char c) { return {0, 0, {c}}; }
inline const forms::Key kEnterKey{forms::vbKeyReturn, 0, ""};
inline const forms::Key kBackspaceKey{forms::vbKeyBack, 0, ""};
inline const forms::Key kSpaceKey{forms::vbKeySpace, 0, " "};

// Words of a letter with a blank after each and Enter after every eighth word (a blank in its
// place with lineBreaks false); the words hold "&" and "<", which HTML must escape.
inline std::vector<forms::Key> LetterKeys(int count, bool lineBreaks = true) {
  static const char* const kWords[] = {"Dear",   "Anna,", "thanks", "for",  "the",
                                       "quote;", "we",    "accept", "it",   "&",
                                       "order",  "<two>", "more",   "soon."};
  std::vector<forms::Key> keys;
  for (int word = 0; static_cast<int>(keys.size()) < count; ++word) {
    for (const char* c = kWords[word % 14]; *c != '\0'; ++c) keys.push_back(CharacterKey(*c));
    keys.push_back(word % 8 == 7 && lineBreaks ? kEnterKey : kSpaceKey);
  }
  keys.resize(static_cast<std::size_t>(count));
  return keys;
}

}  // namespace bench
