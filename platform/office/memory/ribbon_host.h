// The stand-in Office's side of the ribbon: it asks the add-in for the document of a kind of
// window (once per ribbon id, as Office does), checks the document before it shows anything,
// calls its onLoad, asks the getEnabled and getSupertip callbacks of each control when a window
// first shows the ribbon, and calls onAction when a person clicks a control. Every callback runs
// through the forms' event dispatch, as a command bar's click does.
//
// A document that is not well-formed, is not in a custom-UI namespace, repeats an id, or names
// a callback the add-in does not have (with what that callback takes and gives) is refused with
// a RibbonDocumentError: on Windows the add-in's ribbon would silently not appear.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/object.h"
#include "platform/office/ribbon.h"

namespace office::memory {

class RibbonDocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The Office 2007 and the Office 2010 custom-UI namespaces.
inline constexpr const char* kCustomUi2006 = "http://schemas.microsoft.com/office/2006/01/customui";
inline constexpr const char* kCustomUi2009 = "http://schemas.microsoft.com/office/2009/07/customui";

// One control of a window's ribbon as the person sees it.
struct RibbonControlState {
  std::string element;  // "button", "menu", "splitButton"...
  std::string id;
  std::string label;
  std::string tag;
  std::string onAction;
  std::string supertip;  // what getSupertip answered, or the document's supertip
  bool enabled = true;   // what getEnabled answered, or the document's enabled
  int depth = 0;         // 0 for a tab, 1 for its group, and so on
};

class RibbonHost {
 public:
  // The add-in object; it must implement office::IRibbonExtensibility.
  explicit RibbonHost(std::shared_ptr<com::Object> addin);
  ~RibbonHost();
  RibbonHost(const RibbonHost&) = delete;
  RibbonHost& operator=(const RibbonHost&) = delete;

  // The window shows the ribbon of that id: false when the add-in adds nothing to it. Raises
  // RibbonDocumentError for a document that fails the checks. A window already showing a
  // ribbon keeps it.
  bool Show(const std::shared_ptr<com::Object>& window, const std::string& ribbonId);
  // The window has closed.
  void Forget(const com::Object& window);

  bool Shows(const com::Object& window) const;
  // The ribbon id, the controls (with their states) and the document of the window's ribbon;
  // empty when the window shows none of the add-in's.
  std::string Describe(const com::Object& window) const;
  const std::vector<RibbonControlState>* Controls(const com::Object& window) const;
  // What GetCustomUI answered for the id (asked at most once); empty when not asked yet.
  std::string Document(const std::string& ribbonId) const;

  // A person clicks the control: its onAction with the control's Id, Context (the window) and
  // Tag. Raises std::invalid_argument when the window has no such control, or when it is
  // disabled or does nothing on a click. An error the callback raises (vb::Error) is Office's
  // to take: the transcript records it and the click returns. Keys the callback sent reach the
  // window in front once it has returned.
  void Click(const std::shared_ptr<com::Object>& window, const std::string& controlId);

 private:
  struct Loaded;
  struct WindowRibbon;
  class RibbonUI;

  Loaded& Load(const std::string& ribbonId);
  void Refresh(WindowRibbon& shown, const std::string& onlyId);
  void RunCallback(const std::string& name, const std::function<void()>& call);

  std::shared_ptr<com::Object> addinObject_;
  IRibbonExtensibility* addin_;
  std::map<std::string, std::unique_ptr<Loaded>> loaded_;
  std::map<const com::Object*, std::unique_ptr<WindowRibbon>> windows_;
};

}  // namespace office::memory
