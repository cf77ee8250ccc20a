/*
 * Implements Redemption's attachment property access and named-property lookup over in-memory
 * Outlook objects. Attachment fields read and write the in-memory attachment's own properties
 * after StandIn casts to it, raising kTypeMismatch for any other attachment type. Named properties
 * get their tags from one map shared by the whole process.
 */
#include "platform/redemption/attachment_fields.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/outlook/memory/attachments.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace redemption {
namespace {

// Keeps the const-ness of its argument, so the read path gets a const attachment and the write
// path a mutable one from the same cast.
template <class Attachment>
auto& StandIn(Attachment& attachment) {
  using StandInType =
      std::conditional_t<std::is_const_v<Attachment>, const outlook::memory::Attachment,
                         outlook::memory::Attachment>;
  auto* standIn = dynamic_cast<StandInType*>(&attachment);
  if (standIn == nullptr) vb::Raise(vb::kTypeMismatch);
  return *standIn;
}

}  // namespace

outlook::PropertyValue AttachmentFields(const outlook::Attachment& attachment,
                                        outlook::PropertyTag tag) {
  return StandIn(attachment).Property(tag);
}

void SetAttachmentFields(outlook::Attachment& attachment, outlook::PropertyTag tag,
                         outlook::PropertyValue value) {
  StandIn(attachment).SetProperty(tag, std::move(value));
}

outlook::PropertyTag GetIDsFromNames(const SafeItem& item, std::string_view propertySet,
                                     vb::Long id) {
  // Checked before the map, so an unattached item raises kObjectNotSet even for a name that
  // already has an id.
  if (item.Item() == nullptr) vb::Raise(vb::kObjectNotSet);
  // One name-to-id map for the stand-in's stores; ids are handed out from the top of the
  // named range so that they never meet the fixed tags items carry.
  static std::map<std::pair<std::string, vb::Long>, outlook::PropertyTag> ids;
  // The set name is upper-cased, so "abc" and "ABC" with the same id share one tag.
  const auto key = std::make_pair(vb::UCase(propertySet), id);
  const auto found = ids.find(key);
  if (found != ids.end()) return found->second;
  // Each new key takes the next tag down: the first is 0xFFFE0000, the second 0xFFFD0000, with the
  // low 16 bits, the type, left zero.
  const outlook::PropertyTag tag = (0xFFFEu - static_cast<outlook::PropertyTag>(ids.size())) << 16;
  ids.emplace(key, tag);
  return tag;
}

}  // namespace redemption
