/*
 * Keeps a tree's nodes in two ways. Each node's children and the tree's top-level list give the
 * order shown, while all_ gives the order of adding that Index and Nodes.Item count by. Each node
 * holds a plain pointer back to its tree, and every node member checks it through Tree. Removal
 * and Clear set that pointer to null, so a node held elsewhere raises once it has left. Nodes.Add
 * goes through Insert and Nodes.Remove through RemoveNode. Expand fires its event in the middle of
 * a change, so callers check again afterwards that the nodes they hold are still in the tree.
 */
#include "platform/forms/tree_view.h"

#include <algorithm>

#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace forms {

namespace {

using NodeList = std::vector<std::shared_ptr<Node>>;

// Linear search by address; when the node is absent the result is the list's size.
std::size_t PositionOf(const NodeList& list, const Node* node) {
  return static_cast<std::size_t>(
      std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == node; }) -
      list.begin());
}

}  // namespace

// Node

Node::Node(TreeView& tree, std::string key, std::string text, int image)
    : tree_(&tree), key_(std::move(key)), text_(std::move(text)), image_(image) {}

TreeView& Node::Tree() const {
  if (tree_ == nullptr) vb::Raise(kControlDeleted, "Control has been deleted", "Node");
  return *tree_;
}

NodeList& Node::Siblings() const {
  TreeView& tree = Tree();
  // A node with a live parent sits among that parent's children, otherwise at the top level. Tree
  // raises 35605 first when the node was removed.
  if (const auto parent = parent_.lock()) return parent->children_;
  return tree.topLevel_;
}

std::string Node::Key() const {
  Tree();
  return key_;
}

std::string Node::Text() const {
  Tree();
  return text_;
}

void Node::SetText(std::string text) {
  Tree();
  text_ = std::move(text);
}

int Node::Image() const {
  Tree();
  return image_;
}

void Node::SetImage(int image) {
  Tree().CheckImage(image);
  image_ = image;
}

std::string Node::Tag() const {
  Tree();
  return tag_;
}

void Node::SetTag(std::string tag) {
  Tree();
  tag_ = std::move(tag);
}

bool Node::Expanded() const {
  Tree();
  return expanded_;
}

void Node::SetExpanded(bool expanded) {
  TreeView& tree = Tree();
  if (expanded) {
    // Opening goes through the tree so that Expand fires; closing fires nothing and leaves the
    // children as they are.
    tree.Expand(shared_from_this());
  } else {
    expanded_ = false;
  }
}

bool Node::Sorted() const {
  Tree();
  return sorted_;
}

void Node::SetSorted(bool sorted) {
  Tree();
  sorted_ = sorted;
  if (!sorted) return;
  // The stable sort keeps children whose texts match, letter case ignored, in their current order.
  std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
    return vb::StrComp(a->text_, b->text_, vb::vbTextCompare) < 0;
  });
}

bool Node::Selected() const {
  return Tree().selected_.get() == this;
}

void Node::SetSelected(bool selected) {
  TreeView& tree = Tree();
  if (selected) {
    tree.SetSelectedItem(shared_from_this());
  } else if (tree.selected_.get() == this) {
    tree.selected_ = nullptr;
  }
}

int Node::Index() const {
  // The place counts in the order of adding, not the order shown; removing a node added earlier
  // lowers it.
  return static_cast<int>(PositionOf(Tree().all_, this)) + 1;
}

int Node::Children() const {
  Tree();
  return static_cast<int>(children_.size());
}

std::shared_ptr<Node> Node::Child() const {
  Tree();
  return children_.empty() ? nullptr : children_.front();
}

std::shared_ptr<Node> Node::Next() const {
  const NodeList& siblings = Siblings();
  const std::size_t position = PositionOf(siblings, this);
  // Next and Previous look among the siblings in the order shown.
  return position + 1 < siblings.size() ? siblings[position + 1] : nullptr;
}

std::shared_ptr<Node> Node::Previous() const {
  const NodeList& siblings = Siblings();
  const std::size_t position = PositionOf(siblings, this);
  return position > 0 ? siblings[position - 1] : nullptr;
}

std::shared_ptr<Node> Node::Parent() const {
  Tree();
  return parent_.lock();
}

// Nodes

std::shared_ptr<Node> Nodes::Add(const std::shared_ptr<Node>& relative, int relationship,
                                 std::string key, std::string text, int image) {
  return tree_.Insert(relative, relationship, std::move(key), std::move(text), image);
}

int Nodes::Count() const {
  return static_cast<int>(tree_.all_.size());
}

std::shared_ptr<Node> Nodes::Item(int index) const {
  if (index < 1 || index > Count()) {
    vb::Raise(kIndexOutOfBounds, "Index out of bounds", tree_.Name());
  }
  return tree_.all_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<Node> Nodes::Item(std::string_view key) const {
  std::shared_ptr<Node> node = tree_.FindKey(key);
  if (node == nullptr) vb::Raise(kElementNotFound, "Element not found", tree_.Name());
  return node;
}

void Nodes::Remove(int index) {
  tree_.RemoveNode(Item(index));
}

void Nodes::Remove(std::string_view key) {
  tree_.RemoveNode(Item(key));
}

void Nodes::Clear() {
  // Every node forgets the tree, so nodes still held elsewhere raise 35605 from then on.
  for (const auto& node : tree_.all_) node->tree_ = nullptr;
  tree_.all_.clear();
  tree_.topLevel_.clear();
  tree_.selected_ = nullptr;
}

// TreeView

forms::Nodes& TreeView::Nodes() {
  Touch();
  return nodes_;
}

const forms::Nodes& TreeView::Nodes() const {
  Touch();
  return nodes_;
}

std::shared_ptr<Node> TreeView::SelectedItem() const {
  Touch();
  return selected_;
}

void TreeView::SetSelectedItem(const std::shared_ptr<Node>& node) {
  Touch();
  if (node == nullptr) {
    selected_ = nullptr;
    return;
  }
  // Raises 35601 unless the node is in this tree, before anything opens.
  Owned(node);
  // Like the control, open what hides the new selection, outermost first.
  NodeList around;
  for (auto parent = node->parent_.lock(); parent; parent = parent->parent_.lock()) {
    // Inserting at the front puts the outermost first: for C under B under A, the list reads A
    // then B.
    around.insert(around.begin(), parent);
  }
  for (const auto& parent : around) {
    // Each Expand may run a handler that removes nodes, so every node is checked again before it
    // is opened or selected.
    if (parent->tree_ == this) Expand(parent);
  }
  if (node->tree_ == this) selected_ = node;
}

forms::ImageList* TreeView::ImageList() const {
  Touch();
  return images_;
}

void TreeView::SetImageList(forms::ImageList* images) {
  Touch();
  images_ = images;
}

void TreeView::UserExpand(const std::shared_ptr<Node>& node) {
  RequireShown(node, "expand a node of");
  // A node that is already open, or has no children, shows no expand mark.
  if (node->children_.empty() || node->expanded_) {
    throw DesktopError("Cannot expand \"" + node->text_ + "\" in " + Parent().Name() + "." +
                       Name() + ": it has no expand mark");
  }
  TakeFocusFromPerson();
  Expand(node);
}

void TreeView::UserClick(const std::shared_ptr<Node>& node) {
  RequireShown(node, "click a node of");
  TakeFocusFromPerson();
  // A click selects directly and opens nothing, since the node already shows.
  selected_ = node;
  Fire("NodeClick", OnNodeClick, node);
  Fire("Click", OnClick);
}

void TreeView::UserDoubleClick(const std::shared_ptr<Node>& node) {
  UserClick(node);
  // The handlers of the click and the double click may have removed the node or its children,
  // hence the check that follows.
  Fire("DblClick", OnDblClick);
  // The control's own answer to a double click comes after the event.
  if (node->tree_ != this || node->children_.empty()) return;
  if (node->expanded_) {
    node->expanded_ = false;
  } else {
    Expand(node);
  }
}

std::string TreeView::Describe() const {
  Touch();
  std::string out = "tree, " + std::to_string(all_.size()) + " nodes";
  DescribeLevel(topLevel_, 0, out);
  return out;
}

void TreeView::DescribeLevel(const NodeList& level, int depth, std::string& out) const {
  for (const auto& node : level) {
    out += "\n      ";
    // Builds, for example, a closed node with children at depth 1 that is not selected as six
    // spaces, two spaces, four spaces, then the plus mark and the text.
    out += node == selected_ ? "* " : "  ";
    out += std::string(static_cast<std::size_t>(depth) * 4, ' ');
    if (node->children_.empty()) {
      out += "  ";
    } else {
      out += node->expanded_ ? "- " : "+ ";
    }
    out += node->text_;
    // A picture index outside the ImageList is shown without a picture instead of raising.
    if (images_ != nullptr && node->image_ >= 1 && node->image_ <= images_->ListImages().Count()) {
      out += " [" + images_->ListImages().Item(node->image_).picture + "]";
    }
    // The children of a closed node do not show, so the recursion stops there.
    if (node->expanded_) DescribeLevel(node->children_, depth + 1, out);
  }
}

void TreeView::SaveDesign() {
  Control::SaveDesign();
  designedImages_ = images_;
}

void TreeView::RestoreDesign() {
  Control::RestoreDesign();
  // Nodes are not part of the design state: restoring removes them all, and the ImageList pointer
  // returns to its designed value.
  nodes_.Clear();
  images_ = designedImages_;
}

std::shared_ptr<Node> TreeView::Owned(const std::shared_ptr<Node>& node) const {
  if (node == nullptr || node->tree_ != this) {
    vb::Raise(kElementNotFound, "Element not found", Name());
  }
  return node;
}

void TreeView::CheckImage(int image) const {
  // 0 means no picture and needs no ImageList.
  if (image == 0) return;
  if (images_ == nullptr) {
    vb::Raise(kImageListNotInitialized, "ImageList must be initialized before it can be used",
              Name());
  }
  if (image < 1 || image > images_->ListImages().Count()) {
    vb::Raise(kIndexOutOfBounds, "Index out of bounds", Name());
  }
}

std::shared_ptr<Node> TreeView::FindKey(std::string_view key) const {
  // An empty key never matches, so any number of nodes may be added without a key.
  if (key.empty()) return nullptr;
  for (const auto& node : all_) {
    // Comparing with vbTextCompare ignores letter case, so keys differing only in case collide.
    if (vb::StrComp(node->key_, key, vb::vbTextCompare) == 0) return node;
  }
  return nullptr;
}

std::shared_ptr<Node> TreeView::Insert(const std::shared_ptr<Node>& relative, int relationship,
                                       std::string key, std::string text, int image) {
  Touch();
  std::shared_ptr<Node> parent;
  NodeList* level = &topLevel_;
  std::size_t position = topLevel_.size();
  if (relative != nullptr) {
    Owned(relative);
    if (relationship == tvwChild) {
      parent = relative;
      level = &relative->children_;
      position = level->size();
    } else {
      parent = relative->parent_.lock();
      // For the sibling relationships, the new node joins the relative's own list and gets the
      // same parent.
      level = &relative->Siblings();
      const std::size_t at = PositionOf(*level, relative.get());
      switch (relationship) {
        case tvwFirst:
          position = 0;
          break;
        case tvwLast:
          position = level->size();
          break;
        case tvwNext:
          position = at + 1;
          break;
        case tvwPrevious:
          position = at;
          break;
        default:
          // Raises error 5 for any other relationship value.
          vb::Raise(vb::kInvalidProcedureCall, {}, Name());
      }
    }
  }
  // The checks run in the order relative, relationship, key, picture, and all of them come before
  // the node is built, so an Add that raises leaves the tree unchanged.
  if (FindKey(key) != nullptr) vb::Raise(kKeyNotUnique, "Key is not unique in collection", Name());
  CheckImage(image);

  std::shared_ptr<Node> node(new Node(*this, std::move(key), std::move(text), image));
  node->parent_ = parent;
  level->insert(level->begin() + static_cast<std::ptrdiff_t>(position), node);
  // all_ always takes the new node last, whatever its position on screen.
  all_.push_back(node);
  return node;
}

void TreeView::RemoveNode(const std::shared_ptr<Node>& node) {
  const std::shared_ptr<Node> parent = node->parent_.lock();
  NodeList& siblings = node->Siblings();
  // The node leaves its siblings first, and its parent loses the open state when this was the last
  // child.
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(PositionOf(siblings, node.get())));
  // A node without children cannot stay open.
  if (parent != nullptr && parent->children_.empty()) parent->expanded_ = false;

  NodeList gone{node};
  // The list grows while it is walked, gathering the node and every descendant breadth first. The
  // descendants stay attached to one another, but each one leaves all_, drops the selection if it
  // held it, and loses its tree.
  for (std::size_t i = 0; i < gone.size(); ++i) {
    for (const auto& child : gone[i]->children_) gone.push_back(child);
  }
  for (const auto& each : gone) {
    all_.erase(all_.begin() + static_cast<std::ptrdiff_t>(PositionOf(all_, each.get())));
    if (selected_ == each) selected_ = nullptr;
    each->tree_ = nullptr;
  }
}

void TreeView::Expand(const std::shared_ptr<Node>& node) {
  // Returning early on an open node keeps a handler that sets Expanded again from firing Expand a
  // second time.
  if (node->expanded_ || node->children_.empty()) return;
  // The node is marked open before Fire, so the handler already reads Expanded as true.
  node->expanded_ = true;
  // Afterwards, a node the handler removed is left alone; otherwise it stays open only while it
  // still has children.
  Fire("Expand", OnExpand, node);
  // The handler may have replaced the children, or removed them all.
  if (node->tree_ == this) node->expanded_ = !node->children_.empty();
}

bool TreeView::Shows(const Node& node) const {
  // A node shows when every ancestor is open; top-level nodes always show.
  for (auto parent = node.parent_.lock(); parent; parent = parent->parent_.lock()) {
    if (!parent->expanded_) return false;
  }
  return true;
}

void TreeView::RequireShown(const std::shared_ptr<Node>& node, std::string_view action) const {
  RequirePerson(action);
  // A person is required first, then the node's membership in this tree, then its visibility, each
  // failing with its own message.
  const std::string cannot = "Cannot " + std::string(action) + " " + Parent().Name() + "." + Name();
  if (node == nullptr || node->tree_ != this)
    throw DesktopError(cannot + ": the node is not in it");
  if (!Shows(*node)) throw DesktopError(cannot + ": \"" + node->text_ + "\" does not show");
}

}  // namespace forms
