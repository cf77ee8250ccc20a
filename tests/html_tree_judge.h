// A judge of an HTML body's structure that stands apart from the program's own reader: the body
// is built into a document by HTML's tree-building rules (gumbo), as a mail reader builds it,
// and each character that shows is seen with the block elements and the inline elements it
// stands in (its chain), and with how its letters look by them (letter_style.h). A key pressed in
// the editor must leave every character it did not touch in the chain it stood in, looking as it
// looked.
//
// Only characters that are not white space count: how white space collapses is layout, and a
// hard blank (U+00A0) is white space here too, for the tree and for the editor's characters
// alike. The editor's characters are read as the tree builder decodes text: bytes that are not
// UTF-8, controls and noncharacters as U+FFFD, no NUL. Nothing here aborts or depends on a test
// framework, so a fuzz program may use it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace html_tree_judge {

// A character that shows, in document order.
struct ShownCharacter {
  std::string text;                 // one code point, in UTF-8
  std::vector<std::string> blocks;  // the tag names of its block ancestors, from the body down
  // Its other ancestors below the body, from the body down: the tag name and the attributes
  // that make one link or font another, as `a href="http://x"`.
  std::vector<std::string> inlines;
  // The innermost table and row it stands in, each numbered in the order their start tags come
  // (0: none), and how many tables and rows have begun before it: what tells a table's lines
  // apart, which a block's names do not.
  std::size_t table = 0;
  std::size_t row = 0;
  std::size_t tablesAndRowsBegun = 0;
  // Its innermost block, numbered in the order the blocks' first shown characters come (0:
  // none): whether two characters stand in one paragraph or in two.
  std::size_t block = 0;
};

// The characters a body shows as the tree builder builds it: the text of its text nodes less
// white space, references decoded, nothing of <head>, <title>, <script>, <style>, <template>,
// <iframe>, <noembed> or <noframes>.
std::vector<ShownCharacter> ShownByTree(std::string_view html);

// What a key did to the characters ShownByTree gives of the body before it, by their places
// there. A character taking the chain of another is not judged where that one is unknown.
struct Edit {
  std::size_t at = 0;       // where characters were taken out and put in
  std::size_t removed = 0;  // characters taken out at `at`
  std::string inserted;     // put in at `at` (its white space shows nothing)
  // The inserted text takes the blocks and the inline elements of this one; only its blocks
  // where `insertedInlinesUnknown` (white space lies between them, whose chain is not seen).
  std::optional<std::size_t> insertedTakeBlocksOf;
  bool insertedInlinesUnknown = false;
  // A line moved into the line before it: [movedBegin, movedEnd) take the blocks of another
  // and keep their own inline elements.
  std::size_t movedBegin = 0;
  std::size_t movedEnd = 0;
  std::optional<std::size_t> movedTakeBlocksOf;
  // Inserted text with a line break: what follows its last line break starts a line of its
  // own and takes the chain of this one instead (unjudged where unknown).
  std::optional<std::size_t> lastInsertedLineTakesChainOf;
  bool lastInsertedLineInlinesUnknown = false;
  // Enter at a caret on a line that shows nothing: which of the empty lines between the shown
  // characters `at - 1` and `at` it stands on, and how many stand there. Where the tree shows that
  // line as a list's empty last item, Enter moves it out of the list, and text typed after Enter
  // stands after the list (in an item of the list around it, where one holds it); where it shows
  // an empty item of no list, in a new item after it.
  std::optional<std::size_t> enterOnEmptyLine;
  std::size_t emptyLinesThere = 0;
  // Backspace took away a rule (<hr>) that stood right before the caret, just before the
  // character `at`, and nothing else: one rule fewer there, every character in its chain, and
  // every line as it was (each block's edge and <br> between two characters still there).
  bool ruleTaken = false;
  // The editor showed the line before the caret apart from the caret's (a line break between);
  // else (a cell's tab of no table, which the tree builder does not see) the rule alone may
  // have parted them in the tree, and whether they stay apart there is not judged.
  bool linesApartAtRule = true;
};

// The key "\b" is Backspace, a line break alone ("\r\n", "\n" or "\r") is Enter, anything else
// is typed text. Given the editor's characters before the key (html::VisibleCharacter::text,
// a line break as "\r\n") and its caret among them, what the key does to the shown characters:
// - Enter moves none, and every character keeps its chain.
// - Typed text goes in at the caret and takes the blocks and inline elements of the character
//   before it on its line or, at the line's start or a cell's (after a tab), of the one after it
//   in its cell; on an empty line or in an empty cell, unjudged. At a link's edge it may also
//   stand outside the link, as browsers end a link where it ends. What follows a line break in
//   it stands at the start of the line after, before the caret's next character: it takes that
//   one's chain, or at the line's end that of the one before the caret. Text typed after Enter
//   is judged as the two keys at once: "\r\nx". After Enter at the end of a line's text (line
//   breaks alone before the typed line), as browsers start the new line: where a
//   link ends at the caret, the new line stands outside it (the inline elements outside the
//   link kept, those from it in gone); where a heading whose end tag is written ends at the
//   caret, the new line is a block of body text after it (a div or p in its place, the same
//   blocks around). Text typed after Enter stands in every block its neighbour stands in but
//   the innermost, the very elements: a new item of the same list, a new paragraph of the same
//   quote. After Enter on an empty line, see Edit::enterOnEmptyLine.
// - Backspace after a letter takes it out; after a blank, a tab or at the start, nothing.
// - Backspace at a line's start moves the line (up to the next line break) into the line
//   before, whose last character lends it its blocks; unjudged where that line has none after
//   its last cell's tab (the moved line goes after the tab, out of that cell). The
//   moved line keeps its own inline elements: it takes none of the line before's.
Edit EditOfKey(const std::vector<std::string>& editorCharacters, std::size_t caret,
               std::string_view key);

// What Enter at the caret does to the lines, as the tree shows the body: on a list's (ul, ol,
// menu) empty last item it moves that line out of the list, no line more, as browsers do; on
// another empty item of a list, unknown (browsers split the list there); anywhere else it starts
// a new line. Unknown too where the tree and the editor read the body apart before the caret, or
// the tree does not show which empty line the caret stands on. An item is empty where it holds
// no text but blanks, no element but one <br>, and blocks and inline elements that hold nothing.
enum class EnterLine { kNewLine, kLeavesList, kUnknown };
EnterLine EnterAt(std::string_view html, const std::vector<std::string>& editorCharacters,
                  std::size_t caret);

// Backspace right after a rule, where the editor declares that it takes the rule away alone
// (outlook::memory::BackspaceTakesRuleAt): the rule goes, and what shows stays as it was.
Edit EditOfRuleTaken(const std::vector<std::string>& editorCharacters, std::size_t caret);

// A key typed into the row's last cell that Backspace emptied, its tab gone with its text: what
// is typed stands in that cell, its tab showing again before it, as typed at an empty cell's start.
Edit EditOfKeyInEmptiedCell(const std::vector<std::string>& editorCharacters, std::size_t caret,
                            std::string_view key);

// A key pressed over a selection, the editor's characters [low, high): Backspace takes them
// out, Enter or typed text replaces them. As a browser does, the selection goes first (the rest
// of its last line moves up into its first line, as a Backspace at a line's start moves one)
// and the key then acts at `low` as EditOfKey says, but for typed text where the selection
// starts with a letter: it takes that letter's chain, as browsers and word processors write it
// (selecting "bold plain" from a bold letter and typing gives bold text; from a plain letter into
// bold, plain text); where it starts with a blank, the blank's blocks (its inline elements are
// not seen). Else typed text takes the chain of its neighbour before on the line, else of the one
// after.
// Text typed where the selection took the line's start and a line break is not judged.
Edit EditOfSelection(const std::vector<std::string>& editorCharacters, std::size_t low,
                     std::size_t high, std::string_view key);

// The editor's characters (html::VisibleCharacter::text) as they count here: their code points
// that are not white space, in order. Where they differ from ShownByTree's, the two readings
// part and an edit past that point cannot be placed among the tree's characters.
std::vector<std::string> ShownByEditor(const std::vector<std::string>& editorCharacters);

// How many leading characters the tree builder and the editor show alike, and one more where
// both end there (their ends agree too): the tree builds a document of every body, and where the
// two agree the editor's places are the tree's. Not past the first character the tree builder
// moved out of a table: the places between characters there are not the source's; nor past an
// end tag the tree builder took for the end of an element of another name (it takes any end
// tag it has no name for as the end of any element it has no name for): its tree there is not
// HTML's.
std::size_t ShownAlike(std::string_view html, const std::vector<std::string>& editorCharacters);

// How many of the tree's leading characters (the end counting as one) an edit needs to place:
// those it reads from, and the one after what it takes out, which fixes where text goes in.
std::size_t Reach(const Edit& edit);

// Empty when the body after the key shows the characters before with the edit, each untouched
// one in the chain it stood in and each moved or typed one in the chain it takes; else a
// readable description of the first wrong character and its chains. Each untouched character
// looks as it looked, and a typed one as the one whose chain it takes where it stands in its
// inline elements; a moved line keeps the look its blocks' style attributes and its inline
// elements gave it (a span carrying a block's style, a font shorthand in its parts, keeps it),
// not its blocks' own (a heading's size), and takes that of the block it moves into where nothing
// of its own set it; moved into raw text (xmp), it keeps nothing.
std::string JudgeEdit(std::string_view before, std::string_view after, const Edit& edit);

// JudgeEdit where the body before shows the editor's characters as the tree does up to the
// edit's reach; nothing where the two readings part before it and the edit cannot be placed,
// or where the edit takes out a character the tree builder could not decode (U+FFFD) or brings
// one beside another, as the bytes then may decode otherwise.
std::optional<std::string> JudgeEditWherePlaced(std::string_view before,
                                                const std::vector<std::string>& editorCharacters,
                                                std::string_view after, const Edit& edit);

}  // namespace html_tree_judge
