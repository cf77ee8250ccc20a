// frmSystemTray: a hidden window whose only job is to own the add-in's icon in the notification
// area and the popup menu that the icon opens: the template window, a new template from the
// clipboard, and a new empty template. Loading the window adds the icon, unloading removes it;
// loading it again while it is loaded adds nothing, so there is never a second icon. The icon
// outlives Outlook's windows: its commands find Outlook again after the last window closed.
//
//   SystemTrayWindow()->Load();    // the icon appears
//   SystemTrayWindow()->Unload();  // the icon goes
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/win/notification_area.h"

class frmSystemTray : public forms::Form {
 public:
  frmSystemTray();

  // Fills the icon record with the tip, adds the icon and hides the window.
  void ShowInSysTray(const std::string& tip);

  // The icon record, as handed to the notification area.
  const win::NotifyIconData& IconRecord() const { return nid_; }

  // The menu bar itself stays hidden: its entries make the icon's popup menu.
  forms::Menu mnuBar{*this, "mnuBar"};
  forms::Menu cmdTemplate{mnuBar, "cmdTemplate"};
  forms::Menu cmdtmplFromClipBoard{mnuBar, "cmdtmplFromClipBoard"};
  forms::Menu cmdCreateTempl{mnuBar, "cmdCreateTempl"};

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void cmdTemplate_Click();
  void cmdtmplFromClipBoard_Click();
  void cmdCreateTempl_Click();

  win::NotifyIconData nid_;
};

// The tip the icon shows.
inline constexpr char kSystemTrayTip[] = "Scribbet from templates";
// The icon's id among the window's icons.
inline constexpr std::uint32_t kSystemTrayIconId = 1;
// The handle of the window's own icon (32 by 32, 24 bits per pixel), delivered with the window.
inline constexpr std::int32_t kSystemTrayIconHandle = 0x00A1'0001;

// The one shared instance (what the add-in's code calls frmSystemTray), made on first use and
// kept by the add-in instance.
std::shared_ptr<frmSystemTray> SystemTrayWindow();
// Unloads the window when it is loaded, so that its icon goes with it, and drops the add-in
// instance's reference, so that the next use makes a fresh window.
void ReleaseSystemTrayWindow();
