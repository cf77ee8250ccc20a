/*
 * Builds the pieces of the process list window's entries: the name shown for a process, the padded
 * entry that carries its list number after the name, the key that names a process e-mail by its
 * two ids, and the scroll width a name needs. NameFitsTheList is the check to run before building
 * an entry, since ProcessListEntry only pads and never cuts a long name.
 */
#include "process/process_list_entries.h"

#include <algorithm>

#include "platform/forms/constants.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace modProcess {

std::string ProcessListName(const std::string& subject) {
  return vb::Trim(subject).empty() ? std::string(kNoProcessName) : subject;
}

std::string ProcessListEntry(const std::string& name, vb::Long listNumber) {
  // The max keeps the count from going below zero. A 3-character name gets 497 blanks, so list
  // number 7 gives the name, 497 blanks, then "Index7EIndex".
  const vb::Long blanks = std::max<vb::Long>(0, kListEntryWidth - vb::Len(name));
  return name + vb::Space(blanks) + "Index" + vb::CStr(listNumber) + "EIndex";
}

std::string ProcessKey(const std::string& entryId, const std::string& storeId) {
  return "EID" + entryId + ",SID" + storeId + "ESID";
}

std::int32_t NameExtentPixels(const forms::Form& window, const std::string& name) {
  const float pixels =
      window.ScaleX(static_cast<float>(window.TextWidth(name)), forms::vbTwips, forms::vbPixels);
  // CLng rounds halves to even, so 10.5 becomes 10 and 11.5 becomes 12.
  const vb::Long width = vb::CLng(static_cast<double>(pixels) + 10);
  return width > 0 ? width : 0;
}

}  // namespace modProcess

namespace modProcess {

bool NameFitsTheList(const std::string& name) {
  if (vb::Len(name) <= kListEntryWidth) return true;
  vb::MsgBox("The process name is longer than the " + vb::CStr(kListEntryWidth) +
                 " characters the process list can show." + vb::vbCrLf + vb::vbCrLf +
                 "Please shorten it and try again.",
             vb::vbExclamation, "Name Too Long - " + shell::AppTitle());
  return false;
}

}  // namespace modProcess
