// The template window's list: the refresh, its status panes, search as you type, the preview,
// one refresh at a time, and odd input.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/desktop_error.h"
#include "platform/outlook/application.h"
#include "platform/outlook/namespace.h"
#include "template_window_fixture.h"
#include "watched_outlook.h"

namespace {

using Texts = std::vector<std::string>;
using template_window_test::WatchedApplication;

// The captions lblNoEmails shows on the no-match pane. kNoMatch appears whenever a search text was
// given, even over an empty folder. kNoTemplates appears when the search is empty or spaces only
// and nothing is listed.
constexpr char kNoTemplates[] = "No templates were found in the selected folder.";
constexpr char kNoMatch[] = "No matching templates were found in the selected folder.";

// The fixture adds scope opening, counting of item opens through a wrapped application, actions
// scripted to a given open count, and helpers for typing, simulated waiting, categories and the
// enabled state of the controls.
class TemplateListTest : public template_window_test::TemplateWindowTest {
 protected:
  // Opens the window in the scope: 0 all templates, 1 private only, 2 shared only.
  frmEmail& OpenInScope(int scope) {
    // The scope is saved before Open so the window's loading reads it; the setting holds the
    // number as its digit string.
    settings::Save(settings::LoadTemplateDefault, std::to_string(scope));
    // Loading takes its namespace from the application: the plain one, so that the preview's
    // opens are not counted.
    shell::Data().gOutlookApp = outlook.App();
    // Open runs before WatchRefreshes, so opens made while loading are never counted and `opens`
    // starts at zero once the window is up.
    frmEmail& email = Open();
    WatchRefreshes();
    return email;
  }

  // From now on every item the refresh opens (one per row it lists) is counted in `opens`;
  // the preview opens its template another way and is not counted.
  void WatchRefreshes() {
    // All three are reset here, so each OpenInScope in a case loop counts again from 1, and
    // AfterRow numbers only cover refreshes after that window opened.
    opens = 0;
    panesAtOpen.clear();
    atOpen.clear();
    // The callback runs on each counted open. It bumps `opens` and records the pane shown at that
    // moment. If an action is keyed to this count, it hands the action to the desktop's input
    // queue instead of calling it inside the open.
    shell::Data().gOutlookApp = std::make_shared<WatchedApplication>(outlook.App(), [this] {
      ++opens;
      panesAtOpen.push_back(Pane());
      // find is used rather than operator[], so counts without an action add no empty function to
      // the map.
      const auto action = atOpen.find(opens);
      if (action != atOpen.end()) desktop->QueueInput(action->second);
    });
  }

  // The person's action runs at the refresh's yield after it opened its nth row (counted over
  // every refresh since watching started).
  void AfterRow(int opened, std::function<void()> action) { atOpen[opened] = std::move(action); }

  void Type(std::string_view text) { window->txtSearch.UserType(text); }
  void Wait(std::int64_t milliseconds) { desktop->AdvanceTime(milliseconds); }

  // The category's row in the combo box.
  int CategoryRow(const std::string& category) const {
    for (int row = 0; row < window->cmbCategories.ListCount(); ++row) {
      if (window->cmbCategories.List(row) == category) return row;
    }
    // On a missing category the test is marked failed but goes on with row 0, so later
    // expectations still report what was actually listed.
    ADD_FAILURE() << "no category " << category;
    return 0;
  }

  std::shared_ptr<outlook::memory::Item> AddCategorized(const std::string& subject,
                                                        const std::string& categories) {
    // Save comes after SetCategories, so the stored item carries its categories when the window
    // loads.
    const auto item = outlook.AddMail(privateFolder, subject);
    item->SetCategories(categories);
    item->Save();
    return item;
  }

  // Moves every template of the private folder to Deleted Items.
  void EmptyPrivateFolder() {
    // Called at the start of each case loop so every case begins with an empty private folder; the
    // shared folder is left as it is.
    const auto items = privateFolder->Contents();
    for (const auto& item : items) item->Delete();
  }

  // What the list's entry shows of the subject: its first 600 characters.
  static std::string Entry(const std::string& subject) {
    // substr stops at the string's end, so subjects shorter than the column count come back whole.
    return subject.substr(0, basSearch::kTemplateEntryColumns);
  }

  // The buttons a refresh disables while it runs, all enabled again.
  bool ButtonsEnabled() const {
    // optPrivate and optShared are not in this list; the scope tests check them on their own.
    return window->cmdClear.Enabled() && window->cmdClose.Enabled() &&
           window->cmdDelete.Enabled() && window->cmdNew.Enabled() && window->cmdHelp.Enabled() &&
           window->cmdInsert.Enabled() && window->cmdEdit.Enabled() && window->txtSearch.Enabled() &&
           window->cmbCategories.Enabled();
  }

  // `opens` holds the counted opens since WatchRefreshes. panesAtOpen[i] is the pane at open i+1.
  // atOpen maps an open count to the action queued at that open.
  int opens = 0;
  Texts panesAtOpen;
  std::map<int, std::function<void()>> atOpen;
};

// --- Search as you type

TEST_F(TemplateListTest, ThreeKeysWithinASecondRunOneRefreshASecondAfterTheLast) {
  outlook.AddMail(privateFolder, "Price list");
  outlook.AddMail(privateFolder, "Price rise");
  outlook.AddMail(privateFolder, "Welcome");
  OpenInScope(1);

  // Each key restarts the one-second timer. Keys at 0, 400 and 800 ms put the tick at 1800 ms, so
  // at 1799 ms nothing has been opened and all three rows still show.
  Type("P");
  Wait(400);
  Type("r");
  Wait(400);
  Type("i");
  Wait(999);  // 1799 ms after the first key, 999 after the last
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(Listed(), (Texts{"Price list", "Price rise", "Welcome"}));

  // The tick at 1800 ms runs a single refresh for "Pri". It opens only the two matching rows under
  // the searching pane, then selects and previews the first.
  Wait(1);
  EXPECT_EQ(opens, 2);  // one refresh, over the two matching rows
  EXPECT_EQ(Listed(), (Texts{"Price list", "Price rise"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(panesAtOpen, (Texts{"searching", "searching"}));
  EXPECT_EQ(window->lstEmails.ListIndex(), 0);
  EXPECT_EQ(window->txtSubject.Text(), "Price list");
  EXPECT_FALSE(window->tmrCompleteType.Enabled());
  EXPECT_TRUE(ButtonsEnabled());

  // Five more seconds pass without a key; the timer stayed off, so no further refresh opens
  // anything.
  Wait(5000);
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, AKeyDuringTheTimersRefreshStopsItAndItRunsAgainASecondLater) {
  AddTemplates(privateFolder, 5, "Alpha");
  OpenInScope(1);
  Type("Alpha");
  // At the second open, typing " 3" stops the running refresh before its third row and starts the
  // timer again from that key.
  AfterRow(2, [&] { Type(" 3"); });

  Wait(1000);
  // Stopped before its third row: what it listed stays, under the searching pane, and the
  // no-match pane is not shown.
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2"}));
  EXPECT_EQ(Pane(), "searching");
  EXPECT_FALSE(window->lblNoEmails.Visible());
  EXPECT_TRUE(window->tmrCompleteType.Enabled());
  // The flag that stopped the refresh is not left set once the stopped refresh has returned.
  EXPECT_FALSE(window->blnStopRefresh);
  EXPECT_TRUE(ButtonsEnabled());

  // The new key came at about 1000 ms, so its tick falls at 2000. At 1999 ms there are still two
  // opens; at 2000 ms the new refresh opens the one row matching "Alpha 3".
  Wait(999);
  EXPECT_EQ(opens, 2);
  Wait(1);
  EXPECT_EQ(opens, 3);
  EXPECT_EQ(Listed(), Texts{"Alpha 3"});
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(window->txtSubject.Text(), "Alpha 3");
  EXPECT_FALSE(window->tmrCompleteType.Enabled());
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ARefreshThatFindsNothingShowsTheNoMatchText) {
  struct Case {
    int templates;
    std::string typed;
    bool clearAfterwards;
    std::string text;
  };
  // Each case gives the number of templates, the typed text, whether Clear is clicked and another
  // second waited, and the caption expected on the no-match pane.
  const Case cases[] = {
      {2, "zzz", false, kNoMatch},
      {0, "Alpha", false, kNoMatch},
      // Emptied: no search text, and nothing in the folder.
      {0, "Alpha", true, kNoTemplates},
      // Spaces only are no search text.
      {0, "   ", false, kNoTemplates},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    // The folder is refilled and the window reopened for each case, and Unload closes it at the
    // end, so nothing carries over between cases.
    EmptyPrivateFolder();
    AddTemplates(privateFolder, c.templates, "Alpha");
    OpenInScope(1);
    Type(c.typed);
    Wait(1000);
    // Clear empties the search box; its timer tick a second later gives the refresh with no search
    // text.
    if (c.clearAfterwards) {
      window->cmdClear.UserClick();
      Wait(1000);
    }
    EXPECT_EQ(Pane(), "no match");
    EXPECT_EQ(window->lblNoEmails.Caption(), c.text);
    EXPECT_EQ(window->txtSubject.Text(), "Select a template from the list to preview");
    EXPECT_EQ(window->txtPreview.Text(), "");
    EXPECT_EQ(Listed(), Texts{});
    // With nothing listed the extent is 0, not the 10-pixel margin on its own.
    EXPECT_EQ(window->lstEmails.HorizontalExtent(), 0);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_FALSE(window->tmrCompleteType.Enabled());
    window->Unload();
  }
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, TheSearchTextIsTrimmedAndSpacesOnlyAreNoSearch) {
  AddCategorized("Price list", "Sales");
  AddCategorized("Price rise", "Internal");
  AddCategorized("Welcome", "Sales");
  frmEmail& email = OpenInScope(1);

  // Leading and trailing spaces are dropped, and "price" matches both Price subjects regardless of
  // case.
  Type("  price  ");
  Wait(1000);
  EXPECT_EQ(Listed(), (Texts{"Price list", "Price rise"}));
  EXPECT_EQ(panesAtOpen, (Texts{"searching", "searching"}));

  email.cmdClear.UserClick();
  // After Clear, three spaces are a change, so the timer still refreshes. With no search text that
  // refresh shows "loading" rather than "searching" and lists everything.
  Type("   ");
  Wait(1000);
  EXPECT_EQ(Listed(), (Texts{"Price list", "Price rise", "Welcome"}));
  EXPECT_EQ(panesAtOpen.back(), "loading");
  EXPECT_EQ(Pane(), "list");

  // With a category the spaces still count as nothing: the category alone filters.
  email.cmbCategories.UserSelect(CategoryRow("Sales"));
  EXPECT_EQ(Listed(), (Texts{"Price list", "Welcome"}));
  EXPECT_EQ(panesAtOpen.back(), "loading");
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ACategoryAndASearchTextNarrowTogether) {
  // "Sales, Internal" holds two categories, so Price list passes both the Sales and the Internal
  // filter. Price offer has none and shows only with every category.
  AddCategorized("Price list", "Sales, Internal");
  AddCategorized("Price rise", "Internal");
  AddCategorized("Welcome", "Sales");
  AddCategorized("Price offer", "");
  frmEmail& email = OpenInScope(1);

  email.cmbCategories.UserSelect(CategoryRow("Sales"));
  EXPECT_EQ(Listed(), (Texts{"Price list", "Welcome"}));
  // The search and the category combine: only Price list is both in Sales and matches "price".
  Type("price");
  Wait(1000);
  EXPECT_EQ(Listed(), Texts{"Price list"});
  EXPECT_EQ(Pane(), "list");

  // Back to every category, the search text stays.
  email.cmbCategories.UserSelect(CategoryRow(""));
  // Rows are sorted by subject, so Price offer, added last, lands between list and rise.
  EXPECT_EQ(Listed(), (Texts{"Price list", "Price offer", "Price rise"}));

  // Internal with search "price x" matches nothing; because a search text was given, the caption
  // is kNoMatch.
  email.cmbCategories.UserSelect(CategoryRow("Internal"));
  Type(" x");
  Wait(1000);
  EXPECT_EQ(Pane(), "no match");
  EXPECT_EQ(email.lblNoEmails.Caption(), kNoMatch);
  EXPECT_EQ(Boxes(), Texts{});
}

// --- What is listed

TEST_F(TemplateListTest, SharedSubjectsEndInSharedOnlyWhenBothFoldersAreListed) {
  struct Case {
    int scope;
    Texts listed;
  };
  // In scope 0, shared rows get the " (Shared)" suffix and sort by the full row text. In scope 2
  // the shared subjects appear bare.
  const Case cases[] = {
      {0, {"Beta 1", "Beta 2 (Shared)", "Gamma 1 (Shared)"}},
      {1, {"Beta 1"}},
      {2, {"Beta 2", "Gamma 1"}},
  };
  outlook.AddMail(privateFolder, "Beta 1");
  outlook.AddMail(sharedFolder, "Gamma 1");
  outlook.AddMail(sharedFolder, "Beta 2");
  for (const Case& c : cases) {
    SCOPED_TRACE("scope " + std::to_string(c.scope));
    OpenInScope(c.scope);
    EXPECT_EQ(Listed(), c.listed);
    // A search refresh gives the same subjects.
    Type("a");
    Wait(1000);
    EXPECT_EQ(Listed(), c.listed);
    window->Unload();
  }
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, PostsAreNeverListed) {
  // Posts are mixed in among the mails: the refresh opens each item to learn its class and drops
  // the posts.
  outlook.AddItem(privateFolder, outlook::olPost, "Notice board");
  outlook.AddMail(privateFolder, "Welcome");
  outlook.AddItem(privateFolder, outlook::olPost, "Announcement");
  frmEmail& email = OpenInScope(1);
  EXPECT_EQ(Listed(), Texts{"Welcome"});
  Type("o");
  Wait(1000);
  EXPECT_EQ(Listed(), Texts{"Welcome"});
  EXPECT_EQ(opens, 3);  // every row was opened to learn its class
  // The extent fits "Welcome": 7 characters at 7 pixels plus 10. The posts' longer subjects do not
  // widen it.
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 7 * 7 + 10);
}

TEST_F(TemplateListTest, AListOfPostsOnlyIsAnEmptyListNotTheNoMatchPane) {
  outlook.AddItem(privateFolder, outlook::olPost, "Notice board");
  outlook.AddItem(privateFolder, outlook::olPost, "Announcement");
  frmEmail& email = OpenInScope(1);
  // With posts only, no row is listed, yet the pane stays "list" both at loading and after a
  // search.
  EXPECT_EQ(Listed(), Texts{});
  EXPECT_EQ(Pane(), "list");

  Type("o");
  Wait(1000);
  EXPECT_EQ(Listed(), Texts{});
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 0);
  // Called directly, UpdateEmailList returns true here even though nothing is listed, and it
  // raises no box.
  EXPECT_TRUE(email.UpdateEmailList());
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, TheHorizontalExtentFitsTheWidestListedSubject) {
  // The stand-in's font is 7 pixels a character; the extent adds 10.
  struct Case {
    std::string search;
    int extent;
  };
  // Each extent is 7 pixels a character plus 10. "longer" matches only "A longer one" (12
  // characters) and "Hi" only "Hi". "post" matches only the post, which is not listed, so the
  // extent is 0.
  const Case cases[] = {
      {"", 15 * 7 + 10},  // "Team 1 (Shared)": the suffix is part of what is listed
      {"Hi", 2 * 7 + 10},
      {"longer", 12 * 7 + 10},
      {"post", 0},  // only the post matches, and it is not listed
      {"nothing like it", 0},
  };
  outlook.AddMail(privateFolder, "Hi");
  outlook.AddMail(privateFolder, "A longer one");
  outlook.AddMail(sharedFolder, "Team 1");
  outlook.AddItem(privateFolder, outlook::olPost, "A post with a very long subject");
  frmEmail& email = OpenInScope(1);
  // In scope 1 only private rows are listed; "A longer one" is the widest, and the unlisted post
  // does not count.
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 12 * 7 + 10);
  // optAll refreshes at once in scope 0, adding the shared row with its suffix.
  email.optAll.UserClick();
  EXPECT_EQ(Listed(), (Texts{"A longer one", "Hi", "Team 1 (Shared)"}));
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 15 * 7 + 10);
  for (const Case& c : cases) {
    SCOPED_TRACE("search \"" + c.search + "\"");
    // Both sets come before the wait. The second change restarts the timer, so a single refresh
    // runs for c.search after one second.
    email.txtSearch.SetText("-");  // so that the empty search below is a change too
    email.txtSearch.SetText(c.search);
    Wait(1000);
    EXPECT_EQ(email.lstEmails.HorizontalExtent(), c.extent);
  }
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ClearEmptiesTheSearchAndTheListFollowsASecondLater) {
  outlook.AddMail(privateFolder, "Price list");
  outlook.AddMail(privateFolder, "Welcome");
  frmEmail& email = OpenInScope(1);
  Type("price");
  Wait(1000);
  ASSERT_EQ(Listed(), Texts{"Price list"});

  // Clear empties the box at once but does not refresh: at 999 ms the filtered list remains, and
  // the refresh comes with the tick at 1000 ms.
  email.cmdClear.UserClick();
  EXPECT_EQ(email.txtSearch.Text(), "");
  Wait(999);
  EXPECT_EQ(Listed(), Texts{"Price list"});
  Wait(1);
  EXPECT_EQ(Listed(), (Texts{"Price list", "Welcome"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(Boxes(), Texts{});
}

// --- Preview

TEST_F(TemplateListTest, ThePreviewShowsTheSubjectAndThePlainText) {
  outlook.AddMail(privateFolder, "A plain one", "Dear [FirstName],\r\nthank you.");
  const auto html = outlook.AddMail(privateFolder, "B formatted");
  // The preview equals the item's Body, its text form, so it holds "Hello there" and no '<'.
  html->SetHTMLBody("<html><body><p>Hello <b>there</b></p></body></html>");
  html->Save();
  frmEmail& email = OpenInScope(1);

  // Rows sort by subject, so "A plain one" is row 0 and "B formatted" row 1.
  email.lstEmails.UserSelect(0);
  EXPECT_EQ(email.txtSubject.Text(), "A plain one");
  EXPECT_EQ(email.txtPreview.Text(), "Dear [FirstName],\r\nthank you.");

  email.lstEmails.UserSelect(1);
  EXPECT_EQ(email.txtSubject.Text(), "B formatted");
  EXPECT_EQ(email.txtPreview.Text(), html->Body());
  EXPECT_NE(email.txtPreview.Text().find("Hello there"), std::string::npos);
  EXPECT_EQ(email.txtPreview.Text().find('<'), std::string::npos);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ATemplateThatCannotBeReadPreviewsAsEmptyAndTheWindowStaysUsable) {
  struct Case {
    std::string what;
    std::function<void(outlook::memory::Item&)> spoil;
    std::string subject;
  };
  // Each case spoils the row in its own way. In the first, the item is deleted and the subject
  // reads empty. In the second, reading Body fails with an injected error code while the subject
  // still reads.
  const Case cases[] = {
      {"deleted", [](outlook::memory::Item& item) { item.Delete(); }, ""},
      {"body unreadable", [](outlook::memory::Item& item) { item.Faults().Inject("Body", -2147221241); },
       "B spoilt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyPrivateFolder();
    outlook.AddMail(privateFolder, "A fine one", "Fine text");
    const auto spoilt = outlook.AddMail(privateFolder, "B spoilt", "Lost text");
    frmEmail& email = OpenInScope(1);
    // The row is spoilt after OpenInScope, so it is already listed when it is selected.
    c.spoil(*spoilt);

    email.lstEmails.UserSelect(1);
    EXPECT_EQ(email.txtSubject.Text(), c.subject);
    EXPECT_EQ(email.txtPreview.Text(), "");
    EXPECT_EQ(Boxes(), Texts{});

    email.lstEmails.UserSelect(0);
    EXPECT_EQ(email.txtSubject.Text(), "A fine one");
    EXPECT_EQ(email.txtPreview.Text(), "Fine text");
    EXPECT_TRUE(ButtonsEnabled());
    window->Unload();
  }
}

// --- The refresh's failure

TEST_F(TemplateListTest, ATemplateThatCannotBeOpenedWhileListingEndsTheRefreshWithAReport) {
  AddTemplates(privateFolder, 4, "Alpha");
  // The third template is taken before opening, and it is the row the refresh reaches third.
  const auto third = privateFolder->Contents()[2];
  frmEmail& email = OpenInScope(1);
  third->Delete();  // still in the template list built at loading

  Type("Alpha");
  Wait(1000);
  // One box, whose text must start with the fixed report prefix (rfind at position 0). The rows
  // opened before the failure stay listed.
  const Texts boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].rfind("[16] frmEmail.UpdateEmailList - Scribbet: Error ", 0), 0U) << boxes[0];
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2"}));
  // After the failure the no-match pane shows kNoMatch over the two kept rows, and the extent fits
  // "Alpha 2". The timer is off, the controls are enabled and the pointer is back to default.
  EXPECT_EQ(Pane(), "no match");
  EXPECT_EQ(email.lblNoEmails.Caption(), kNoMatch);
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 7 * 7 + 10);
  EXPECT_FALSE(email.tmrCompleteType.Enabled());
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(email.MousePointer(), forms::vbDefault);
}

// --- One refresh at a time

TEST_F(TemplateListTest, ACategoryChosenDuringTheTimersRefreshRestartsItWithTheCategory) {
  AddCategorized("Alpha 1", "Sales");
  AddCategorized("Alpha 2", "Internal");
  AddCategorized("Alpha 3", "Sales");
  AddCategorized("Alpha 4", "Internal");
  frmEmail& email = OpenInScope(1);
  Type("Alpha");
  // The category choice, queued at the first open, stops the timer's refresh. The refresh then
  // restarts with Sales and the search "Alpha".
  AfterRow(1, [&] { email.cmbCategories.UserSelect(CategoryRow("Sales")); });
  // What the deferred choice leaves until the running refresh has started again.
  std::string paneAfterChoice;
  // Counted open 2 is the restarted refresh's first row, so paneAfterChoice is the pane it runs
  // under.
  AfterRow(2, [&] { paneAfterChoice = Pane(); });

  Wait(1000);
  // One row from the stopped run, then two rows (Alpha 1 and Alpha 3, in Sales and matching
  // "Alpha").
  EXPECT_EQ(opens, 1 + 2);  // stopped after one row, then once more with the category
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 3"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_EQ(paneAfterChoice, "searching");
  EXPECT_EQ(panesAtOpen, (Texts{"searching", "searching", "searching"}));
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_TRUE(email.optPrivate.Enabled());
  EXPECT_FALSE(email.tmrCompleteType.Enabled());
  // The restarted refresh selects and previews its first row.
  EXPECT_EQ(email.txtSubject.Text(), "Alpha 1");

  Wait(5000);
  EXPECT_EQ(opens, 3);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, AScopeChosenDuringTheTimersRefreshRestartsItInThatScope) {
  AddTemplates(privateFolder, 3, "Alpha");
  AddTemplates(sharedFolder, 2, "Alpha");
  frmEmail& email = OpenInScope(1);
  Type("Alpha");
  // optAll, chosen at the first open, restarts the refresh in scope 0. It opens all five rows once
  // each, on top of the stopped run's single open.
  AfterRow(1, [&] { email.optAll.UserClick(); });

  Wait(1000);
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 1 (Shared)", "Alpha 2", "Alpha 2 (Shared)",
                             "Alpha 3"}));
  EXPECT_EQ(opens, 1 + 5);
  EXPECT_EQ(Pane(), "list");
  EXPECT_TRUE(ButtonsEnabled());
  // The scope options are enabled again once the restarted refresh ends.
  EXPECT_TRUE(email.optPrivate.Enabled());
  EXPECT_TRUE(email.optShared.Enabled());
  EXPECT_FALSE(email.tmrCompleteType.Enabled());
  Wait(5000);
  EXPECT_EQ(opens, 6);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ATimerTickDuringACategoryRefreshRestartsItOnce) {
  AddCategorized("Alpha 1", "Sales");
  AddCategorized("Beta 1", "Sales");
  AddCategorized("Alpha 2", "Sales");
  frmEmail& email = OpenInScope(1);
  // The key starts the timer. The category choice below refreshes at once, and at its first open
  // Wait(1000) lets the tick fire inside that refresh.
  Type("Alpha");  // the timer waits
  AfterRow(1, [&] { Wait(1000); });

  email.cmbCategories.UserSelect(CategoryRow("Sales"));
  // The tick stops the category refresh after one row. A single refresh then follows with both
  // Sales and "Alpha", opening its two matching rows.
  EXPECT_EQ(opens, 1 + 2);  // stopped after one row by the tick, then once more
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_FALSE(email.tmrCompleteType.Enabled());
  // The timer is off after that one restart, so no later tick opens anything.
  Wait(5000);
  EXPECT_EQ(opens, 3);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, ATimerTickDuringItsOwnRefreshRestartsItOnce) {
  AddTemplates(privateFolder, 3, "Alpha");
  frmEmail& email = OpenInScope(1);
  Type("Alpha");
  // The nested wait makes the tick fire during its own refresh. That refresh restarts once,
  // opening all three rows again, and does not repeat.
  AfterRow(1, [&] { Wait(1000); });

  Wait(1000);
  EXPECT_EQ(opens, 1 + 3);
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2", "Alpha 3"}));
  EXPECT_EQ(Pane(), "list");
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_FALSE(email.tmrCompleteType.Enabled());
  Wait(5000);
  EXPECT_EQ(opens, 4);
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, AWindowClosedDuringARefreshStaysClosed) {
  struct Case {
    std::string refresh;
    std::function<void()> start;
  };
  // Three ways a refresh can be running when the close comes: the timer's tick, a category choice,
  // or the scope option.
  const Case cases[] = {
      {"timer", [this] { Wait(1000); }},
      {"category", [this] { window->cmbCategories.UserSelect(CategoryRow("Sales")); }},
      {"scope", [this] { window->optAll.UserClick(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh);
    EmptyPrivateFolder();
    AddCategorized("Alpha 1", "Sales");
    AddCategorized("Alpha 2", "Sales");
    AddCategorized("Alpha 3", "Sales");
    OpenInScope(1);
    Type("Alpha");
    // Closing at the first open ends the refresh without opening more rows.
    AfterRow(1, [&] { window->UserClose(); });
    c.start();
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_EQ(opens, 1);
    // Five seconds later the window is still closed with one open, so the pending search timer did
    // nothing after the close.
    Wait(5000);
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_EQ(opens, 1);
  }
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, AWindowClosedAndOpenedAgainDuringARefreshRefreshesNormally) {
  AddTemplates(privateFolder, 3, "Alpha");
  OpenInScope(1);
  Type("Alpha");
  // A new window is opened inside the old refresh; the old refresh ends and the new window lists
  // on its own.
  AfterRow(1, [&] {
    window->UserClose();
    Open();
  });
  Wait(1000);
  ASSERT_TRUE(window->IsLoaded());
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2", "Alpha 3"})) << "the new window's own list";
  // Typing in the new window still refreshes, so no stop or busy state of the old refresh lingers.
  Type("Alpha 2");
  Wait(1000);
  EXPECT_EQ(Listed(), Texts{"Alpha 2"}) << "its later refreshes run";
}

TEST_F(TemplateListTest, AFaultOfWhoeverDrivesTheWindowLeavesLaterRefreshesRunning) {
  AddTemplates(privateFolder, 3, "Alpha");
  OpenInScope(1);
  Type("Alpha");
  // The action throws out of Wait. A later key still refreshes, so the window is not left stuck
  // mid-refresh.
  AfterRow(1, [] { throw forms::DesktopError("a script line that could not be carried out"); });
  EXPECT_THROW(Wait(1000), forms::DesktopError);
  window->txtSearch.UserType(" 3");
  Wait(1000);
  EXPECT_EQ(Listed(), Texts{"Alpha 3"});
}

TEST_F(TemplateListTest, AnEntrySelectedDuringARefreshPreviewsItAndTheListGoesOnInOrder) {
  AddTemplates(privateFolder, 4, "Alpha");
  OpenInScope(1);
  Type("Alpha");
  // The list is hidden while it fills, but code can still select an entry (activation does,
  // when a window of the add-in closes), and the preview moves the working list.
  AfterRow(2, [&] { window->lstEmails.SetListIndex(0); });
  Wait(1000);
  EXPECT_EQ(Listed(), (Texts{"Alpha 1", "Alpha 2", "Alpha 3", "Alpha 4"}));
  EXPECT_EQ(window->txtSubject.Text(), "Alpha 1");
}

TEST_F(TemplateListTest, AListLongerThanItsRowNumbersShowsItsFirstRowsAndSaysSo) {
  // Entries carry 16-bit row positions: 32,767 rows fit, and of a longer list those are shown
  // with a note that a search or a category narrows it.
  const auto subject = [](int number) {
    // Subjects are zero-padded to five digits so they sort in number order, from "Alpha 00001" up.
    const std::string digits = std::to_string(number);
    return "Alpha " + std::string(5 - digits.size(), '0') + digits;
  };
  struct Case {
    int templates;
    bool noted;
  };
  // 32767 templates fill the list exactly, with no note; 32769 is two more, so the note shows.
  for (const Case c : {Case{32767, false}, Case{32769, true}}) {
    SCOPED_TRACE(c.templates);
    EmptyPrivateFolder();
    for (int number = 1; number <= c.templates; ++number) {
      outlook.AddMail(privateFolder, subject(number), "Body " + std::to_string(number));
    }
    frmEmail& email = OpenInScope(1);
    EXPECT_EQ(Boxes(), Texts{});
    EXPECT_EQ(Pane(), "list");
    // Both cases list exactly 32767 rows, the last being subject 32767.
    ASSERT_EQ(email.lstEmails.ListCount(), 32767);
    EXPECT_EQ(Listed().front(), subject(1));
    EXPECT_EQ(Listed().back(), subject(32767));
    EXPECT_EQ(email.lblListLimit.Visible(), c.noted);
    EXPECT_EQ(email.lblListLimit.Caption(),
              "Only the first 32,767 templates are listed.\r\n"
              "A search text or a category narrows the list.");
    // The last entry's position still finds its row.
    email.lstEmails.UserSelect(32766);
    EXPECT_EQ(email.txtSubject.Text(), subject(32767));
    EXPECT_EQ(email.txtPreview.Text(), "Body 32767");

    // A search reaches the rows past the first 32,767, and the note goes.
    Type("Alpha 3276");
    Wait(1000);
    Texts narrowed;
    for (int number = 32760; number <= std::min(c.templates, 32769); ++number) {
      narrowed.push_back(subject(number));
    }
    EXPECT_EQ(Listed(), narrowed);
    EXPECT_FALSE(email.lblListLimit.Visible());
    EXPECT_EQ(Boxes(), Texts{});
    email.Unload();
  }
}

// --- Odd input

TEST_F(TemplateListTest, AnySearchTextListsFiltersAndPreviewsWithoutABox) {
  // As long as a template list holds (longer ones are the scan's concern).
  const std::string longSubject = "Long " + std::string(995, 'x');
  const Texts subjects = {"O'Brien letter", "Say \"hello\"", "Star * offer", "50% off",
                          "Note [draft]", "Überweisung", "under_score", longSubject};
  for (const std::string& subject : subjects) {
    outlook.AddMail(privateFolder, subject, "Body of " + subject);
  }
  struct Case {
    std::string search;
    Texts listed;
  };
  // Quote, asterisk, percent, brackets, underscore and a non-ASCII letter each match only where
  // they literally occur, and "#" and "?" match nothing. 990 x's find the long subject; 3000 y's
  // find nothing.
  const std::vector<Case> cases = {
      {"'", {"O'Brien letter"}},
      {"O'Brien", {"O'Brien letter"}},
      {"\"hello\"", {"Say \"hello\""}},
      {"*", {"Star * offer"}},
      {"%", {"50% off"}},
      {"[", {"Note [draft]"}},
      {"[draft]", {"Note [draft]"}},
      {"]", {"Note [draft]"}},
      {"_", {"under_score"}},
      {"Überweisung", {"Überweisung"}},
      {"#", {}},
      {"?", {}},
      {std::string(990, 'x'), {longSubject}},
      {std::string(3000, 'y'), {}},
  };
  frmEmail& email = OpenInScope(1);
  EXPECT_EQ(Listed().size(), subjects.size());
  for (const Case& c : cases) {
    SCOPED_TRACE("search \"" + c.search.substr(0, 20) + "\"");
    // SetText sets the search without typing, and consecutive cases differ, so each is a change
    // that the one-second wait turns into a refresh.
    email.txtSearch.SetText(c.search);
    Wait(1000);
    Texts entries;
    // Expected rows pass through Entry, so the long subject is compared in its cut form, while the
    // preview's subject must be the full one.
    for (const std::string& subject : c.listed) entries.push_back(Entry(subject));
    EXPECT_EQ(Listed(), entries);
    if (!c.listed.empty()) {
      EXPECT_EQ(Pane(), "list");
      EXPECT_EQ(email.txtSubject.Text(), c.listed[0]);
      EXPECT_EQ(email.txtPreview.Text(), "Body of " + c.listed[0]);
    } else {
      EXPECT_EQ(Pane(), "no match");
    }
    EXPECT_EQ(Boxes(), Texts{});
  }
}

TEST_F(TemplateListTest, ASharedSubjectThatFillsTheListStillListsWithItsSuffix) {
  const std::string longSubject = std::string(1000, 'z');
  outlook.AddMail(sharedFolder, longSubject, "Long body");
  outlook.AddMail(privateFolder, "Short");
  frmEmail& email = OpenInScope(0);
  // The row keeps the suffix within the list's 1000 characters; the entry shows the first 600.
  EXPECT_EQ(Listed(), (Texts{"Short", Entry(longSubject)}));
  EXPECT_EQ(email.lstEmails.HorizontalExtent(), 1000 * 7 + 10);
  // Selecting the shared row previews the full subject without the suffix.
  email.lstEmails.UserSelect(1);
  EXPECT_EQ(email.txtSubject.Text(), longSubject);
  EXPECT_EQ(email.txtPreview.Text(), "Long body");
  EXPECT_EQ(Boxes(), Texts{});
}

TEST_F(TemplateListTest, AnyCategoryNameFiltersWithoutABox) {
  // Each item carries one of these names, so choosing a category must list exactly one row.
  const Texts categories = {"Q&A's", "50% [new]", "Überweisungen", "*", "\"Quoted\""};
  for (const std::string& category : categories) {
    AddCategorized("About " + category, category);
  }
  frmEmail& email = OpenInScope(1);
  for (const std::string& category : categories) {
    SCOPED_TRACE(category);
    email.cmbCategories.UserSelect(CategoryRow(category));
    EXPECT_EQ(Listed(), Texts{"About " + category});
    email.lstEmails.UserSelect(0);
    EXPECT_EQ(email.txtSubject.Text(), "About " + category);
    // With a search text too.
    email.txtSearch.SetText(category);
    Wait(1000);
    EXPECT_EQ(Listed(), Texts{"About " + category});
    email.txtSearch.SetText("");
    Wait(1000);
  }
  EXPECT_EQ(Boxes(), Texts{});
}

}  // namespace
