/*
 * Tests of vb::MsgBox answered from the desktop's queue. Each box takes the next queued answer,
 * given as a button constant or as its name in any case, and the transcript records the flags,
 * title, prompt and answer. A box with nothing queued is answered OK only when OK is its one
 * button. Otherwise, or when the answer is not one of its buttons, it throws DesktopError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "platform/forms/forms.h"
#include "platform/vb/msgbox.h"

namespace {

using forms_test::DesktopTest;
using MessageBoxTest = DesktopTest;

TEST_F(MessageBoxTest, QuestionsTakeTheQueuedAnswersInOrder) {
  desktop->QueueAnswer(vb::vbYes);
  desktop->QueueAnswer("no");
  EXPECT_EQ(vb::MsgBox("Delete the template?", vb::vbYesNo + vb::vbQuestion, "Delete - Scribbet"),
            vb::vbYes);
  // 36 is the same flags value as vbYesNo + vbQuestion, as both transcript lines show.
  EXPECT_EQ(vb::MsgBox("Reply to all instead?", 36, "Scribbet"), vb::vbNo);
  EXPECT_EQ(desktop->PendingAnswers(), 0u);
  EXPECT_EQ(transcript::Current().Text(),
            "msgbox: [36] Delete - Scribbet: Delete the template?\n"
            "answer: Yes\n"
            "msgbox: [36] Scribbet: Reply to all instead?\n"
            "answer: No\n");
}

TEST_F(MessageBoxTest, ABoxWithOnlyOKIsAnsweredOKWhenNothingIsQueued) {
  // Each of these four flag values is expected to give a box whose only button is OK.
  for (int flags : {0, 16, 48, 64}) {
    EXPECT_EQ(vb::MsgBox("Done", flags), vb::vbOK);
  }
  EXPECT_EQ(Recorded("answer"), std::vector<std::string>(4, "OK"));
}

TEST_F(MessageBoxTest, AnUnansweredQuestionFailsLoudlyEvenInsideAHandler) {
  forms::Form form("frmAsk");
  forms::CommandButton cmdDelete{form, "cmdDelete"};
  cmdDelete.OnClick = [] { vb::MsgBox("Delete?", vb::vbOKCancel); };
  form.Show();

  EXPECT_THROW(cmdDelete.UserClick(), forms::DesktopError);
  EXPECT_TRUE(Recorded("error").empty()) << "the dispatcher must not swallow it";
  // With no title given, the record shows an empty title after the flags value 1.
  EXPECT_EQ(Recorded("msgbox"), std::vector<std::string>{"[1] : Delete?"});
}

TEST_F(MessageBoxTest, AnAnswerThatIsNotOneOfTheBoxsButtonsFailsLoudly) {
  desktop->QueueAnswer("Yes");
  EXPECT_THROW(vb::MsgBox("Continue?", vb::vbOKCancel), forms::DesktopError);
  EXPECT_THROW(desktop->QueueAnswer("Maybe"), forms::DesktopError);
  EXPECT_THROW(desktop->QueueAnswer(8), forms::DesktopError);
}

TEST_F(MessageBoxTest, EachDesktopIsTheMessageBoxHostWhileItLives) {
  desktop->QueueAnswer(vb::vbRetry);
  {
    // While inner lives it is TheDesktop and answers from its own queue; leaving the scope
    // restores the fixture's desktop, whose vbRetry is still queued.
    forms::ScopedDesktop inner;
    inner->QueueAnswer(vb::vbIgnore);
    EXPECT_EQ(&forms::TheDesktop(), &*inner);
    EXPECT_EQ(vb::MsgBox("Failed", vb::vbAbortRetryIgnore), vb::vbIgnore);
  }
  EXPECT_EQ(&forms::TheDesktop(), &*desktop);
  EXPECT_EQ(vb::MsgBox("Failed", vb::vbRetryCancel), vb::vbRetry);
}

}  // namespace
