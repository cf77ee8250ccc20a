// What the tests of the add-in's files and folders share: the machine's file system and profile,
// and a temporary folder that is there and empty.
#pragma once

#include "addin_fixture.h"
#include "platform/transcript/transcript.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"

namespace addin_test {

class TempFolderTest : public AddinTest {
 protected:
  win::FileSystem& Files() { return machine->Files(); }
  win::Profile& Profile() { return machine->Profile(); }

  // A temporary folder C:\Temp\, there and empty.
  void UseTempFolder() {
    Files().MkDir("C:\\Temp");
    Profile().SetTempFolder("C:\\Temp\\");
    transcript::Current().Clear();
  }
};

}  // namespace addin_test
