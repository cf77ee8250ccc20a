/*
 * Builds a form with an image list of three pictures and two tree views, one tied to those
 * pictures and one with none, whose event handlers write entries to a log. The fixture shows the
 * form and adds Root, holding Mail (which holds Inbox) and Tasks. Each test drives the node
 * collection either by code or by simulated user actions, then checks the tree's shape, the
 * selection, the error number raised, and the log drained by TakeLog. A test can set onExpand to
 * act inside the Expand event after its entry is logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop_fixture.h"
#include "error_number.h"
#include "platform/forms/forms.h"
#include "platform/vb/error.h"

namespace {

using forms::Node;
using forms_test::DesktopTest;
using NodePtr = std::shared_ptr<Node>;
using test_support::ErrorNumberOf;

class frmTree : public forms::Form {
 public:
  frmTree() {
    forms::Designing design(*this);
    SetCaption("Tree");
    // Each picture is keyed and filled by the same name, so folder, inbox and task take indexes 1
    // to 3 in that order; the fixture's picture numbers and Describe's bracketed names rest on
    // this.
    for (const char* picture : {"folder", "inbox", "task"})
      imgPictures.ListImages().Add(picture, picture);
    tvxFolders.SetImageList(&imgPictures);
    // The entry is logged before onExpand runs, so a test's log shows the event even when its
    // handler changes the tree; onExpand stays empty unless a test sets it.
    tvxFolders.OnExpand = [this](NodePtr node) {
      log.push_back("Expand " + node->Text());
      if (onExpand) onExpand(node);
    };
    tvxFolders.OnNodeClick = [this](NodePtr node) { log.push_back("NodeClick " + node->Text()); };
    tvxFolders.OnClick = [this] { log.push_back("Click"); };
    tvxFolders.OnDblClick = [this] { log.push_back("DblClick"); };
  }

  forms::ImageList imgPictures{*this, "imgPictures"};
  forms::TreeView tvxFolders{*this, "tvxFolders"};
  forms::TreeView tvxBare{*this, "tvxBare"};  // no image list
  forms::CommandButton cmdOK{*this, "cmdOK"};

  std::function<void(NodePtr)> onExpand;
  std::vector<std::string> log;
  // Returns every entry gathered so far and leaves the log empty, so each check sees only the
  // events since the previous take.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

// The texts of a list of siblings, starting from the first.
std::vector<std::string> Texts(NodePtr node) {
  std::vector<std::string> texts;
  // Walks Next until it yields null; given a first child this lists all siblings in order, and a
  // null start gives an empty list, as for a node with no children.
  for (; node; node = node->Next()) texts.push_back(node->Text());
  return texts;
}

class TreeViewTest : public DesktopTest {
 protected:
  TreeViewTest() {
    form.Show();
    // Arguments are relative, relationship, key, text and picture; nodes are numbered in the order
    // added, so Root is 1, Mail 2, Inbox 3 and Tasks 4.
    root = nodes().Add(nullptr, forms::tvwLast, "R", "Root", 1);
    mail = nodes().Add(root, forms::tvwChild, "M", "Mail", 2);
    inbox = nodes().Add(mail, forms::tvwChild, "I", "Inbox", 2);
    tasks = nodes().Add(root, forms::tvwChild, "T", "Tasks", 3);
  }
  forms::Nodes& nodes() { return form.tvxFolders.Nodes(); }

  frmTree form;
  NodePtr root, mail, inbox, tasks;
};

TEST_F(TreeViewTest, AddPlacesTheNodeByItsRelationship) {
  // Every case adds relative to Tasks, the last child of Root; the sibling relationships place the
  // new node under Root, and only tvwChild places it under Tasks.
  struct Case {
    int relationship;
    std::vector<std::string> rootChildren;
    std::vector<std::string> tasksChildren;
  } cases[] = {
      {forms::tvwFirst, {"New", "Mail", "Tasks"}, {}},
      {forms::tvwLast, {"Mail", "Tasks", "New"}, {}},
      {forms::tvwNext, {"Mail", "Tasks", "New"}, {}},
      {forms::tvwPrevious, {"Mail", "New", "Tasks"}, {}},
      {forms::tvwChild, {"Mail", "Tasks"}, {"New"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relationship);
    NodePtr added = nodes().Add(tasks, c.relationship, "N", "New");
    EXPECT_EQ(Texts(root->Child()), c.rootChildren);
    EXPECT_EQ(Texts(tasks->Child()), c.tasksChildren);
    EXPECT_EQ(added->Parent(), c.tasksChildren.empty() ? root : tasks);
    // Four nodes already exist and each case removes its node again, so every added node gets
    // Index 5.
    EXPECT_EQ(added->Index(), 5) << "Index counts in the order of adding";
    // Removing by key puts the tree back to the fixture's four nodes before the next case.
    nodes().Remove("N");
  }
  // With no relative the relationship is tvwChild, yet the node still lands at the top level.
  NodePtr top = nodes().Add(nullptr, forms::tvwChild, "", "Second root");
  EXPECT_EQ(top->Parent(), nullptr);
  EXPECT_EQ(root->Next(), top) << "without a relative the node goes last at the top level";
  EXPECT_EQ(top->Previous(), root);
  // 7 is none of the relationship constants, so Add refuses it with an invalid procedure call.
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Add(tasks, 7, "X"); }), vb::kInvalidProcedureCall);
}

TEST_F(TreeViewTest, KeysAreUniqueAndFindNodes) {
  // "I" is already Inbox's key.
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Add(root, forms::tvwChild, "I", "Other"); }),
            forms::kKeyNotUnique);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Add(root, forms::tvwChild, "i", "Other"); }),
            forms::kKeyNotUnique)
      << "letter case ignored";
  EXPECT_EQ(nodes().Count(), 4) << "a refused node is not added";
  // Nodes without a key may be many.
  nodes().Add(root, forms::tvwChild, "", "One");
  nodes().Add(root, forms::tvwChild, "", "Two");
  EXPECT_EQ(nodes().Count(), 6);

  EXPECT_EQ(nodes().Item("T"), tasks);
  // A numeric Item is the 1-based add order, so 3 is Inbox; with six nodes, 0 and 7 fall outside 1
  // to 6.
  EXPECT_EQ(nodes().Item(3), inbox);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Item("missing"); }), forms::kElementNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Item(0); }), forms::kIndexOutOfBounds);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Item(7); }), forms::kIndexOutOfBounds);
}

TEST_F(TreeViewTest, PicturesMustBeInTheImageList) {
  // The image list holds only three pictures, so picture 4 is out of range.
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Add(root, forms::tvwChild, "A", "A", 4); }),
            forms::kIndexOutOfBounds);
  EXPECT_EQ(ErrorNumberOf([&] { tasks->SetImage(-1); }), forms::kIndexOutOfBounds);
  // The bare tree has no image list, so any nonzero picture fails there.
  EXPECT_EQ(ErrorNumberOf([&] { form.tvxBare.Nodes().Add(nullptr, forms::tvwLast, "A", "A", 1); }),
            forms::kImageListNotInitialized);
  form.tvxBare.Nodes().Add(nullptr, forms::tvwLast, "A", "A", 0);
  EXPECT_EQ(form.tvxBare.Nodes().Count(), 1) << "picture 0 is none";
  // Tasks was added with picture 3, which is the third image added, "task".
  EXPECT_EQ(form.imgPictures.ListImages().Item(tasks->Image()).picture, "task");
}

TEST_F(TreeViewTest, ExpandingByCodeFiresExpandOncePerOpening) {
  // The second call finds Root already open and fires nothing; Tasks has no children and stays
  // shut without an event; closing and reopening fires again, so two entries.
  root->SetExpanded(true);
  root->SetExpanded(true);
  EXPECT_TRUE(root->Expanded());
  tasks->SetExpanded(true);
  EXPECT_FALSE(tasks->Expanded()) << "a node without children stays closed";
  root->SetExpanded(false);
  root->SetExpanded(true);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"Expand Root", "Expand Root"}));
}

TEST_F(TreeViewTest, AnExpandHandlerMayReplaceThePlaceholderChild) {
  // A placeholder child gives Tasks something to expand, so that its handler can fill in the real
  // children.
  nodes().Add(tasks, forms::tvwChild, "P", "placeholder")->SetTag("dummy");
  form.onExpand = [this](NodePtr node) {
    if (node != tasks) return;
    nodes().Remove(node->Child()->Index());
    nodes().Add(node, forms::tvwChild, "P", "Work");  // the placeholder's key is free again
    nodes().Add(node, forms::tvwChild, "H", "Home");
  };
  root->SetExpanded(true);
  tasks->SetExpanded(true);
  EXPECT_TRUE(tasks->Expanded());
  EXPECT_EQ(Texts(tasks->Child()), (std::vector<std::string>{"Work", "Home"}));

  // A handler that leaves the node without children leaves it closed.
  nodes().Add(inbox, forms::tvwChild, "Q", "placeholder");
  // Removing the only child leaves Inbox empty, so it stays closed, though its Expand entry is
  // still logged.
  form.onExpand = [this](NodePtr node) { nodes().Remove(node->Child()->Index()); };
  inbox->SetExpanded(true);
  EXPECT_FALSE(inbox->Expanded());
  EXPECT_EQ(form.TakeLog(),
            (std::vector<std::string>{"Expand Root", "Expand Tasks", "Expand Inbox"}));
}

TEST_F(TreeViewTest, APersonExpandsOnlyANodeThatShowsWithAnExpandMark) {
  // Mail is hidden inside the closed Root; a refused user action throws DesktopError instead of
  // raising an error number.
  EXPECT_THROW(form.tvxFolders.UserExpand(mail), forms::DesktopError) << "root is closed";
  form.tvxFolders.UserExpand(root);
  EXPECT_THROW(form.tvxFolders.UserExpand(root), forms::DesktopError) << "already open";
  EXPECT_THROW(form.tvxFolders.UserExpand(tasks), forms::DesktopError) << "no children";
  form.tvxFolders.UserExpand(mail);
  EXPECT_TRUE(mail->Expanded());
  // A user action also makes the tree the form's active control.
  EXPECT_EQ(form.ActiveControl(), &form.tvxFolders);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"Expand Root", "Expand Mail"}));

  form.Hide();
  // Once the form is hidden, user actions are refused.
  EXPECT_THROW(form.tvxFolders.UserClick(root), forms::DesktopError);
}

TEST_F(TreeViewTest, SelectingByCodeOpensTheWayToTheNodeButFiresNoClick) {
  // Selecting Inbox opens each of its ancestors, firing Expand for Root and then Mail, but no
  // click events.
  form.tvxFolders.SetSelectedItem(inbox);
  EXPECT_TRUE(root->Expanded());
  EXPECT_TRUE(mail->Expanded());
  EXPECT_TRUE(inbox->Selected());
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"Expand Root", "Expand Mail"}));

  // Selecting one node clears the previous one; clearing it again leaves no selection at all.
  tasks->SetSelected(true);
  EXPECT_EQ(form.tvxFolders.SelectedItem(), tasks);
  EXPECT_FALSE(inbox->Selected());
  tasks->SetSelected(false);
  EXPECT_EQ(form.tvxFolders.SelectedItem(), nullptr);
  // A node from another tree is not one of this tree's nodes.
  NodePtr elsewhere = form.tvxBare.Nodes().Add(nullptr, forms::tvwLast, "X", "X");
  EXPECT_EQ(ErrorNumberOf([&] { form.tvxFolders.SetSelectedItem(elsewhere); }),
            forms::kElementNotFound);
}

TEST_F(TreeViewTest, APersonsClickSelectsTheNodeAndDoubleClickTogglesIt) {
  // Root is opened so that Mail and Tasks are visible to user actions, and the take discards its
  // Expand entry.
  root->SetExpanded(true);
  form.TakeLog();
  form.tvxFolders.UserClick(tasks);
  EXPECT_EQ(form.tvxFolders.SelectedItem(), tasks);
  EXPECT_EQ(form.ActiveControl(), &form.tvxFolders);
  EXPECT_EQ(form.TakeLog(), (std::vector<std::string>{"NodeClick Tasks", "Click"}));

  // A double click logs NodeClick, Click, DblClick and then toggles; opening adds Expand, while
  // closing fires no event that is logged.
  form.tvxFolders.UserDoubleClick(mail);
  EXPECT_TRUE(mail->Expanded());
  form.tvxFolders.UserDoubleClick(mail);
  EXPECT_FALSE(mail->Expanded());
  EXPECT_EQ(form.TakeLog(),
            (std::vector<std::string>{"NodeClick Mail", "Click", "DblClick", "Expand Mail",
                                      "NodeClick Mail", "Click", "DblClick"}));
}

TEST_F(TreeViewTest, RemovingANodeTakesItsChildrenAndRenumbers) {
  // Selecting Mail opens Root as a side effect.
  mail->SetSelected(true);  // opens root
  mail->SetExpanded(true);
  // Mail takes Inbox with it, so 4 nodes become 2, and Tasks is renumbered from 4 to 2; the
  // selection, which was Mail, is cleared.
  nodes().Remove("M");
  EXPECT_EQ(nodes().Count(), 2);
  EXPECT_EQ(tasks->Index(), 2);
  EXPECT_EQ(form.tvxFolders.SelectedItem(), nullptr);
  // A handle to a removed node raises kControlDeleted on every use, and Inbox's key is free again.
  EXPECT_EQ(ErrorNumberOf([&] { inbox->Text(); }), forms::kControlDeleted);
  EXPECT_EQ(ErrorNumberOf([&] { mail->Next(); }), forms::kControlDeleted);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Item("I"); }), forms::kElementNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { nodes().Add(mail, forms::tvwChild, "Z"); }),
            forms::kElementNotFound);

  // Removing Root's last child closes it.
  nodes().Remove(tasks->Index());
  EXPECT_FALSE(root->Expanded()) << "a node without children closes";
  nodes().Clear();
  EXPECT_EQ(nodes().Count(), 0);
  EXPECT_EQ(ErrorNumberOf([&] { root->Children(); }), forms::kControlDeleted);
}

TEST_F(TreeViewTest, SortedOrdersTheChildrenByTextOnceIgnoringCase) {
  // Sorting ignores letter case, so "archive" sorts before "Mail".
  nodes().Add(root, forms::tvwChild, "b", "archive");
  root->SetSorted(true);
  EXPECT_EQ(Texts(root->Child()), (std::vector<std::string>{"archive", "Mail", "Tasks"}));
  nodes().Add(root, forms::tvwChild, "a", "Calendar");
  EXPECT_EQ(Texts(root->Child()).back(), "Calendar") << "later nodes are not sorted in";
  EXPECT_EQ(mail->Index(), 2) << "sorting keeps the Index";
  // Sorting happens only when SetSorted is called, so setting it again sorts the later Calendar
  // into place.
  root->SetSorted(true);
  EXPECT_EQ(Texts(root->Child()),
            (std::vector<std::string>{"archive", "Calendar", "Mail", "Tasks"}));
}

TEST_F(TreeViewTest, DescribeShowsWhatIsOpenAndTheSelection) {
  // One line per visible node, indented by depth: "+" marks a closed node with children, "-" an
  // open one, a blank a leaf, "*" the selected line, and the picture key follows in brackets.
  EXPECT_EQ(form.tvxFolders.Describe(), "tree, 4 nodes\n        + Root [folder]");
  form.tvxFolders.SetSelectedItem(inbox);
  EXPECT_EQ(form.tvxFolders.Describe(),
            "tree, 4 nodes\n"
            "        - Root [folder]\n"
            "            - Mail [inbox]\n"
            "      *           Inbox [inbox]\n"
            "              Tasks [task]");
}

TEST_F(TreeViewTest, UnloadEmptiesTheTreeAndKeepsTheDesignedPictures) {
  form.imgPictures.ListImages().Add("extra", "extra");
  // Unload deletes every node, but the tree keeps its image list, and that list returns to the
  // three designed pictures without "extra".
  form.Unload();
  EXPECT_EQ(ErrorNumberOf([&] { root->Text(); }), forms::kControlDeleted);
  EXPECT_EQ(nodes().Count(), 0);
  EXPECT_EQ(form.tvxFolders.ImageList(), &form.imgPictures);
  EXPECT_EQ(form.imgPictures.ListImages().Count(), 3);
}

TEST_F(TreeViewTest, ListImagesAreFoundByIndexOrKey) {
  forms::ListImages& images = form.imgPictures.ListImages();
  // Image keys are matched ignoring case, which is why adding "Folder" clashes with "folder";
  // indexes start at 1.
  EXPECT_EQ(images.Item("INBOX").index, 2);
  EXPECT_EQ(images.Item(3).key, "task");
  EXPECT_EQ(ErrorNumberOf([&] { images.Add("Folder", "other"); }), forms::kKeyNotUnique);
  EXPECT_EQ(ErrorNumberOf([&] { images.Item("none"); }), forms::kElementNotFound);
  EXPECT_EQ(ErrorNumberOf([&] { images.Item(4); }), forms::kIndexOutOfBounds);
  // Removing the first image renumbers the rest, so inbox moves from 2 to 1.
  images.Remove(1);
  EXPECT_EQ(images.Item("inbox").index, 1);
}

}  // namespace
