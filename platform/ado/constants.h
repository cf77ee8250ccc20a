// ADO's enumerations, with ADO's own numbers: the add-in passes these numbers as ADO takes them.
#pragma once

#include "platform/vb/integer_types.h"

namespace ado {

enum DataTypeEnum : int {
  adSmallInt = 2,
  adInteger = 3,
  adDate = 7,
  adBoolean = 11,
  adVarChar = 200,   // ANSI text
  adVarWChar = 202,  // Unicode text (a rowset document's string column without rs:dbtype)
};

enum ObjectStateEnum : int {
  adStateClosed = 0,
  adStateOpen = 1,
};

enum PersistFormatEnum : int {
  adPersistXML = 1,
};

enum FilterGroupEnum : int {
  adFilterNone = 0,
};

// AbsolutePosition when the cursor stands on no row.
enum PositionEnum : vb::Long {
  adPosUnknown = -1,  // on a row that was deleted
  adPosBOF = -2,
  adPosEOF = -3,
};

enum StreamTypeEnum : int {
  adTypeBinary = 1,
  adTypeText = 2,
};

enum StreamReadEnum : vb::Long {
  adReadAll = -1,
};

enum SaveOptionsEnum : int {
  adSaveCreateNotExist = 1,
  adSaveCreateOverWrite = 2,
};

}  // namespace ado
