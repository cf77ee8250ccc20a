/*
 * Checks that, inside a scoped registry, ado::RegisterClasses lets com::CreateObject build a
 * Recordset and a Stream from their ProgIDs, and that the lowercase ProgID is accepted too.
 */
#include "platform/ado/registration.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"
#include "platform/com/registry.h"

namespace {

TEST(AdoRegistration, CreateObjectMakesRecordsetsAndStreamsByTheirProgIds) {
  com::ScopedRegistry registry;
  ado::RegisterClasses();
  EXPECT_NE(std::dynamic_pointer_cast<ado::Recordset>(com::CreateObject("ADODB.Recordset")),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<ado::Stream>(com::CreateObject("adodb.stream")), nullptr);
}

}  // namespace
