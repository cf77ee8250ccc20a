// A window put into the top-most band and taken out again keeps its place and size.
#include "scheduling/modSetWindow.h"

#include <gtest/gtest.h>

#include "addin_fixture.h"
#include "platform/forms/form.h"
#include "platform/win/machine.h"

namespace {

class SetTopMostTest : public addin_test::AddinTest {
 protected:
  // The known place and size let the test check that both survive, and clearing the transcript
  // after Show leaves only SetTopMost's records.
  SetTopMostTest() {
    form.Move(600, 900, 5000, 3000);
    form.Show();
    transcript::Current().Clear();
  }
  bool TopMost() { return machine->WindowBands().IsTopMost(form.Handle()); }
  forms::Form form{"frmRelated"};
};

TEST_F(SetTopMostTest, GoesIntoTheTopMostBandAndOutKeepingPlaceAndSize) {
  EXPECT_FALSE(TopMost());
  // A non-zero return is taken as success.
  EXPECT_NE(modSetWindow::SetTopMost(form.Handle(), true), 0);
  EXPECT_TRUE(TopMost());
  // A repeated call still adds a record but leaves the window in the band just once.
  modSetWindow::SetTopMost(form.Handle(), true);
  EXPECT_TRUE(TopMost()) << "twice is still once in the band";
  modSetWindow::SetTopMost(form.Handle(), false);
  EXPECT_FALSE(TopMost());

  EXPECT_EQ(form.Left(), 600);
  EXPECT_EQ(form.Top(), 900);
  EXPECT_EQ(form.Width(), 5000);
  EXPECT_EQ(form.Height(), 3000);
  const std::string handle = std::to_string(form.Handle());
  // Each of the three calls leaves one "window" record, with only the top-most part differing.
  EXPECT_EQ(Recorded("window"),
            (std::vector<std::string>{
                "position of " + handle + ": top-most, place kept, size kept",
                "position of " + handle + ": top-most, place kept, size kept",
                "position of " + handle + ": not top-most, place kept, size kept"}));
}

// Making the second form not top-most leaves the first form in the band.
TEST_F(SetTopMostTest, OnlyTheWindowNamedMoves) {
  forms::Form other("frmOther");
  modSetWindow::SetTopMost(form.Handle(), true);
  EXPECT_FALSE(machine->WindowBands().IsTopMost(other.Handle()));
  modSetWindow::SetTopMost(other.Handle(), false);
  EXPECT_TRUE(TopMost());
}

}  // namespace
