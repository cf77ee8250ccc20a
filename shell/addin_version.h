// The add-in's own version (what the deliverable reports as App.Major, App.Minor and
// App.Revision), shown in the About window and sent with a support e-mail.
#pragma once

namespace shell {

inline constexpr int kVersionMajor = 0;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 0;

}  // namespace shell
