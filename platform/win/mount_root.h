// Whether a file is the root of a mount of its own (a file bind-mounted over its place): no
// new file can be renamed over it ("Device or resource busy").
#pragma once

#include <filesystem>

namespace win {

// How the system is asked. The mount-root attribute of statx came with Linux 5.8; before it the
// mount ids of the file and its folder tell, where the file system gives them out. The second
// way is for the tests, which run on systems that have the attribute.
enum class MountRootQuery { kAttributeFirst, kMountIdsOnly };

// True when the file is a mount root. False where the system cannot tell: a file whose device
// differs from its folder's is no sign of one (on overlayfs with layers on two file systems an
// ordinary file reports its layer's device).
bool IsMountRoot(const std::filesystem::path& file, const std::filesystem::path& folder,
                 MountRootQuery query = MountRootQuery::kAttributeFirst);

}  // namespace win
