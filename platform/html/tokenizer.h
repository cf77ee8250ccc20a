// HTML read token by token, by HTML's own rules: the one tokenizer of every place that reads a
// mail's HTML (its plain text, the editor's caret, the body's bounds, the clipboard's
// fragment), so that they never disagree on what is markup and what is text.
//
// Markup is a tag, an end tag, a comment ("<!-- -->", also "<!-->", ended by "-->" or "--!>")
// or a declaration or processing instruction (read to the first ">"); a "<" that starts none
// of these ("a < b", "<3") is text. A quoted attribute value may hold ">"; markup never closed
// runs to the end, and a tag never closed is no tag: it shows nothing and does nothing. After the
// start tag of an element whose content is raw text (style, script, title, iframe, noembed,
// noframes: hidden; xmp: shown as written; textarea: shown, references decoded; plaintext: all the
// rest, as written) that content is read as such, up to the element's own end tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// Where a "<" or "&" stands just before offset that text put at offset could make markup or a
// reference of, or a longer reference ("<" + "b", "</" + "p", "&am" + "p;", "&amp" + ";",
// "&#6" + "5", "&#x" + "4F"), or npos when none does. A name is at most kLongestReference long,
// its "&" and ";" counted; a number's digits have no limit, as HTML reads them all whatever the
// number, so the run of digits before the offset is walked back whole, many bytes at a time.
std::size_t UnfinishedMarkupBefore(std::string_view html, std::size_t offset);

// HTML's white space.
constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

enum class TokenKind {
  kEnd,         // nothing more before the limit
  kText,        // a run of characters that are neither white space nor "<" nor "&"
  kSpace,       // a run of white space
  kReference,   // a character reference; `text` is what it stands for
  kTag,         // a start or end tag; `name` as TagName gives it
  kComment,     // a comment, a declaration or a processing instruction
  kHiddenText,  // the content of an element that is never shown
};

// A token's text and name are views into the tokenizer, valid until its next token.
struct Token {
  Token() = default;
  Token(TokenKind kind_, std::size_t begin_, std::size_t end_, std::string_view name_ = {},
        std::string_view text_ = {})
      : kind(kind_), begin(begin_), end(end_), name(name_), text(text_) {}

  TokenKind kind = TokenKind::kEnd;
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string_view name;  // kTag: lower case, "/" in front for an end tag ("br", "/p", "o:p")
  std::string_view text;  // kReference
  // kTag, a start tag read for its characters: its style attribute's value as written (a view
  // into the text), empty where it has none.
  std::string_view style;
};

// The name of the element a tag's name (Token::name) is of: an end tag's without its "/".
constexpr std::string_view ElementNameOf(std::string_view tagName) {
  if (tagName.starts_with('/')) tagName.remove_prefix(1);
  return tagName;
}

// Whether a token is white space: a run of it, or a reference to one of its characters
// ("&#13;", "&#x20;"), which shows as the character would.
constexpr bool IsWhiteSpace(const Token& token) {
  return token.kind == TokenKind::kSpace ||
         (token.kind == TokenKind::kReference && token.text.size() == 1 && IsSpace(token.text[0]));
}

// Reads tokens from an offset on. It holds no view of the text, which is handed to each call,
// so that it may be kept while the text after its offset changes (the editor's caret does).
class Tokenizer {
 public:
  enum class Detail {
    kCharacters,  // every token
    kMarkup,      // only where markup stands: text between it, white space and references
                  // included, is one kText token; much cheaper over long text
  };
  explicit Tokenizer(std::size_t offset = 0, Detail detail = Detail::kCharacters)
      : at_(offset), markupOnly_(detail == Detail::kMarkup) {}

  // The next token, none reaching past limit (markup that would is cut there).
  Token Next(std::string_view html, std::size_t limit);

  std::size_t Offset() const { return at_; }
  // Goes back over text (never over markup) that was taken out of the text.
  void MoveBackTo(std::size_t offset) { at_ = offset; }
  // Whether it stands inside an element's raw text, whose end was found ahead: text changed
  // after the offset could move that end.
  bool InsideRawText() const { return raw_ != Raw::kNone && raw_ != Raw::kToTheEnd; }
  // Whether the text here is shown as written (<xmp>, <plaintext>), or with its references
  // decoded but no markup (<textarea>).
  bool InsideTextAsWritten() const { return raw_ == Raw::kAsWritten || raw_ == Raw::kToTheEnd; }
  bool InsideTextWithReferences() const { return raw_ == Raw::kWithReferences; }

 private:
  enum class Raw { kNone, kHidden, kAsWritten, kWithReferences, kToTheEnd };

  Token ReadMarkup(std::string_view html, std::size_t limit);
  Token ReadRaw(std::string_view html, std::size_t limit);
  Token ReadCharacters(std::string_view html, std::size_t limit, bool references, bool markup);

  std::size_t at_;
  bool markupOnly_;
  Raw raw_ = Raw::kNone;
  std::size_t rawEnd_ = 0;
  std::string name_;
  std::string text_;
};

}  // namespace html
