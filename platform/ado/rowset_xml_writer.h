// Writes a rowset in ADO's XML persistence format, rendered as ADO renders it: no XML
// declaration, attribute values in apostrophes, the four namespace prefixes, tabs for
// indentation and CR LF between lines (none after the last).
//
// The rows are written in the order given (the recordset's filtered, sorted view): under one
// rs:insert element when the rowset's rows were never sent to a data source (a rowset built in
// memory, or read from a document that kept its rows under rs:insert), directly under rs:data
// otherwise. A Null value is an absent attribute.
//
// Characters that Windows-1252 cannot hold are written as character references (&#NNNN;), so
// the document stays ANSI text when it is stored through the ANSI code page.
#pragma once

#include <string>
#include <vector>

#include "platform/ado/row_store.h"

namespace ado {

std::string WriteRowsetXml(const RowStore& store, const std::vector<Row*>& rows);

}  // namespace ado
