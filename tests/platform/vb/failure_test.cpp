/*
 * Checks the error-reporting helpers with a recording message-box host installed for each test.
 * ReportError's prompt and title format is checked, alone and fed by CurrentError inside a catch
 * block. ToVbError's mapping of vb errors, memory failures, other standard exceptions and
 * non-exception throws is checked. PassOver runs a step, swallows its failure without showing a
 * message, and returns whether the step finished.
 */
#include "platform/vb/failure.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"

namespace {

// Records every message box and answers OK; installed for the test's lifetime.
class RecordingHost : public vb::MessageBoxHost {
 public:
  struct Shown {
    std::string prompt;
    int buttons;
    std::string title;
  };

  // The previous host is saved here and put back by the destructor, so each test's host is removed
  // when it leaves scope.
  RecordingHost() : previous_(vb::SetMessageBoxHost(this)) {}
  ~RecordingHost() override { vb::SetMessageBoxHost(previous_); }

  int Show(const std::string& prompt, int buttons, const std::string& title) override {
    shown.push_back({prompt, buttons, title});
    return vb::vbOK;
  }

  std::vector<Shown> shown;

 private:
  vb::MessageBoxHost* previous_;
};

TEST(VbReportError, ShowsNumberAndDescriptionUnderTheProceduresTitle) {
  RecordingHost host;
  // The title is the procedure name, " - ", then the application name, so an empty name leaves a
  // trailing " - ".
  vb::ReportError(vb::Error(91), "basGlobals.GetFolder", "Scribbet");
  vb::ReportError(vb::Error(1, "Unexpected Error in KillExpl"), "basExplCol.KillExpl", "");

  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[0].prompt, "Error 91: Object variable or With block variable not set");
  EXPECT_EQ(host.shown[0].buttons, vb::vbCritical);
  EXPECT_EQ(host.shown[0].title, "basGlobals.GetFolder - Scribbet");
  EXPECT_EQ(host.shown[1].prompt, "Error 1: Unexpected Error in KillExpl");
  EXPECT_EQ(host.shown[1].title, "basExplCol.KillExpl - ");
}

TEST(VbReportError, WorksTogetherWithCurrentError) {
  RecordingHost host;
  try {
    // A standard exception that is not a vb error reports as number 5 with its own message.
    throw std::runtime_error("disk on fire");
  } catch (...) {
    vb::ReportError(vb::CurrentError(), "Step", "App");
  }
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].prompt, "Error 5: disk on fire");
}

TEST(VbToVbError, MapsEachKindOfFailure) {
  // An empty description becomes the standard one for 53 while the source is kept. bad_alloc maps
  // to 7. Other standard exceptions map to 5 with their message, and a thrown int maps to 5 with
  // the standard text.
  const vb::Error kept = vb::ToVbError(std::make_exception_ptr(vb::Error(53, "", "FileCopy")));
  EXPECT_EQ(kept.Number(), 53);
  EXPECT_EQ(kept.Description(), "File not found");
  EXPECT_EQ(kept.Source(), "FileCopy");

  const vb::Error memory = vb::ToVbError(std::make_exception_ptr(std::bad_alloc()));
  EXPECT_EQ(memory.Number(), 7);
  EXPECT_EQ(memory.Description(), "Out of memory");

  const vb::Error other = vb::ToVbError(std::make_exception_ptr(std::out_of_range("no row 3")));
  EXPECT_EQ(other.Number(), 5);
  EXPECT_EQ(other.Description(), "no row 3");

  const vb::Error unknown = vb::ToVbError(std::make_exception_ptr(42));
  EXPECT_EQ(unknown.Number(), 5);
  EXPECT_EQ(unknown.Description(), "Invalid procedure call or argument");
}

TEST(VbPassOver, SwallowsFailuresAndTellsWhetherTheStepRan) {
  RecordingHost host;
  int stepsRun = 0;
  // PassOver runs each step once, returning true when it finishes and false when it throws a vb or
  // a standard exception.
  EXPECT_TRUE(vb::PassOver([&] { ++stepsRun; }));
  EXPECT_FALSE(vb::PassOver([&] {
    ++stepsRun;
    vb::Raise(vb::kObjectNotSet);
  }));
  EXPECT_FALSE(vb::PassOver([&] {
    ++stepsRun;
    throw std::logic_error("bad state");
  }));
  EXPECT_EQ(stepsRun, 3);
  EXPECT_TRUE(host.shown.empty());  // passed over means no message
}

}  // namespace
