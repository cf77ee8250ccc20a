// Feeds arbitrary text to the tag replacement and the HTML conversions: plain text to HTML,
// the fragment cut and the HTML clipboard format. No crash, no hang, and the clipboard data's
// offsets always point at its markers and at the fragment that was returned.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/html_clipboard.h"
#include "engine/html_conversion.h"
#include "engine/recipient_names.h"
#include "engine/template_tags.h"
#include "platform/outlook/memory/builder.h"
#include "platform/redemption/memory/library.h"
#include "platform/transcript/transcript.h"
#include "platform/win/machine.h"
#include "shell/shell_globals.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The stand-in Outlook with one addressee whose name properties each input rewrites.
struct Setting {
  win::ScopedMachine machine;
  outlook::memory::Builder outlook;
  std::shared_ptr<outlook::memory::AddressEntry> person;
  std::shared_ptr<redemption::memory::Library> library;
  std::shared_ptr<redemption::SafeMailItem> target;

  Setting() {
    shell::Data().gOutlookApp = outlook.App();
    auto mailbox = outlook.ExchangeMailbox();
    person = outlook.SmtpUser("Fuzz Person", "fuzz@example.com");
    auto mail = outlook.AddMail(mailbox->DefaultFolder(outlook::olFolderDrafts), "Draft");
    mail->Recipients()->Add("Fuzz Person");
    library = std::make_shared<redemption::memory::Library>(outlook.App());
    target = library->CreateSafeMailItem();
    target->SetItem(mail);
  }
};

std::size_t HeaderNumber(const std::string& data, std::size_t at, const std::string& label) {
  Check(data.compare(at, label.size(), label) == 0);
  const std::string digits = data.substr(at + label.size(), 10);
  for (char c : digits) Check(c >= '0' && c <= '9');
  Check(data.compare(at + label.size() + 10, 2, "\r\n") == 0);
  return std::stoul(digits);
}

// The clipboard data: header, markers where the offsets say, the fragment between them.
void CheckClipboardData(const std::string& block, const std::string& fragment) {
  const std::string start = html_clip::kStartFragmentMarker;
  const std::string end = html_clip::kEndFragmentMarker;
  Check(block.size() >= html_clip::kHeaderLength + start.size() + end.size() + 10);
  Check(block.compare(block.size() - 10, 10, std::string(10, '\0')) == 0);
  const std::string data = block.substr(0, block.size() - 10);
  Check(data.compare(0, 13, "Version:1.0\r\n") == 0);
  Check(HeaderNumber(data, 13, "StartHTML:") == html_clip::kHeaderLength);
  const std::size_t endHtml = HeaderNumber(data, 35, "EndHTML:");
  const std::size_t startFragment = HeaderNumber(data, 55, "StartFragment:");
  const std::size_t endFragment = HeaderNumber(data, 81, "EndFragment:");
  Check(endHtml == data.size());
  Check(startFragment >= html_clip::kHeaderLength + start.size());
  Check(startFragment <= endFragment && endFragment + end.size() <= endHtml);
  Check(data.compare(startFragment - start.size(), start.size(), start) == 0);
  Check(data.compare(endFragment, end.size(), end) == 0);
  Check(data.compare(startFragment, endFragment - startFragment, fragment) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  transcript::Current().Clear();  // the clipboard records each write; keep memory flat
  if (size == 0) return 0;
  // The first byte picks the Outlook version and the names; the rest is the template text.
  const std::uint8_t options = data[0];
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  setting.outlook.App()->SetVersion((options & 1) ? "14.0.0.4760" : "11.0.0.6515");
  const std::string name = text.substr(0, text.find('\n'));
  setting.person->SetProperty(basGlobals::PR_GIVEN_NAME, name.substr(0, name.size() / 2));
  setting.person->SetProperty(basGlobals::PR_SURNAME, name.substr(name.size() / 2));

  std::string fullName;
  std::string firstName;
  basGlobals::GetFullName(nullptr, name, fullName, firstName);

  std::string plain = text;
  bool dateOnly = (options & 2) != 0;
  basGlobals::ReplaceTemplateTag(plain, (options & 4) ? setting.target : nullptr, "Recipient",
                                 dateOnly);

  std::string html =
      (options & 8) ? basGlobals::ConvertPlainTextToHtml(text) : basGlobals::GetHtmlFromBody(text);
  if (options & 16) html = text;  // the text taken as HTML as it is
  const html_clip::HtmlParts parts = html_clip::SplitFragment(html);
  Check(parts.contextStart + parts.fragment + parts.contextEnd == html);

  bool forward = (options & 32) != 0;
  const std::string fragment = html_clip::CopyHTMLToClipBoard(
      html, (options & 4) ? setting.target : nullptr, "Recipient", forward);
  win::Clipboard& clipboard = win::CurrentMachine().Clipboard();
  CheckClipboardData(clipboard.GetData(html_clip::GetHTMLFormat()), fragment);

  std::string templateHtml = text;
  basGlobals::SetParagraphSpacing(text);
  html_clip::MergeHTMLIntoBody(templateHtml, html, nullptr, forward);
  return 0;
}
