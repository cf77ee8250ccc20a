// Feeds arbitrary bytes to the rowset XML reader: it must answer with a recordset or an error,
// never crash, hang or run away with memory. What it reads must save again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ado/constants.h"
#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static win::ScopedMachine machine;  // the stream lives on the stand-in machine
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    ado::Stream stream;
    stream.Open();
    stream.SetCharset("utf-8");
    stream.WriteText(text);
    stream.SetPosition(0);
    ado::Recordset recordset;
    recordset.Open(stream);
    ado::Stream saved;
    saved.Open();
    recordset.Save(saved, ado::adPersistXML);
  } catch (const vb::Error&) {
    // refusing the input is a fine answer
  }
  return 0;
}
