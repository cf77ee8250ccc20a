#include "windows/frmEmail.h"

#include "shell/instance_state.h"

namespace {

// The module's data, one per add-in instance.
struct State {
  std::shared_ptr<frmEmail> instance;
};
State& Data() {
  return shell::ModuleState<State>();
}

}  // namespace

frmEmail::frmEmail() {
  forms::Designing design(*this);
  SetCaption("Scribbet");
  Move(0, 0, 10680, 6930);

  picScribbet.Move(0, 0, 10680, 8040);
  lblSearchFor.SetCaption("Search for:");
  lblSearchFor.Move(120, 120, 1335, 255);
  txtSearch.Move(120, 360, 3855, 315);
  cmdClear.SetCaption("&Clear");
  cmdClear.Move(4080, 330, 975, 375);
  lblCategory.SetCaption("Category:");
  lblCategory.Move(5280, 120, 1335, 255);
  cmbCategories.Move(5280, 360, 3255, 315);
  lblShow.SetCaption("Show:");
  lblShow.Move(120, 900, 615, 255);
  optAll.SetCaption("All templates");
  optAll.Move(840, 900, 1695, 255);
  optPrivate.SetCaption("Private only");
  optPrivate.Move(2640, 900, 1575, 255);
  optShared.SetCaption("Shared only");
  optShared.Move(4320, 900, 1575, 255);
  lblTemplateList.SetCaption("Template List:");
  lblTemplateList.Move(120, 1440, 1935, 255);
  lstEmails.Move(120, 1680, 6255, 3540);
  picBlankBkGrnd.Move(120, 1680, 6255, 3540);
  lblNoEmails.SetCaption("No matching templates were found in the selected folder.");
  lblNoEmails.Move(120, 120, 6015, 1935);
  lblSearching.SetCaption("Searching ...");
  lblSearching.Move(120, 120, 6015, 255);
  lblLoadingEmails.SetCaption("Loading E-mails ...");
  lblLoadingEmails.Move(120, 120, 6015, 255);
  txtSubject.SetText("This is a sample template only");
  txtSubject.Move(6480, 1680, 3975, 315);
  txtPreview.SetMultiLine(true);
  txtPreview.SetText("The text of the template chosen in the list is shown here.");
  txtPreview.Move(6480, 2040, 3975, 2895);
  lblFormatRemoved.SetCaption("Formatting has been removed from preview");
  lblFormatRemoved.Move(6480, 4980, 3975, 255);

  cmdCopyToClipBoard.SetCaption("&Copy (text only)");
  cmdCopyToClipBoard.SetToolTipText("Copy template text to Clipboard");
  cmdCopyToClipBoard.Move(9000, 5400, 1455, 375);
  cmdCopyHTMLToClipB.SetCaption("Copy (with format)");
  cmdCopyHTMLToClipB.SetToolTipText("Copy template with formatting to Clipboard");
  cmdCopyHTMLToClipB.Move(6480, 5400, 1455, 375);
  cmdInsert.SetCaption("Insert (text only)");
  cmdInsert.SetDefault(true);
  cmdInsert.Move(9000, 5400, 1455, 375);
  cmdInsertWithFormat.SetCaption("Insert (with format)");
  cmdInsertWithFormat.Move(6480, 5400, 1455, 375);

  cmdNew.SetCaption("&New");
  cmdNew.SetToolTipText("Create New Template");
  cmdNew.Move(120, 5340, 975, 375);
  cmdEdit.SetCaption("&Edit");
  cmdEdit.SetToolTipText("Edit Chosen Template");
  cmdEdit.Move(1200, 5340, 975, 375);
  cmdDelete.SetCaption("&Delete");
  cmdDelete.SetToolTipText("Delete Chosen Template");
  cmdDelete.Move(2280, 5340, 975, 375);
  lblHide.SetCaption("<<< Hide Buttons");
  lblHide.Move(3360, 5400, 1455, 255);
  lblFldrMainBtns.SetCaption("Show Template Maintenance Buttons");
  lblFldrMainBtns.Move(120, 5340, 3255, 255);
  lblRightClick.SetCaption("or Right-Click on list for options");
  lblRightClick.Move(120, 5580, 3255, 255);
  lblChangeFolder.SetCaption("Select Templates Folder");
  lblChangeFolder.Move(120, 5940, 2415, 255);
  lblShowTips.SetCaption("Show quick start tips");
  lblShowTips.Move(2760, 5940, 1935, 255);
  cmdHelp.SetCaption("&Help");
  cmdHelp.Move(6480, 5880, 1455, 375);
  cmdClose.SetCaption("&Close");
  cmdClose.SetCancel(true);
  cmdClose.Move(9000, 5880, 1455, 375);

  picTemplatesFldr.Move(0, 6480, 10680, 1335);
  Label2.SetCaption("Templates Folder Settings");
  Label2.Move(120, 60, 3255, 255);
  txtFolder.Move(120, 360, 7815, 315);
  cmdPickfolder.SetCaption("&Folder...");
  cmdPickfolder.SetToolTipText("Choose folder for Scribbet templates.");
  cmdPickfolder.Move(8040, 330, 1215, 375);
  lblSubFolder.SetCaption("Sub Folder:");
  lblSubFolder.Move(120, 840, 1095, 255);
  cmbSubFolder.SetToolTipText("Choose Sub folder for Scribbet templates.");
  cmbSubFolder.Move(1320, 810, 6615, 315);

  tmrCompleteType.SetInterval(1000);
  tmrCompleteType.SetEnabled(false);

  mnuTemplateMaint.SetCaption("Template Maintenance");
  mnuTemplateMaint.SetVisible(false);
  mcmdInsert.SetCaption("&Insert (text only)");
  mcmdInsertWithFormat.SetCaption("Insert (with &format)");
  mnuSeparator1.SetCaption("-");
  mcmdEdit.SetCaption("&Edit");
  cmdCategorize.SetCaption("&Categorize");
  mcmdDelete.SetCaption("&Delete");
  mnuSeparator.SetCaption("-");
  cmdCopyCBWithFormatting.SetCaption("&Copy (with format)");
  cmdCopyToCB.SetCaption("Copy (text &only)");
}

frmEmail::~frmEmail() = default;

vb::Long frmEmail::InList(std::string_view) const { return 0; }
void frmEmail::NewMailUsingTempl() {}
void frmEmail::ReplyUsingTempl() {}
void frmEmail::DisableInsert() {}
void frmEmail::DispFldrMaintBtns() {}
void frmEmail::FldrMaintBtnsClick() {}
bool frmEmail::UpdateEmailList() { return false; }
void frmEmail::ShowListStatus(bool, bool) {}
void frmEmail::ShowTemplateList() {}
void frmEmail::ToggleControls(bool) {}
void frmEmail::DisableButtons() {}
void frmEmail::EnableButtons() {}
void frmEmail::Form_Load() {}
void frmEmail::Form_Activate() {}
void frmEmail::Form_Unload(int&) {}
void frmEmail::Form_MouseMove(std::int16_t, std::int16_t, float, float) {}

std::shared_ptr<frmEmail> EmailWindow() {
  auto& instance = Data().instance;
  if (!instance) instance = std::make_shared<frmEmail>();
  return instance;
}

void ReleaseEmailWindow() {
  Data().instance.reset();
}
