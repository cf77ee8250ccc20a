// Keys in an HTML body, made so that what shows afterwards is what showed before with that one
// edit at the caret (the characters of visible_characters.h): typed text shows just there and the
// caret stands after it; Backspace takes away just the character before the caret.
//
// HTML has rules that can make an edit show otherwise than meant: a <br> that ends a paragraph
// shows nothing, a blank at a line's end or beside another does not show, a "<" or an "&"
// before new text may become a tag or a reference, a line break right after <pre> is dropped.
// So the edit is made in the plainest way first and then in the ways an editor of HTML mends
// those (a second <br> that holds the new line, a hard blank, "&lt;", a ";" after a
// reference, a line break after <pre>, the lines joined), each checked by reading the body
// around it (attempts.h, the checker); the first that shows as meant is kept. The keys declared
// here are the one place that decides what a key writes, each in a file of its own (README.md:
// typing.cpp, enter.cpp, raw_text_typing.cpp, backspace.cpp, erase_run.cpp), all climbing the
// one ladder of mending (mendings.h); the caret's kept reading (caret.h) settles plain letters
// and Backspace inside a line in the same plainest way, and tells where the rest are checked
// from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/visible_text.h"
#include "platform/outlook/memory/editor/key_place.h"
#include "platform/outlook/memory/editor/visible_characters.h"

namespace outlook::memory {

// A "<" or "&" the body shows as it stands just before offset, or a reference written there
// without its ";", that what is put at offset could make markup of or lengthen: written so that
// it no longer can ("&lt;", "&amp;", the ";" added), which shows the same. How many bytes that
// added before offset.
std::size_t EndStrayMarkupBefore(std::string& html, const std::vector<VisibleCharacter>& characters,
                                 std::size_t offset);

// What typed text shows as, character by character: a line break (CR LF, CR or LF) as CR LF.
std::vector<std::string> ShownCharacters(std::string_view typed);

// Puts typed text, a line break being Enter, at the caret of an HTML body; returns the caret
// after it. Where no way shows as meant, nothing changes.
// `softenHardBlank`: a hard blank just before the caret is the one the editor wrote for a blank
// typed last, which a letter typed now makes a plain blank again (an author's stays).
// `intoEmptiedCell`: the caret stands in a row's last cell that Backspace emptied, whose tab no
// longer shows; the text goes into it (at `place.insertAt`), its tab showing again before it.
std::size_t TypeIntoHtml(std::string& html, KeyPlace& place, std::string_view typed,
                         bool softenHardBlank, bool intoEmptiedCell = false);

// Puts typed text, already written as an element whose text is raw takes it (<xmp>, <textarea>)
// as `source`, at a caret inside such an element; returns the caret after it. Where
// `referencesRead`, a "</" and letters before the caret that the text could make the element's
// end tag of is written "&lt;/".
std::size_t TypeIntoRawText(std::string& html, KeyPlace& place, std::string_view source,
                            std::string_view typed, bool referencesRead);

// Whether Backspace at the caret changes nothing, as word processors keep it: at the text's
// start, at a table cell's start (its tab before the caret), after a row's or a table's line
// break (the start of the line after a table or after a row), and at a table's first cell;
// where the line would join the raw text of an <xmp> though it holds markup, which that text
// cannot hold, or would take the text after the tab of a cell no table holds with it into the
// block before (JoinCannotShow); after a line's text and its line break, before the tab of a cell
// no table holds (which HTML does not see) where the text after it starts no block of its own,
// which the join would take into the line's paragraph; and where taking the character away
// would join a stray byte of UTF-8 and the next into one character, which would show otherwise.
// Never right after a rule, which Backspace takes away (BackspaceTakesRuleAt).
bool BackspaceKeepsAt(std::string_view html, std::size_t caret);

// Whether Backspace at the caret takes away only a rule that stands right before it
// (horizontal_rule.h), what shows staying as it was: a key that changes the body, though none of
// its characters.
bool BackspaceTakesRuleAt(std::string_view html, std::size_t caret);

// Backspace at the caret of an HTML body; returns the caret after it. Right after a rule it
// takes the rule away alone (horizontal_rule.h), the caret staying where it is. At a table
// cell's start nothing changes, as word processors do; at a line's start it joins the line onto the
// one before (line_join.h). Where no way of the edit shows as meant (after raw text, in markup
// broken past mending), nothing changes either. Where the key empties a row's last cell, whose tab
// then no longer shows, `emptiedCell` is where in the body that cell's content stood (what is typed
// next goes there); else it is cleared.
std::size_t EraseBeforeInHtml(std::string& html, KeyPlace& place,
                              std::optional<std::size_t>& emptiedCell);

// Erases the characters of `place` from `from` up to its caret, none of them a line break or a
// character the markup makes (a cell's tab), as one edit checked as a key's is: their text goes,
// and an inline element that held only that text; the other tags between stay. Returns the caret
// after it; where no way shows as meant, nothing changes and the caret stays. `emptiedCell` as
// for EraseBeforeInHtml; `runAt`, where given, is set to where the run stood in the body after
// the edit.
std::size_t EraseRunInHtml(std::string& html, KeyPlace& place, std::size_t from,
                           std::optional<std::size_t>& emptiedCell, std::size_t* runAt = nullptr);

// Where the start tags of the inline elements that open right before `offset` begin, read from
// `from` (`offset` where none does): what a run of text from `offset` on empties may go from
// there, and an element closed before it (an empty bookmark) stays.
std::size_t InlineStartTagsBefore(std::string_view html, std::size_t from, std::size_t offset);

}  // namespace outlook::memory
