// The desktop's open and save file dialogs, played from a script: each dialog takes the next
// queued answer, a path or a cancel; with none queued the person cancels. What a dialog was
// given and how it ended are recorded in the transcript as "file-dialog" entries.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "platform/vb/integer_types.h"

namespace win {

// Hides the dialog's read-only check box.
inline constexpr vb::Long OFN_HIDEREADONLY = 4;

// The dialog structure in its 76-byte form, in the platform's field order. The buffers are
// texts here: lpstrFile and lpstrFileTitle hold their NUL padding, and their nMax fields say
// how many characters the dialog may write into them (the terminating NUL included).
struct OPENFILENAME {
  vb::Long lStructSize = 0;
  vb::Long hwndOwner = 0;
  vb::Long hInstance = 0;
  std::string lpstrFilter;  // description NUL pattern NUL ... NUL
  std::string lpstrCustomFilter;
  vb::Long nMaxCustFilter = 0;
  vb::Long nFilterIndex = 0;
  std::string lpstrFile;
  vb::Long nMaxFile = 0;
  std::string lpstrFileTitle;
  vb::Long nMaxFileTitle = 0;
  std::string lpstrInitialDir;
  std::string lpstrTitle;
  vb::Long Flags = 0;
  vb::Integer nFileOffset = 0;     // out: where the file name starts in lpstrFile
  vb::Integer nFileExtension = 0;  // out: where the extension starts (after its ".")
  std::string lpstrDefExt;
  vb::Long lCustData = 0;
  vb::Long lpfnHook = 0;
  std::string lpTemplateName;
};

class FileDialogs {
 public:
  // The next dialog chooses this path, as typed: a default extension is added when its file
  // name has none.
  void QueueChoice(std::string path);
  // The next dialog is cancelled.
  void QueueCancel();
  bool HasQueuedAnswer() const { return !answers_.empty(); }
  // How many queued answers no dialog has taken yet.
  std::size_t PendingAnswers() const { return answers_.size(); }
  // The structure the last dialog was handed, before it answered; for tests to look at.
  const std::optional<OPENFILENAME>& LastShown() const { return lastShown_; }

  // Nonzero when a file was chosen; it is then written into the structure. 0 when the person
  // cancels, or when the chosen path does not fit nMaxFile (nothing is written then).
  vb::Long GetSaveFileName(OPENFILENAME& dialog);
  vb::Long GetOpenFileName(OPENFILENAME& dialog);

 private:
  vb::Long Show(const char* kind, OPENFILENAME& dialog);

  std::deque<std::optional<std::string>> answers_;  // nullopt: cancel
  std::optional<OPENFILENAME> lastShown_;
};

// The dialog functions of the current machine, under their platform names.
vb::Long GetSaveFileNameA(OPENFILENAME& dialog);
vb::Long GetOpenFileNameA(OPENFILENAME& dialog);

}  // namespace win
