#include "ado/registration.h"

#include <memory>

#include "ado/recordset.h"
#include "ado/stream.h"
#include "com/registry.h"

namespace ado {

void RegisterClasses() {
  com::Register("ADODB.Recordset", [] { return std::make_shared<Recordset>(); });
  com::Register("ADODB.Stream", [] { return std::make_shared<Stream>(); });
}

}  // namespace ado
