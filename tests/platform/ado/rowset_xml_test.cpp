// Saving and opening rowset documents: ADO's rendering, checked byte for byte against the
// golden files, and documents written by others (the process seeds, double quotes, pending
// changes) read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"
#include "process_seed.h"

namespace {

using ado::Variant;
using ado_test::Column;
using ado_test::GoldenFile;
using ado_test::OpenFromText;
using ado_test::SavedText;
using test_support::ErrorNumberOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Every field's definition and every row's values, for comparing two recordsets.
std::vector<std::string> Contents(ado::Recordset& recordset) {
  // Builds one line per field (name, type number, defined size) and then one line per row, so
  // comparing two results checks schema and data together.
  std::vector<std::string> lines;
  const vb::Long count = recordset.Fields().Count();
  for (vb::Long i = 0; i < count; ++i) {
    const ado::Field field = recordset.Fields().Item(i);
    lines.push_back(field.Name() + " " + std::to_string(field.Type()) + " " +
                    std::to_string(field.DefinedSize()));
  }
  // With no rows the loop is never entered, and only the field lines come back.
  if (recordset.RecordCount() == 0) return lines;
  for (recordset.MoveFirst(); !recordset.Eof(); recordset.MoveNext()) {
    std::string line = "row";
    for (vb::Long i = 0; i < count; ++i) {
      const Variant value = recordset.Fields().Item(i).Value();
      // Null is written as (null) so it stays apart from the empty text, which gives an empty item
      // after the blank.
      line += " " + (value.IsNull() ? std::string("(null)") : value.ToText());
    }
    lines.push_back(line);
  }
  return lines;
}

// The names hold an apostrophe, an ampersand, angle brackets, double quotes, CR LF and a tab,
// bytes beyond ASCII, and the empty text. Each of these is written differently when saved.
const std::vector<std::string> kCategoryNames = {"Sales",
                                                 "O'Brien & Sons",
                                                 "<R&D> \"North\"",
                                                 "Line one\r\nline two\tend",
                                                 "Zo\xC3\xAB",
                                                 "\xC5\x81\xC3\xB3"
                                                 "d\xC5\xBA",
                                                 ""};

TEST(AdoRowsetXml, ACategoryListIsSavedAsTheGoldenFileAndOpensBackToTheSameBytes) {
  auto list = ado_test::CategoryList({});
  for (const std::string& name : kCategoryNames) list->AddNew({"strCategory"}, {name});
  list->AddNew();  // Null: no attribute at all
  // Update ends the pending new row so it is among the rows that are saved.
  list->Update();

  const std::string saved = SavedText(*list);
  // The saved text must equal the golden file byte for byte, line breaks and attribute order
  // included.
  EXPECT_EQ(saved, GoldenFile("categories.xml"));

  ado::Recordset reopened;
  // Reading the saved text back and saving it again must give identical bytes, so a round trip
  // neither loses nor changes anything. The row with no value comes back as (null), not as the
  // empty text.
  OpenFromText(reopened, saved);
  std::vector<std::string> expected = kCategoryNames;
  expected.push_back("(null)");
  EXPECT_EQ(Column(reopened, "strCategory"), expected);
  EXPECT_EQ(SavedText(reopened), saved);
}

TEST(AdoRowsetXml, EachTypeIsWrittenWithItsOwnDatatypeLine) {
  ado::Recordset recordset;
  recordset.Fields().Append("strText", ado::adVarChar, 50);
  recordset.Fields().Append("strWide", ado::adVarWChar, 20);
  recordset.Fields().Append("lngNumber", ado::adInteger);
  recordset.Fields().Append("intSmall", ado::adSmallInt);
  recordset.Fields().Append("blnFlag", ado::adBoolean);
  recordset.Fields().Append("dtWhen", ado::adDate, 1000);
  recordset.Fields().Append("Start Date", ado::adVarChar, 10);  // no XML name
  recordset.Open();
  // The first row takes the extremes: the smallest Long and Integer, the empty text, and a
  // leap-day date with a time. The Long is written as -2147483647 - 1 because the literal
  // 2147483648 does not fit an int.
  recordset.AddNew(
      {"strText", "strWide", "lngNumber", "intSmall", "blnFlag", "dtWhen", "Start Date"},
      {"text", "", -2147483647 - 1, -32768, true,
       vb::DateSerial(2024, 2, 29) + vb::TimeSerial(13, 5, 9), "x"});
  // The second row takes the largest Long, false, and DateSerial(1899, 12, 30), which is VB's day
  // zero. Its text fields stay Null.
  recordset.AddNew({"lngNumber", "blnFlag", "dtWhen"},
                   {2147483647, false, vb::DateSerial(1899, 12, 30)});
  // A third row with nothing set leaves every field Null.
  recordset.AddNew();
  recordset.Update();

  const std::string saved = SavedText(recordset);
  EXPECT_EQ(saved, GoldenFile("types.xml"));

  ado::Recordset reopened;
  OpenFromText(reopened, saved);
  // Contents compares every row. The date is then checked as a Variant, so its time of day must
  // come back and not only its text.
  EXPECT_EQ(Contents(reopened), Contents(recordset));
  reopened.MoveFirst();
  EXPECT_EQ(reopened.Fields()("dtWhen").Value(),
            Variant(vb::DateSerial(2024, 2, 29) + vb::TimeSerial(13, 5, 9)));
}

TEST(AdoRowsetXml, AnEmptyListKeepsItsDataElementAndItsFields) {
  auto list = ado_test::CategoryList({});
  const std::string saved = SavedText(*list);
  // An empty list still writes the rs:data pair with CRLF between its tags, and no rs:insert.
  EXPECT_THAT(saved, HasSubstr("<rs:data>\r\n</rs:data>\r\n</xml>"));
  EXPECT_THAT(saved, Not(HasSubstr("rs:insert")));
  ado::Recordset reopened;
  OpenFromText(reopened, saved);
  EXPECT_EQ(reopened.RecordCount(), 0);
  // The field and its defined size of 1000 survive the round trip even though no row carries them.
  EXPECT_EQ(reopened.Fields()("strCategory").DefinedSize(), 1000);
}

TEST(AdoRowsetXml, TheSampleProcessSeedReadsAndIsWrittenBackInAdosRendering) {
  ado::Recordset process;
  OpenFromText(process, ado_test::SampleProcessSeed());

  ASSERT_EQ(process.Fields().Count(), 17);
  std::vector<std::string> names;
  for (const ado_test::ProcessColumn& column : ado_test::ProcessColumns()) {
    names.push_back(column.name);
  }
  // Field order must follow ProcessColumns exactly, and it is checked position by position.
  for (vb::Long i = 0; i < 17; ++i) EXPECT_EQ(process.Fields().Item(i).Name(), names[i]);
  EXPECT_EQ(process.Fields()("blnEmail").Type(), ado::adBoolean);
  EXPECT_EQ(process.Fields()("intTime").Type(), ado::adInteger);
  EXPECT_EQ(process.Fields()("strEndTime").Type(), ado::adVarWChar);
  EXPECT_EQ(process.Fields()("strEndTime").DefinedSize(), 50);
  EXPECT_EQ(process.Fields()("strENotes").DefinedSize(), 255);

  EXPECT_EQ(process.RecordCount(), 2);
  process.MoveFirst();
  // The first row is the header. Its empty strSubject reads as the empty text, while
  // blnMarkerEvent reads as Null.
  EXPECT_EQ(process.Fields()("strENotes").Value(), Variant("Sales Process Notes"));
  EXPECT_EQ(process.Fields()("lngEventNum").Value(), Variant(0));
  EXPECT_EQ(process.Fields()("blnEmail").Value(), Variant(false));
  EXPECT_EQ(process.Fields()("strSubject").Value(), Variant(""));
  EXPECT_TRUE(process.Fields()("blnMarkerEvent").Value().IsNull());
  process.MoveNext();
  EXPECT_EQ(process.Fields()("strSubject").Value(), Variant("Event 1"));
  EXPECT_EQ(process.Fields()("intTime").Value(), Variant(1));
  EXPECT_EQ(process.Fields()("blnMarkerEvent").Value(), Variant(false));

  const std::string saved = SavedText(process);
  EXPECT_EQ(saved, GoldenFile("process_sample.xml"));

  // The rendering reads back to the same schema (numbers, base table, flags) and rows.
  ado::Recordset reopened;
  OpenFromText(reopened, saved);
  // The schema and rows read back unchanged, and saving again reproduces the same bytes.
  EXPECT_EQ(Contents(reopened), Contents(process));
  EXPECT_EQ(SavedText(reopened), saved);
}

TEST(AdoRowsetXml, TheNewProcessSeedGivesItsNotesBackUnchanged) {
  const std::string notes = "Call O'Brien & <Partners>\r\n\tthen \"write\"";
  ado::Recordset process;
  OpenFromText(process, ado_test::NewProcessSeed(notes));
  ASSERT_EQ(process.RecordCount(), 1);
  EXPECT_EQ(process.Fields()("strENotes").Value(), Variant(notes));

  const std::string saved = SavedText(process);
  // Line breaks and the tab are written as numeric references because raw ones inside an attribute
  // value are turned into spaces on reading, as XML attribute normalisation requires.
  EXPECT_THAT(saved, HasSubstr("strENotes='Call O&apos;Brien &amp; &lt;Partners&gt;&#13;&#10;&#9;"
                               "then &quot;write&quot;'"));
  ado::Recordset reopened;
  OpenFromText(reopened, saved);
  EXPECT_EQ(Contents(reopened), Contents(process));
}

TEST(AdoRowsetXml, ASavedRowsetKeepsTheSortOrderOfItsRowsAddedOrNot) {
  // What the process storage does: open, take the header row out, add an event and a header
  // row again, sort by number and save. The reader takes the first row as the header.
  ado::Recordset process;
  OpenFromText(process, ado_test::SampleProcessSeed());
  // Position 1 is the header row. Delete and Update remove it before the new rows are added.
  process.SetAbsolutePosition(1);
  process.Delete();
  process.Update();
  process.AddNew({"lngEventNum", "strSubject", "intTime"}, {2, "Event 2", 3});
  // Values given as text are converted to the field types, as the next two checks show: intTime
  // reads 0 and blnEmail reads false.
  process.AddNew({"lngEventNum", "strENotes", "intTime", "blnEmail", "strStartTime"},
                 {0, "Notes", "0", "0", "0"});
  EXPECT_EQ(process.Fields()("intTime").Value(), Variant(0));
  EXPECT_EQ(process.Fields()("blnEmail").Value(), Variant(false));
  // Sorting by lngEventNum puts the new header row, number 0, first, where the reader looks for
  // it.
  process.SetSort("lngEventNum");

  const std::string saved = SavedText(process);
  EXPECT_EQ(process.AbsolutePosition(), 1);
  // Added rows are saved as plain rows, not under rs:insert.
  EXPECT_THAT(saved, Not(HasSubstr("rs:insert")));
  ado::Recordset reopened;
  OpenFromText(reopened, saved);
  EXPECT_THAT(Column(reopened, "lngEventNum"), ElementsAre("0", "1", "2"));
  // Event 2 was added without notes, so its strENotes is Null.
  EXPECT_THAT(Column(reopened, "strENotes"), ElementsAre("Notes", "Event 1 Notes", "(null)"));
}

TEST(AdoRowsetXml, OnlyTheRowsTheFilterLetsThroughAreSaved) {
  auto list = ado_test::CategoryList({"Sales", "Support", "sales"});
  // The comparison ignores letter case, so SALES passes both Sales and sales. Saving writes only
  // those two rows, and the recordset stays open with its filter.
  list->SetFilter("strCategory = 'SALES'");
  ado::Recordset reopened;
  OpenFromText(reopened, SavedText(*list));
  EXPECT_THAT(Column(reopened, "strCategory"), ElementsAre("Sales", "sales"));
  EXPECT_EQ(list->State(), ado::adStateOpen);
  EXPECT_EQ(list->Filter(), "strCategory = 'SALES'");
}

TEST(AdoRowsetXml, ADocumentWithDoubleQuotesAndAnyReferencesReads) {
  // The documentation's layout: double quotes, blanks for indentation, LF line breaks.
  const std::string cache =
      "<xml xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\"\n"
      "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"\n"
      "xmlns:rs=\"urn:schemas-microsoft-com:rowset\"\n"
      "xmlns:z=\"#RowsetSchema\">\n"
      "  <s:Schema id=\"RowsetSchema\">\n"
      "    <s:ElementType name=\"row\" content=\"eltOnly\" rs:updatable=\"true\">\n"
      "      <s:AttributeType name=\"strCategory\" rs:number=\"1\" rs:write=\"true\">\n"
      "        <s:datatype dt:type=\"string\" rs:dbtype=\"str\" dt:maxLength=\"1000\" />\n"
      "      </s:AttributeType>\n"
      "      <s:extends type=\"rs:rowbase\"/>\n"
      "    </s:ElementType>\n"
      "  </s:Schema>\n"
      "  <rs:data>\n"
      "    <z:row strCategory=\"O'Brien\"/>\n"
      "    <z:row strCategory=\"Zo&#235;&#x20AC; &quot;&apos;&#39;&lt;&gt;&amp;\"/>\n"
      "    <z:row strCategory=\"raw\nbreak\"/>\n"
      "  </rs:data>\n"
      "</xml>\r\n";
  ado::Recordset list;
  // Decimal and hexadecimal character references both read back as UTF-8 bytes. The raw LF inside
  // an attribute value becomes a space under XML attribute normalisation.
  OpenFromText(list, cache);
  EXPECT_THAT(Column(list, "strCategory"),
              ElementsAre("O'Brien", "Zo\xC3\xAB\xE2\x82\xAC \"''<>&", "raw break"));
  // A string datatype with a maxLength and rs:dbtype str reads as adVarChar. The untyped column in
  // the next test reads as adVarWChar.
  EXPECT_EQ(list.Fields()("strCategory").Type(), ado::adVarChar);
}

TEST(AdoRowsetXml, RowsUnderInsertAndUpdateAreTakenAndRowsUnderDeleteDropped) {
  const std::string document =
      "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
      "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
      "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
      "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
      "<s:AttributeType name='id' dt:type='i4'/>"
      "<s:AttributeType name='name'/>"
      "</s:ElementType></s:Schema>"
      "<rs:data>"
      "<z:row id='1' name='one'/>"
      "<rs:update><rs:original><z:row id='2' name='two'/></rs:original><z:row name='TWO'/>"
      "</rs:update>"
      "<rs:delete><z:row id='3' name='three'/></rs:delete>"
      "<rs:insert><z:row id='4' name='four'/><z:row id='5'/></rs:insert>"
      "</rs:data></xml>";
  ado::Recordset recordset;
  // dt:type i4 placed directly on the AttributeType gives adInteger.
  OpenFromText(recordset, document);
  EXPECT_EQ(recordset.Fields()("id").Type(), ado::adInteger);
  EXPECT_EQ(recordset.Fields()("name").Type(), ado::adVarWChar);
  // The row under rs:update keeps values from its rs:original that the new row leaves out: id 2
  // stays while name becomes TWO. The row under rs:delete is dropped, and id 5, which has no name
  // attribute, gets Null.
  EXPECT_THAT(Column(recordset, "id"), ElementsAre("1", "2", "4", "5"));
  EXPECT_THAT(Column(recordset, "name"), ElementsAre("one", "TWO", "four", "(null)"));
}

TEST(AdoRowsetXml, SavingToAFileWritesUtf8AndRefusesAFileThatExists) {
  // ScopedMachine supplies the file system that Save writes into, which machine->Files() then
  // reads.
  win::ScopedMachine machine;
  const std::string path = "C:\\Users\\jsmith\\Documents\\list.xml";
  auto list = ado_test::CategoryList({"Zo\xC3\xAB", "Sales"});
  list->MoveLast();
  list->Save(path);
  // Save writes every row even though the current row was the last one; afterwards the current row
  // is the first.
  EXPECT_EQ(list->AbsolutePosition(), 1);
  const std::string bytes = machine->Files().ReadAllBytes(path);
  // The file holds the same bytes that SavedText gives for the list.
  EXPECT_EQ(bytes, SavedText(*list));
  // A second Save to the same path raises file-already-exists instead of overwriting the file.
  EXPECT_EQ(ErrorNumberOf([&] { list->Save(path); }), vb::kFileAlreadyExists);

  ado::Stream stream;
  stream.Open();
  // The charset is set before loading so the file's bytes are read as UTF-8 text.
  stream.SetCharset("utf-8");
  stream.LoadFromFile(path);
  ado::Recordset reopened;
  reopened.Open(stream);
  EXPECT_THAT(Column(reopened, "strCategory"), ElementsAre("Zo\xC3\xAB", "Sales"));
}

TEST(AdoRowsetXml, OnlyTheXmlFormatIsKnown) {
  auto list = ado_test::CategoryList({"Sales"});
  ado::Stream stream;
  stream.Open();
  // Any format value other than the XML one is refused with wrong arguments, and the stream stays
  // empty.
  EXPECT_EQ(ErrorNumberOf([&] { list->Save(stream, static_cast<ado::PersistFormatEnum>(0)); }),
            ado::kWrongArguments);
  EXPECT_EQ(stream.Size(), 0);
}

}  // namespace
