/*
 * Builds the XML rowset texts that seed a new process e-mail. Head writes the schema once from the
 * kColumns table, and each seed appends its own z:row lines and kTail to it. The column table
 * fixes the attribute names, rs:number values, nullability and data types that the rowset reader
 * expects. EscapeForAttribute is the only step that puts caller text into the XML, and that text
 * only ever goes into the strENotes attribute of NewProcess.
 */
#include "process/process_seeds.h"

#include <array>
#include <string>

namespace process_seeds {

namespace {

// Every line of the generated schema ends with CR LF, matching the line breaks written out
// literally in Head, SampleProcess and kTail.
constexpr char kLineBreak[] = "\r\n";

enum class ColumnType { Boolean, Integer, ShortText, LongText };

// One schema column. number is the rs:number written for it, nullable adds rs:nullable, and type
// selects the datatype line.
struct Column {
  const char* name;
  int number;
  bool nullable;
  // Five columns carry rs:basetable on their second line rather than their first.
  bool baseTableOnFirstLine;
  ColumnType type;
};

// The columns of tblProcess in the order the schema declares them.
constexpr std::array<Column, 17> kColumns{{
    {"blnEmail", 14, false, true, ColumnType::Boolean},
    {"blnReminder", 9, false, true, ColumnType::Boolean},
    {"intTime", 3, true, true, ColumnType::Integer},
    {"lngDays", 4, true, true, ColumnType::Integer},
    {"lngEventNum", 1, true, true, ColumnType::Integer},
    {"lngHrs", 5, true, true, ColumnType::Integer},
    {"lngMin", 6, true, true, ColumnType::Integer},
    {"lngReminderDays", 12, true, false, ColumnType::Integer},
    {"lngReminderHours", 11, true, false, ColumnType::Integer},
    {"lngReminderMinutes", 10, true, false, ColumnType::Integer},
    {"strEndTime", 8, true, true, ColumnType::ShortText},
    {"strENotes", 13, true, true, ColumnType::LongText},
    {"strStartTime", 7, true, true, ColumnType::ShortText},
    {"strSubject", 2, true, true, ColumnType::LongText},
    {"strTemplateEntryID", 16, true, false, ColumnType::LongText},
    {"strTemplateStoreID", 15, true, false, ColumnType::LongText},
    {"blnMarkerEvent", 17, false, true, ColumnType::Boolean},
}};

// Gives the s:datatype element for a column type. Integer columns are 4-byte fixed-length ints
// with precision 10, and booleans are 2-byte fixed-length.
const char* DataTypeLine(ColumnType type) {
  switch (type) {
    case ColumnType::Boolean:
      return "<s:datatype dt:type='boolean' dt:maxLength='2' rs:fixedlength='true'/>";
    case ColumnType::Integer:
      return "<s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' "
             "rs:fixedlength='true'/>";
    case ColumnType::ShortText:
      return "<s:datatype dt:type='string' dt:maxLength='50'/>";
    case ColumnType::LongText:
      break;
  }
  // LongText leaves the switch through its break and so gets the 255-character string line. Any
  // other value that the switch does not return for falls through to this line too.
  return "<s:datatype dt:type='string' dt:maxLength='255'/>";
}

// Everything before the rows, ending with the line "<rs:data>" and its line break.
std::string Head() {
  std::string text =
      "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
      "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
      "xmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
      "xmlns:z='#RowsetSchema'>\r\n"
      "<s:Schema id='RowsetSchema'>\r\n"
      "<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n";
  // Each column gives four lines in declaration order: the AttributeType opening, the basecolumn
  // line, the datatype line and the closing tag.
  for (const Column& column : kColumns) {
    text += "<s:AttributeType name='";
    text += column.name;
    text += "' rs:number='" + std::to_string(column.number) + "'";
    if (column.nullable) text += " rs:nullable='true'";
    text += " rs:maydefer='true' rs:write='true'";
    // rs:basetable is written exactly once per column. It goes at the end of the first line when
    // baseTableOnFirstLine is set, and otherwise at the start of the second line, before
    // rs:basecolumn.
    if (column.baseTableOnFirstLine) text += " rs:basetable='tblProcess'";
    text += kLineBreak;
    if (!column.baseTableOnFirstLine) text += "rs:basetable='tblProcess' ";
    text += "rs:basecolumn='";
    text += column.name;
    text += "'>";
    text += kLineBreak;
    text += DataTypeLine(column.type);
    text += kLineBreak;
    text += "</s:AttributeType>";
    text += kLineBreak;
  }
  // Closes the schema and opens rs:data, so the rows appended after Head sit inside the data
  // element.
  text += "<s:extends type='rs:rowbase'/>\r\n</s:ElementType>\r\n</s:Schema>\r\n<rs:data>\r\n";
  return text;
}

// Closes rs:data and the root element. It begins with CR LF because the callers end their last row
// without a line break.
constexpr char kTail[] = "\r\n</rs:data>\r\n</xml>";

}  // namespace

// Characters other than the six handled here are copied unchanged. Double quotes and > need no
// reference, because the value sits between apostrophes. CR, LF and tab become numeric references
// so that they survive attribute-value normalisation when read back.
std::string EscapeForAttribute(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Each character is handled as one byte, so multi-byte UTF-8 sequences pass through untouched.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      case '\n':
        escaped += "&#10;";
        break;
      case '\t':
        escaped += "&#9;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Two rows: the header row with lngEventNum 0, which carries the process notes and an empty
// subject, then event 1 with its own subject and notes.
std::string SampleProcess() {
  return Head() +
         "<z:row blnEmail='False' blnReminder='False' intTime='0' lngDays='0' lngEventNum='0' "
         "lngHrs='0' lngMin='0' lngReminderDays='0'\r\n"
         "lngReminderHours='0' lngReminderMinutes='0' strEndTime='0' "
         "strENotes='Sales Process Notes' strStartTime='0' strSubject='' strTemplateEntryID='' "
         "strTemplateStoreID=''/>\r\n"
         "<z:row blnEmail='False' blnReminder='False' intTime='1' lngDays='0' lngEventNum='1' "
         "lngHrs='0' lngMin='0' lngReminderDays='0'\r\n"
         "lngReminderHours='0' lngReminderMinutes='0' strEndTime='0' strENotes='Event 1 Notes' "
         "strStartTime='0' strSubject='Event 1' strTemplateEntryID='' strTemplateStoreID='' "
         "blnMarkerEvent='False'/>" +
         kTail;
}

// Only the header row (lngEventNum 0) is written, so the process starts with no event rows. The
// notes are the one caller-supplied value, and they are escaped before being placed in strENotes.
std::string NewProcess(std::string_view notes) {
  return Head() +
         "<z:row blnEmail='False' blnReminder='False' intTime='0' lngDays='0' lngEventNum='0' "
         "lngHrs='0'\r\n"
         "lngMin='0' lngReminderDays='0' lngReminderHours='0' lngReminderMinutes='0' "
         "strEndTime='0'\r\n"
         "strENotes='" +
         EscapeForAttribute(notes) +
         "' strStartTime='0' strSubject='' strTemplateEntryID=''\r\n"
         "strTemplateStoreID='' blnMarkerEvent='False'/>" +
         kTail;
}

}  // namespace process_seeds
