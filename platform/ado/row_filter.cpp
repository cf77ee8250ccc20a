/*
 * Turns Filter criteria into groups of comparisons, with the groups joined by OR and the
 * comparisons in each group joined by AND, then tests rows against them. Tokenizer cuts the text
 * into tokens one at a time. Parser reads them by recursive descent, from Disjunction through
 * Conjunction and Factor down to Comparison, resolving each field name against the store and
 * converting each literal once, at parse time. Matches then does no parsing: a row passes when
 * every comparison of some group holds, with text compared after case folding.
 */
#include "platform/ado/row_filter.h"

#include <utility>

#include "platform/ado/errors.h"
#include "platform/ado/field_value.h"
#include "platform/ado/text_compare.h"
#include "platform/ado/value_order.h"
#include "platform/vb/error.h"

namespace ado {

namespace {

[[noreturn]] void RaiseMalformed() {
  Raise(kWrongArguments, kRecordsetSource);
}

struct Token {
  enum class Kind { Name, Text, Number, Operator, Open, Close, And, Or, Like, True, False, End };
  Kind kind = Kind::End;
  std::string text;  // a name, a text value (apostrophes undoubled), a number or an operator
};

bool IsNameCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Any byte of 0x80 or above counts, so names in a multi-byte encoding such as UTF-8 are taken
  // whole.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         byte >= 0x80;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  Token Next() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n')) {
      ++at_;
    }
    // An empty Token is of the End kind.
    if (at_ == text_.size()) return {};
    const char c = text_[at_];
    if (c == '(') return Single(Token::Kind::Open);
    if (c == ')') return Single(Token::Kind::Close);
    if (c == '\'') return QuotedText();
    if (c == '[') return BracketedName();
    if (c == '=' || c == '<' || c == '>') return Operator();
    // A sign or dot starts a number only when something follows it, so -5 and .5 are numbers,
    // while a lone + at the end raises below.
    if (IsDigit(c) || ((c == '-' || c == '+' || c == '.') && at_ + 1 < text_.size())) {
      return Number();
    }
    if (IsNameCharacter(c)) return Word();
    RaiseMalformed();
  }

 private:
  Token Single(Token::Kind kind) {
    ++at_;
    return {kind, {}};
  }

  // A doubled apostrophe inside the text is one apostrophe: 'it''s' gives it's.
  Token QuotedText() {
    std::string value;
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] != '\'') {
        value += text_[at_];
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
        value += '\'';
        ++at_;
      } else {
        ++at_;
        return {Token::Kind::Text, std::move(value)};
      }
    }
    RaiseMalformed();  // no closing apostrophe
  }

  Token BracketedName() {
    const std::size_t end = text_.find(']', at_);
    // The name runs to the first ], with no escape, and [] is refused. Brackets also let a keyword
    // such as And serve as a field name.
    if (end == std::string_view::npos || end == at_ + 1) RaiseMalformed();
    Token token{Token::Kind::Name, std::string(text_.substr(at_ + 1, end - at_ - 1))};
    at_ = end + 1;
    return token;
  }

  Token Operator() {
    std::string op(1, text_[at_++]);
    // Only <>, <= and >= take two characters. =< reads as = then <, which the parser refuses.
    if (at_ < text_.size() && ((op == "<" && (text_[at_] == '>' || text_[at_] == '=')) ||
                               (op == ">" && text_[at_] == '='))) {
      op += text_[at_++];
    }
    return {Token::Kind::Operator, std::move(op)};
  }

  Token Number() {
    const std::size_t start = at_;
    if (text_[at_] == '-' || text_[at_] == '+') ++at_;
    std::size_t digits = 0;
    for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_) ++digits;
    if (at_ < text_.size() && text_[at_] == '.') {
      for (++at_; at_ < text_.size() && IsDigit(text_[at_]); ++at_) ++digits;
    }
    // Refuses a number with no digits and a number run into a name, as in 12abc; both 5. and .5
    // tokenize.
    if (digits == 0 || (at_ < text_.size() && IsNameCharacter(text_[at_]))) RaiseMalformed();
    return {Token::Kind::Number, std::string(text_.substr(start, at_ - start))};
  }

  Token Word() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsNameCharacter(text_[at_])) ++at_;
    std::string word(text_.substr(start, at_ - start));
    // Keywords match in any case, and the token keeps the spelling as written.
    const std::string folded = FoldCase(word);
    if (folded == "and") return {Token::Kind::And, std::move(word)};
    if (folded == "or") return {Token::Kind::Or, std::move(word)};
    if (folded == "like") return {Token::Kind::Like, std::move(word)};
    if (folded == "true") return {Token::Kind::True, std::move(word)};
    if (folded == "false") return {Token::Kind::False, std::move(word)};
    return {Token::Kind::Name, std::move(word)};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

class Parser {
 public:
  Parser(std::string_view criteria, const RowStore& store) : tokens_(criteria), store_(store) {
    // Primes token_ with the first token; every later step reads token_ and calls Advance to move
    // on.
    Advance();
  }

  std::vector<RowFilter::Group> Parse() {
    std::vector<RowFilter::Group> groups = Disjunction();
    // Text left after a whole expression is refused, as in a = 1 b.
    if (token_.kind != Token::Kind::End) RaiseMalformed();
    return groups;
  }

 private:
  void Advance() { token_ = tokens_.Next(); }

  std::vector<RowFilter::Group> Disjunction() {
    std::vector<RowFilter::Group> groups = Conjunction();
    while (token_.kind == Token::Kind::Or) {
      Advance();
      // OR flattens: each side's groups are appended, so a OR (b OR c) makes three groups.
      for (RowFilter::Group& group : Conjunction()) groups.push_back(std::move(group));
    }
    return groups;
  }

  // ADO refuses an OR-ed group joined by AND, so a conjunction is one group.
  std::vector<RowFilter::Group> Conjunction() {
    std::vector<RowFilter::Group> first = Factor();
    if (token_.kind != Token::Kind::And) return first;
    // A parenthesized OR yields several groups and so cannot be joined by AND. (a = 1 OR b = 2)
    // AND c = 3 raises, while (a = 1 AND b = 2) AND c = 3 becomes one group of three.
    if (first.size() != 1) RaiseMalformed();
    RowFilter::Group group = std::move(first.front());
    while (token_.kind == Token::Kind::And) {
      Advance();
      std::vector<RowFilter::Group> next = Factor();
      if (next.size() != 1) RaiseMalformed();
      for (RowFilter::Comparison& comparison : next.front()) {
        group.push_back(std::move(comparison));
      }
    }
    return {std::move(group)};
  }

  std::vector<RowFilter::Group> Factor() {
    if (token_.kind == Token::Kind::Open) {
      Advance();
      std::vector<RowFilter::Group> groups = Disjunction();
      if (token_.kind != Token::Kind::Close) RaiseMalformed();
      Advance();
      return groups;
    }
    return {{Comparison()}};
  }

  RowFilter::Comparison Comparison() {
    if (token_.kind != Token::Kind::Name) RaiseMalformed();
    const auto field = store_.FindField(token_.text);
    // An unknown field raises kItemNotFound at parse time, not the malformed-text error.
    if (!field) Raise(kItemNotFound, kRecordsetSource);
    Advance();

    RowFilter::Comparison comparison;
    comparison.field = *field;
    comparison.op = OperatorOf(token_);
    Advance();
    if (token_.kind != Token::Kind::Text && token_.kind != Token::Kind::Number &&
        token_.kind != Token::Kind::True && token_.kind != Token::Kind::False) {
      RaiseMalformed();
    }
    SetValue(comparison, token_);
    Advance();
    return comparison;
  }

  static RowFilter::Operator OperatorOf(const Token& token) {
    using Op = RowFilter::Operator;
    if (token.kind == Token::Kind::Like) return Op::Like;
    if (token.kind != Token::Kind::Operator) RaiseMalformed();
    if (token.text == "=") return Op::Equal;
    if (token.text == "<>") return Op::NotEqual;
    if (token.text == "<") return Op::Less;
    if (token.text == ">") return Op::Greater;
    if (token.text == "<=") return Op::LessOrEqual;
    // The tokenizer makes only six operators, so the only one left here is >=.
    return Op::GreaterOrEqual;
  }

  void SetValue(RowFilter::Comparison& comparison, const Token& value) const {
    const FieldDefinition& field = store_.fields[comparison.field];
    // A text field takes any literal as folded text: Name = 5 compares the field's text against 5.
    comparison.text = IsText(field);
    if (comparison.op == RowFilter::Operator::Like) {
      if (!comparison.text || value.kind != Token::Kind::Text) RaiseMalformed();
      SetPattern(comparison, value.text);
      return;
    }
    const Variant literal = value.kind == Token::Kind::True    ? Variant(true)
                            : value.kind == Token::Kind::False ? Variant(false)
                                                               : Variant(value.text);
    if (comparison.text) {
      comparison.foldedText = FoldCase(literal.ToText());
      return;
    }
    try {
      // The literal is converted to the field's type once, here, rather than on every row. A
      // literal the type refuses makes the filter malformed.
      comparison.value = ToFieldValue(field, literal);
    } catch (const vb::Error&) {
      RaiseMalformed();
    }
  }

  static void SetPattern(RowFilter::Comparison& comparison, std::string_view pattern) {
    const auto isWildcard = [](char c) { return c == '*' || c == '%'; };
    const bool leading = !pattern.empty() && isWildcard(pattern.front());
    if (leading) pattern.remove_prefix(1);
    const bool trailing = !pattern.empty() && isWildcard(pattern.back());
    if (trailing) pattern.remove_suffix(1);
    // One wildcard may stand at each end and none inside. So *ab% becomes Contains ab, a*b raises,
    // and a lone * becomes Suffix with an empty pattern, which every text ends with.
    if (pattern.find_first_of("*%") != std::string_view::npos) RaiseMalformed();
    using Like = RowFilter::LikeMatch;
    comparison.like = leading ? (trailing ? Like::Contains : Like::Suffix)
                              : (trailing ? Like::Prefix : Like::Whole);
    comparison.foldedText = FoldCase(pattern);
  }

  Tokenizer tokens_;
  const RowStore& store_;
  Token token_;
};

// The order is read by its sign: negative, zero or positive, as CompareValues and string compare
// give it. Like is handled elsewhere and never holds here.
template <typename Order>
bool Holds(RowFilter::Operator op, Order order) {
  using Op = RowFilter::Operator;
  switch (op) {
    case Op::Equal:
      return order == 0;
    case Op::NotEqual:
      return order != 0;
    case Op::Less:
      return order < 0;
    case Op::Greater:
      return order > 0;
    case Op::LessOrEqual:
      return order <= 0;
    case Op::GreaterOrEqual:
      return order >= 0;
    case Op::Like:
      break;
  }
  return false;
}

bool Like(std::string_view text, RowFilter::LikeMatch match, std::string_view pattern) {
  using Match = RowFilter::LikeMatch;
  switch (match) {
    case Match::Whole:
      return text == pattern;
    case Match::Prefix:
      return text.starts_with(pattern);
    case Match::Suffix:
      return text.ends_with(pattern);
    case Match::Contains:
      return text.find(pattern) != std::string_view::npos;
  }
  return false;
}

}  // namespace

RowFilter::RowFilter(std::string_view criteria, const RowStore& store)
    : groups_(Parser(criteria, store).Parse()) {}

// Stops at the first comparison that fails and at the first group that passes.
bool RowFilter::Matches(const Row& row) const {
  for (const Group& group : groups_) {
    bool all = true;
    for (const Comparison& comparison : group) {
      if (!Matches(comparison, row)) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

bool RowFilter::Matches(const Comparison& comparison, const Row& row) const {
  const StoredValue& value = row.values[comparison.field];
  // A Null value fails every comparison, <> included.
  if (value.IsNull()) return false;
  if (!comparison.text) {
    return Holds(comparison.op, CompareValues(value, StoredValue::Viewing(comparison.value)));
  }
  // A text comparison fails on a value of any other kind.
  if (value.GetKind() != Variant::Kind::Text) return false;
  // scratch_ is reused from row to row to hold the folded text.
  FoldCaseInto(value.Text(), scratch_);
  if (comparison.op == Operator::Like)
    return Like(scratch_, comparison.like, comparison.foldedText);
  // Byte order of the folded texts: with text apple and literal b, compare is negative, so <
  // holds.
  return Holds(comparison.op, scratch_.compare(comparison.foldedText));
}

}  // namespace ado
