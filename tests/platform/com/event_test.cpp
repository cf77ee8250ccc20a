/*
 * Tests com::Event, which calls its connected handlers in the order they connected, and
 * com::Connection, the handle whose destruction or Disconnect ends that handler's calls. The cases
 * cover a handler removed by leaving a scope, one removed during a Raise, a reference argument
 * shared by every handler, and a connection that outlives the event that made it.
 */
#include "platform/com/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ComEvent, HandlersRunInConnectionOrderUntilTheirConnectionGoes) {
  com::Event<std::string> newMail;
  std::vector<std::string> heard;
  com::Connection first = newMail.Connect([&](std::string id) { heard.push_back("first " + id); });
  {
    com::Connection second =
        newMail.Connect([&](std::string id) { heard.push_back("second " + id); });
    newMail.Raise("A");
  }
  newMail.Raise("B");
  first.Disconnect();
  newMail.Raise("C");

  EXPECT_EQ(heard, (std::vector<std::string>{"first A", "second A", "first B"}));
  // Both the destroyed and the disconnected connection are removed from the event's count.
  EXPECT_EQ(newMail.ConnectionCount(), 0u);
  EXPECT_FALSE(first.Connected());
}

TEST(ComEvent, AHandlerDisconnectedDuringARaiseIsNotCalledAfterwards) {
  com::Event<> close;
  std::vector<std::string> heard;
  com::Connection second;
  com::Connection first = close.Connect([&] {
    heard.push_back("first");
    // second is still connected when Raise starts; disconnecting it from the first handler stops
    // its call within that same Raise.
    second.Disconnect();
  });
  second = close.Connect([&] { heard.push_back("second"); });
  close.Raise();
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST(ComEvent, ReferenceArgumentsReachEveryHandlerAsOneVariable) {
  com::Event<int, bool&> beforeClose;
  com::Connection veto = beforeClose.Connect([](int, bool& cancel) { cancel = true; });
  bool seen = false;
  // watcher connects after veto, so it runs later and reads the value veto stored in the caller's
  // bool.
  com::Connection watcher = beforeClose.Connect([&](int, bool& cancel) { seen = cancel; });
  bool cancel = false;
  beforeClose.Raise(1, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(seen);
}

TEST(ComEvent, AConnectionMayOutliveItsSource) {
  com::Connection connection;
  {
    auto source = std::make_unique<com::Event<>>();
    connection = source->Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  connection.Disconnect();  // the source is gone: nothing to do, nothing to crash
  EXPECT_FALSE(connection.Connected());
}

}  // namespace
