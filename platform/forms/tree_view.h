// TreeView: nodes in a hierarchy, each with a key (unique in the tree, letter case ignored), a
// text, a picture from the tree's ImageList, a tag, and children shown only while the node is
// expanded. Nodes are held by std::shared_ptr; a node removed from the tree raises 35605 from
// every member, as a deleted control does.
//
// Events: Expand runs before a collapsed node with children opens, whether code sets Expanded,
// code selects a node inside it, or a person expands it; a handler may replace the children
// (loading them on demand), and the node opens when it still has some. NodeClick and Click
// follow a person's click on a node; DblClick a person's double click, after which the node
// opens or closes as the control's own double click does. Selecting by code fires nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/image_list.h"

namespace forms {

class TreeView;

// Where Nodes.Add puts the new node, relative to the node given.
enum TreeRelationship : int {
  tvwFirst = 0,     // first among the relative's siblings
  tvwLast = 1,      // last among the relative's siblings
  tvwNext = 2,      // just after the relative
  tvwPrevious = 3,  // just before the relative
  tvwChild = 4,     // last child of the relative
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string Key() const;
  std::string Text() const;
  void SetText(std::string text);
  // The picture's index in the ImageList; 0 for none. Setting raises as Nodes.Add does.
  int Image() const;
  void SetImage(int image);
  std::string Tag() const;
  void SetTag(std::string tag);

  bool Expanded() const;
  // True fires Expand first (see the file comment); a node without children stays closed.
  void SetExpanded(bool expanded);
  // Setting True sorts the children by text (letter case ignored) once; children added later
  // stay where they are added until it is set again.
  bool Sorted() const;
  void SetSorted(bool sorted);
  bool Selected() const;
  void SetSelected(bool selected);

  // Place in the Nodes collection (the order of adding), from 1.
  int Index() const;
  // How many children; the first child, the next and previous sibling, the parent: nullptr
  // where there is none.
  int Children() const;
  std::shared_ptr<Node> Child() const;
  std::shared_ptr<Node> Next() const;
  std::shared_ptr<Node> Previous() const;
  std::shared_ptr<Node> Parent() const;

 private:
  friend class TreeView;
  friend class Nodes;
  Node(TreeView& tree, std::string key, std::string text, int image);

  TreeView& Tree() const;  // 35605 once removed
  // The list of siblings this node is in: its parent's children or the top level.
  std::vector<std::shared_ptr<Node>>& Siblings() const;

  TreeView* tree_;
  std::weak_ptr<Node> parent_;
  std::vector<std::shared_ptr<Node>> children_;
  std::string key_;
  std::string text_;
  int image_ = 0;
  std::string tag_;
  bool expanded_ = false;
  bool sorted_ = false;
};

class Nodes {
 public:
  explicit Nodes(TreeView& tree) : tree_(tree) {}
  Nodes(const Nodes&) = delete;
  Nodes& operator=(const Nodes&) = delete;

  // Without a relative the node goes last at the top level. Raises 35601 for a relative not
  // in this tree, 5 for an unknown relationship, 35602 for a key already in the tree, 35613
  // for a picture without an ImageList, 35600 for a picture the ImageList lacks.
  std::shared_ptr<Node> Add(const std::shared_ptr<Node>& relative = nullptr,
                            int relationship = tvwNext, std::string key = {}, std::string text = {},
                            int image = 0);
  int Count() const;
  // 35600 for an index outside 1 to Count; 35601 when no node has the key.
  std::shared_ptr<Node> Item(int index) const;
  std::shared_ptr<Node> Item(std::string_view key) const;
  // Removes the node with all it holds.
  void Remove(int index);
  void Remove(std::string_view key);
  void Clear();

 private:
  TreeView& tree_;
};

class TreeView : public Control {
 public:
  using Control::Control;

  // Qualified type name: the member is named after its type.
  forms::Nodes& Nodes();
  const forms::Nodes& Nodes() const;

  // nullptr when no node is selected. Selecting opens the nodes around the new selection.
  std::shared_ptr<Node> SelectedItem() const;
  void SetSelectedItem(const std::shared_ptr<Node>& node);

  forms::ImageList* ImageList() const;
  void SetImageList(forms::ImageList* images);

  std::function<void(std::shared_ptr<Node> node)> OnExpand;
  std::function<void(std::shared_ptr<Node> node)> OnNodeClick;
  std::function<void()> OnDblClick;

  // A person acts on a node that shows (every node above it is expanded); DesktopError
  // otherwise. Expanding needs a closed node with children (an expand mark).
  void UserExpand(const std::shared_ptr<Node>& node);
  using Control::UserClick;
  void UserClick(const std::shared_ptr<Node>& node);
  void UserDoubleClick(const std::shared_ptr<Node>& node);

  // What a person sees: one line per node that shows, indented by depth, "+" on a closed node
  // with children, "-" on an open one, "*" before the selected node, the picture in brackets.
  std::string Describe() const;

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  friend class Node;
  friend class forms::Nodes;

  std::shared_ptr<Node> Owned(const std::shared_ptr<Node>& node) const;  // 35601 otherwise
  void CheckImage(int image) const;
  std::shared_ptr<Node> FindKey(std::string_view key) const;
  std::shared_ptr<Node> Insert(const std::shared_ptr<Node>& relative, int relationship,
                               std::string key, std::string text, int image);
  void RemoveNode(const std::shared_ptr<Node>& node);
  void Expand(const std::shared_ptr<Node>& node);
  bool Shows(const Node& node) const;
  void RequireShown(const std::shared_ptr<Node>& node, std::string_view action) const;
  void DescribeLevel(const std::vector<std::shared_ptr<Node>>& level, int depth,
                     std::string& out) const;

  forms::Nodes nodes_{*this};
  // Every node in the order added (Index), and the top level in the order shown.
  std::vector<std::shared_ptr<Node>> all_;
  std::vector<std::shared_ptr<Node>> topLevel_;
  std::shared_ptr<Node> selected_;
  forms::ImageList* images_ = nullptr;
  forms::ImageList* designedImages_ = nullptr;
};

}  // namespace forms
