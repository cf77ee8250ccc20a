/*
 * Tests the file name helpers used for attachments. RemoveSpecialCharFromFilename cleans a name,
 * VerifyWindowsPathLlimit checks a path's length, MakeDuplicateFileName numbers a path,
 * GetAttachmentName finds a free numbered path, and ReverseString reverses a string. Each cleaned
 * name is also written into a fresh staging folder, and that folder must then list exactly that
 * one file, so every cleaned name is one Windows will write as given.
 */
#include "engine/file_names.h"

#include <ostream>
#include <string>
#include <vector>

#include "engine/storage_folders.h"
#include "engine/temp_folder_fixture.h"
#include "platform/vb/text.h"
#include "platform/win/ansi.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace {

using FileNamesTest = addin_test::TempFolderTest;

struct NameCase {
  std::string name;
  std::string cleaned;
};
void PrintTo(const NameCase& row, std::ostream* out) {
  *out << "'" << row.name << "'";
}

class FileNameTable : public FileNamesTest, public ::testing::WithParamInterface<NameCase> {};

// Writing the cleaned name and listing the folder shows the name is neither rejected nor changed
// into some other entry.
TEST_P(FileNameTable, CleansTheNameIntoOneFileOfTheStagingFolder) {
  const NameCase& row = GetParam();
  const std::string cleaned = basWindowsFileRelated::RemoveSpecialCharFromFilename(row.name);
  EXPECT_EQ(cleaned, row.cleaned);

  UseTempFolder();
  ASSERT_TRUE(basWindowsFileRelated::CreateStorageFolders());
  const std::string staging = basWindowsFileRelated::StagingFolder();
  Files().WriteAll(staging + "\\" + cleaned, "x");
  EXPECT_EQ(Files().Dir(staging + "\\", win::vbNormal), std::vector<std::string>{cleaned});
}

// "%20" becomes a space and "#" becomes "_". A name left empty or made only of dots becomes "_".
// Trailing dots and blanks are dropped, so "%20" ends as "_". Control characters and reserved
// punctuation become "_". Reserved device names get a leading "_", whether they stand alone or
// come before an extension, and even with a blank before it. Only COM and LPT followed by one
// digit 0 to 9 or superscript 1 to 3 count as reserved; longer names, other superscripts,
// fractions and a bare COM stay unchanged.
INSTANTIATE_TEST_SUITE_P(
    AttachmentNames, FileNameTable,
    ::testing::Values(
        // The two replacements.
        NameCase{"My%20File#1.txt", "My File_1.txt"}, NameCase{"100%20off#1.pdf", "100 off_1.pdf"},
        NameCase{"Über Maß.pdf", "Über Maß.pdf"},
        // Names Windows would not write as given.
        NameCase{"", "_"}, NameCase{".", "_"}, NameCase{"..", "_"}, NameCase{"...", "_"},
        NameCase{"%20", "_"}, NameCase{"report. .", "report"},
        NameCase{"tab\there.txt", "tab_here.txt"}, NameCase{"line\r\nbreak.txt", "line__break.txt"},
        NameCase{"Q3: plan?.doc", "Q3_ plan_.doc"}, NameCase{"a\\..\\b.txt", "a_.._b.txt"},
        // Reserved device names, also with an extension.
        NameCase{"CON", "_CON"}, NameCase{"con.txt", "_con.txt"},
        NameCase{"NUL.tar.gz", "_NUL.tar.gz"}, NameCase{"Aux .txt", "_Aux .txt"},
        NameCase{"COM1.log", "_COM1.log"}, NameCase{"lpt9", "_lpt9"}, NameCase{"prn", "_prn"},
        NameCase{"COM0.txt", "_COM0.txt"}, NameCase{"lpt0", "_lpt0"},
        // The superscript digits, held in UTF-8 like every name, count as digits here.
        NameCase{"COM\u00B9", "_COM\u00B9"}, NameCase{"lpt\u00B2.log", "_lpt\u00B2.log"},
        NameCase{"Com\u00B3 .txt", "_Com\u00B3 .txt"},
        // The same name read from ANSI text: the codec gives the UTF-8 form the table holds.
        NameCase{win::FromAnsi("LPT\xB9.txt"), "_LPT\u00B9.txt"},
        NameCase{"CONSOLE.txt", "CONSOLE.txt"}, NameCase{"LPT10", "LPT10"},
        NameCase{"COM\u2074.txt", "COM\u2074.txt"}, NameCase{"LPT\u00B9\u00B9", "LPT\u00B9\u00B9"},
        NameCase{"COM\u00BD", "COM\u00BD"}, NameCase{"COM", "COM"}));

// 259 characters pass and 260 fail. The limit counts characters, so 259 two-byte é still pass. An
// empty path passes.
TEST(PathLimit, APathPassesBelow260Characters) {
  EXPECT_TRUE(basWindowsFileRelated::VerifyWindowsPathLlimit(std::string(259, 'p')));
  EXPECT_FALSE(basWindowsFileRelated::VerifyWindowsPathLlimit(std::string(260, 'p')));
  // Characters, not bytes.
  EXPECT_TRUE(basWindowsFileRelated::VerifyWindowsPathLlimit(vb::StringOf(259, "é")));
  EXPECT_TRUE(basWindowsFileRelated::VerifyWindowsPathLlimit(""));
}

struct NumberCase {
  std::string path;
  vb::Long number;
  std::string numbered;
};
void PrintTo(const NumberCase& row, std::ostream* out) {
  *out << "'" << row.path << "' " << row.number;
}

class NumberingTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberingTable, PutsTheNumberBeforeTheExtensionOfTheFilesOwnName) {
  const NumberCase& row = GetParam();
  EXPECT_EQ(basWindowsFileRelated::MakeDuplicateFileName(row.path, row.number), row.numbered);
}

// The number goes before the last dot of the file's own name; dots in folder names, after either
// kind of separator, are ignored. A name without a dot gets the number at its end, and 40000 shows
// numbers above the 16-bit range work.
INSTANTIATE_TEST_SUITE_P(
    Paths, NumberingTable,
    ::testing::Values(NumberCase{"report.pdf", 0, "report0.pdf"},
                      NumberCase{"README", 0, "README0"},
                      NumberCase{"archive.tar.gz", 1, "archive.tar1.gz"},
                      NumberCase{"C:\\Temp\\a.txt", 12, "C:\\Temp\\a12.txt"},
                      NumberCase{"C:\\my.folder\\README", 3, "C:\\my.folder\\README3"},
                      NumberCase{"C:\\v1.2/README", 3, "C:\\v1.2/README3"},
                      NumberCase{"C:\\Temp\\a.txt", 40000, "C:\\Temp\\a40000.txt"}));

// A free path comes back unchanged. With a.txt and a0.txt taken, numbering starts at 0 and reaches
// a1.txt, and the caller's path variable is updated to the name returned.
TEST_F(FileNamesTest, NumbersATakenNameFromTheGivenPath) {
  UseTempFolder();
  std::string path = "C:\\Temp\\a.txt";
  EXPECT_EQ(basWindowsFileRelated::GetAttachmentName(path), "C:\\Temp\\a.txt");

  Files().WriteAll("C:\\Temp\\a.txt", "");
  Files().WriteAll("C:\\Temp\\a0.txt", "");
  EXPECT_EQ(basWindowsFileRelated::GetAttachmentName(path), "C:\\Temp\\a1.txt");
  EXPECT_EQ(path, "C:\\Temp\\a1.txt");

  Files().MkDir("C:\\Temp\\v1.2");
  Files().WriteAll("C:\\Temp\\v1.2\\README", "");
  path = "C:\\Temp\\v1.2\\README";
  // The dot in the v1.2 folder is not taken for an extension, so the number is put after README.
  EXPECT_EQ(basWindowsFileRelated::GetAttachmentName(path), "C:\\Temp\\v1.2\\README0");
}

TEST(ReverseString, ReversesCharacters) {
  EXPECT_EQ(basWindowsFileRelated::ReverseString("fdp.troper"), "report.pdf");
  // Reversal keeps the two-byte ä whole instead of reversing its bytes.
  EXPECT_EQ(basWindowsFileRelated::ReverseString("äb"), "bä");
  EXPECT_EQ(basWindowsFileRelated::ReverseString(""), "");
}

}  // namespace
