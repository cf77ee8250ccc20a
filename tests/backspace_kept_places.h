// Where Backspace changes nothing, as word processors keep a body, told from the tree HTML's
// rules build (html_tree_judge.h) and the characters shown, apart from the editor's own rule
// (outlook::memory::BackspaceKeepsAt): a test that asked the editor which places stay would
// pass an editor that kept one place more. Nothing here aborts or depends on a test framework,
// so a fuzz program may use it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html_tree_judge.h"
#include "platform/html/visible_text.h"

namespace backspace_kept_places {

enum class Keeping {
  kChanges,  // Backspace takes a character or joins a line
  kKeeps,    // the body stays
  // One of the families below, where what stays turns on markup the tree does not show, or the
  // tree and the editor read the body apart before the caret's neighbours: the editor's own
  // declaration stands.
  kEditorsWord,
};

// Backspace at each caret among the editor's characters of a body (html::VisibleCharacters). The
// body stays
// - at the text's start;
// - at a cell's start, its tab before the caret;
// - after the line break between the text of one table's row and what follows it in another
//   row or outside the table, or what precedes a table and its first cell: the line after a
//   row or a table, a table's first cell.
// The editor's word stands, and only there,
// - where a line break of that kind is one of two or more between the two texts (an empty
//   line, an empty row, a <br> that ends a cell's text), or a table or row begins between two
//   texts of one row or of no table: which of the line breaks is the table's, the tree does not
//   show;
// - where the line before is an <xmp>'s raw text, which cannot take a line holding markup;
// - where the line after the caret holds the tab of a cell no table holds (HTML sees no cell), or
//   the line break before it stands at a table's tag (a row's, a table's, a cell's) that the
//   tree shows no table or row edge for: a tag no table holds;
// - where the character taken, or one beside it, shows as U+FFFD (bytes that are not UTF-8,
//   which the going character could join into one);
// - where the tree and the editor show the characters up to the one after the caret apart.
// The body is read once for all its carets.
class KeptPlaces {
 public:
  KeptPlaces(std::string_view html, const std::vector<html::VisibleCharacter>& characters);

  Keeping At(std::size_t caret) const;

 private:
  // The tree's reading of the body, read at the first line break asked about: Backspace
  // elsewhere needs none.
  struct TreeReading {
    std::vector<html_tree_judge::ShownCharacter> shown;
    std::size_t alike;                     // html_tree_judge::ShownAlike
    std::vector<std::size_t> shownBefore;  // the tree's characters before each caret
  };

  const TreeReading& Tree() const;
  Keeping AfterLineBreak(std::size_t caret) const;
  bool LineHoldsCellOfNoTable(std::size_t caret) const;
  bool TableTagAfter(std::size_t character) const;

  std::string html_;
  // Their texts as the tree's judge takes them: a tab the text keeps (preformatted) is a blank.
  std::vector<std::string> characters_;
  std::vector<std::size_t> offsets_;  // where each stands in the body
  mutable std::optional<TreeReading> tree_;
};

}  // namespace backspace_kept_places
