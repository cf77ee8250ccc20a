#include "process/process_keys.h"

#include <string_view>

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "process/process_error_report.h"
#include "shell/basError.h"

namespace modProcess {

namespace {

// The text between the first `opening` and the first `closing`. Markers missing or out of
// order make a negative length, which Mid refuses with error 5.
std::string Between(const std::string& text, std::string_view opening, std::string_view closing) {
  const vb::Long open = vb::InStr(text, opening);
  const vb::Long close = vb::InStr(text, closing);
  const vb::Long start = open + vb::Len(opening);
  return vb::Mid(text, start, close - start);
}

void SplitProcessKey(const std::string& processKey, std::string& entryId, std::string& storeId,
                     std::string_view procedure) {
  try {
    basError::TraceCall(procedure, 0);
    entryId = Between(processKey, "EID", ",");
    storeId = Between(processKey, "SID", "ESID");
  } catch (...) {
    basError::TraceCall(std::string(procedure) + "_Error", 10000);
    ReportProcessError(vb::CurrentError(), "modProcess." + std::string(procedure));
  }
}

}  // namespace

void GetEntryIdAndStoreId(const std::string& processKey, std::string& entryId,
                          std::string& storeId) {
  SplitProcessKey(processKey, entryId, storeId, "GetEntryIdAndStoreId");
}

void GetEntryIDStoreID(const std::string& processKey, std::string& entryId, std::string& storeId) {
  SplitProcessKey(processKey, entryId, storeId, "GetEntryIDStoreID");
}

vb::Long GetIndex(const std::string& listEntry) {
  const vb::Long closing = vb::InStrRev(listEntry, "EIndex");
  if (closing == 0) vb::Raise(vb::kInvalidProcedureCall);
  // "EIndex" itself ends in "Index": look only before it. A name may hold the word too, so the
  // one that counts is the last.
  const vb::Long opening = closing > 1 ? vb::InStrRev(listEntry, "Index", closing - 1) : 0;
  if (opening == 0) vb::Raise(vb::kInvalidProcedureCall);
  const vb::Long start = opening + 5;
  return vb::CLng(vb::Mid(listEntry, start, closing - start));
}

}  // namespace modProcess
