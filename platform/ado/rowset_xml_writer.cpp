/*
 * Writes a row store's fields and a chosen list of its rows as a document of ADO's XML persistence
 * format. The fixed header opens the schema, AppendColumn adds one s:AttributeType per field, and
 * AppendRows writes one z:row per row under rs:data, inside rs:insert when the store's rows are
 * inserts. AppendEscaped turns every value into an attribute in apostrophes. A field whose name is
 * no XML name is written as "c" and its index, with the real name in rs:name, and a Null value is
 * left out of its row.
 */
#include "platform/ado/rowset_xml_writer.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/vb/date.h"
#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"

namespace ado {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

constexpr std::string_view kHeader =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
    "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
    "\txmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
    "\txmlns:z='#RowsetSchema'>\r\n"
    "<s:Schema id='RowsetSchema'>\r\n"
    "\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n";

constexpr std::string_view kSchemaEnd =
    "\t\t<s:extends type='rs:rowbase'/>\r\n"
    "\t</s:ElementType>\r\n"
    "</s:Schema>\r\n";

// ToAnsi reports through `lost` whether the conversion dropped anything; the converted text itself
// is not used.
bool HoldsInWindows1252(std::string_view character) {
  bool lost = false;
  win::ToAnsi(character, &lost);
  return !lost;
}

void AppendReference(std::string& out, char32_t code) {
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(code));
  out += ';';
}

// Whether a byte cannot go into an attribute value as it is: the characters XML escapes, the
// control characters, and the bytes of every character beyond ASCII (checked one by one).
constexpr std::array<bool, 256> kSpecialBytes = [] {
  std::array<bool, 256> special{};
  for (std::size_t byte = 0; byte < special.size(); ++byte) {
    special[byte] = byte < 0x20 || byte >= 0x80 || byte == '&' || byte == '<' || byte == '>' ||
                    byte == '\'' || byte == '"';
  }
  return special;
}();

// Escapes for an attribute value in apostrophes. Line breaks and tabs go as references so
// that attribute normalisation does not turn them into blanks on reading.
void AppendEscaped(std::string& out, std::string_view text) {
  // Copies runs of ordinary bytes in one append, then handles the single special byte or multibyte
  // character that ends the run.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t plain = at;
    while (plain < text.size() && !kSpecialBytes[static_cast<unsigned char>(text[plain])]) ++plain;
    out.append(text.substr(at, plain - at));
    if (plain == text.size()) return;
    at = plain;
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    // A well-formed character that ToAnsi cannot hold goes as a decimal reference; others, and
    // malformed UTF-8 sequences, are copied byte for byte.
    if (byte >= 0x80) {
      const vb::Utf8Character character = vb::DecodeUtf8(text, at);
      const std::string_view bytes = text.substr(at, character.size);
      if (character.wellFormed && !HoldsInWindows1252(bytes)) {
        AppendReference(out, character.code);
      } else {
        out += bytes;
      }
      at += character.size;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Only control characters reach here, since every other special byte below 0x80 has its own
      // case: a tab, byte 9, is written as "&#9;".
      default:
        AppendReference(out, byte);
    }
    ++at;
  }
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "='";
  AppendEscaped(out, value);
  out += '\'';
}

bool IsXmlNameCharacter(char c, bool first) {
  const auto byte = static_cast<unsigned char>(c);
  // Any byte from 0x80 up passes without a check, so a name beyond ASCII stays as it is; a colon
  // or a blank fails, and so does a leading digit or hyphen.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || byte >= 0x80) return true;
  return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
}

bool IsXmlName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!IsXmlNameCharacter(name[i], i == 0)) return false;
  }
  return true;
}

// The attribute name of a field in the rows: its own name, or "c" and its index when that is
// no XML name (the real name then goes in rs:name).
std::string XmlNameOf(const FieldDefinition& field, std::size_t index) {
  // For example, "Order Date" at index 3 has a blank, so its rows use "c3" and its column gets
  // rs:name='Order Date'.
  if (IsXmlName(field.name)) return field.name;
  std::string name = "c";
  name += std::to_string(index);
  return name;
}

std::string_view DataTypeOf(const FieldDefinition& field) {
  switch (field.type) {
    case adVarChar:
      return "dt:type='string' rs:dbtype='str'";
    case adVarWChar:
      return "dt:type='string'";
    case adInteger:
      return "dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'";
    case adSmallInt:
      return "dt:type='i2' dt:maxLength='2' rs:precision='5' rs:fixedlength='true'";
    case adBoolean:
      return "dt:type='boolean' dt:maxLength='2' rs:fixedlength='true'";
    case adDate:
      return "dt:type='dateTime' rs:dbtype='variantdate' dt:maxLength='16' "
             "rs:fixedlength='true'";
  }
  // A type not listed above gets no type attributes at all.
  return {};
}

void AppendColumn(std::string& out, const FieldDefinition& field, std::size_t index) {
  const std::string xmlName = XmlNameOf(field, index);
  out += "\t\t<s:AttributeType";
  AppendAttribute(out, "name", xmlName);
  if (xmlName != field.name) AppendAttribute(out, "rs:name", field.name);
  AppendAttribute(out, "rs:number", std::to_string(field.number));
  if (field.nullable) out += " rs:nullable='true'";
  if (field.mayDefer) out += " rs:maydefer='true'";
  if (field.writable) out += " rs:write='true'";
  if (!field.baseTable.empty()) AppendAttribute(out, "rs:basetable", field.baseTable);
  if (!field.baseColumn.empty()) AppendAttribute(out, "rs:basecolumn", field.baseColumn);
  if (field.keyColumn) out += " rs:keycolumn='true'";
  if (field.autoIncrement) out += " rs:autoincrement='true'";
  out += ">\r\n\t\t\t<s:datatype ";
  out += DataTypeOf(field);
  // Only text fields take dt:maxLength from their defined size; the fixed types already carry
  // theirs in DataTypeOf, and a text size of 0 writes none.
  if (IsText(field) && field.definedSize > 0) {
    AppendAttribute(out, "dt:maxLength", std::to_string(field.definedSize));
  }
  // Written only when false, since a column without rs:maybenull is read back as allowing Null.
  if (!field.mayBeNull) out += " rs:maybenull='false'";
  out += "/>\r\n\t\t</s:AttributeType>\r\n";
}

std::string DateText(vb::Date date) {
  char text[32];
  // Gives the 19-character "yyyy-mm-ddThh:mm:ss" form, with the time always present even at
  // midnight.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", vb::Year(date), vb::Month(date),
                vb::Day(date), vb::Hour(date), vb::Minute(date), vb::Second(date));
  return text;
}

// The text of a value that is not Null; `scratch` holds it when it has to be made.
std::string_view ValueText(const StoredValue& value, std::string& scratch) {
  switch (value.GetKind()) {
    case Variant::Kind::Null:
    // Text goes to value.Text() below. Null goes there too, but callers skip Null values before
    // asking for their text.
    case Variant::Kind::Text:
      break;
    case Variant::Kind::Integer:
      // The view into `scratch` holds only until the next call, so the caller appends it first.
      scratch = std::to_string(value.Integer());
      return scratch;
    case Variant::Kind::Boolean:
      return value.Boolean() ? "True" : "False";
    case Variant::Kind::Date:
      scratch = DateText(value.Date());
      return scratch;
  }
  return value.Text();
}

// Writes the rows; each field's attribute up to its value (" name='") is made once for all.
void AppendRows(std::string& out, const RowStore& store, const std::vector<Row*>& rows,
                std::string_view rowStart) {
  // Each opening is the blank, the attribute name and "='", built once here instead of once per
  // row.
  std::vector<std::string> openings;
  for (std::size_t i = 0; i < store.fields.size(); ++i) {
    openings.push_back(' ' + XmlNameOf(store.fields[i], i) + "='");
  }
  std::string scratch;
  for (const Row* row : rows) {
    out += rowStart;
    for (std::size_t i = 0; i < openings.size(); ++i) {
      const StoredValue& value = row->values[i];
      // An absent attribute is how a Null value is written.
      if (value.IsNull()) continue;  // no attribute
      out += openings[i];
      AppendEscaped(out, ValueText(value, scratch));
      out += '\'';
    }
    out += "/>\r\n";
  }
}

}  // namespace

std::string WriteRowsetXml(const RowStore& store, const std::vector<Row*>& rows) {
  std::string out;
  // The size reserved up front is a rough estimate; longer output simply grows the string.
  out.reserve(1024 + rows.size() * 32 * (store.fields.size() + 1));
  out += kHeader;
  for (std::size_t i = 0; i < store.fields.size(); ++i) AppendColumn(out, store.fields[i], i);
  out += kSchemaEnd;
  out += "<rs:data>";
  out += kLineBreak;
  // With no rows, rs:data is written without an rs:insert inside it, even when the store's rows
  // are inserts.
  const bool asInserts = store.rowsAreInserts && !rows.empty();
  if (asInserts) {
    out += "\t<rs:insert>";
    out += kLineBreak;
  }
  // Rows under rs:insert take one more tab of indentation.
  AppendRows(out, store, rows, asInserts ? "\t\t<z:row" : "\t<z:row");
  if (asInserts) {
    out += "\t</rs:insert>";
    out += kLineBreak;
  }
  out += "</rs:data>";
  out += kLineBreak;
  // Unlike every other line, the closing tag ends without a line break.
  out += "</xml>";
  return out;
}

}  // namespace ado
