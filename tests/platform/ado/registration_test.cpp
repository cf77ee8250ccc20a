#include "ado/registration.h"

#include <gtest/gtest.h>

#include <memory>

#include "ado/recordset.h"
#include "ado/stream.h"
#include "com/registry.h"

namespace {

TEST(AdoRegistration, CreateObjectMakesRecordsetsAndStreamsByTheirProgIds) {
  com::ScopedRegistry registry;
  ado::RegisterClasses();
  EXPECT_NE(std::dynamic_pointer_cast<ado::Recordset>(com::CreateObject("ADODB.Recordset")),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ado::Stream>(com::CreateObject("adodb.stream")), nullptr);
}

}  // namespace
