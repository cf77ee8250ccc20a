#include "platform/ado/rowset_xml_reader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/errors.h"
#include "platform/ado/name_index.h"
#include "platform/ado/repeated_names.h"
#include "platform/ado/text_compare.h"
#include "platform/vb/date.h"
#include "platform/vb/numbers.h"

namespace ado {

namespace {

// A category cache of thousands of names is a few hundred kilobytes; these bounds keep a
// hostile document from taking memory out of all proportion to what it holds.
constexpr std::size_t kMaxTextBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxCells = 4 * 1024 * 1024;

[[noreturn]] void RaiseInvalid() {
  Raise(kInvalidSourceXml, kRecordsetSource);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

vb::Long ParseLong(std::string_view text, vb::Long low, vb::Long high) {
  const auto value = ParseInteger(text);
  if (!value || *value < low || *value > high) RaiseInvalid();
  return static_cast<vb::Long>(*value);
}

bool ParseBoolean(std::string_view text) {
  const std::string folded = FoldCase(text);
  if (folded == "true" || folded == "1" || folded == "-1") return true;
  if (folded == "false" || folded == "0") return false;
  RaiseInvalid();
}

int Digits(std::string_view text, std::size_t at, std::size_t count) {
  return static_cast<int>(ParseLong(text.substr(at, count), 0, 9999));
}

// "yyyy-mm-dd", optionally followed by "Thh:mm:ss".
vb::Date ParseDate(std::string_view text) {
  const bool withTime = text.size() == 19 && text[10] == 'T' && text[13] == ':' && text[16] == ':';
  if (!(text.size() == 10 || withTime) || text[4] != '-' || text[7] != '-') RaiseInvalid();
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 5, 2);
  const int day = Digits(text, 8, 2);
  const int hour = withTime ? Digits(text, 11, 2) : 0;
  const int minute = withTime ? Digits(text, 14, 2) : 0;
  const int second = withTime ? Digits(text, 17, 2) : 0;
  if (year < 100 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) {
    RaiseInvalid();
  }
  const vb::Date date = vb::DateSerial(year, month, day);
  if (vb::Month(date) != month || vb::Day(date) != day) RaiseInvalid();  // 31 April
  return date + vb::TimeSerial(hour, minute, second);
}

// Reads the value into the row's cell; a text goes straight into the store.
void ParseValue(const FieldDefinition& field, std::string_view text, RowStore& store,
                StoredValue& cell) {
  switch (field.type) {
    case adVarChar:
    case adVarWChar:
      cell = store.KeepText(text);
      return;
    case adInteger:
      cell = StoredValue::Viewing(Variant(ParseLong(text, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max())));
      return;
    case adSmallInt:
      cell = StoredValue::Viewing(Variant(ParseLong(text, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max())));
      return;
    case adBoolean:
      cell = StoredValue::Viewing(Variant(ParseBoolean(text)));
      return;
    case adDate:
      cell = StoredValue::Viewing(Variant(ParseDate(text)));
      return;
  }
  RaiseInvalid();
}

// dt:type and rs:dbtype; a column without a type holds text.
DataTypeEnum TypeOf(std::string_view type, std::string_view dbType) {
  if (type.empty() || type == "string") return dbType == "str" ? adVarChar : adVarWChar;
  if (type == "int" || type == "i4") return adInteger;
  if (type == "i2") return adSmallInt;
  if (type == "boolean") return adBoolean;
  if (type == "dateTime") return adDate;
  RaiseInvalid();
}

vb::Long FixedSizeOf(DataTypeEnum type) {
  switch (type) {
    case adInteger:
      return 4;
    case adSmallInt:
    case adBoolean:
      return 2;
    case adDate:
      return 8;
    case adVarChar:
    case adVarWChar:
      break;
  }
  return 0;
}

// Whether a node's or an attribute's name is that one. Compared where it lies, character by
// character: a call into the C library for each of thousands of short names costs more.
bool NameIs(const char* name, std::string_view expected) {
  for (const char c : expected) {
    if (*name++ != c) return false;
  }
  return *name == '\0';
}

// XML allows a name once among an element's attributes, and pugixml leaves that check to whoever
// reads the document.
class RepeatedAttributes {
 public:
  void RefuseIn(pugi::xml_node element) {
    names_.clear();
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
      names_.emplace_back(attribute.name());
    }
    if (repeated_.AnyRepeated(names_)) RaiseInvalid();
  }

  // In the element and every element below it but `skipped` and those below that.
  void RefuseBelow(pugi::xml_node top, pugi::xml_node skipped = {}) {
    pugi::xml_node node = top;
    while (node) {
      const bool enter = node != skipped && node.type() == pugi::node_element;
      if (enter) RefuseIn(node);
      if (enter && node.first_child()) {
        node = node.first_child();
        continue;
      }
      while (node != top && !node.next_sibling()) node = node.parent();
      node = node == top ? pugi::xml_node() : node.next_sibling();
    }
  }

 private:
  std::vector<std::string_view> names_;  // the element's, kept to spare an allocation per element
  RepeatedNames repeated_;
};

class Reader {
 public:
  RowStore Read(std::string& buffer) {
    std::string_view text = buffer;
    if (text.size() > kMaxTextBytes) RaiseInvalid();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // pugixml passes over text outside the root element; a rowset document has none.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '<' || text[last] != '>') {
      RaiseInvalid();
    }
    pugi::xml_document document;
    const unsigned options = pugi::parse_default | pugi::parse_doctype;
    char* start = buffer.data() + (buffer.size() - text.size());
    if (!document.load_buffer_inplace(start, text.size(), options, pugi::encoding_utf8)) {
      RaiseInvalid();
    }
    const pugi::xml_node root = RootOf(document);
    // The rows' attributes are checked as they are read.
    const pugi::xml_node data = root.child("rs:data");
    repeated_.RefuseBelow(root, data);
    ReadSchema(root.child("s:Schema"));
    ReadData(data);
    return std::move(store_);
  }

 private:
  // The one element at the top, named xml, and nothing beside it: a document type
  // declaration or stray text is refused.
  static pugi::xml_node RootOf(const pugi::xml_document& document) {
    pugi::xml_node root;
    for (const pugi::xml_node node : document.children()) {
      if (node.type() != pugi::node_element || root) RaiseInvalid();
      root = node;
    }
    if (!root || std::string_view(root.name()) != "xml") RaiseInvalid();
    return root;
  }

  void ReadSchema(pugi::xml_node schema) {
    const pugi::xml_node row = schema.child("s:ElementType");
    if (!row) RaiseInvalid();
    // Counted first, so that thousands of columns are read without moving those read before.
    const auto columns = row.children("s:AttributeType");
    const auto count = static_cast<std::size_t>(std::distance(columns.begin(), columns.end()));
    std::vector<FieldDefinition> fields;
    fields.reserve(count);
    xmlNames_.reserve(count);
    bool renamed = false;
    for (const pugi::xml_node column : columns) {
      const std::string_view xmlName = column.attribute("name").value();
      fields.push_back(ReadColumn(column, xmlName, fields.size()));
      xmlNames_.push_back(xmlName);
      renamed = renamed || fields.back().name != xmlName;
    }
    // No name twice, in the document or among the fields. Where every column is named in the
    // document as its field is, the fields' check covers the document's: the table of the
    // document's names is then made only if a row names its columns out of order. Tables of
    // 100,000 names outgrow the processor's caches, where each name costs a trip to memory.
    std::optional<RowStore> store = RowStore::WithFields(std::move(fields));
    if (!store) RaiseInvalid();
    if (renamed) IndexColumns();
    store_ = std::move(*store);
    givenBy_.assign(count, 0);
  }

  void IndexColumns() {
    std::optional<NameIndex> byXmlName = NameIndex::Of(xmlNames_);
    if (!byXmlName) RaiseInvalid();
    columns_ = std::move(*byXmlName);
  }

  // The column's field; `before` columns came ahead of it.
  static FieldDefinition ReadColumn(pugi::xml_node column, std::string_view xmlName,
                                    std::size_t before) {
    if (xmlName.empty()) RaiseInvalid();
    FieldDefinition field;
    const pugi::xml_attribute realName = column.attribute("rs:name");
    field.name = realName ? realName.value() : xmlName;
    const pugi::xml_attribute number = column.attribute("rs:number");
    field.number = number ? ParseLong(number.value(), 0, std::numeric_limits<std::int32_t>::max())
                          : vb::LongFromSize(before + 1);
    field.nullable = column.attribute("rs:nullable").as_bool();
    field.mayDefer = column.attribute("rs:maydefer").as_bool();
    field.writable = column.attribute("rs:write").as_bool();
    field.keyColumn = column.attribute("rs:keycolumn").as_bool();
    field.autoIncrement = column.attribute("rs:autoincrement").as_bool();
    field.baseTable = column.attribute("rs:basetable").value();
    field.baseColumn = column.attribute("rs:basecolumn").value();

    // The type stands on s:datatype, or on the column itself.
    const pugi::xml_node datatype = column.child("s:datatype");
    const pugi::xml_node typed = datatype ? datatype : column;
    field.type = TypeOf(typed.attribute("dt:type").value(), typed.attribute("rs:dbtype").value());
    field.definedSize = FixedSizeOf(field.type);
    const pugi::xml_attribute maxLength = typed.attribute("dt:maxLength");
    if (IsText(field) && maxLength) {
      field.definedSize = ParseLong(maxLength.value(), 0, std::numeric_limits<std::int32_t>::max());
    }
    const pugi::xml_attribute mayBeNull = typed.attribute("rs:maybenull");
    field.mayBeNull = !mayBeNull || mayBeNull.as_bool();
    return field;
  }

  void ReadData(pugi::xml_node data) {
    if (!data) RaiseInvalid();
    repeated_.RefuseIn(data);
    bool direct = false;
    for (const pugi::xml_node node : data.children()) {
      const std::string_view name = node.name();
      if (node.type() != pugi::node_element) {
        RaiseInvalid();
      } else if (name == "z:row") {
        AddRow(node);
        direct = true;
      } else if (name == "rs:insert") {
        repeated_.RefuseIn(node);
        for (const pugi::xml_node row : node.children()) {
          if (!NameIs(row.name(), "z:row")) RaiseInvalid();
          AddRow(row);
        }
      } else if (name == "rs:update") {
        repeated_.RefuseBelow(node);
        AddUpdatedRow(node);
        direct = true;
      } else if (name == "rs:delete") {
        repeated_.RefuseBelow(node);
      } else {
        RaiseInvalid();
      }
    }
    store_.rowsAreInserts = !direct;
  }

  // <rs:update><rs:original><z:row .../></rs:original><z:row ...changed.../></rs:update>
  void AddUpdatedRow(pugi::xml_node update) {
    const pugi::xml_node original = update.child("rs:original").child("z:row");
    const pugi::xml_node changed = update.child("z:row");
    if (!original) RaiseInvalid();
    Row& row = AddRow(original);
    if (changed) SetValues(row, changed);
  }

  Row& AddRow(pugi::xml_node element) {
    if ((store_.rows.size() + 1) * std::max<std::size_t>(store_.fields.size(), 1) > kMaxCells) {
      RaiseInvalid();
    }
    Row& row = store_.AddRow();
    SetValues(row, element);
    return row;
  }

  // An attribute naming a column twice is refused: each column is marked with the number of the
  // element that last gave it a value.
  void SetValues(Row& row, pugi::xml_node element) {
    ++elementsRead_;
    std::size_t next = 0;  // rows usually name the columns in schema order
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
      const char* name = attribute.name();
      std::size_t index = next;
      if (index >= xmlNames_.size() || !NameIs(name, xmlNames_[index])) {
        if (!columns_) IndexColumns();
        const auto column = columns_->Find(name);
        if (!column) RaiseInvalid();
        index = *column;
      }
      if (givenBy_[index] == elementsRead_) RaiseInvalid();
      givenBy_[index] = elementsRead_;
      ParseValue(store_.fields[index], attribute.value(), store_, row.values[index]);
      next = index + 1;
    }
    // Whatever a row holds is passed over, but must be well-formed too.
    for (const pugi::xml_node child : element.children()) repeated_.RefuseBelow(child);
  }

  RowStore store_;
  // Attribute name to field index, and the names in field order (viewing the document).
  std::optional<NameIndex> columns_;  // made when first needed
  std::vector<std::string_view> xmlNames_;
  // Per column, the number of the row element that last gave it a value (0: none yet).
  std::vector<std::size_t> givenBy_;
  std::size_t elementsRead_ = 0;
  RepeatedAttributes repeated_;
};

}  // namespace

RowStore ReadRowsetXml(std::string text) {
  return Reader().Read(text);
}

}  // namespace ado
