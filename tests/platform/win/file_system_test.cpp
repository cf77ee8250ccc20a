/*
 * Tests for win::FileSystem, which maps Windows-style paths onto a host folder (the machine's
 * sandbox) and raises Visual Basic error numbers. The first fixture gives each test a fresh
 * machine. Tests write and read through Windows paths, then check the outcome through Dir,
 * FileExists, FolderExists, HostPath and the transcript lines recorded since the fixture was
 * built. The second fixture makes its own sandbox on the host beside an "outside" folder and
 * plants symbolic links, hard links, a named pipe and a lock, to check that no operation reaches
 * past the drives and shares. Errors are compared as the numbers ErrorNumberOf returns for a call,
 * with 0 where nothing was raised.
 */
#include "platform/win/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "error_number.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace {

using test_support::ErrorNumberOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace fs = std::filesystem;

// Fixture whose members are built in declaration order: the machine first, then the file system
// reference taken from it, then the transcript mark.
class WinFileSystem : public ::testing::Test {
 protected:
  // Base folder for most tests. Tests write files straight into it without MkDir, and a missing
  // parent raises kPathNotFound, so the machine must already hold this folder.
  const std::string docs = "C:\\Users\\jsmith\\Documents";
  win::ScopedMachine machine;
  // Must stay below machine. Members initialise in declaration order, so moving it up would call
  // Files() on a machine not yet built.
  win::FileSystem& files = machine->Files();
  // Transcript entry count at construction. Anything logged before the test body runs is excluded
  // from Transcript().
  std::size_t transcriptStart = transcript::Current().Entries().size();

  // Text of the entries recorded from transcriptStart onward, so each expectation sees only this
  // test's file operations.
  std::string Transcript() const { return transcript::Current().Text(transcriptStart); }
};

TEST_F(WinFileSystem, ResolvesNamesWithoutLetterCaseAndKeepsTheCaseTheyWereMadeWith) {
  files.WriteAll(docs + "\\Report.TXT", "first");
  // Lookup ignores letter case and accepts forward slashes as separators.
  EXPECT_TRUE(files.FileExists("c:/USERS/jsmith/documents/report.txt"));
  EXPECT_EQ(files.ReadAllBytes("C:\\users\\JSMITH\\Documents\\REPORT.txt"), "first");

  // Rewriting under a differently cased name replaces the content but keeps the stored name
  // "Report.TXT", as the next Dir shows.
  files.WriteAll("c:\\users\\jsmith\\DOCUMENTS\\report.txt", "second");
  EXPECT_THAT(files.Dir(docs + "\\*"), ElementsAre("Report.TXT"));
  EXPECT_EQ(files.ReadAllBytes(docs + "\\Report.TXT"), "second");

  files.MkDir("c:\\users\\jsmith\\documents\\Letters");
  // HostPath gives each component in its stored case. "LETTERS" therefore maps to the "Letters"
  // folder just made, and the drive maps to a "C" folder under the sandbox.
  EXPECT_EQ(files.HostPath("C:\\USERS\\JSMITH\\DOCUMENTS\\LETTERS"),
            machine->Sandbox() / "C" / "Users" / "jsmith" / "Documents" / "Letters");
  // A folder is not a file for FileExists, while FolderExists accepts a trailing separator.
  EXPECT_FALSE(files.FileExists(docs + "\\Letters"));
  EXPECT_TRUE(files.FolderExists(docs + "\\letters\\"));
}

TEST_F(WinFileSystem, APathTextOf259CharactersWorksAnd260RaisesError75) {
  const std::string folder = docs + "\\";
  // The folder text is 26 characters, so 259 − 26 − 4 = 229 'n's plus ".txt" gives exactly 259
  // characters, which the ASSERT checks.
  const std::string longest = folder + std::string(259 - folder.size() - 4, 'n') + ".txt";
  ASSERT_EQ(longest.size(), 259u);
  files.WriteAll(longest, "x");
  EXPECT_TRUE(files.FileExists(longest));

  // Same build with 260, giving one 'n' more. Writing, reading and MkDir are all refused with
  // error 75.
  const std::string tooLong = folder + std::string(260 - folder.size() - 4, 'n') + ".txt";
  EXPECT_EQ(ErrorNumberOf([&] { files.WriteAll(tooLong, "x"); }), vb::kPathFileAccessError);
  EXPECT_EQ(ErrorNumberOf([&] { files.ReadAllBytes(tooLong); }), vb::kPathFileAccessError);
  EXPECT_EQ(ErrorNumberOf([&] { files.MkDir(tooLong); }), vb::kPathFileAccessError);
  // The refused write created nothing.
  EXPECT_FALSE(files.FileExists(tooLong));

  // Windows counts characters, not UTF-8 bytes.
  const std::string accented = folder + std::string(259 - folder.size() - 5, 'n') + "\u00e9.txt";
  // One 'n' fewer plus "é" keeps the text at 259 characters but makes it 260 UTF-8 bytes. Success
  // shows the limit counts characters.
  files.WriteAll(accented, "x");
  EXPECT_TRUE(files.FileExists(accented));
}

TEST_F(WinFileSystem, NeverLeavesTheSandbox) {
  // Each path climbs above a drive or share, or is rooted, relative, drive-relative, in device
  // form or a host path. None names a place inside a drive, so each is refused with kPathNotFound.
  const char* escapes[] = {"C:\\..\\outside.txt",
                           "C:\\Users\\..\\..\\outside.txt",
                           "C:/Users/jsmith/../../../outside.txt",
                           "/tmp/outside.txt",
                           "\\outside.txt",
                           "outside.txt",
                           "C:outside.txt",
                           "\\\\?\\C:\\outside.txt",
                           "\\\\server\\share\\..\\..\\outside.txt"};
  for (const char* path : escapes) {
    EXPECT_EQ(ErrorNumberOf([&] { files.WriteAll(path, "x"); }), vb::kPathNotFound) << path;
    // A refused path also reads as absent, rather than raising.
    EXPECT_FALSE(files.FileExists(path)) << path;
  }

  // ".." that stays inside the drive is applied, as Windows does.
  files.WriteAll("C:\\Users\\jsmith\\..\\jsmith\\.\\Documents\\\\inside.txt", "x");
  // "..", "." and the doubled separator collapse to Documents\inside.txt.
  EXPECT_TRUE(files.FileExists(docs + "\\inside.txt"));
  // ".." from Users stops at the drive root, which is still inside the sandbox.
  EXPECT_EQ(files.HostPath("C:\\Users\\.."), machine->Sandbox() / "C");
  // A UNC path maps under Sandbox/UNC/<server>/<share>. Because nothing exists there yet, the case
  // is kept as given.
  EXPECT_EQ(files.HostPath("\\\\Server\\Share\\a.txt"),
            machine->Sandbox() / "UNC" / "Server" / "Share" / "a.txt");
}

TEST_F(WinFileSystem, RefusesNamesWithCharactersWindowsForbids) {
  // Each name holds one forbidden character, the tab included, and each write raises kBadFileName.
  for (const char* name : {"a<b", "a>b", "a:b", "a\"b", "a|b", "a?b", "a*b", "tab\tname"}) {
    EXPECT_EQ(ErrorNumberOf([&] { files.WriteAll(docs + "\\" + name, "x"); }), vb::kBadFileName)
        << name;
  }
  // Windows drops trailing dots and blanks.
  files.WriteAll(docs + "\\notes. ", "x");
  // A pattern that ends in a separator lists every file. "notes. " was stored as "notes".
  EXPECT_THAT(files.Dir(docs + "\\"), ElementsAre("notes"));
}

TEST_F(WinFileSystem, DirMatchesWildcardsWithoutLetterCase) {
  files.WriteAll(docs + "\\b.TXT", "");
  files.WriteAll(docs + "\\a.txt", "");
  files.WriteAll(docs + "\\c.log", "");
  files.WriteAll(docs + "\\readme", "");
  files.MkDir(docs + "\\Sub.txt");

  // Without vbDirectory only files match. The pattern ignores case, and "Sub.txt" is skipped.
  EXPECT_THAT(files.Dir(docs + "\\*.txt"), ElementsAre("a.txt", "b.TXT"));
  // With vbDirectory, folders join the list. The order is alphabetical without regard to case, so
  // "Sub.txt" comes after "b.TXT".
  EXPECT_THAT(files.Dir(docs + "\\*.TXT", win::vbDirectory),
              ElementsAre("a.txt", "b.TXT", "Sub.txt"));
  EXPECT_THAT(files.Dir(docs + "\\?.LOG"), ElementsAre("c.log"));
  // "*.*" also matches "readme", which has no dot.
  EXPECT_THAT(files.Dir(docs + "\\*.*"), ElementsAre("a.txt", "b.TXT", "c.log", "readme"));
  EXPECT_THAT(files.Dir(docs + "\\"), ElementsAre("a.txt", "b.TXT", "c.log", "readme"));
  // An exact folder name matches nothing unless vbDirectory is passed.
  EXPECT_THAT(files.Dir(docs + "\\sub.txt"), IsEmpty());
  EXPECT_THAT(files.Dir(docs + "\\sub.txt", win::vbDirectory), ElementsAre("Sub.txt"));
  // Naming a folder itself with vbDirectory lists just that folder's name.
  EXPECT_THAT(files.Dir("C:\\Users\\jsmith\\Documents", win::vbDirectory),
              ElementsAre("Documents"));
  // Listing in a missing folder gives an empty list, whereas Kill in a missing folder raises
  // kPathNotFound.
  EXPECT_THAT(files.Dir(docs + "\\Missing\\*"), IsEmpty());
}

TEST_F(WinFileSystem, KillDeletesMatchingFilesAndRaisesWhenNothingMatches) {
  files.WriteAll(docs + "\\a.txt", "");
  files.WriteAll(docs + "\\B.txt", "");
  files.WriteAll(docs + "\\keep.log", "");
  files.MkDir(docs + "\\folder.txt");

  // The pattern ignores case and deletes only files. The folder "folder.txt" survives, and each
  // deletion is logged.
  files.Kill(docs + "\\*.TXT");
  EXPECT_THAT(files.Dir(docs + "\\*", win::vbDirectory), ElementsAre("folder.txt", "keep.log"));
  EXPECT_NE(Transcript().find("file: deleted C:\\Users\\jsmith\\Documents\\a.txt\n"),
            std::string::npos);

  // A second Kill with nothing left to match raises kFileNotFound, and so does naming a folder.
  EXPECT_EQ(ErrorNumberOf([&] { files.Kill(docs + "\\*.txt"); }), vb::kFileNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { files.Kill(docs + "\\folder.txt"); }), vb::kFileNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { files.Kill(docs + "\\Missing\\*.txt"); }), vb::kPathNotFound);
}

TEST_F(WinFileSystem, FoldersAndReadsRaiseVisualBasicErrors) {
  files.MkDir(docs + "\\Box");
  files.WriteAll(docs + "\\Box\\item.txt", "x");
  // One row per refused call: a label for the failure message, the call, and the error number it
  // must raise.
  struct Case {
    const char* what;
    std::function<void()> call;
    long error;
  } cases[] = {
      {"MkDir existing", [&] { files.MkDir(docs + "\\box"); }, vb::kPathFileAccessError},
      {"MkDir on a file", [&] { files.MkDir(docs + "\\Box\\item.txt"); }, vb::kPathFileAccessError},
      {"MkDir without parent", [&] { files.MkDir(docs + "\\No\\Box"); }, vb::kPathNotFound},
      {"RmDir not empty", [&] { files.RmDir(docs + "\\Box"); }, vb::kPathFileAccessError},
      {"RmDir missing", [&] { files.RmDir(docs + "\\None"); }, vb::kPathNotFound},
      {"read missing file", [&] { files.ReadAllBytes(docs + "\\none.txt"); }, vb::kFileNotFound},
      {"read in missing folder", [&] { files.ReadAllBytes(docs + "\\No\\a.txt"); },
       vb::kPathNotFound},
      {"read a folder", [&] { files.ReadAllBytes(docs + "\\Box"); }, vb::kPathFileAccessError},
      {"write in missing folder", [&] { files.WriteAll(docs + "\\No\\a.txt", ""); },
       vb::kPathNotFound},
      {"write over a folder", [&] { files.WriteAll(docs + "\\Box", ""); },
       vb::kPathFileAccessError},
      {"FileLen missing", [&] { files.FileLen(docs + "\\none.txt"); }, vb::kFileNotFound},
      {"FileLen of a folder", [&] { files.FileLen(docs + "\\Box"); }, vb::kFileNotFound},
      {"copy missing", [&] { files.FileCopy(docs + "\\none.txt", docs + "\\b.txt"); },
       vb::kFileNotFound},
      {"rename missing", [&] { files.Name(docs + "\\none.txt", docs + "\\b.txt"); },
       vb::kFileNotFound},
      {"rename onto a taken name", [&] { files.Name(docs + "\\Box\\item.txt", docs + "\\box"); },
       vb::kFileAlreadyExists},
      {"Put before the first byte", [&] { files.WriteBinaryAt(docs + "\\p.bin", 0, "x"); }, 63},
  };
  // Rows run in order against the same Box, which stays non-empty throughout because no row
  // succeeds.
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf(c.call), c.error) << c.what;

  // Once item.txt is gone, Box is empty and RmDir succeeds even with the name in a different case.
  files.Kill(docs + "\\Box\\item.txt");
  files.RmDir(docs + "\\BOX");
  EXPECT_FALSE(files.FolderExists(docs + "\\Box"));
}

TEST_F(WinFileSystem, WritesAppendsPutsCopiesAndRenames) {
  const std::string file = docs + "\\data.bin";
  files.WriteAll(file, "abc");
  files.Append(file, "de");
  EXPECT_EQ(files.ReadAllBytes(file), "abcde");
  // Positions count from 1. Position 2 is the "b" of "abcde", so "XY" overwrites "bc", giving
  // "aXYde".
  files.WriteBinaryAt(file, 2, "XY");
  EXPECT_EQ(files.ReadAllBytes(file), "aXYde");
  // Position 8 is past the 5-byte end, so positions 6 and 7 are filled with zero bytes and the
  // file grows to 8.
  files.WriteBinaryAt(file, 8, "Z");
  EXPECT_EQ(files.ReadAllBytes(file), std::string("aXYde\0\0Z", 8));
  EXPECT_EQ(files.FileLen(file), 8);
  // Append creates a file that does not exist.
  files.Append(docs + "\\new.log", "line");
  EXPECT_EQ(files.ReadAllBytes(docs + "\\new.log"), "line");

  files.WriteAll(docs + "\\copy.bin", "old");
  // "COPY.bin" matches the existing copy.bin regardless of case, so the copy overwrites its "old"
  // content.
  files.FileCopy(file, docs + "\\COPY.bin");
  EXPECT_EQ(files.ReadAllBytes(docs + "\\copy.bin"), files.ReadAllBytes(file));

  files.Name(docs + "\\copy.bin", docs + "\\Moved.bin");
  // A rename that changes only letter case is allowed, and Dir then shows the new case.
  files.Name(docs + "\\moved.bin", docs + "\\MOVED.BIN");  // only the letter case changes
  EXPECT_THAT(files.Dir(docs + "\\m*"), ElementsAre("MOVED.BIN"));

  // Each line records the path exactly as the caller wrote it, and a 1-byte count is singular.
  // FileCopy logs only "copied", with no "written" line.
  EXPECT_EQ(Transcript(),
            "file: written C:\\Users\\jsmith\\Documents\\data.bin (3 bytes)\n"
            "file: appended C:\\Users\\jsmith\\Documents\\data.bin (2 bytes)\n"
            "file: written C:\\Users\\jsmith\\Documents\\data.bin at 2 (2 bytes)\n"
            "file: written C:\\Users\\jsmith\\Documents\\data.bin at 8 (1 byte)\n"
            "file: appended C:\\Users\\jsmith\\Documents\\new.log (4 bytes)\n"
            "file: written C:\\Users\\jsmith\\Documents\\copy.bin (3 bytes)\n"
            "file: copied C:\\Users\\jsmith\\Documents\\data.bin to "
            "C:\\Users\\jsmith\\Documents\\COPY.bin\n"
            "file: renamed C:\\Users\\jsmith\\Documents\\copy.bin to "
            "C:\\Users\\jsmith\\Documents\\Moved.bin\n"
            "file: renamed C:\\Users\\jsmith\\Documents\\moved.bin to "
            "C:\\Users\\jsmith\\Documents\\MOVED.BIN\n");
}

// A named pipe where the log is kept would hold the append up until some program read it.
TEST_F(WinFileSystem, ANamedPipeInAFilesPlaceIsRefusedNotWaitedOn) {
  const std::string log = docs + "\\TemplatesLogFile.csv";
  // The pipe is made directly on the host, at the place HostPath maps the log to.
  ASSERT_EQ(::mkfifo(files.HostPath(log).c_str(), 0600), 0);
  // Append raises 75 instead of opening the pipe.
  EXPECT_EQ(ErrorNumberOf([&] { files.Append(log, "a line\r\n"); }), vb::kPathFileAccessError);
  EXPECT_NE(ErrorNumberOf([&] { files.ReadAllBytes(log); }), 0);
  // The refused calls left no transcript lines.
  EXPECT_EQ(Transcript(), "");
}

TEST_F(WinFileSystem, ReadsTextThroughTheAnsiCodePage) {
  files.WriteAll(docs + "\\ansi.txt", "\x80 caf\xE9");
  // ReadAllText converts the stored bytes through the ANSI code page into UTF-8 text.
  EXPECT_EQ(files.ReadAllText(docs + "\\ansi.txt"), "\u20ac caf\u00e9");
}

TEST_F(WinFileSystem, AnInjectedFaultRefusesTheCallAndLeavesTheOldContent) {
  const std::string file = docs + "\\log.csv";
  files.WriteAll(file, "old");
  // Counted after the setup write, so only refused calls could add entries.
  const std::size_t before = transcript::Current().Entries().size();

  // One injected fault per row: the pattern it is bound to, the error for every write-like call,
  // and the error for reading.
  struct Case {
    win::FileFault fault;
    const char* pattern;
    long writeError;
    long readError;  // 0: reading still works
  } cases[] = {
      {win::FileFault::ReadOnly, "c:\\users\\jsmith\\documents\\LOG.CSV", 75, 0},
      {win::FileFault::ReadOnly, "C:\\Users\\jsmith\\Documents", 75, 0},  // the folder
      {win::FileFault::Locked, "*.csv", 70, 70},
      {win::FileFault::AccessDenied, "C:\\Users\\*\\Documents\\*", 75, 75},
  };
  for (const Case& c : cases) {
    files.InjectFailure(c.pattern, c.fault);
    // WriteAll, Append, WriteBinaryAt, Kill and Name each count as writing and raise writeError.
    EXPECT_EQ(ErrorNumberOf([&] { files.WriteAll(file, "new"); }), c.writeError) << c.pattern;
    EXPECT_EQ(ErrorNumberOf([&] { files.Append(file, "new"); }), c.writeError) << c.pattern;
    EXPECT_EQ(ErrorNumberOf([&] { files.WriteBinaryAt(file, 1, "new"); }), c.writeError)
        << c.pattern;
    EXPECT_EQ(ErrorNumberOf([&] { files.Kill(file); }), c.writeError) << c.pattern;
    EXPECT_EQ(ErrorNumberOf([&] { files.Name(file, docs + "\\other.csv"); }), c.writeError)
        << c.pattern;
    EXPECT_EQ(ErrorNumberOf([&] { files.ReadAllBytes(file); }), c.readError) << c.pattern;
    // Presence and length stay readable under every fault, and the 3 bytes of "old" are intact.
    EXPECT_TRUE(files.FileExists(file)) << c.pattern;
    EXPECT_EQ(files.FileLen(file), 3) << c.pattern;
    // Faults accumulate until cleared. Without this, the next row would still meet this row's
    // fault.
    files.ClearFailures();
    EXPECT_EQ(files.ReadAllBytes(file), "old") << c.pattern;
  }
  // No refused call was recorded.
  EXPECT_EQ(transcript::Current().Entries().size(), before);  // nothing refused was recorded

  // A fault bound to another file leaves this one writable.
  files.InjectFailure(docs + "\\other.txt", win::FileFault::Locked);
  files.WriteAll(file, "new");
  EXPECT_EQ(files.ReadAllBytes(file), "new");
}

// A sandbox in a folder of its own, beside a folder "outside" that holds a secret: whatever
// leads out of the sandbox lands in that folder, where the test looks. Shares live in
// <sandbox>/UNC, which is there. The links that lead out, and one that stays in the drive:
//   C:\ToOutside   -> outside              C:\Relative      -> ../../outside
//   C:\secret.txt  -> outside/secret.txt   C:\dangling.txt  -> outside/made.txt (missing)
//   C:\settings.json -> the sandbox's own settings file, beside the drives
//   \\server\share -> outside              C:\ToInside      -> C:\Inside
class WinFileSystemBounds : public ::testing::Test {
 protected:
  // Runs after every member initialiser, so the FileSystem is built over a sandbox path whose
  // folders this body has not yet made.
  WinFileSystemBounds() {
    fs::create_directories(sandbox / "C" / "Inside");
    fs::create_directories(sandbox / "UNC" / "server");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    std::ofstream(sandbox / "settings.json") << "{}";
    std::ofstream(sandbox / "C" / "Inside" / "mine.txt") << "mine";
    fs::create_directory_symlink(outside, sandbox / "C" / "ToOutside");
    // A relative target resolves from the link's own folder, sandbox/C. Two levels up is base, so
    // it reaches base/outside.
    fs::create_directory_symlink("../../outside", sandbox / "C" / "Relative");
    fs::create_symlink(outside / "secret.txt", sandbox / "C" / "secret.txt");
    fs::create_symlink(outside / "made.txt", sandbox / "C" / "dangling.txt");
    // Points from drive C to the sandbox's own settings file, which lives outside every drive
    // folder.
    fs::create_symlink(sandbox / "settings.json", sandbox / "C" / "settings.json");
    fs::create_directory_symlink(outside, sandbox / "UNC" / "server" / "share");
    fs::create_directory_symlink(sandbox / "C" / "Inside", sandbox / "C" / "ToInside");
  }
  // remove_all deletes the links themselves, not their targets. Removing base clears both the
  // sandbox and outside.
  ~WinFileSystemBounds() override { fs::remove_all(base); }

  // mkdtemp replaces the XXXXXX in place, which needs the writable data() buffer, and returns null
  // on failure. Each fixture gets a folder of its own.
  static fs::path NewFolder() {
    std::string pattern = fs::temp_directory_path() / "scribbet-bounds-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return pattern;
  }
  // Whole file as bytes, read in binary mode so that "\r\n" comes back unchanged.
  static std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The directory iterator gives names in no set order, which is why the names of base are matched
  // unordered.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Must precede sandbox and outside, which are built from it in declaration order.
  const fs::path base = NewFolder();
  const fs::path sandbox = base / "sandbox";
  const fs::path outside = base / "outside";
  win::FileSystem files{sandbox};
};

TEST_F(WinFileSystemBounds, NoPathResolvesOutsideTheDrivesAndShares) {
  const struct {
    const char* form;
    const char* path;
  } ways[] = {
      {"drive, climbing", "C:\\..\\..\\outside\\secret.txt"},
      {"share named ..", "\\\\..\\..\\outside\\secret.txt"},
      {"share named .. onto the settings", "\\\\..\\settings.json"},
      {"link to a folder", "C:\\ToOutside"},
      {"through a link to a folder", "C:\\toOUTSIDE\\secret.txt"},
      {"through a relative link", "C:\\Relative\\secret.txt"},
      {"link to a file", "C:\\secret.txt"},
      {"dangling link", "C:\\dangling.txt"},
      {"link to the settings", "C:\\settings.json"},
      {"share that is a link", "\\\\server\\share\\secret.txt"},
  };
  const std::string mine = "C:\\Inside\\mine.txt";
  // Most operations must refuse with kPathNotFound, as if the path led nowhere.
  const ::testing::Matcher<long> refused = vb::kPathNotFound;
  const struct {
    const char* operation;
    // Each operation takes the escaping path in the role its label names. Copy and rename try it
    // both as source and as target.
    std::function<void(const std::string&)> call;
    ::testing::Matcher<long> error;
  } operations[] = {
      {"read", [&](const std::string& path) { files.ReadAllBytes(path); }, refused},
      {"write", [&](const std::string& path) { files.WriteAll(path, "x"); }, refused},
      {"append", [&](const std::string& path) { files.Append(path, "x"); }, refused},
      {"put", [&](const std::string& path) { files.WriteBinaryAt(path, 1, "x"); }, refused},
      // A link to a folder, or to nothing, is no file to delete.
      {"delete", [&](const std::string& path) { files.Kill(path); },
       AnyOf(vb::kPathNotFound, vb::kFileNotFound)},
      {"copy from", [&](const std::string& path) { files.FileCopy(path, "C:\\copy.txt"); },
       refused},
      {"copy onto", [&](const std::string& path) { files.FileCopy(mine, path); }, refused},
      {"rename from", [&](const std::string& path) { files.Name(path, "C:\\moved.txt"); }, refused},
      {"rename onto", [&](const std::string& path) { files.Name(mine, path); }, refused},
      {"list", [&](const std::string& path) { files.Dir(path + "\\*", win::vbDirectory); },
       refused},
      {"make a folder in", [&](const std::string& path) { files.MkDir(path + "\\new"); }, refused},
      {"remove the folder", [&](const std::string& path) { files.RmDir(path); }, refused},
      {"host path", [&](const std::string& path) { files.HostPath(path); }, refused},
  };
  // Every operation is tried against every way out. SCOPED_TRACE names the way in any failure.
  for (const auto& way : ways) {
    SCOPED_TRACE(std::string(way.form) + ": " + way.path);
    for (const auto& operation : operations) {
      EXPECT_THAT(ErrorNumberOf([&] { operation.call(way.path); }), operation.error)
          << operation.operation;
    }
    EXPECT_FALSE(files.FileExists(way.path));
    EXPECT_FALSE(files.FolderExists(way.path));
  }

  // After all attempts, the host is unchanged. No file appeared beside the sandbox, the dangling
  // link's made.txt was not created, and the secret, settings and mine.txt keep their bytes.
  EXPECT_THAT(Names(base), UnorderedElementsAre("sandbox", "outside"));
  EXPECT_THAT(Names(outside), ElementsAre("secret.txt"));
  EXPECT_EQ(Content(outside / "secret.txt"), "secret");
  EXPECT_EQ(Content(sandbox / "settings.json"), "{}");
  EXPECT_EQ(Content(sandbox / "C" / "Inside" / "mine.txt"), "mine");
}

// A hard link is no path out that the walk could see: appending through it would write to the
// file it shares, wherever that is (the use log linked to a file outside). A file to append to
// that has other links is refused as a link out is; the other file keeps its bytes.
TEST_F(WinFileSystemBounds, AFileToAppendToThatHasOtherLinksIsRefused) {
  const struct {
    const char* linkedTo;
    fs::path file;
  } cases[] = {
      {"a file outside", outside / "secret.txt"},
      {"a file in the drive", sandbox / "C" / "Inside" / "mine.txt"},
  };
  // Each round gives uses.csv a second name for the file named in the case, then removes that name
  // again so the next round starts clean.
  for (const auto& linked : cases) {
    SCOPED_TRACE(linked.linkedTo);
    const fs::path log = sandbox / "C" / "uses.csv";
    const std::string before = Content(linked.file);
    // The hard link shares the file's content, so an append through it would change linked.file.
    fs::create_hard_link(linked.file, log);
    // Refused like a link out, even when the other name lies inside the drive.
    EXPECT_EQ(ErrorNumberOf([&] { files.Append("C:\\uses.csv", "a line\r\n"); }),
              vb::kPathNotFound);
    // The shared file kept its bytes.
    EXPECT_EQ(Content(linked.file), before);
    fs::remove(log);
  }
  // Once the other link is gone, the file is the log's alone again.
  std::ofstream(sandbox / "C" / "uses.csv") << "header\r\n";
  // With a single link the file is the log's alone, and Append adds to the end.
  files.Append("C:\\uses.csv", "a line\r\n");
  EXPECT_EQ(Content(sandbox / "C" / "uses.csv"), "header\r\na line\r\n");
}

// Another program that keeps the log locked is not waited on for ever: the append gives up as
// Windows does for a file in use, and the file keeps its bytes; once the lock goes, it appends.
TEST_F(WinFileSystemBounds, AnAppendGivesUpOnAFileAnotherProgramKeepsLocked) {
  const fs::path log = sandbox / "C" / "uses.csv";
  std::ofstream(log) << "header\r\n";
  // A separate descriptor, read-only, that holds the exclusive lock. O_CLOEXEC keeps it out of any
  // child process.
  const int holder = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // Append gives up with kPermissionDenied instead of waiting on the lock.
  EXPECT_EQ(ErrorNumberOf([&] { files.Append("C:\\uses.csv", "a line\r\n"); }),
            vb::kPermissionDenied);
  EXPECT_EQ(Content(log), "header\r\n");
  ::close(holder);
  files.Append("C:\\uses.csv", "a line\r\n");
  EXPECT_EQ(Content(log), "header\r\na line\r\n");
}

TEST_F(WinFileSystemBounds, ALinkThatStaysInTheDriveIsFollowed) {
  // ToInside resolves inside drive C, so it is followed.
  EXPECT_TRUE(files.FolderExists("C:\\ToInside"));
  // The link name and the file name are both matched regardless of case.
  EXPECT_EQ(files.ReadAllBytes("C:\\toinside\\MINE.txt"), "mine");
  files.WriteAll("C:\\ToInside\\new.txt", "new");
  // The write lands in the link's target, C\Inside.
  EXPECT_EQ(Content(sandbox / "C" / "Inside" / "new.txt"), "new");
  // Dir lists the target folder's entries, now "mine.txt" and the new "new.txt".
  EXPECT_THAT(files.Dir("C:\\ToInside\\*"), ElementsAre("mine.txt", "new.txt"));
}

}  // namespace
