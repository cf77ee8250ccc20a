// Redemption's MAPI property access on attachments and its lookup of named properties, the
// parts of a safe item that reach beyond the Outlook object model.
#pragma once

#include <string_view>

#include "platform/outlook/attachment.h"
#include "platform/outlook/mapi_property.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/integer_types.h"

namespace redemption {

// Attachments(i).Fields(tag) of a safe item: empty for a property the attachment lacks.
// Error 13 for an attachment that does not belong to this Redemption's Outlook.
outlook::PropertyValue AttachmentFields(const outlook::Attachment& attachment,
                                        outlook::PropertyTag tag);
void SetAttachmentFields(outlook::Attachment& attachment, outlook::PropertyTag tag,
                         outlook::PropertyValue value);

// GetIDsFromNames(propertySet, id): the tag (with type bits 0) that the store gives the named
// property; the same named property always gets the same tag. Error 91 while no item is
// attached.
outlook::PropertyTag GetIDsFromNames(const SafeItem& item, std::string_view propertySet,
                                     vb::Long id);

}  // namespace redemption
