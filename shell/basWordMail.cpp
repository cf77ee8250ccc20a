#include "shell/basWordMail.h"

#include "platform/forms/desktop.h"
#include "platform/forms/top_level_window.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/ansi.h"
#include "shell/basError.h"
#include "shell/shell_globals.h"

namespace basWordMail {

namespace {
// What survives the trip through the system's 8-bit text.
std::string AsAnsi(const std::string& text) {
  return win::FromAnsi(win::ToAnsi(text));
}
}  // namespace

std::string OutlookVersion() {
  basError::TraceCall("OutlookVersion", 0);
  const std::string version = shell::OutlookAppOrCreate()->Version();
  return vb::Left(version, vb::InStr(version, ".") - 1);
}

int MessageBox4Word(const std::string& prompt, int style, const std::string& title) {
  basError::TraceCall("MessageBox4Word", 0);
  forms::Desktop& desktop = forms::TheDesktop();
  forms::TopLevelWindow* owner = desktop.Foreground();
  const int answer = vb::MsgBox(AsAnsi(prompt), style, AsAnsi(title));
  // The person may have switched windows meanwhile; a window that has gone is left alone.
  if (owner != nullptr) desktop.BringToFront(*owner);
  return answer;
}

bool NeedsSafeInspector() {
  shell::OutlookAppOrCreate();
  const std::string reversed = vb::StrReverse(shell::AutoOutlookApp()->Version());
  const double build = vb::Val(vb::StrReverse(vb::Left(reversed, vb::InStr(reversed, ".") - 1)));
  return build >= 6515 && OutlookVersion() == "10";
}

}  // namespace basWordMail
