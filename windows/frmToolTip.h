// frmToolTip: the balloon-shaped hint window without border or caption. It points at an anchor
// on the screen, shows a text, stays on top, fades out after 30 seconds or when clicked, and
// closes at once when the person turns to a window with another title. clsToolTip sets its
// public variables before it loads and shows it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/event.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/styled_label.h"
#include "platform/forms/timer.h"

class frmToolTip : public forms::Form {
 public:
  frmToolTip();

  // Set before the window loads.
  std::string strTip;
  std::int32_t lngLeft = 0;  // anchor, twips of the screen
  std::int32_t lngTop = 0;
  std::string strParentCaption;
  std::int32_t lngParentHandle = 0;
  std::int16_t intToolTipStyle = 0;  // 1 to 4: the pointer's corner
  std::int16_t intToolTipSize = 0;   // 0, 100 or 200
  bool blnShowlbl = false;
  std::string lblCaption;
  std::int16_t intFldrTip = 0;

  // Raised by a click on the link with the folder-tip flag inverted.
  com::Event<std::int16_t> ShowNewTip;

  std::int16_t Opacity() const { return opacity_; }

  forms::PictureBox picBackGround{*this, "picBackGround"};
  forms::StyledLabel lblTip{*this, "lblTip"};
  forms::StyledLabel lblNewFolder{*this, "lblNewFolder"};
  forms::Image imgClose{*this, "imgClose"};
  forms::Timer tmrUnloadAtTime{*this, "tmrUnloadAtTime"};
  forms::Timer tmrFadeForm{*this, "tmrFadeForm"};
  forms::Timer tmrMonitorLostFocus{*this, "tmrMonitorLostFocus"};

  // Layout steps of the load.
  void PositionCloseButton();
  void SizeLabel();
  void PositionLink();
  void Resize_For_Resolution();
  void StartFade();

 private:
  void Form_Load() override;
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void Form_Click() override;
  void lblTip_Click();
  void lblTip_MouseMove();
  void lblNewFolder_Click();
  void lblNewFolder_MouseMove();
  void imgClose_Click();
  void tmrUnloadAtTime_Timer();
  void tmrFadeForm_Timer();
  void tmrMonitorLostFocus_Timer();
  void PlaceByStyle();

  std::int16_t opacity_ = 255;
  // The foreground window at the watch's previous tick; nullptr before the first.
  const forms::TopLevelWindow* lastForeground_ = nullptr;
};
