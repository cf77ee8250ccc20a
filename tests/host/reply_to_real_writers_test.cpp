// A reply through the program, from a template, to a mail whose body a real word processor
// wrote: the reply quotes the original as the person reading it sees it, every letter in its
// place, both in the reply the program shows and in the draft it saves to the mailbox file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "host/mailbox/base64.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/rtf_text.h"

#include "host_program_support.h"
#include "written_by_real_writers.h"

namespace {

using written_by_real_writers::Compared;
using written_by_real_writers::CorpusFolder;
using written_by_real_writers::ExpectedTextOf;
using written_by_real_writers::FileText;

using Result = test_support::ChildRun;
using test_support::RootFolderNamed;
using test_support::SandboxWithMailbox;

// Runs the host on the sandbox with the script, never for longer than a minute; its error
// output with its output.
Result RunScriptIn(const std::filesystem::path& sandbox, const std::string& script) {
  const auto scriptPath = sandbox / "script.txt";
  std::ofstream(scriptPath) << script;
  return test_support::RunHostIn(sandbox, scriptPath.string());
}

// The text of the last item the host printed: its body's lines without the print's indent, read
// as HTML when the item is in that format (the print shows its markup).
std::string PrintedText(const std::string& output) {
  const std::string start = "\n  body:\n";
  const auto at = output.rfind(start);
  if (at == std::string::npos) return {};
  std::string body;
  std::size_t line = at + start.size();
  while (line < output.size()) {
    const auto end = std::min(output.find('\n', line), output.size());
    const std::string_view text(output.data() + line, end - line);
    if (!text.starts_with("    ") && !text.empty()) break;
    body.append(text.substr(std::min<std::size_t>(4, text.size()))) += "\n";
    line = end + 1;
  }
  const bool html = output.find("\n  format: HTML\n", output.rfind("\nitem ")) < at;
  return html ? html::TextFromHtml(body) : body;
}

// The text of the saved reply: its plain body, or the text of the body in the format it keeps
// when the plain body follows from it.
std::string SavedReplyText(const nlohmann::ordered_json& mailbox, std::string_view subject) {
  for (const auto& folder : mailbox["stores"][0]["root"]["folders"]) {
    if (folder["name"] != "Drafts") continue;
    for (const auto& item : folder["items"]) {
      if (item["subject"] != subject) continue;
      if (item.contains("body")) return item["body"].get<std::string>();
      if (item.contains("rtfBody")) {
        return outlook::memory::TextFromRtf(item["rtfBody"].get<std::string>());
      }
      if (item.contains("rtfBodyBase64")) {
        return outlook::memory::TextFromRtf(
            host::mailbox::Base64Decode(item["rtfBodyBase64"].get<std::string>()).value_or(""));
      }
      if (item.contains("htmlBody")) {
        return html::TextFromHtml(item["htmlBody"].get<std::string>());
      }
    }
  }
  return {};
}

// What follows the quoted original's header in a reply, as the comparison sees it.
std::string QuotedOriginal(const std::string& reply) {
  const std::string header = "Subject: Quote for 40 office chairs\n";
  const std::string compared = Compared(reply);
  const auto at = compared.find(header);
  return at == std::string::npos ? std::string() : compared.substr(at + header.size());
}

TEST(ReplyToARealWritersMail, QuotesEveryLetterOfTheOriginal) {
  const struct {
    const char* document;  // in the corpus, by writer
    const char* body;      // the mail's member that holds it
  } cases[] = {
      // Hebrew in AbiWord's rich text: letters as bytes of Windows code page 1255, its
      // punctuation (geresh, gershayim, dash, ellipsis) as stand-ins of their own.
      {"abiword/hebrew.rtf", "rtfBodyBase64"},
      // pandoc's rich text of a German price list: a table of three columns, quotation marks,
      // the euro sign and umlauts as Unicode escapes.
      {"pandoc/prices_german.rtf", "rtfBodyBase64"},
      // pandoc's HTML of the same list.
      {"pandoc/prices_german.html", "htmlBody"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.document);
    const auto document = CorpusFolder() / each.document;
    const std::string body = FileText(document);
    const std::string expected = Compared(FileText(ExpectedTextOf(document)));
    ASSERT_FALSE(body.empty());
    ASSERT_FALSE(expected.empty());

    auto file = nlohmann::ordered_json::parse(host::SampleMailboxJson());
    auto& mail = RootFolderNamed(file, "Inbox")["items"][0];
    mail.erase("body");
    mail[each.body] =
        std::string_view(each.body) == "rtfBodyBase64" ? host::mailbox::Base64Encode(body) : body;
    const auto sandbox = SandboxWithMailbox(file);

    const Result result =
        RunScriptIn(sandbox,
                    "close\n"
                    "go \"\\\\Mailbox - Jane Smith\\\\Inbox\"\n"
                    "select-items \"Quote for 40 office chairs\"\nanswer No\n"
                    "context-menu \"Respond using Scribbet\" \"Reply using Template\"\n"
                    "  click imgClose\n  select lstEmails \"Quote (Sample)\"\n"
                    "  click cmdInsert\n"
                    "save\n"
                    "print item\n");
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string printed = PrintedText(result.output);
    EXPECT_NE(printed.find("Project: [Enter Project Name Here]"), std::string::npos)
        << result.output;
    // The original ends the reply: every line of it, in order, and nothing after it.
    EXPECT_EQ(QuotedOriginal(printed), expected) << result.output;

    const auto saved = nlohmann::ordered_json::parse(FileText(sandbox / "mailbox.json"), nullptr,
                                                     /*allow_exceptions=*/false);
    ASSERT_FALSE(saved.is_discarded());
    const std::string replyText = SavedReplyText(saved, "RE: Quote for 40 office chairs");
    EXPECT_NE(replyText.find("Project: [Enter Project Name Here]"), std::string::npos) << replyText;
    EXPECT_EQ(QuotedOriginal(replyText), expected) << replyText;
    std::filesystem::remove_all(sandbox);
  }
}

}  // namespace
