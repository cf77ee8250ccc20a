// The template's text merged into the body of a reply or a forward made from it, by the
// message's format, the with-formatting choice, the Outlook version and the editor. The
// template's content always ends up above what the message already held.
#pragma once

#include <memory>
#include <string>

#include "engine/merge_steps.h"
#include "platform/outlook/item.h"
#include "platform/redemption/safe_item.h"
#include "platform/vb/integer_types.h"

namespace basGlobals {

// What one merge works with, read before the body is merged.
struct ReplyMergeItems {
  std::shared_ptr<outlook::Item> newMessage;
  std::shared_ptr<redemption::SafeMailItem> safeTemplate;
  std::shared_ptr<redemption::SafeMailItem> safeMail;  // the answered or forwarded mail
  std::shared_ptr<redemption::SafeMailItem> safeNew;   // the new message
  std::string templateText;                            // the template's plain body
  std::string templateHtml;  // the template's HTML, its attachment references rewritten
  int templateFormat = 0;    // body format codes; editor types on Outlook 2000
  int messageFormat = 0;
  int editorType = 0;        // 4: Word edits the new message
  int versionNumber = 0;     // Outlook's major version
  bool withFormat = false;
  vb::Integer action = 0;
};

enum class BodyMerge {
  kFinish,          // the caller saves and shows the message
  kFinishAndClean,  // the same, then the editor's auto-margin style goes from the template HTML
  kDone,            // shown already; the caller does nothing more
};

BodyMerge MergeTemplateBody(const ReplyMergeItems& items, const MergeSteps& steps);

// The HTML of the message without the auto-margin style attribute (letter case ignored) that
// Outlook 2007 and later puts on pasted paragraphs.
std::string WithoutAutoMargins(const std::string& html);

}  // namespace basGlobals
