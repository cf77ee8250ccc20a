/*
 * Hosts an add-in's custom ribbon. Load asks the add-in once per ribbon id for its document,
 * checks it and runs its onLoad. Show flattens the controls below the tabs into a list for each
 * window, then Refresh sets each control's enabled state and supertip, first from the document and
 * then from the getEnabled and getSupertip callbacks. Click runs a control's onAction. Documents
 * are kept by ribbon id and shown ribbons by window address, with each control's XML element kept
 * alongside it for Refresh. Every add-in callback goes through RunCallback.
 */
#include "platform/office/memory/ribbon_host.h"

#include <pugixml.hpp>

#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/forms/desktop_error.h"
#include "platform/forms/dispatch.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace office::memory {

namespace {

// What a callback attribute asks of the callback it names.
bool IsCallbackAttribute(std::string_view name) {
  // Any attribute that starts with "get" counts, getLabel and getImage included, so each one must
  // name a callback the add-in has.
  return name == "onLoad" || name == "onAction" || name.starts_with("get");
}

RibbonCallbackKind KindOf(std::string_view attribute) {
  if (attribute == "onLoad") return RibbonCallbackKind::Load;
  if (attribute == "onAction") return RibbonCallbackKind::Action;
  // Getters that answer yes or no are checked as the Enabled kind: getPressed is Enabled, while
  // getLabel falls through to Text.
  if (attribute == "getEnabled" || attribute == "getVisible" || attribute == "getPressed" ||
      attribute == "getShowLabel" || attribute == "getShowImage") {
    return RibbonCallbackKind::Enabled;
  }
  return RibbonCallbackKind::Text;
}

// The handle passed to callbacks; a new one is made for each call, holding the control's id and
// tag and the window.
class Control : public IRibbonControl {
 public:
  Control(std::string id, std::shared_ptr<com::Object> context, std::string tag)
      : id_(std::move(id)), context_(std::move(context)), tag_(std::move(tag)) {}
  std::string Id() const override { return id_; }
  std::shared_ptr<com::Object> Context() const override { return context_; }
  std::string Tag() const override { return tag_; }

 private:
  std::string id_;
  std::shared_ptr<com::Object> context_;
  std::string tag_;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A vb::Error is told by number and description, as "error 5: ..."; any other exception uses
// what().
std::string Failure(const std::exception& failure) {
  if (const auto* error = dynamic_cast<const vb::Error*>(&failure)) {
    return "error " + std::to_string(error->Number()) + ": " + error->Description();
  }
  return failure.what();
}

// The checks of a document, in the order Office would trip over them.
void Check(const pugi::xml_document& xml, const pugi::xml_parse_result& parsed,
           const std::string& ribbonId, const IRibbonExtensibility& addin) {
  const std::string where = "the ribbon document for " + ribbonId;
  // A parse failure reports pugixml's description and the byte offset where parsing stopped.
  if (!parsed) {
    throw RibbonDocumentError(where + " is not well-formed: " + parsed.description() +
                              " at offset " + std::to_string(parsed.offset));
  }
  const pugi::xml_node root = xml.document_element();
  const std::string ns = root.attribute("xmlns").value();
  // The namespace is read from the root's plain xmlns attribute, so it must be declared there as
  // the default namespace.
  if (std::string_view(root.name()) != "customUI" || (ns != kCustomUi2006 && ns != kCustomUi2009)) {
    throw RibbonDocumentError(where + " is no customUI document of a custom-UI namespace");
  }
  std::set<std::string> ids;
  for (const pugi::xpath_node& each : xml.select_nodes("//*")) {
    const pugi::xml_node element = each.node();
    if (const pugi::xml_attribute id = element.attribute("id")) {
      if (!ids.insert(id.value()).second) {
        throw RibbonDocumentError(where + " has the id " + Quoted(id.value()) + " twice");
      }
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (!IsCallbackAttribute(attribute.name())) continue;
      // Each callback name is checked against the kind its attribute implies, and the first one
      // the add-in lacks throws.
      if (!addin.HasRibbonCallback(attribute.value(), KindOf(attribute.name()))) {
        throw RibbonDocumentError(where + " names " + attribute.name() + " " +
                                  Quoted(attribute.value()) + ", which the add-in does not have");
      }
    }
  }
}

}  // namespace

struct RibbonHost::WindowRibbon {
  // Held weakly, so a shown ribbon never keeps its window alive.
  std::weak_ptr<com::Object> window;
  std::string ribbonId;
  std::vector<RibbonControlState> controls;
  std::vector<pugi::xml_node> elements;  // beside controls, one for one
};

// The ribbon object handed to onLoad: asking it to invalidate asks the callbacks again.
class RibbonHost::RibbonUI : public IRibbonUI {
 public:
  // The host pointer is raw; the host's destructor detaches it, after which the methods do
  // nothing.
  RibbonUI(RibbonHost* host, std::string ribbonId) : host_(host), ribbonId_(std::move(ribbonId)) {}
  void Invalidate() override { InvalidateControl({}); }
  // An empty id refreshes every control. The call reaches every window showing this ribbon id, not
  // just one.
  void InvalidateControl(const std::string& controlId) override {
    if (host_ == nullptr) return;
    for (auto& [window, shown] : host_->windows_) {
      if (shown->ribbonId == ribbonId_) host_->Refresh(*shown, controlId);
    }
  }
  void Detach() { host_ = nullptr; }

 private:
  RibbonHost* host_;
  std::string ribbonId_;
};

struct RibbonHost::Loaded {
  std::string document;
  pugi::xml_document xml;
  std::shared_ptr<RibbonUI> ribbon;
};

RibbonHost::RibbonHost(std::shared_ptr<com::Object> addin)
    : addinObject_(std::move(addin)),
      addin_(dynamic_cast<IRibbonExtensibility*>(addinObject_.get())) {
  // addin_ points into addinObject_, which the host holds for its whole lifetime, so the raw
  // pointer stays valid.
  if (addin_ == nullptr) throw std::invalid_argument("the add-in has no ribbon interface");
}

RibbonHost::~RibbonHost() {
  // The add-in may keep its ribbon objects longer than the host.
  for (auto& [id, loaded] : loaded_) {
    if (loaded->ribbon) loaded->ribbon->Detach();
  }
}

RibbonHost::Loaded& RibbonHost::Load(const std::string& ribbonId) {
  // An empty answer is cached too, so GetCustomUI is asked at most once per id even when the
  // add-in adds nothing.
  if (const auto found = loaded_.find(ribbonId); found != loaded_.end()) return *found->second;
  auto loaded = std::make_unique<Loaded>();
  loaded->document = addin_->GetCustomUI(ribbonId);
  if (!loaded->document.empty()) {
    const pugi::xml_parse_result parsed = loaded->xml.load_string(loaded->document.c_str());
    // Check throws before the document is stored, so a refused document is not cached and the next
    // Load asks again.
    Check(loaded->xml, parsed, ribbonId, *addin_);
  }
  Loaded& kept = *loaded_.emplace(ribbonId, std::move(loaded)).first->second;
  // With no document, nothing is recorded and onLoad does not run.
  if (kept.document.empty()) return kept;
  transcript::Record("ribbon", "loaded " + ribbonId);
  if (const pugi::xml_attribute onLoad = kept.xml.document_element().attribute("onLoad")) {
    // A RibbonUI exists only when the root names an onLoad; it is kept in the cache, so the
    // destructor can detach it.
    kept.ribbon = std::make_shared<RibbonUI>(this, ribbonId);
    RunCallback(onLoad.value(), [&] { addin_->InvokeRibbonLoad(onLoad.value(), kept.ribbon); });
  }
  return kept;
}

bool RibbonHost::Show(const std::shared_ptr<com::Object>& window, const std::string& ribbonId) {
  // A window already showing a ribbon keeps it, even if a different ribbonId is asked for now.
  if (Shows(*window)) return true;
  Loaded& loaded = Load(ribbonId);
  if (loaded.document.empty()) return false;
  auto shown = std::make_unique<WindowRibbon>();
  shown->window = window;
  shown->ribbonId = ribbonId;
  // Every control below the tabs, in document order; a tab stands at depth 0.
  for (const pugi::xpath_node& each : loaded.xml.select_nodes("/*/*/*//*")) {
    const pugi::xml_node element = each.node();
    int depth = 0;
    // The loop counts the ancestors below tabs. For a tab, up is tabs, and tabs, ribbon, customUI
    // and the document node end the chain at once, so depth is 0. For a group, up starts at its
    // tab, giving depth 1.
    for (pugi::xml_node up = element.parent(); up.parent().parent().parent().parent();
         up = up.parent()) {
      ++depth;
    }
    RibbonControlState control;
    control.element = element.name();
    // Without an id, the control falls back to idMso; a control with neither gets an empty id.
    control.id = element.attribute("id") ? element.attribute("id").value()
                                         : element.attribute("idMso").value();
    control.label = element.attribute("label").value();
    control.tag = element.attribute("tag").value();
    control.onAction = element.attribute("onAction").value();
    control.depth = depth;
    shown->controls.push_back(std::move(control));
    shown->elements.push_back(element);
  }
  // The ribbon is keyed by the window's address; the first Refresh fills every control.
  WindowRibbon& kept = *windows_.emplace(window.get(), std::move(shown)).first->second;
  Refresh(kept, {});
  return true;
}

// Asks the control's getEnabled and getSupertip again (all controls when onlyId is empty). A
// failing callback leaves what the document says, and the transcript tells of it.
void RibbonHost::Refresh(WindowRibbon& shown, const std::string& onlyId) {
  const std::shared_ptr<com::Object> window = shown.window.lock();
  for (std::size_t i = 0; i < shown.controls.size(); ++i) {
    RibbonControlState& control = shown.controls[i];
    if (!onlyId.empty() && control.id != onlyId) continue;
    const pugi::xml_node element = shown.elements[i];
    // The window is locked once per refresh, so the handle's Context is null if the window has
    // already gone.
    const auto handle = std::make_shared<Control>(control.id, window, control.tag);
    // Each refresh resets the state from the document before asking the callbacks; only the
    // literal "false" disables a control.
    control.enabled = std::string_view(element.attribute("enabled").value()) != "false";
    control.supertip = element.attribute("supertip").value();
    auto ask = [&](const char* attribute, auto&& take) {
      const pugi::xml_attribute callback = element.attribute(attribute);
      if (!callback) return;
      RunCallback(callback.value(),
                  [&] { take(addin_->InvokeRibbonCallback(callback.value(), handle)); });
    };
    ask("getEnabled", [&](const RibbonCallbackResult& answer) {
      // An answer of any other type is ignored, and the document's value stays.
      if (const bool* enabled = std::get_if<bool>(&answer)) control.enabled = *enabled;
    });
    ask("getSupertip", [&](const RibbonCallbackResult& answer) {
      if (const std::string* text = std::get_if<std::string>(&answer)) control.supertip = *text;
    });
  }
}

// Office calls the add-in as a command bar's click does: through the one road of every event,
// so that keys the callback sends arrive once it is over and events its own code fires hand
// their failures back to it. A failure that leaves the callback is Office's to take: it shows
// nothing, and the transcript tells.
void RibbonHost::RunCallback(const std::string& name, const std::function<void()>& call) {
  // The callback runs under the name "Connect." plus the callback's name. A DesktopError goes on
  // to the dispatcher, while any other std::exception is recorded and swallowed.
  forms::Dispatch("Connect." + name, [&] {
    try {
      call();
    } catch (const forms::DesktopError&) {
      throw;
    } catch (const std::exception& failure) {
      transcript::Record("ribbon", name + " failed: " + Failure(failure));
    }
  });
}

void RibbonHost::Forget(const com::Object& window) {
  // Only the window's entry goes; the loaded document and its RibbonUI stay cached.
  windows_.erase(&window);
}

bool RibbonHost::Shows(const com::Object& window) const {
  return windows_.contains(&window);
}

const std::vector<RibbonControlState>* RibbonHost::Controls(const com::Object& window) const {
  const auto found = windows_.find(&window);
  return found == windows_.end() ? nullptr : &found->second->controls;
}

std::string RibbonHost::Document(const std::string& ribbonId) const {
  const auto found = loaded_.find(ribbonId);
  return found == loaded_.end() ? std::string() : found->second->document;
}

std::string RibbonHost::Describe(const com::Object& window) const {
  const auto found = windows_.find(&window);
  if (found == windows_.end()) return {};
  const WindowRibbon& shown = *found->second;
  std::string out = "ribbon " + Quoted(shown.ribbonId);
  for (const RibbonControlState& control : shown.controls) {
    // Indentation is two spaces per level, counting a tab as one level, so a tab is indented 2
    // spaces and its group 4.
    out += "\n" + std::string(2 * (control.depth + 1), ' ') + control.element + " " +
           Quoted(control.id);
    if (!control.label.empty()) out += " " + Quoted(control.label);
    if (!control.supertip.empty()) out += ", supertip " + Quoted(control.supertip);
    // Enabled or disabled is only shown for controls that act on a click.
    if (!control.onAction.empty()) out += control.enabled ? ", enabled" : ", disabled";
  }
  out += "\ndocument:\n" + Document(shown.ribbonId);
  return out;
}

void RibbonHost::Click(const std::shared_ptr<com::Object>& window, const std::string& controlId) {
  const auto found = windows_.find(window.get());
  if (found == windows_.end()) throw std::invalid_argument("the window shows no add-in ribbon");
  // The first control with that id is used.
  for (const RibbonControlState& control : found->second->controls) {
    if (control.id != controlId) continue;
    if (control.onAction.empty()) {
      throw std::invalid_argument("the ribbon's " + Quoted(controlId) + " does nothing on a click");
    }
    if (!control.enabled) {
      throw std::invalid_argument("the ribbon's " + Quoted(controlId) + " is disabled");
    }
    transcript::Record("ribbon", "clicked " + controlId);
    const auto handle = std::make_shared<Control>(control.id, window, control.tag);
    const std::string onAction = control.onAction;  // the callback may invalidate the ribbon
    RunCallback(onAction, [&] { addin_->InvokeRibbonCallback(onAction, handle); });
    return;
  }
  throw std::invalid_argument("the ribbon has no control " + Quoted(controlId));
}

}  // namespace office::memory
