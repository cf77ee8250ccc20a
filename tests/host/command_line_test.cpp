// The host's command line and a script's first line: what each option takes, and the messages
// that name what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/outlook_version.h"

namespace {

// A program folder the tests only compare paths against: a bare deliverable name such as Scribbet
// is expected as /opt/scribbet/bin/Scribbet.so.
const std::filesystem::path kProgramFolder = "/opt/scribbet/bin";

// The message of the refusal; "" when the line was taken.
std::string Refusal(const std::vector<std::string>& arguments) {
  // Only host::CommandLineError is caught, so any other exception from the parser escapes and
  // fails the test instead of passing as a refusal.
  try {
    host::ParseCommandLine(arguments, kProgramFolder);
    return "";
  } catch (const host::CommandLineError& wrong) {
    return wrong.what();
  }
}

// The same for a script's first line, taken into fresh default Options so that nothing set by
// another case carries over.
std::string ScriptLineRefusal(const std::string& firstLine) {
  host::Options options;
  try {
    host::TakeScriptLineOptions(firstLine, options, kProgramFolder);
    return "";
  } catch (const host::CommandLineError& wrong) {
    return wrong.what();
  }
}

// Each option with a value takes the next argument; --addin may come twice, each value appended in
// order; the bare argument left over becomes the script.
TEST(CommandLine, EachOptionTakesItsValue) {
  const host::Options options = host::ParseCommandLine(
      {"--sandbox", "box", "--mailbox", "mail.json", "--addin", "Scribbet", "--addin",
       "lib/Other.so", "--no-explorer", "--outlook-version", "11.0.0.8312", "play.txt"},
      kProgramFolder);
  EXPECT_EQ(options.sandbox, "box");
  EXPECT_EQ(options.mailbox, "mail.json");
  // A bare deliverable name lies beside the program; a path is taken as it is.
  EXPECT_EQ(options.addins,
            (std::vector<std::filesystem::path>{kProgramFolder / "Scribbet.so", "lib/Other.so"}));
  EXPECT_TRUE(options.noExplorer);
  EXPECT_EQ(options.outlookVersion, "11.0.0.8312");
  EXPECT_EQ(options.script, "play.txt");
  EXPECT_FALSE(options.help);
  // -h sets help on its own, with no script beside it.
  EXPECT_TRUE(host::ParseCommandLine({"-h"}, kProgramFolder).help);
}

// The cases show that a value is taken only as the next argument (--sandbox=box is an unknown
// option, even after the script) and that a second bare argument is refused as a second script.
TEST(CommandLine, AWrongCommandLineIsRefusedNamingWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"play.txt", "--sandbox=box"}, "unknown option --sandbox=box"},
      {{"--mailbox"}, "--mailbox needs a value: --mailbox FILE"},
      {{"--sandbox"}, "--sandbox needs a value: --sandbox FOLDER"},
      {{"play.txt", "--addin"}, "--addin needs a value: --addin LIBRARY"},
      {{"--outlook-version"}, "--outlook-version needs a value: --outlook-version VERSION"},
      {{"one.txt", "two.txt"}, "one script only, not both one.txt and two.txt"},
      {{"--outlook-version", "abc"},
       "--outlook-version takes four numbers such as 14.0.0.4760, not \"abc\""},
      {{"--outlook-version", "14"},
       "--outlook-version takes four numbers such as 14.0.0.4760, not \"14\""},
  };
  for (const auto& test : cases) {
    // The trace names a failing case by its first argument; both version cases show
    // --outlook-version, and their messages tell them apart.
    SCOPED_TRACE(test.arguments.front());
    EXPECT_EQ(Refusal(test.arguments), test.message);
  }
}

TEST(CommandLine, AScriptsFirstLineAddsOnlyTheOptionsAScriptMaySet) {
  host::Options options;
  host::TakeScriptLineOptions("#!scribbet-outlook --addin Scribbet --outlook-version 12.0.0.6504",
                              options, kProgramFolder);
  EXPECT_EQ(options.addins, std::vector<std::filesystem::path>{kProgramFolder / "Scribbet.so"});
  EXPECT_EQ(options.outlookVersion, "12.0.0.6504");
  // Any other first line is the script's own.
  host::TakeScriptLineOptions("# --addin Scribbet", options, kProgramFolder);
  // Still one add-in: a line that is not an options line leaves the earlier value as it was,
  // neither adding to it nor clearing it.
  EXPECT_EQ(options.addins.size(), 1U);

  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"#!scribbet-outlook --addin", "--addin needs a value: --addin LIBRARY"},
      {"#!scribbet-outlook --no-explorer --outlook-version",
       "--outlook-version needs a value: --outlook-version VERSION"},
      {"#!scribbet-outlook --sandbox elsewhere",
       "--sandbox is an option a script cannot set (it may set --addin, --no-explorer and "
       "--outlook-version)"},
      {"#!scribbet-outlook --bogus", "--bogus is an option a script cannot set"},
      {"#!scribbet-outlook --outlook-version 2010",
       "--outlook-version takes four numbers such as 14.0.0.4760, not \"2010\""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    // rfind(message, 0) == 0 checks that the refusal begins with the expected text, so a refusal
    // that goes on past it still matches.
    EXPECT_EQ(ScriptLineRefusal(test.line).rfind(test.message, 0), 0U)
        << ScriptLineRefusal(test.line);
  }
}

// A part of nine digits is taken and one of ten refused; empty parts, a sign, a trailing space,
// and three or five parts are all refused.
TEST(CommandLine, AnOutlookVersionIsFourNumbersWithDots) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"14.0.0.4760", true},      {"9.0.0.2416", true},    {"16.0.0.123456789", true},
      {"", false},                {"abc", false},          {"14.0.0", false},
      {"14.0.0.4760.1", false},   {"14..0.4760", false},   {".14.0.0", false},
      {"14.0.0.", false},         {"14.0.0.4760 ", false}, {"-14.0.0.4760", false},
      {"14.0.0.1234567890", false},
  };
  for (const auto& test : cases) {
    // The text is quoted in the failure message so that the empty and trailing-space cases can be
    // told apart.
    EXPECT_EQ(host::IsOutlookVersion(test.text), test.taken) << "\"" << test.text << "\"";
  }
}

}  // namespace
