// Makes ADO's classes known to CreateObject by their ProgIDs, "ADODB.Recordset" and
// "ADODB.Stream", as installing the component does on a real machine.
#pragma once

namespace ado {

void RegisterClasses();

}  // namespace ado
