// Feeds arbitrary bytes to the HTML reader as a mail's body, and types keys into it at a caret
// the input picks, in the item window's editor: letters, blanks, Enter, Backspace, "<" and "&",
// which markup writes otherwise, and pastes of text, one with a tab, a blank at a line's end and
// a line break, one with "<" and "&" among blanks and ";". No crash, no hang; the body's
// bounds lie within the text; the editor's characters stand in order, each in its own span of
// the body, and are the preview's text. Each key shows as its one edit at the caret (typed text
// just where the caret stood, Backspace the character before it gone; only where Backspace
// keeps the body does nothing change, the places told from the tree as
// tests/backspace_kept_places.h tells them, the editor's declaration standing only where that
// leaves it to the editor; where the editor declares that Backspace takes a rule away alone, the
// rule goes and nothing shown changes) and leaves the caret after that edit; where a tree builder
// of HTML reads the body's characters as the editor does up to what
// the key touches, every character the key did not touch stays in the block and inline
// elements it stood in (tests/html_tree_judge.h), text typed after Enter included; and keys
// typed one after another leave the body and the caret as typing each after placing the caret
// afresh. Every character the key kept looks as it looked (bold, face, colour, link...), a line
// moved up keeping what its blocks' style and its inline elements gave it. Where Enter leaves a
// list is told by the tree: on a list's empty last item, and text typed next stands after the
// list. After the keys an HTML fragment is pasted at the caret, written as a reading of the
// whole body writes it.
//
// With HTML_BODY_FUZZ_COUNTS set, the run prints at its exit how many inputs and keys the tree
// builder's judge could place. A caret given in HTML_BODY_FUZZ_CARET replaces the one the first
// byte picks, so that a failing input cut down by hand keeps its caret.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backspace_kept_places.h"
#include "html_tree_judge.h"
#include "pasted_html.h"
#include "platform/html/body.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/editor/html_edit.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The stand-in Outlook with one mail displayed in its window. Each input becomes that mail's
// body, which drops what the window had typed into the last one: a mail and a window per input
// would fill the folders and the transcript.
struct Setting {
  win::ScopedMachine machine;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::Folder> drafts =
      outlook.AddFolder(outlook.ExchangeMailbox()->RootFolder(), "Drafts");
  std::shared_ptr<outlook::memory::Item> mail = outlook.AddMail(drafts, "Fuzz");
  std::shared_ptr<outlook::memory::Inspector> window = Displayed(mail);

  static std::shared_ptr<outlook::memory::Inspector> Displayed(
      const std::shared_ptr<outlook::memory::Item>& item) {
    item->Display();
    return std::dynamic_pointer_cast<outlook::memory::Inspector>(item->GetInspector());
  }

  // Leaves the mail and the transcript as every input finds them: what an input does depends
  // on it alone, and it frees what it made (an input that ends holding more heap blocks than it
  // found is run again by libFuzzer to look for a leak).
  void Forget() {
    mail->SetHTMLBody("");
    transcript::Current().Clear();
  }
};

// A key, as the tree's judge names it ("\b" for Backspace), as a report names it, and what it
// puts at the caret.
struct Key {
  std::string_view name;
  std::string_view described;
  std::vector<std::string> shows;
};

constexpr unsigned kKeyCount = 8;

const Key& KeyNumbered(unsigned number) {
  static const Key keys[] = {
      {"x", "the letter x", {"x"}},
      {" ", "a blank", {" "}},
      {"\r\n", "Enter", {"\r\n"}},
      {"\b", "Backspace", {}},
      {"a\tb \r\nc", "the paste of \"a\\tb \\r\\nc\"", {"a", "\t", "b", " ", "\r\n", "c"}},
      {"<", "a \"<\"", {"<"}},
      {"&", "an \"&\"", {"&"}},
      {"<b> &amp;x ;",
       "the paste of \"<b> &amp;x ;\"",
       {"<", "b", ">", " ", "&", "a", "m", "p", ";", "x", " ", ";"}}};
  static_assert(std::size(keys) == kKeyCount);
  return keys[number % kKeyCount];
}

void Press(outlook::memory::Editor& editor, const Key& key) {
  if (key.name == "\b") {
    editor.Backspace();
  } else if (key.shows.size() > 1) {
    editor.PasteText(key.name);
  } else {
    editor.Type(key.name);
  }
}

std::vector<std::string> TextsOf(const std::vector<html::VisibleCharacter>& characters) {
  std::vector<std::string> texts;
  texts.reserve(characters.size());
  for (const html::VisibleCharacter& character : characters) texts.push_back(character.text);
  return texts;
}

// The characters as the tree's judge takes them: a tab the text keeps (preformatted) is white
// space within its line, not a cell's tab, which bounds a cell as a line break bounds a line.
std::vector<std::string> JudgedTextsOf(const std::vector<html::VisibleCharacter>& characters) {
  std::vector<std::string> texts = TextsOf(characters);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] == "\t" && !characters[i].madeByMarkup) texts[i] = " ";
  }
  return texts;
}

// The characters less the tabs that no text follows before a line's end: a row's last cells
// that a key leaves empty keep none, as its last cell has none.
std::vector<std::string> WithoutRowEndTabs(std::vector<std::string> characters) {
  for (std::size_t i = characters.size(); i-- > 0;) {
    if (characters[i] == "\t" && (i + 1 == characters.size() || characters[i + 1] == "\r\n")) {
      characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters) {
  std::string text;
  for (const std::string& each : characters) text += each;
  return text;
}

// Where the caret should stand after a key: after the characters of `now` that stood before the
// edit at `editAt` of `expected`, and the `inserted` ones. `now` shows `expected` but for tabs
// of emptied row ends, and may join stray bytes into one character, so the two are walked side
// by side by their text.
std::size_t CaretAfterEdit(const std::vector<std::string>& now,
                           const std::vector<std::string>& expected, std::size_t editAt,
                           std::size_t inserted) {
  const std::string shown = Joined(now);
  std::size_t at = 0;
  for (std::size_t i = 0; i < editAt;) {
    if (shown.compare(at, expected[i].size(), expected[i]) == 0) {
      at += expected[i].size();
      ++i;
    } else if (expected[i] == "\t") {
      ++i;  // gone with the row's emptied last cell
    } else if (shown.compare(at, 1, "\t") == 0) {
      ++at;
    } else {
      break;  // the text check has told this apart already
    }
  }
  // Tabs that show just where the edit is and are none of it (the tabs of a row's last cells that
  // a line break the edit put there now follows) stand before it.
  while (shown.compare(at, 1, "\t") == 0 &&
         (editAt >= expected.size() ||
          shown.compare(at, expected[editAt].size(), expected[editAt]) != 0)) {
    ++at;
  }
  std::size_t before = 0;
  for (std::size_t start = 0; before < now.size() && start < at; ++before) {
    start += now[before].size();
  }
  return before + inserted;
}

// The characters around a caret, it marked "|", line breaks and tabs written as escapes.
std::string AroundCaret(const std::vector<std::string>& characters, std::size_t caret) {
  constexpr std::size_t kContext = 24;
  const std::size_t from = caret > kContext ? caret - kContext : 0;
  const std::size_t to = std::min(characters.size(), caret + kContext);
  std::string text = from > 0 ? "..." : "";
  for (std::size_t i = from; i <= to; ++i) {
    if (i == caret) text += "|";
    if (i == to) break;
    text += characters[i] == "\r\n" ? "\\r\\n" : characters[i] == "\t" ? "\\t" : characters[i];
  }
  return text + (to < characters.size() ? "..." : "");
}

// Writes text to the error stream whole: a body may hold NUL, which printf's %s stops at.
void PrintWhole(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

// Prints what a key did wrong, where, and the bodies before and after it, and stops the run.
void Fail(std::string_view what, const Key& key, std::size_t caret, std::string_view before,
          const std::vector<std::string>& shown, std::string_view after, std::size_t caretAfter) {
  const std::string shownBefore = AroundCaret(shown, caret);
  const std::string shownAfter = AroundCaret(TextsOf(html::VisibleCharacters(after)), caretAfter);
  std::fprintf(stderr,
               "html_body_fuzz: %.*s\n%.*s at caret %zu, caret after it %zu\nshown before: %s\n"
               "shown after:  %s\nbody before the key:\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(key.described.size()),
               key.described.data(), caret, caretAfter, shownBefore.c_str(), shownAfter.c_str());
  PrintWhole(before);
  std::fprintf(stderr, "\nbody after it:\n");
  PrintWhole(after);
  std::fprintf(stderr, "\n");
  std::abort();
}

// Whether Backspace keeps the body at the caret: as the tree tells the kept places, the editor's
// own declaration standing only where the tree leaves it to the editor. `declaredWrongly` is set
// where the declaration says otherwise than the tree.
bool KeptAt(std::string_view body, const std::vector<html::VisibleCharacter>& characters,
            std::size_t caret, bool& declaredWrongly) {
  using backspace_kept_places::Keeping;
  const bool declared = outlook::memory::BackspaceKeepsAt(body, caret);
  const Keeping told = backspace_kept_places::KeptPlaces(body, characters).At(caret);
  if (told == Keeping::kEditorsWord) return declared;
  declaredWrongly = (told == Keeping::kKeeps) != declared;
  return told == Keeping::kKeeps;
}

// Typing is checked on bodies up to this size, so that each run stays quick: each key reads
// the whole body several times, the tree builder's reading included.
constexpr std::size_t kTypedInAtMost = 4096;

// How often the tree builder's judge could place a key among its characters.
struct Counts {
  unsigned long inputs = 0;  // typed into
  unsigned long inputsJudged = 0;
  unsigned long keys = 0;  // not kept by the editor
  unsigned long keysJudged = 0;
  unsigned long typedAfterEnter = 0;
  unsigned long typedAfterEnterJudged = 0;

  static void Print() {
    const Counts& counts = Current();
    std::fprintf(stderr,
                 "html_body_fuzz: structure judged on %lu of %lu inputs typed into, %lu of %lu "
                 "keys, %lu of %lu texts typed after Enter\n",
                 counts.inputsJudged, counts.inputs, counts.keysJudged, counts.keys,
                 counts.typedAfterEnterJudged, counts.typedAfterEnter);
  }
  static Counts& Current() {
    static Counts counts;
    return counts;
  }
};

// Whether the counts are kept and printed at exit: only when asked for.
bool Counting() {
  static const bool counting = [] {
    if (std::getenv("HTML_BODY_FUZZ_COUNTS") == nullptr) return false;
    std::atexit(Counts::Print);
    return true;
  }();
  return counting;
}

// A paste of an HTML fragment at the caret, after the keys: it writes what a reading of the
// whole body writes (tests/pasted_html.h), though the editor reads only around the caret where
// it can; a letter typed after it goes where it goes at a caret placed afresh there.
void CheckPaste(outlook::memory::Editor& typed, outlook::memory::Editor& placed,
                const std::string& before, const std::vector<std::string>& shown, unsigned number) {
  static const Key pastes[] = {
      {"<p class=MsoNormal><b>Our offer</b></p><p>Chairs &amp; tables</p>", "a template", {}},
      {"<i>2</i> ", "a word in italics and a blank", {}},
      {"<br>", "a line break", {}},
      {"&amp", "a reference without its \";\"", {}},
      {"<!-- ", "a comment left open", {}},
      {"<xmp> ", "raw text left open", {}},
      {"</p><p>", "a paragraph's end and start", {}},
      {"<td>x", "a cell", {}}};
  const Key& paste = pastes[number % std::size(pastes)];
  const auto at = static_cast<std::size_t>(typed.Caret());
  const html::HtmlSpan content = html::BodyContent(paste.name);
  const auto [pasted, caretAfter] = test_support::PastedByWholeReading(
      before, at, std::string(paste.name.substr(content.begin, content.end - content.begin)));
  typed.PasteHtml(paste.name);
  const std::string after = typed.Text(outlook::memory::EditorField::Body);
  const auto fail = [&](std::string_view what) {
    Fail(what, paste, at, before, shown, after, static_cast<std::size_t>(typed.Caret()));
  };
  if (after != pasted) fail("the paste is not written as a reading of the whole body writes it");
  if (static_cast<std::size_t>(typed.Caret()) != caretAfter) {
    fail("the caret does not stand where a reading of the whole body puts it after the paste");
  }
  placed.SetCaret(static_cast<long>(at));
  placed.PasteHtml(paste.name);
  placed.SetCaret(placed.Caret());
  Press(typed, KeyNumbered(0));
  Press(placed, KeyNumbered(0));
  if (typed.Text(outlook::memory::EditorField::Body) !=
          placed.Text(outlook::memory::EditorField::Body) ||
      typed.Caret() != placed.Caret()) {
    fail("the letter after the paste differs from one typed at the caret placed afresh");
  }
}

// The reading of any bytes as a mail's body: its bounds and its characters.
void CheckReading(const std::string& body) {
  const std::string text = html::TextFromHtml(body);
  const html::HtmlSpan content = html::BodyContent(body);
  Check(content.begin <= content.end && content.end <= body.size());

  const std::vector<html::VisibleCharacter> characters = html::VisibleCharacters(body);
  std::size_t spanEnd = content.begin;
  for (const html::VisibleCharacter& character : characters) {
    Check(character.offset >= spanEnd && character.offset + character.length <= content.end);
    spanEnd = character.offset + character.length;
  }
  Check(html::PlainTextOf(characters) == text);
}

// The caret HTML_BODY_FUZZ_CARET gives, if any.
std::optional<std::size_t> GivenCaret() {
  static const std::optional<std::size_t> given = []() -> std::optional<std::size_t> {
    const char* text = std::getenv("HTML_BODY_FUZZ_CARET");
    if (text == nullptr) return std::nullopt;
    return static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
  }();
  return given;
}

// The keys and the paste typed into the body the input's bytes after its first two make, in
// the setting's window; those two bytes pick the caret and the keys.
void CheckKeys(Setting& setting, const std::uint8_t* data, std::size_t size) {
  std::string before(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::vector<html::VisibleCharacter> beforeCharacters = html::VisibleCharacters(before);
  std::vector<std::string> shown = TextsOf(beforeCharacters);
  std::vector<std::string> judged = JudgedTextsOf(beforeCharacters);
  const std::size_t caret = GivenCaret().value_or((data[0] * 31u + size) % (shown.size() + 1));
  setting.mail->SetHTMLBody(before);
  outlook::memory::Editor& typed = setting.window->Editor();
  Check(typed.Text(outlook::memory::EditorField::Body) == before);
  outlook::memory::Editor placed(setting.mail);  // the caret placed afresh before each key
  typed.SetCaret(static_cast<long>(caret));
  placed.SetCaret(static_cast<long>(caret));
  // The body, its characters and the caret before the last key where it was Enter: text typed
  // next is judged with it, as the two keys at once.
  struct Before {
    std::string body;
    std::vector<std::string> judged;
    std::size_t caret;
  };
  std::optional<Before> beforeEnter;
  // The last Backspace emptied a row's last cell, whose tab went with it: the caret stands in
  // that cell, where what is typed next goes, and a Backspace there changes nothing.
  bool inEmptiedCell = false;
  std::size_t emptiedTabs = 0;  // the tabs that went with it: its own, and empty cells' before it
  const bool counting = Counting();
  Counts& counts = Counts::Current();
  bool anyJudged = false;
  if (counting) ++counts.inputs;
  for (unsigned keys = data[1], round = 0; round < 3; ++round, keys /= kKeyCount) {
    const Key& key = KeyNumbered(keys);
    const auto at = static_cast<std::size_t>(typed.Caret());
    const bool backspace = key.name == "\b";
    const bool enter = key.name == "\r\n";
    bool declaredWrongly = false;
    // Right after a rule Backspace takes the rule alone: what shows stays, the body changes.
    const bool ruleTaken =
        backspace && !inEmptiedCell && outlook::memory::BackspaceTakesRuleAt(before, at);
    const bool kept = backspace && !ruleTaken &&
                      (inEmptiedCell || KeptAt(before, beforeCharacters, at, declaredWrongly));
    // Enter on a list's empty last item moves that line out of the list, as the tree tells it:
    // what shows stays. Where the tree does not tell, either.
    const html_tree_judge::EnterLine enterLine =
        enter && !inEmptiedCell ? html_tree_judge::EnterAt(before, judged, at)
                                : html_tree_judge::EnterLine::kNewLine;

    Press(typed, key);
    // Placing the caret afresh would forget the emptied cell.
    if (!inEmptiedCell) placed.SetCaret(placed.Caret());
    Press(placed, key);

    std::string after = typed.Text(outlook::memory::EditorField::Body);
    const auto caretNow = static_cast<std::size_t>(typed.Caret());
    const auto fail = [&](std::string_view what) {
      Fail(what, key, at, before, shown, after, caretNow);
    };
    if (after != placed.Text(outlook::memory::EditorField::Body)) {
      fail("the body differs from the one typed into with the caret placed afresh");
    }
    if (typed.Caret() != placed.Caret()) {
      fail("the caret differs from the one placed afresh");
    }
    if (declaredWrongly) {
      fail("the editor declares where Backspace keeps the body otherwise than the tree tells");
    }
    if (kept) {
      if (after != before) fail("Backspace changed the body where the editor keeps it");
      if (caretNow != at) fail("Backspace moved the kept caret");
      beforeEnter.reset();
      continue;
    }
    if (ruleTaken && after == before) fail("Backspace took no rule away where one stood");
    std::vector<std::string> expected = shown;
    const std::size_t editAt = backspace && !ruleTaken ? at - 1 : at;
    std::vector<std::string> shows = key.shows;
    if (inEmptiedCell) shows.insert(shows.begin(), emptiedTabs, "\t");  // the cells show again
    const bool leavesList = enterLine == html_tree_judge::EnterLine::kLeavesList ||
                            (enterLine == html_tree_judge::EnterLine::kUnknown &&
                             html::VisibleCharacters(after).size() == shown.size());
    if (ruleTaken || leavesList) {
      shows.clear();
    } else if (backspace) {
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(editAt));
    } else {
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), shows.begin(),
                      shows.end());
    }
    std::vector<html::VisibleCharacter> nowCharacters = html::VisibleCharacters(after);
    std::vector<std::string> now = TextsOf(nowCharacters);
    // Compared as text: bytes outside well-formed UTF-8 may join into one character once an
    // edit brings them side by side.
    if (Joined(WithoutRowEndTabs(now)) != Joined(WithoutRowEndTabs(expected))) {
      fail("what shows is not the edit at the caret");
    }
    const std::size_t caretAfter = CaretAfterEdit(now, expected, editAt, shows.size());
    if (caretNow != caretAfter) fail("the caret does not stand after the edit");

    // Text typed into the cell the last Backspace emptied stands in that cell, not in the one
    // before it.
    const html_tree_judge::Edit edit =
        inEmptiedCell ? html_tree_judge::EditOfKeyInEmptiedCell(judged, at, key.name)
        : ruleTaken   ? html_tree_judge::EditOfRuleTaken(judged, at)
                      : html_tree_judge::EditOfKey(judged, at, key.name);
    const std::optional<std::string> wrong =
        html_tree_judge::JudgeEditWherePlaced(before, judged, after, edit);
    if (wrong && !wrong->empty()) fail(*wrong);
    // Text typed after Enter is judged with it, as one line typed on the line Enter made; a
    // paste with line breaks of its own starts lines there whose text goes where the caret at
    // each line's start puts it, which the paste's own judging above covers.
    if (beforeEnter && !backspace && !enter &&
        key.name.find_first_of("\r\n") == std::string_view::npos) {
      const std::string enterThenKey = "\r\n" + std::string(key.name);
      const std::optional<std::string> wrongAfterEnter = html_tree_judge::JudgeEditWherePlaced(
          beforeEnter->body, beforeEnter->judged, after,
          html_tree_judge::EditOfKey(beforeEnter->judged, beforeEnter->caret, enterThenKey));
      if (wrongAfterEnter && !wrongAfterEnter->empty()) {
        Fail("after Enter: " + *wrongAfterEnter, key, beforeEnter->caret, beforeEnter->body,
             beforeEnter->judged, after, caretNow);
      }
      if (counting) {
        ++counts.typedAfterEnter;
        if (wrongAfterEnter) ++counts.typedAfterEnterJudged;
      }
    }
    if (counting) {
      ++counts.keys;
      if (wrong) ++counts.keysJudged;
      anyJudged = anyJudged || wrong.has_value();
    }
    beforeEnter.reset();
    // Text typed on the line that left the list stands in a block of its own after the list.
    if (enter && !inEmptiedCell) beforeEnter = Before{before, judged, at};
    inEmptiedCell = backspace && caretAfter < editAt;
    emptiedTabs = inEmptiedCell ? editAt - caretAfter : 0;
    before = std::move(after);
    shown = std::move(now);
    judged = JudgedTextsOf(nowCharacters);
    beforeCharacters = std::move(nowCharacters);
  }
  if (counting && anyJudged) ++counts.inputsJudged;
  if (!inEmptiedCell) CheckPaste(typed, placed, before, shown, data[0] + data[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  CheckReading(std::string(reinterpret_cast<const char*>(data), size));
  if (size >= 2 && size <= kTypedInAtMost) {
    CheckKeys(setting, data, size);
    setting.Forget();
  }
  return 0;
}
