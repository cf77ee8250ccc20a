// The build configurations of the deliverables, written once: each deliverable's unit
// returns its own, and the tests start from the newer one.
#pragma once

#include "shell/build_configuration.h"

namespace build {

// Scribbet_2007: Outlook 2007 and later, with the ribbon.
inline constexpr Configuration kScribbet2007{
    .deliverable = "Scribbet_2007",
    .minOutlookMajor = 12,
    .maxOutlookMajor = 99,
    .ribbon = true,
    .itemContextMenu = true,
    .processSwitch = false,
};

// Scribbet: Outlook 2000, 2002 and 2003, command bars only.
inline constexpr Configuration kScribbet{
    .deliverable = "Scribbet",
    .minOutlookMajor = 0,
    .maxOutlookMajor = 11,
    .ribbon = false,
    .itemContextMenu = false,
    .processSwitch = false,
};

// Scribbet_Process: Scribbet_2007 with the process templates switched on. Built for trying the
// process templates out; never installed.
inline constexpr Configuration kScribbetProcess{
    .deliverable = "Scribbet_Process",
    .minOutlookMajor = 12,
    .maxOutlookMajor = 99,
    .ribbon = true,
    .itemContextMenu = true,
    .processSwitch = true,
};

}  // namespace build
