#include "shell/basWordMail.h"

#include "platform/forms/desktop.h"
#include "platform/forms/top_level_window.h"
#include "platform/redemption/prog_ids.h"
#include "platform/redemption/safe_item_window.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"
#include "platform/word/document.h"
#include "shell/basError.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace basWordMail {

namespace {
// What survives the trip through the system's 8-bit text.
std::string AsAnsi(const std::string& text) {
  return win::FromAnsi(win::ToAnsi(text));
}

// Word's application behind the inspector's Word editor. Outlook 2002 from build 6515 on guards
// the inspector's WordEditor, so there it is reached through Redemption's safe inspector. An
// editor that is no Word document fails as late binding would, with 438.
std::shared_ptr<word::Application> WordOf(const std::shared_ptr<outlook::Inspector>& inspector) {
  std::shared_ptr<com::Object> editor;
  if (NeedsSafeInspector()) {
    const auto safeInspector =
        shell::CreateObjectAs<redemption::SafeInspector>(redemption::kSafeInspector);
    safeInspector->SetItem(inspector);
    editor = safeInspector->WordEditor();
  } else {
    if (!inspector) vb::Raise(vb::kObjectNotSet);
    editor = inspector->WordEditor();
  }
  if (!editor) vb::Raise(vb::kObjectNotSet);
  const auto document = std::dynamic_pointer_cast<word::Document>(editor);
  if (!document) vb::Raise(vb::kMemberNotSupported);
  return document->Application();
}

// The template's full name: the add-in's folder followed by the file name ("\...").
std::string FullNameOf(const std::string& fileName) {
  return win::CurrentMachine().Profile().AppPath() + fileName;
}

// Word's add-in of that name, or nothing when Word has none.
std::shared_ptr<word::AddIn> FindAddIn(const word::Application& word, const std::string& name) {
  std::shared_ptr<word::AddIn> found;
  vb::PassOver([&] { found = word.AddIns()->Item(name); });
  return found;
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

void LoadWordTemplate(const std::shared_ptr<outlook::Inspector>& inspector,
                      const std::string& fileName) {
  const std::shared_ptr<word::Application> word = WordOf(inspector);
  // From here on nothing reaches the caller: Word refusing the file is the one report.
  vb::PassOver([&] {
    const std::string fullName = FullNameOf(fileName);
    std::shared_ptr<word::AddIn> addIn = FindAddIn(*word, fullName);
    if (!addIn && win::CurrentMachine().Files().FileExists(fullName)) {
      addIn = FindAddIn(*word, vb::Left(fileName, static_cast<vb::Long>(fileName.size()) - 4));
      if (!addIn) {
        try {
          addIn = word->AddIns()->Add(fullName);
        } catch (const std::exception&) {
          vb::MsgBox(vb::CurrentError().Description(), vb::vbOKOnly, shell::AppTitle());
        }
      }
    }
    if (addIn && !addIn->Installed()) addIn->SetInstalled(true);
  });
  vb::PassOver([&] { inspector->Activate(); });
}

void MarkWordTemplateSaved(const std::shared_ptr<outlook::Inspector>& inspector,
                           const std::string& fileName) {
  vb::PassOver([&] { WordOf(inspector)->Templates()->Item(FullNameOf(fileName))->SetSaved(true); });
}

}  // namespace basWordMail
