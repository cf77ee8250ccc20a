// The five ways the add-in puts controls on Office command bars. They share one convention:
// - every control is looked up by its caption before anything is added, so building the same
//   window's controls twice adds nothing;
// - every control added is temporary, so nothing is left behind in the user's command bars;
// - a control found is made visible and handed back unchanged, except by AddBarButton, which
//   hands back nothing when the bar already has a button of that caption;
// - nothing is reported or raised: a step that fails is skipped, and a control that could not be
//   made comes back empty.
// Without a position a control is added at the end; with one, before the control at that index.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/office/command_bars.h"
#include "platform/vb/integer_types.h"

namespace modCommandBarCode {

// A new button carrying a tag, a parameter (the tag), an enabled state and the OnAction
// "<!" + progId + ">"; the face is set unless the style is caption only. Nothing when the bar
// already holds a button of the caption: the bar is then left as it is.
std::shared_ptr<office::CommandBarButton> AddBarButton(
    const std::string& progId, const std::shared_ptr<office::CommandBar>& bar,
    const std::string& caption, const std::string& tag, const std::string& tooltip,
    vb::Integer faceId, bool beginGroup, vb::Integer style, bool enabled);

// The button of the caption in the popup, or a new one with the caption, style, face (also 0)
// and group mark.
std::shared_ptr<office::CommandBarButton> ExplorerMenuControlAdd(
    const std::shared_ptr<office::CommandBarPopup>& popup, const std::string& caption,
    bool beginGroup, std::optional<vb::Long> position, vb::Integer faceId, vb::Integer style);

// The control of the caption on the bar, whatever its kind, or a new popup with the caption,
// tooltip, group mark and priority 1 (never dropped from a crowded bar).
std::shared_ptr<office::CommandBarControl> ExplorerMenuPopUpAdd(
    const std::shared_ptr<office::CommandBar>& bar, const std::string& caption,
    const std::string& tooltip, bool beginGroup, std::optional<vb::Long> position = {});

// ExplorerMenuPopUpAdd for the item windows' bar.
std::shared_ptr<office::CommandBarControl> AddBarPopUp(
    const std::shared_ptr<office::CommandBar>& bar, const std::string& caption,
    const std::string& tooltip, bool beginGroup, std::optional<vb::Long> position = {});

// The button of the caption in the popup, or a new one with only the group mark and caption.
std::shared_ptr<office::CommandBarButton> AddPopUpButton(
    const std::shared_ptr<office::CommandBarPopup>& popup, const std::string& caption,
    std::optional<vb::Long> position = {}, bool beginGroup = false);

}  // namespace modCommandBarCode
