// clsToolTip: the balloon tip's controller, a public class of the add-in. It keeps the tip's
// parameters and creates, shows and closes the tip window. The caller's order: InitToolTip,
// and when it answered True, DisplayToolTip; UnloadToolTip when the owner closes or before
// showing the tip again. A tip that closed itself still counts as shown until UnloadToolTip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/connection.h"
#include "platform/com/event.h"
#include "windows/frmToolTip.h"

class clsToolTip {
 public:
  clsToolTip() = default;
  clsToolTip(const clsToolTip&) = delete;
  clsToolTip& operator=(const clsToolTip&) = delete;

  // Closes the current tip window, every failure ignored, and clears the shown flag.
  void UnloadToolTip();
  // Creates and shows a new tip window from the stored parameters unless one is shown; a
  // style or size without a bitmap raises the resource error.
  void DisplayToolTip();
  // Stores the parameters; False (nothing stored) while a tip is shown or when the text id is
  // not in the string table. A missing size entry raises the resource error after the text,
  // anchor, parent and style were stored.
  bool InitToolTip(std::int32_t lTop, std::int32_t lLeft, std::int16_t intTipIndex,
                   std::string ParentCaption, std::int32_t ParentHandle, std::int16_t ToolTipStyle,
                   bool Showlbl, std::string Caption, std::int16_t FldrTip);

  std::int32_t Left() const { return left_; }
  void SetLeft(std::int32_t left) { left_ = left; }
  std::int32_t Top() const { return top_; }
  void SetTop(std::int32_t top) { top_ = top; }
  std::string ParentCaption() const { return parentCaption_; }
  void SetParentCaption(std::string caption) { parentCaption_ = std::move(caption); }
  std::int32_t ParentHandle() const { return parentHandle_; }
  void SetParentHandle(std::int32_t handle) { parentHandle_ = handle; }
  std::int16_t ToolTipStyle() const { return style_; }
  void SetToolTipStyle(std::int16_t style) { style_ = style; }
  std::int16_t FldrTip() const { return folderTip_; }

  // The current tip window; nullptr before the first DisplayToolTip.
  frmToolTip* ToolTip() const { return toolTip_.get(); }

  // Passes on the tip window's own ShowNewTip unchanged.
  com::Event<std::int16_t> ShowNewTip;

 private:
  void ToolTip_ShowNewTip(std::int16_t intFldrTip);

  std::string tip_;
  std::int32_t left_ = 0;
  std::int32_t top_ = 0;
  std::string parentCaption_;
  std::int32_t parentHandle_ = 0;
  std::int16_t style_ = 0;
  std::int16_t size_ = 0;
  bool showLink_ = false;
  std::string linkCaption_;
  std::int16_t folderTip_ = 0;
  bool shown_ = false;
  std::shared_ptr<frmToolTip> toolTip_;
  com::Connection toolTipEvents_;
};
