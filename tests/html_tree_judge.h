// A judge of an HTML body's structure that stands apart from the program's own reader: the body
// is built into a document by HTML's tree-building rules (gumbo), as a mail reader builds it,
// and each character that shows is seen with the block elements it stands in. A key pressed in
// the editor must leave every character it did not touch in the blocks it stood in.
//
// Only characters that are not white space count: how white space collapses is layout, and a
// hard blank (U+00A0) is white space here too, for the tree and for the editor's characters
// alike. Nothing here aborts or depends on a test framework, so a fuzz program may use it.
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
};

// The characters a body shows as the tree builder builds it: the text of its text nodes less
// white space, references decoded, nothing of <head>, <title>, <script>, <style>, <template>,
// <iframe>, <noembed> or <noframes>.
std::vector<ShownCharacter> ShownByTree(std::string_view html);
// Whether the tree builder reads the body without a parse error: only then do browsers, and this
// program's own reader, build it alike (a broken body may be built otherwise by each).
bool ParsesCleanly(std::string_view html);

// What a key did to the characters ShownByTree gives of the body before it, by their places
// there. A character taking the chain of another is not judged where that one is unknown.
struct Edit {
  std::size_t at = 0;       // where characters were taken out and put in
  std::size_t removed = 0;  // characters taken out at `at`
  std::string inserted;     // put in at `at` (its white space shows nothing)
  std::optional<std::size_t> insertedTakeBlocksOf;
  // A line moved into the line before it: [movedBegin, movedEnd) take the blocks of another.
  std::size_t movedBegin = 0;
  std::size_t movedEnd = 0;
  std::optional<std::size_t> movedTakeBlocksOf;
};

// The key "\b" is Backspace, a line break alone ("\r\n", "\n" or "\r") is Enter, anything else
// is typed text. Given the editor's characters before the key (html::VisibleCharacter::text,
// a line break as "\r\n") and its caret among them, what the key does to the shown characters:
// - Enter moves none.
// - Typed text goes in at the caret and takes the blocks of the character before it on its
//   line or, at the line's start or a cell's (after a tab), of the one after it in its cell; on
//   an empty line or in an empty cell, unjudged.
// - Backspace after a letter takes it out; after a blank, a tab or at the start, nothing.
// - Backspace at a line's start moves the line (up to the next line break) into the line
//   before, whose last character lends it its blocks; unjudged where that line has none.
Edit EditOfKey(const std::vector<std::string>& editorCharacters, std::size_t caret,
               std::string_view key);

// The editor's characters (html::VisibleCharacter::text) as they count here: their code points
// that are not white space, in order. Where they differ from ShownByTree's, the two readings
// part and an edit past that point cannot be placed among the tree's characters.
std::vector<std::string> ShownByEditor(const std::vector<std::string>& editorCharacters);

// Empty when the body after the key shows the characters before with the edit, each untouched
// one in the blocks it stood in and each moved or typed one in those it takes; else a readable
// description of the first wrong character and its chains of blocks.
std::string JudgeEdit(std::string_view before, std::string_view after, const Edit& edit);

}  // namespace html_tree_judge
