/*
 * Keeps a balloon tip's parameters and drives one frmToolTip window at a time. InitToolTip reads
 * the tip text and its size from the string table and stores them with the caller's anchor, parent
 * and style. DisplayToolTip makes a new window, copies the stored values onto it, re-raises its
 * ShowNewTip, then loads and shows it. UnloadToolTip closes the window. The shown_ flag makes
 * InitToolTip and DisplayToolTip refuse until UnloadToolTip clears it.
 */
#include "windows/clsToolTip.h"

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "resources/tooltip_strings.h"

void clsToolTip::UnloadToolTip() {
  // The flag is cleared before the close is tried, so even a missing or failing window leaves the
  // controller ready for InitToolTip again.
  shown_ = false;
  vb::PassOver([&] {
    // With no window yet, the object-not-set error is raised inside PassOver and ignored like any
    // other failure.
    if (!toolTip_) vb::Raise(vb::kObjectNotSet, {}, "clsToolTip");
    toolTip_->Unload();
  });
}

void clsToolTip::DisplayToolTip() {
  if (shown_) return;
  // The old window's connection is dropped first, so a window being replaced can no longer raise
  // ShowNewTip through this controller.
  toolTipEvents_.Disconnect();
  toolTip_ = std::make_shared<frmToolTip>();
  // Set before the window loads, so that its loading can use them.
  toolTip_->strTip = tip_;
  toolTip_->lngLeft = left_;
  toolTip_->lngTop = top_;
  toolTip_->strParentCaption = parentCaption_;
  toolTip_->lngParentHandle = parentHandle_;
  toolTip_->intToolTipStyle = style_;
  toolTip_->intToolTipSize = size_;
  toolTip_->blnShowlbl = showLink_;
  toolTip_->lblCaption = linkCaption_;
  toolTip_->intFldrTip = folderTip_;
  toolTipEvents_ = toolTip_->ShowNewTip.Connect(
      [this](std::int16_t intFldrTip) { ToolTip_ShowNewTip(intFldrTip); });
  // Set before Load and Show, so a failure in either still leaves the tip counted as shown until
  // UnloadToolTip.
  shown_ = true;

  // Taking the window's handle loads it; then it shows in front without moving.
  toolTip_->Load();
  toolTip_->Show();
}

bool clsToolTip::InitToolTip(std::int32_t lTop, std::int32_t lLeft, std::int16_t intTipIndex,
                             std::string ParentCaption, std::int32_t ParentHandle,
                             std::int16_t ToolTipStyle, bool Showlbl, std::string Caption,
                             std::int16_t FldrTip) {
  if (shown_) return false;
  std::string text;
  try {
    // A text id that is not in the table returns False here, before any stored field changes.
    text = resources::LoadResString(intTipIndex);
  } catch (const vb::Error&) {
    return false;
  }
  tip_ = std::move(text);
  top_ = lTop;
  left_ = lLeft;
  parentCaption_ = std::move(ParentCaption);
  parentHandle_ = ParentHandle;
  style_ = ToolTipStyle;
  // The size entry sits 30000 above the text's.
  const vb::Integer sizeId = vb::CheckedAdd(intTipIndex, vb::Integer{30000});
  size_ = vb::CInt(resources::LoadResString(sizeId));
  showLink_ = Showlbl;
  linkCaption_ = std::move(Caption);
  folderTip_ = FldrTip;
  return true;
}

void clsToolTip::ToolTip_ShowNewTip(std::int16_t intFldrTip) {
  ShowNewTip.Raise(intFldrTip);
}
