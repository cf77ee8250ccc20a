// Opening what was checked. A path inside a root folder (a drive's or the shares' folder of the
// sandbox) is walked from the root's descriptor one name at a time: each folder on the way is
// opened without following a link (O_NOFOLLOW), a link met on the way is read and its target
// walked in turn from the folder it lies in, and a step that would leave the root (".." at the
// root, an absolute target elsewhere) is refused. The entry at the end is then opened, made,
// renamed or removed relative to the folder held open, never followed if it is a link: a link
// another program swaps in after the check leads nowhere.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace win {

// A descriptor, closed when the object goes.
class UniqueDescriptor {
 public:
  UniqueDescriptor() = default;
  explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~UniqueDescriptor();
  UniqueDescriptor(UniqueDescriptor&& other) noexcept;
  UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept;
  UniqueDescriptor(const UniqueDescriptor&) = delete;
  UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

  int Get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // Closes it now; the close's error (errno) when it failed, else 0.
  int Close();

 private:
  int descriptor_ = -1;
};

// An entry of a folder held open: the folder's descriptor and the entry's name in it (the
// entry itself may be missing: it is what would be made).
struct PlacedEntry {
  UniqueDescriptor folder;
  std::string name;
};

// Whether a link at the last name is walked through to its target (reading and writing a
// file) or is the entry itself (renaming, removing).
enum class LastLink { Follow, Keep };

// Walks the names from the root folder. The names the caller gives compare without letter
// case, as Windows names do (an exact match first, else the first in order ignoring case);
// the names in a link's target are taken as they are. Raises vb::Error 76 when the walk would
// leave the root, when a folder on the way is missing or is no folder, or after 40 links; 75
// when the system refuses a step.
PlacedEntry PlaceBeneath(const std::filesystem::path& root, const std::vector<std::string>& names,
                         LastLink last);

// Opens the entry with the flags and O_NOFOLLOW | O_CLOEXEC; a link there fails with ELOOP.
// The descriptor, or -1 with errno set.
int OpenPlaced(const PlacedEntry& entry, int flags, mode_t mode = 0);

}  // namespace win
