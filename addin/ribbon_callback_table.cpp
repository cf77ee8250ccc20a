// Connect's ribbon callbacks by name: Office calls the members that a document names, and the
// ribbon host checks a document against the same table before it shows it.
#include <array>
#include <string_view>
#include <variant>

#include "addin/Connect.h"
#include "platform/vb/error.h"

namespace {

using Control = const Connect::RibbonControl&;
using LoadMember = void (Connect::*)(std::shared_ptr<office::IRibbonUI>);
using ActionMember = void (Connect::*)(Control);
using TextMember = std::string (Connect::*)(Control);
using EnabledMember = bool (Connect::*)(Control);
// The alternatives stand in the order of office::RibbonCallbackKind.
using Member = std::variant<LoadMember, ActionMember, TextMember, EnabledMember>;

// The name views point at string literals, so the table's entries stay valid for the life of the
// program.
struct Callback {
  std::string_view name;
  Member member;
};

// Every callback of the add-in class, served by a document or not.
const std::array kCallbacks = {
    Callback{"Ribbon_OnLoad", &Connect::Ribbon_OnLoad},
    Callback{"ERibbon_OnLoad", &Connect::ERibbon_OnLoad},
    Callback{"cmdScribbet_Click", &Connect::cmdScribbet_Click},
    Callback{"cmdScribbet_GetSupertip", &Connect::cmdScribbet_GetSupertip},
    Callback{"cmdCreateEmail_Click", &Connect::cmdCreateEmail_Click},
    Callback{"cmdCreateEmail_GetSupertip", &Connect::cmdCreateEmail_GetSupertip},
    Callback{"cmdReschedule_Click", &Connect::cmdReschedule_Click},
    Callback{"cmdReschedule_GetSupertip", &Connect::cmdReschedule_GetSupertip},
    Callback{"cmdReschedule_GetEnabled", &Connect::cmdReschedule_GetEnabled},
    Callback{"cmdRelatedItems_Click", &Connect::cmdRelatedItems_Click},
    Callback{"cmdRelatedItems_GetSupertip", &Connect::cmdRelatedItems_GetSupertip},
    Callback{"cmdRelatedItems_GetEnabled", &Connect::cmdRelatedItems_GetEnabled},
    Callback{"cmdCreateEmail_GetEnabled", &Connect::cmdCreateEmail_GetEnabled},
    Callback{"cmdReplyUsingTempl_Click", &Connect::cmdReplyUsingTempl_Click},
    Callback{"cmdReplyUsingTempl_GetSupertip", &Connect::cmdReplyUsingTempl_GetSupertip},
    Callback{"cmdReplyToAllUsingTempl_Click", &Connect::cmdReplyToAllUsingTempl_Click},
    Callback{"cmdReplyToAllUsingTempl_GetSupertip",
             &Connect::cmdReplyToAllUsingTempl_GetSupertip},
    Callback{"cmdForwardUsingTempl_Click", &Connect::cmdForwardUsingTempl_Click},
    Callback{"cmdForwardUsingTempl_GetSupertip", &Connect::cmdForwardUsingTempl_GetSupertip},
    Callback{"cmdReplyUsingProc_Click", &Connect::cmdReplyUsingProc_Click},
    Callback{"cmdReplyUsingProc_GetSupertip", &Connect::cmdReplyUsingProc_GetSupertip},
    Callback{"cmdReplyToAllUsingProc_Click", &Connect::cmdReplyToAllUsingProc_Click},
    Callback{"cmdReplyToAllUsingProc_GetSupertip", &Connect::cmdReplyToAllUsingProc_GetSupertip},
    Callback{"cmdForwardUsingProc_Click", &Connect::cmdForwardUsingProc_Click},
    Callback{"cmdForwardUsingProc_GetSupertip", &Connect::cmdForwardUsingProc_GetSupertip},
    Callback{"cmdSaveText_Click", &Connect::cmdSaveText_Click},
    Callback{"cmdSaveText_GetSupertip", &Connect::cmdSaveText_GetSupertip},
    Callback{"cmdSaveSelText_Click", &Connect::cmdSaveSelText_Click},
    Callback{"cmdSaveSelText_GetSupertip", &Connect::cmdSaveSelText_GetSupertip},
    Callback{"cmdHelp_Click", &Connect::cmdHelp_Click},
    Callback{"cmdHelp_GetSupertip", &Connect::cmdHelp_GetSupertip},
    Callback{"FullName_Click", &Connect::FullName_Click},
    Callback{"FirstName_Click", &Connect::FirstName_Click},
    Callback{"Date_Click", &Connect::Date_Click},
    Callback{"cbbETemplates_Click", &Connect::cbbETemplates_Click},
    Callback{"cbbECreateTempl_Click", &Connect::cbbECreateTempl_Click},
    Callback{"cbbENewMailUsingTempl_Click", &Connect::cbbENewMailUsingTempl_Click},
    Callback{"cbbEReplyUsingTempl_Click", &Connect::cbbEReplyUsingTempl_Click},
    Callback{"cbbEReplyALLUsingTempl_Click", &Connect::cbbEReplyALLUsingTempl_Click},
    Callback{"cbbEForwardUsingTempl_Click", &Connect::cbbEForwardUsingTempl_Click},
    Callback{"cbbECreateNewActionProc_Click", &Connect::cbbECreateNewActionProc_Click},
    Callback{"cbbEReplyUsingProc_Click", &Connect::cbbEReplyUsingProc_Click},
    Callback{"cbbEReplyAllUsingProc_Click", &Connect::cbbEReplyAllUsingProc_Click},
    Callback{"cbbEForwardUsingProc_Click", &Connect::cbbEForwardUsingProc_Click},
    Callback{"cbbESettings_Click", &Connect::cbbESettings_Click},
    Callback{"cbbESupport_Click", &Connect::cbbESupport_Click},
    Callback{"cbbEHelp_Click", &Connect::cbbEHelp_Click},
    Callback{"cbbETutorial_Click", &Connect::cbbETutorial_Click},
    Callback{"cbbEAbout_Click", &Connect::cbbEAbout_Click},
};

// Names match exactly, as Office's late-bound calls do here.
const Member* Find(std::string_view name) {
  // A linear scan where the first exact match wins, so a repeated name would hide every later
  // entry of that name.
  for (const Callback& callback : kCallbacks) {
    if (callback.name == name) return &callback.member;
  }
  // Each caller turns this empty result into either false or the member-not-supported error.
  return nullptr;
}

}  // namespace

bool Connect::RibbonCallbackExists(const std::string& name,
                                   office::RibbonCallbackKind kind) const {
  // For a name absent from the table this answers false rather than raising, so the ribbon host
  // can check a document without any error.
  const Member* member = Find(name);
  // The variant index stands for the kind only because the alternatives follow the enum's order.
  // For example, "cmdReschedule_GetEnabled" holds an EnabledMember at index 3, so it exists only
  // when asked about with the fourth kind, and asking about it as an action gives false.
  return member != nullptr && member->index() == static_cast<std::size_t>(kind);
}

void Connect::CallRibbonLoad(const std::string& name, std::shared_ptr<office::IRibbonUI> ribbon) {
  const Member* member = Find(name);
  // A name that is in the table but is a click, text or enabled callback also raises here; only
  // the two onLoad members pass.
  if (member == nullptr || !std::holds_alternative<LoadMember>(*member)) {
    vb::Raise(vb::kMemberNotSupported);
  }
  (this->*std::get<LoadMember>(*member))(std::move(ribbon));
}

office::RibbonCallbackResult Connect::CallRibbonCallback(const std::string& name,
                                                         const RibbonControl& control) {
  const Member* member = Find(name);
  if (member == nullptr) vb::Raise(vb::kMemberNotSupported);
  // Actions return nothing to Office, so an empty result is handed back once the member has run.
  if (const auto* action = std::get_if<ActionMember>(member)) {
    (this->*(*action))(control);
    return {};
  }
  // The returned string, a supertip for instance, becomes the result unchanged.
  if (const auto* text = std::get_if<TextMember>(member)) return (this->*(*text))(control);
  if (const auto* enabled = std::get_if<EnabledMember>(member)) {
    // A GetEnabled member's bool becomes the result, which tells Office whether the control is
    // enabled.
    return (this->*(*enabled))(control);
  }
  vb::Raise(vb::kMemberNotSupported);  // an onLoad callback takes the ribbon, not a control
}
