/*
 * Registers a factory per ProgID; each call of a factory makes a new object of its class.
 */
#include "platform/ado/registration.h"

#include <memory>

#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/com/registry.h"

namespace ado {

void RegisterClasses() {
  com::Register("ADODB.Recordset", [] { return std::make_shared<Recordset>(); });
  com::Register("ADODB.Stream", [] { return std::make_shared<Stream>(); });
}

}  // namespace ado
