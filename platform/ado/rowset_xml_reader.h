// Reads a rowset document of ADO's XML persistence format (see rowset_xml_writer.h) into a new
// row store: the columns of s:Schema in document order, and the rows of rs:data in document
// order, taken directly under rs:data, under rs:insert and from rs:update (the original row with
// the changed values over it); rows under rs:delete are dropped. Either quote, any entity or
// character reference, and an XML declaration are accepted.
//
// Anything else raises kInvalidSourceXml: empty, truncated or non-XML text, a document of
// another shape, an unknown column type or column name, a value its column cannot hold, a
// document type declaration (never processed, so no entity of it is expanded), and a text or
// a table too large to be a rowset this system writes.
#pragma once

#include <string>

#include "platform/ado/row_store.h"

namespace ado {

// The text is parsed where it lies: hand it over.
RowStore ReadRowsetXml(std::string text);

}  // namespace ado
