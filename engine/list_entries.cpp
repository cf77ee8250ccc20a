#include "engine/list_entries.h"

#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace {

// Where a folder list entry's hidden EntryID starts.
constexpr vb::Long kFolderEntryColumns = 250;

// The text, then blanks up to the column, then the id, made in one piece: the template window
// makes one such entry for every template it lists.
std::string Padded(std::string_view text, vb::Long columns, std::string_view id) {
  const vb::Long blanks = columns - vb::Len(text);
  if (blanks < 0) vb::Raise(vb::kInvalidProcedureCall);
  std::string entry;
  entry.reserve(text.size() + static_cast<std::size_t>(blanks) + id.size());
  entry.append(text);
  entry.append(static_cast<std::size_t>(blanks), ' ');
  entry.append(id);
  return entry;
}

}  // namespace

namespace Quillset {

std::string PadListEntry(std::string_view name, std::string_view id) {
  if (vb::Len(name) > kFolderEntryColumns) vb::Raise(vb::kInvalidProcedureCall);
  return Padded(name, kFolderEntryColumns, id);
}

std::string GetListEntryId(std::string_view entry) {
  return vb::Mid(entry, kFolderEntryColumns + 1);
}

}  // namespace Quillset

namespace basSearch {

std::string MakeListEntry(std::string_view text, vb::Integer index) {
  // A subject too long for its columns is cut rather than refused: one long subject must not
  // fail the whole list, and the position has to stay where GetListId reads it.
  const std::string visible = vb::Left(text, kTemplateEntryColumns);
  return Padded(visible, kTemplateEntryColumns, vb::CStr(index));
}

vb::Long GetListId(std::string_view entry) {
  return vb::CLng(vb::Val(vb::Mid(entry, kTemplateEntryColumns + 1)));
}

}  // namespace basSearch
