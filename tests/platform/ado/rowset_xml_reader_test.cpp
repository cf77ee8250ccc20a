// The rowset reader faced with text that is not a rowset document: every case ends in ADO's
// error for invalid source XML, never in a crash, and leaves the recordset closed as it was.
#include "platform/ado/rowset_xml_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado_test_support.h"
#include "error_number.h"
#include "platform/ado/errors.h"
#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/vb/error.h"

namespace {

using test_support::ErrorNumberOf;

constexpr char kRoot[] =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
    "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
    "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>";

// A document with the one column and the rows (z:row elements and whatever else is given).
std::string Document(const std::string& column, const std::string& data) {
  return std::string(kRoot) + "<s:Schema id='RowsetSchema'><s:ElementType name='row'>" + column +
         "</s:ElementType></s:Schema><rs:data>" + data + "</rs:data></xml>";
}

const std::string kTextColumn =
    "<s:AttributeType name='name'><s:datatype dt:type='string' dt:maxLength='20'/>"
    "</s:AttributeType>";

std::string Column(const std::string& type) {
  return "<s:AttributeType name='value'><s:datatype dt:type='" + type + "'/></s:AttributeType>";
}

// Opens a fresh recordset from the text (through a UTF-8 stream, which passes every byte) and
// gives the error number; a failed open must leave the recordset closed.
long OpenError(const std::string& text) {
  ado::Stream stream;
  stream.Open();
  stream.SetCharset("utf-8");
  stream.WriteText(text);
  stream.SetPosition(0);
  ado::Recordset recordset;
  const long error = ErrorNumberOf([&] { recordset.Open(stream); });
  EXPECT_EQ(recordset.State(), error == 0 ? ado::adStateOpen : ado::adStateClosed);
  return error;
}

TEST(AdoRowsetXmlReader, TheDocumentsOfTheseTestsReadWhenWellFormed) {
  EXPECT_EQ(OpenError(Document(kTextColumn, "<z:row name='a'/>")), 0);
  EXPECT_EQ(OpenError(Document(Column("int"), "<z:row value='-12'/>")), 0);
}

TEST(AdoRowsetXmlReader, TextThatIsNoRowsetDocumentRaisesTheInvalidSourceError) {
  const std::string good = Document(kTextColumn, "<z:row name='a'/>");
  const std::vector<std::string> hostile = {
      "",
      "   \r\n",
      "not XML at all",
      std::string("\0\x01\xFF\xFE<xml>", 9),
      good.substr(0, good.size() / 2),  // truncated
      good.substr(0, good.size() - 1),
      "<xml/>",
      "<root><rs:data/></root>",
      std::string(kRoot) + "<rs:data/></xml>",                               // no schema
      std::string(kRoot) + "<s:Schema id='RowsetSchema'/><rs:data/></xml>",  // no row type
      Document(kTextColumn, "").substr(0, Document(kTextColumn, "").find("<rs:data>")) +
          "</xml>",     // no data
      good + "<xml/>",  // two roots
      good + "trailing text",
      "junk" + good,
      Document(kTextColumn, "loose text"),
      Document(kTextColumn, "<z:other name='a'/>"),
      Document(kTextColumn, "<rs:insert><z:other/></rs:insert>"),
      Document(kTextColumn, "<rs:update><z:row name='a'/></rs:update>"),  // no original
      Document(kTextColumn, "<z:row unknown='a'/>"),
      Document(kTextColumn + kTextColumn, ""),  // a name twice
      // A name twice in the document, though the fields are named apart.
      Document("<s:AttributeType name='a' rs:name='x'/><s:AttributeType name='a' rs:name='y'/>",
               "<z:row a='1'/>"),
      Document("<s:AttributeType/>", ""),
      Document(Column("float"), ""),
      Document(Column("int"), "<z:row value='12abc'/>"),
      Document(Column("int"), "<z:row value='2147483648'/>"),
      Document(Column("i2"), "<z:row value='32768'/>"),
      Document(Column("boolean"), "<z:row value='yes'/>"),
      Document(Column("dateTime"), "<z:row value='2023-02-29T00:00:00'/>"),
      Document(Column("dateTime"), "<z:row value='2023-01-01 10:00'/>"),
      Document("<s:AttributeType name='value'><s:datatype dt:maxLength='-1'/></s:AttributeType>",
               ""),
  };
  for (const std::string& text : hostile) {
    EXPECT_EQ(OpenError(text), ado::kInvalidSourceXml) << text;
  }
}

// An attribute given twice on one element makes the text no XML, wherever the element stands;
// the same name on two rows, or on a row and the schema, is no repeat.
TEST(AdoRowsetXmlReader, AnAttributeGivenTwiceOnOneElementIsRefused) {
  const std::string twoColumns = kTextColumn + Column("int");
  const std::vector<std::string> repeated = {
      Document(kTextColumn, "<z:row name='a' name='b'/>"),
      Document(kTextColumn, "<z:row name='a' name='a'/>"),
      Document(twoColumns, "<z:row name='a' value='1' name='b'/>"),
      Document(twoColumns, "<z:row value='1' name='a' value='2'/>"),
      Document(twoColumns, "<z:row name='a' value='1'/><z:row value='1' name='a' value='2'/>"),
      Document(kTextColumn, "<rs:insert><z:row name='a' name='b'/></rs:insert>"),
      Document(kTextColumn,
               "<rs:update><rs:original><z:row name='a' name='b'/></rs:original>"
               "</rs:update>"),
      Document(kTextColumn,
               "<rs:update><rs:original><z:row name='a'/></rs:original>"
               "<z:row name='b' name='c'/></rs:update>"),
      Document(kTextColumn, "<rs:delete><z:row name='a' name='b'/></rs:delete>"),
      Document(kTextColumn, "<z:row name='a'><x y='1' y='2'/></z:row>"),
      Document(kTextColumn, "<rs:insert x='1' x='2'><z:row name='a'/></rs:insert>"),
      // The schema's elements, and the document's own.
      Document("<s:AttributeType name='a' name='b'/>", ""),
      Document("<s:AttributeType name='value'><s:datatype dt:type='int' dt:type='string'/>"
               "</s:AttributeType>",
               ""),
      Document("<s:AttributeType name='value' rs:number='1' rs:number='2'/>", ""),
      std::string(kRoot) + "<s:Schema id='RowsetSchema' id='Other'><s:ElementType name='row'>" +
          kTextColumn + "</s:ElementType></s:Schema><rs:data/></xml>",
      std::string(kRoot) + "<s:Schema id='RowsetSchema'><s:ElementType name='row' name='r'>" +
          kTextColumn + "</s:ElementType></s:Schema><rs:data/></xml>",
      std::string(kRoot) + "<s:Schema id='RowsetSchema'><s:ElementType name='row'>" + kTextColumn +
          "<s:extends type='rs:rowbase' type='x'/></s:ElementType></s:Schema>" + "<rs:data/></xml>",
      std::string(kRoot) + "<s:Schema id='RowsetSchema'><s:ElementType name='row'>" + kTextColumn +
          "</s:ElementType></s:Schema><rs:data a='1' a='1'/></xml>",
      "<xml xmlns:z='#RowsetSchema' xmlns:z='#RowsetSchema'" + std::string(kRoot).substr(4) +
          "<s:Schema id='RowsetSchema'><s:ElementType name='row'>" + kTextColumn +
          "</s:ElementType></s:Schema><rs:data/></xml>",
  };
  for (const std::string& text : repeated) {
    EXPECT_EQ(OpenError(text), ado::kInvalidSourceXml) << text;
  }

  const std::vector<std::string> distinct = {
      Document(twoColumns, "<z:row name='a' value='1'/><z:row value='2' name='a'/>"),
      Document(twoColumns,
               "<rs:update><rs:original><z:row name='a' value='1'/></rs:original>"
               "<z:row name='b' value='2'/></rs:update>"),
      Document("<s:AttributeType name='name' rs:name='name'><s:datatype dt:type='string'/>"
               "</s:AttributeType>",
               "<z:row name='a'/>"),
  };
  for (const std::string& text : distinct) EXPECT_EQ(OpenError(text), 0) << text;
}

// A row of thousands of attributes, one of them given twice far from its first, and elements of
// a few attributes after a large one: each element is checked for itself, whatever came before.
// What the check costs is counted in repeated_names_test.cpp and timed in
// bench/rowset_attributes_bench.cpp.
TEST(AdoRowsetXmlReader, ARepeatAmongThousandsOfAttributesIsRefused) {
  std::string columns;
  std::string values;
  for (int i = 0; i < 3000; ++i) {
    columns += "<s:AttributeType name='c" + std::to_string(i) + "'/>";
    values += " c" + std::to_string(i) + "='v'";
  }
  EXPECT_EQ(OpenError(Document(columns, "<z:row" + values + "/>")), 0);
  EXPECT_EQ(OpenError(Document(columns, "<z:row" + values + " c0='again'/>")),
            ado::kInvalidSourceXml);
  EXPECT_EQ(OpenError(Document(columns, "<z:row" + values + "/><z:row c7='a'" + values + "/>")),
            ado::kInvalidSourceXml);
  std::string schemaAttributes;
  for (int i = 0; i < 3000; ++i) schemaAttributes += " x" + std::to_string(i) + "='1'";
  EXPECT_EQ(OpenError(Document("<s:AttributeType name='c'" + schemaAttributes + "/>", "")), 0);
  EXPECT_EQ(OpenError(Document("<s:AttributeType name='c'" + schemaAttributes + " x1='2'/>", "")),
            ado::kInvalidSourceXml);

  const std::string large = "<z:row" + schemaAttributes + "/>";
  const std::string nine = "<z:row x1='' x2='' x3='' x4='' x5='' x6='' x7='' x8='' x9=''/>";
  const std::string nineRepeated = "<z:row x1='' x2='' x3='' x4='' x5='' x6='' x7='' x8='' x1=''/>";
  EXPECT_EQ(OpenError(Document(kTextColumn, "<rs:delete>" + large + nine + nine + "</rs:delete>")),
            0);
  EXPECT_EQ(OpenError(Document(kTextColumn,
                               "<rs:delete>" + large + nine + nineRepeated + "</rs:delete>")),
            ado::kInvalidSourceXml);
}

TEST(AdoRowsetXmlReader, ADocumentTypeDeclarationIsRefusedAndItsEntitiesNeverExpanded) {
  const std::string good = Document(kTextColumn, "<z:row name='&e;'/>");
  for (const std::string& declaration : {
           std::string("<!DOCTYPE xml [<!ENTITY e 'expanded'>]>"),
           std::string("<!DOCTYPE xml [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"),
           std::string("<!DOCTYPE xml SYSTEM 'http://example.invalid/rowset.dtd'>"),
           std::string("<!DOCTYPE xml [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;'>"
                       "<!ENTITY e '&b;&b;&b;&b;&b;&b;&b;&b;'>]>"),
       }) {
    EXPECT_EQ(OpenError(declaration + good), ado::kInvalidSourceXml) << declaration;
  }
  // Without a declaration an unknown entity stays the text it is.
  ado::Recordset recordset;
  ado_test::OpenFromText(recordset, good);
  EXPECT_EQ(recordset.Fields()("name").Value().ToText(), "&e;");
}

TEST(AdoRowsetXmlReader, HugeOrDeeplyNestedInputIsRefusedWithoutExhaustingMemory) {
  // Over the size bound.
  EXPECT_EQ(OpenError(Document(kTextColumn, std::string(17 * 1024 * 1024, ' '))),
            ado::kInvalidSourceXml);

  // A small text that would make millions of empty cells: many columns times many rows.
  std::string columns;
  for (int i = 0; i < 1000; ++i) {
    columns += "<s:AttributeType name='c" + std::to_string(i) + "'/>";
  }
  std::string rows;
  for (int i = 0; i < 5000; ++i) rows += "<z:row/>";
  EXPECT_EQ(OpenError(Document(columns, rows)), ado::kInvalidSourceXml);

  // Elements nested far deeper than any rowset, closed and left open.
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += "<a>";
  EXPECT_EQ(OpenError(std::string(kRoot) + nested), ado::kInvalidSourceXml);
  for (int i = 0; i < 100000; ++i) nested += "</a>";
  EXPECT_EQ(OpenError(Document(kTextColumn, nested)), ado::kInvalidSourceXml);
}

// Columns are found by a folded-name index: many of them, and names beyond ASCII, must still
// be found in any letter case, each giving its own value, and a name that only differs in letter
// case from one far before it must still be refused.
TEST(AdoRowsetXmlReader, EachOfManyColumnsIsFoundInAnyLetterCaseAndAFoldedDuplicateRefused) {
  constexpr int kColumns = 3000;
  std::string columns = "<s:AttributeType name='u' rs:name='\u00C4rger'/>";
  std::string values = " u='umlaut'";
  for (int i = 0; i < kColumns; ++i) {
    columns += "<s:AttributeType name='Col" + std::to_string(i) + "'/>";
    values += " Col" + std::to_string(i) + "='v" + std::to_string(i) + "'";
  }

  ado::Recordset recordset;
  ado_test::OpenFromText(recordset, Document(columns, "<z:row" + values + "/>"));
  ASSERT_EQ(recordset.Fields().Count(), kColumns + 1);
  for (int i = 0; i < kColumns; ++i) {
    const std::string index = std::to_string(i);
    ASSERT_EQ(recordset.Fields()("Col" + index).Value().ToText(), "v" + index) << index;
    ASSERT_EQ(recordset.Fields()("cOL" + index).Value().ToText(), "v" + index) << index;
  }
  EXPECT_EQ(recordset.Fields()("\u00E4RGER").Value().ToText(), "umlaut");
  EXPECT_EQ(recordset.Fields()("\u00C4rger").Name(), "\u00C4rger");
  EXPECT_EQ(ErrorNumberOf([&] { recordset.Fields()("Col" + std::to_string(kColumns)); }),
            ado::kItemNotFound);

  for (const char* duplicate : {"COL0", "col2999", "\u00E4rger"}) {
    EXPECT_EQ(OpenError(Document(
                  columns + "<s:AttributeType name='last' rs:name='" + duplicate + "'/>", "")),
              ado::kInvalidSourceXml)
        << duplicate;
  }
}

TEST(AdoRowsetXmlReader, AFailedOpenLeavesTheFieldsOfAClosedRecordsetForOpen) {
  ado::Recordset list;
  list.Fields().Append("strCategory", ado::adVarChar, 1000);
  ado::Stream stream;
  stream.Open();
  stream.WriteText("<xml>");
  stream.SetPosition(0);
  try {
    list.Open(stream);
    FAIL() << "no error";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), ado::kInvalidSourceXml);
    EXPECT_EQ(error.Description(),
              "Recordset cannot be created. Source XML is incomplete or invalid.");
  }
  list.Open();
  EXPECT_EQ(list.Fields().Count(), 1);
}

}  // namespace
