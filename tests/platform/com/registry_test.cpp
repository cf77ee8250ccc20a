/*
 * Tests the com registry: Register ties a ProgId, and optionally a server name, to a factory;
 * CreateObject and GetObject find names regardless of letter case; a component that is not
 * registered or not available raises error 429. Each test opens a com::ScopedRegistry, which
 * starts empty and gives back the outer registrations when it ends, so one test's registrations do
 * not reach another. MakeUnavailable and MakeAvailable switch a registered name off and on without
 * removing it.
 */
#include "platform/com/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "error_number.h"

namespace {

using test_support::ErrorNumberOf;

// The where field records which factory made the object.
struct Application : com::Object {
  explicit Application(std::string place = "local") : where(std::move(place)) {}
  std::string where;
};

TEST(ComRegistry, CreatesObjectsOfRegisteredProgIds) {
  com::ScopedRegistry registry;
  com::Register("Outlook.Application", [] { return std::make_shared<Application>(); });
  com::Register("Outlook.Application", "SERVER1",
                [] { return std::make_shared<Application>("server1"); });

  // A lower-case name finds the mixed-case registration.
  auto made = std::dynamic_pointer_cast<Application>(com::CreateObject("outlook.application"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->where, "local");
  EXPECT_NE(com::CreateObject("Outlook.Application"), made) << "each call makes a new object";

  auto onServer = [](const char* server) {
    return std::dynamic_pointer_cast<Application>(com::CreateObject("Outlook.Application", server))
        ->where;
  };
  EXPECT_EQ(onServer("server1"), "server1");
  // A server with no registration of its own falls back to the plain registration.
  EXPECT_EQ(onServer("localhost"), "local") << "an unregistered server is ignored";
}

TEST(ComRegistry, RaisesError429ForAComponentThatIsMissing) {
  com::ScopedRegistry registry;
  com::Register("qolmRedemption.qolmSafeMailItem", [] { return std::make_shared<Application>(); });
  // A factory returning a null pointer counts like an unregistered name.
  com::Register("Broken.Factory", [] { return std::shared_ptr<com::Object>(); });

  EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("No.Such.Class"); }), 429);
  EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Broken.Factory"); }), 429);
  // MakeUnavailable also ignores letter case; after MakeAvailable, ErrorNumberOf gives 0, meaning
  // nothing was raised.
  com::MakeUnavailable("QOLMREDEMPTION.qolmSafeMailItem");
  EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("qolmRedemption.qolmSafeMailItem"); }), 429);
  com::MakeAvailable("qolmRedemption.qolmSafeMailItem");
  EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("qolmRedemption.qolmSafeMailItem"); }), 0);
}

TEST(ComRegistry, GetObjectFindsTheRunningObject) {
  com::ScopedRegistry registry;
  EXPECT_EQ(ErrorNumberOf([] { com::GetObject("Outlook.Application"); }), 429);

  auto running = std::make_shared<Application>();
  // GetObject returns the registered running instance itself, not a new object.
  com::RegisterRunning("Outlook.Application", running);
  EXPECT_EQ(com::GetObject("OUTLOOK.APPLICATION"), running);
  com::MakeUnavailable("Outlook.Application");
  EXPECT_EQ(ErrorNumberOf([] { com::GetObject("Outlook.Application"); }), 429);
  // Making the name available first means the final 429 comes from RevokeRunning alone.
  com::MakeAvailable("Outlook.Application");
  com::RevokeRunning("Outlook.Application");
  EXPECT_EQ(ErrorNumberOf([] { com::GetObject("Outlook.Application"); }), 429);
}

TEST(ComRegistry, AScopedRegistryStartsEmptyAndGivesBackTheOuterOne) {
  com::ScopedRegistry outer;
  com::Register("Word.Application", [] { return std::make_shared<Application>(); });
  {
    com::ScopedRegistry inner;
    EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Word.Application"); }), 429);
  }
  EXPECT_EQ(ErrorNumberOf([] { com::CreateObject("Word.Application"); }), 0);
}

}  // namespace
