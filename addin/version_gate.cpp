/*
 * Checks the running Outlook's major version against the current build's inclusive range. When it
 * falls outside, it asks with a Yes/No box whether to open the download page, and opens the page
 * only on Yes.
 */
#include "addin/version_gate.h"

#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "shell/basStartup.h"
#include "shell/basWordMail.h"
#include "shell/build_configuration.h"
#include "shell/shell_globals.h"

namespace {

// The deliverable for Outlook 2007 and later starts at major version 12.
bool IsOutlook2007Build() { return build::CurrentBuild().minOutlookMajor >= 12; }

}  // namespace

// The wording turns on the build's minimum major. A build starting at 12 or above says it needs
// the newer Outlook and points to the older deliverable; any other build says the reverse.
std::string version_gate::WrongVersionQuestion() {
  const std::string& title = shell::AppTitle();
  const bool build2007 = IsOutlook2007Build();
  return "You have installed a version of " + title +
         (build2007 ? " that only works with Outlook 2007."
                    : " that only works with Outlook 2000, 2002 and 2003.") +
         "\r\n" +
         (build2007 ? "You can download the Outlook 2000, 2002 or 2003 version of "
                    : "You can download the Outlook 2007 version of ") +
         title + " from:" + "\r\n" + std::string(kDownloadAddress) + "\r\n\r\n" +
         "Would you like to go to the page and download the correct version now?";
}

bool version_gate::FitsOutlook() {
  const vb::Long major = vb::CLng(basWordMail::OutlookVersion());
  const build::Configuration& current = build::CurrentBuild();
  // Both bounds count as fitting: with a range of 9 to 11, version 11 passes and 12 asks.
  if (major >= current.minOutlookMajor && major <= current.maxOutlookMajor) return true;
  const int answer = vb::MsgBox(WrongVersionQuestion(), vb::vbYesNo | vb::vbInformation,
                                std::string(kQuestionTitle));
  if (answer == vb::vbYes) basStartup::ShellOpen(kDownloadAddress);
  return false;
}
