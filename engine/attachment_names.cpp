// Names for copied attachments: unique among the target's attachments, and free of the
// characters no file name may hold.
#include "engine/attachment_names.h"

#include <string>
#include <vector>

#include "engine/attachment_references.h"
#include "platform/outlook/attachment.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace {

std::vector<std::string> FileNames(outlook::Item& item) {
  const auto attachments = item.Attachments();
  const vb::Long count = attachments->Count();
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (vb::Long i = 1; i <= count; ++i) names.push_back(attachments->Item(i)->FileName());
  return names;
}

// Compared as whole names: a name holding "," must not match parts of its neighbours.
vb::Long Occurrences(const std::vector<std::string>& names, const std::string& name) {
  vb::Long count = 0;
  for (const std::string& each : names) {
    if (vb::StrComp(each, name, vb::vbTextCompare) == 0) ++count;
  }
  return count;
}

// The number goes before the extension; a name without one takes it at its end.
std::string Numbered(const std::string& name, vb::Long number) {
  const std::size_t dot = name.rfind('.');
  const std::string suffix = "_" + std::to_string(number);
  if (dot == std::string::npos) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

}  // namespace

namespace basGlobals {

std::string GetUniqueAttachmentName(const std::string& fileName, const std::string& contentId,
                                    outlook::Item& templateItem, outlook::Item& target,
                                    std::string& html) {
  std::string candidate = fileName;
  try {
    const std::vector<std::string> templateNames = FileNames(templateItem);
    const std::vector<std::string> targetNames = FileNames(target);
    // The candidate grows from its previous form: report_1.pdf, then report_1_2.pdf.
    for (vb::Long k = 1;
         Occurrences(targetNames, candidate) > 0 || Occurrences(templateNames, candidate) >= 2;
         ++k) {
      candidate = Numbered(candidate, k);
    }
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.GetUniqueAttachmentName", shell::AppTitle());
  }
  if (vb::StrComp(candidate, fileName, vb::vbBinaryCompare) != 0)
    html = attachment_references::RenameFile(html, fileName, contentId, candidate);
  return candidate;
}

std::string RemoveSpecChars(const std::string& name) {
  std::string cleaned = name;
  for (const char* character : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
    cleaned = vb::Replace(cleaned, character, "");
  return cleaned;
}

}  // namespace basGlobals
