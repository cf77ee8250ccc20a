// A category list kept as an ANSI cache file the way the add-in keeps it: saved into a stream,
// its text printed to the file through the ANSI code page with CR LF after it, and read back
// as ANSI text written into a stream that the list opens from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ado_test_support.h"
#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kPath = "C:\\Users\\jsmith\\AppData\\Roaming\\Private.xml";

void SaveCache(ado::Recordset& list, win::FileSystem& files) {
  files.WriteAll(kPath, win::ToAnsi(ado_test::SavedText(list) + "\r\n"));
}

std::unique_ptr<ado::Recordset> LoadCache(win::FileSystem& files) {
  auto list = std::make_unique<ado::Recordset>();
  ado_test::OpenFromText(*list, files.ReadAllText(kPath));
  return list;
}

TEST(AdoCacheFile, ACharacterOutsideTheAnsiCodePageSurvivesAnAnsiSaveAndLoad) {
  win::ScopedMachine machine;
  win::FileSystem& files = machine->Files();
  // Ł and ź are outside Windows-1252; ó and € are in it.
  const std::string polish =
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA";
  const std::string euro =
      "\xE2\x82\xAC"
      "uro";
  auto list = ado_test::CategoryList({polish, euro, "Sales"});
  SaveCache(*list, files);

  const std::string bytes = files.ReadAllBytes(kPath);
  EXPECT_THAT(bytes, HasSubstr("strCategory='&#321;\xF3"
                               "d&#378;'"));
  EXPECT_THAT(bytes, HasSubstr("strCategory='\x80uro'"));
  EXPECT_EQ(bytes.find('?'), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("</xml>\r\n"));

  auto loaded = LoadCache(files);
  EXPECT_THAT(ado_test::Column(*loaded, "strCategory"), ElementsAre(polish, euro, "Sales"));
  // Written again, the file is the same bytes.
  SaveCache(*loaded, files);
  EXPECT_EQ(files.ReadAllBytes(kPath), bytes);
}

}  // namespace
