// The two fixed rowset texts that the process storage writes itself (the sample process and a
// new, empty process), built line by line: a rowset document with 17 columns in an order
// different from their numbers, attributes split over lines, and CR LF between lines.
#pragma once

#include <string>
#include <vector>

namespace ado_test {

// One column of the schema. The list order is the order the seed writes the columns, which is not
// their number order.
struct ProcessColumn {
  const char* name;
  int number;
  const char* type;  // boolean, int, string50, string255
  bool nullable;
  // When set, rs:basetable moves from the AttributeType line to the start of the next line, before
  // rs:basecolumn.
  bool baseTableOnSecondLine;
};

// Built once, on the first call, and returned by reference. Only the three booleans are not
// nullable.
inline const std::vector<ProcessColumn>& ProcessColumns() {
  static const std::vector<ProcessColumn> columns = {
      {"blnEmail", 14, "boolean", false, false},
      {"blnReminder", 9, "boolean", false, false},
      {"intTime", 3, "int", true, false},
      {"lngDays", 4, "int", true, false},
      {"lngEventNum", 1, "int", true, false},
      {"lngHrs", 5, "int", true, false},
      {"lngMin", 6, "int", true, false},
      {"lngReminderDays", 12, "int", true, true},
      {"lngReminderHours", 11, "int", true, true},
      {"lngReminderMinutes", 10, "int", true, true},
      {"strEndTime", 8, "string50", true, false},
      {"strENotes", 13, "string255", true, false},
      {"strStartTime", 7, "string50", true, false},
      {"strSubject", 2, "string255", true, false},
      {"strTemplateEntryID", 16, "string255", true, true},
      {"strTemplateStoreID", 15, "string255", true, true},
      {"blnMarkerEvent", 17, "boolean", false, false},
  };
  return columns;
}

// Any type other than the three it names falls to the 255-character string line, which is how
// string255 is written.
inline std::string DataTypeLine(const std::string& type) {
  if (type == "boolean")
    return "<s:datatype dt:type='boolean' dt:maxLength='2' rs:fixedlength='true'/>";
  if (type == "int") {
    return "<s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'/>";
  }
  if (type == "string50") return "<s:datatype dt:type='string' dt:maxLength='50'/>";
  return "<s:datatype dt:type='string' dt:maxLength='255'/>";
}

// Each column gives four lines: the AttributeType opening, its second line ending in basecolumn,
// the datatype line and the close. rowLines go inside rs:data as given, so a caller can split a
// row over lines.
inline std::string ProcessSeed(const std::vector<std::string>& rowLines) {
  std::vector<std::string> lines = {
      "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'",
      "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'",
      "xmlns:rs='urn:schemas-microsoft-com:rowset'",
      "xmlns:z='#RowsetSchema'>",
      "<s:Schema id='RowsetSchema'>",
      "<s:ElementType name='row' content='eltOnly' rs:updatable='true'>",
  };
  for (const ProcessColumn& column : ProcessColumns()) {
    const std::string name = column.name;
    lines.push_back(
        "<s:AttributeType name='" + name + "' rs:number='" + std::to_string(column.number) + "'" +
        (column.nullable ? " rs:nullable='true'" : "") + " rs:maydefer='true' rs:write='true'" +
        (column.baseTableOnSecondLine ? "" : " rs:basetable='tblProcess'"));
    lines.push_back(std::string(column.baseTableOnSecondLine ? "rs:basetable='tblProcess' " : "") +
                    "rs:basecolumn='" + name + "'>");
    lines.push_back(DataTypeLine(column.type));
    lines.push_back("</s:AttributeType>");
  }
  for (const char* line :
       {"<s:extends type='rs:rowbase'/>", "</s:ElementType>", "</s:Schema>", "<rs:data>"}) {
    lines.push_back(line);
  }
  lines.insert(lines.end(), rowLines.begin(), rowLines.end());
  lines.push_back("</rs:data>");
  lines.push_back("</xml>");
  std::string text;
  // CR LF goes between lines, not after the last, so the text ends with </xml>. text.empty() is
  // true only before the first line, because no line here is empty.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

// The first row has no blnMarkerEvent attribute while the second has one, so the seed holds a row
// that lacks a column.
inline std::string SampleProcessSeed() {
  return ProcessSeed({
      "<z:row blnEmail='False' blnReminder='False' intTime='0' lngDays='0' lngEventNum='0' "
      "lngHrs='0' lngMin='0' lngReminderDays='0'",
      "lngReminderHours='0' lngReminderMinutes='0' strEndTime='0' strENotes='Sales Process Notes' "
      "strStartTime='0' strSubject='' strTemplateEntryID='' strTemplateStoreID=''/>",
      "<z:row blnEmail='False' blnReminder='False' intTime='1' lngDays='0' lngEventNum='1' "
      "lngHrs='0' lngMin='0' lngReminderDays='0'",
      "lngReminderHours='0' lngReminderMinutes='0' strEndTime='0' strENotes='Event 1 Notes' "
      "strStartTime='0' strSubject='Event 1' strTemplateEntryID='' strTemplateStoreID='' "
      "blnMarkerEvent='False'/>",
  });
}

// The notes escaped for an attribute in apostrophes, as the process storage escapes them.
inline std::string EscapedNotes(const std::string& notes) {
  // Double quotes and '>' are left as they are, since the attribute is in apostrophes. CR, LF and
  // tab become numeric references so that attribute-value normalization does not turn them into
  // spaces.
  std::string escaped;
  for (const char c : notes) {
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

// One row split over four lines, at places other than the sample rows' splits, in which only
// strENotes varies. For example, the notes a'b give strENotes='a&apos;b'.
inline std::string NewProcessSeed(const std::string& notes) {
  return ProcessSeed({
      "<z:row blnEmail='False' blnReminder='False' intTime='0' lngDays='0' lngEventNum='0' "
      "lngHrs='0'",
      "lngMin='0' lngReminderDays='0' lngReminderHours='0' lngReminderMinutes='0' strEndTime='0'",
      "strENotes='" + EscapedNotes(notes) +
          "' strStartTime='0' strSubject='' strTemplateEntryID=''",
      "strTemplateStoreID='' blnMarkerEvent='False'/>",
  });
}

}  // namespace ado_test
