/*
 * Keeps Word's loaded template files and builds the collections and command bars over them. AddIns
 * and Templates make new wrappers over the same loaded_ list on each call, so both see every load.
 * A loaded add-in holds only a weak reference back to the program. Installing an add-in calls
 * ShowBar, which builds the template's bar with its buttons and popups. Each button's click runs
 * RunMacro, and RunMacro turns any failure into a message box.
 */
#include "platform/word/memory/word_program.h"

#include "platform/com/late_bound.h"
#include "platform/com/registry.h"
#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/msgbox.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"

namespace word::memory {

namespace {

// What a script's ".dot" name is matched by: the full name or the file name, letter case ignored.
bool Names(const LoadedAddIn& addIn, const std::string& name) {
  const std::string wanted = vb::LCase(name);
  return vb::LCase(addIn.FullName()) == wanted || vb::LCase(addIn.Name()) == wanted;
}

// Answers the first loaded add-in whose full name or file name matches. When none matches, it
// raises invalid procedure call.
std::shared_ptr<LoadedAddIn> Find(const WordProgram& word, const std::string& name) {
  for (const auto& addIn : word.Loaded()) {
    if (Names(*addIn, name)) return addIn;
  }
  vb::Raise(vb::kInvalidProcedureCall);
}

class AddInList : public word::AddIns {
 public:
  explicit AddInList(std::shared_ptr<WordProgram> word) : word_(std::move(word)) {}

  vb::Long Count() const override { return static_cast<vb::Long>(word_->Loaded().size()); }
  std::shared_ptr<word::AddIn> Item(const std::string& name) const override {
    return Find(*word_, name);
  }
  std::shared_ptr<word::AddIn> Add(const std::string& fileName,
                                   std::optional<bool> install) override {
    auto addIn = word_->Load(fileName);
    // An omitted install counts as true. Adding a file that is already loaded answers the same
    // object, and its bar is not built twice.
    if (install.value_or(true)) addIn->SetInstalled(true);
    return addIn;
  }

 private:
  std::shared_ptr<WordProgram> word_;
};

class TemplateOfAddIn : public word::Template {
 public:
  explicit TemplateOfAddIn(std::shared_ptr<LoadedAddIn> addIn) : addIn_(std::move(addIn)) {}

  std::string Name() const override { return addIn_->Name(); }
  std::string FullName() const override { return addIn_->FullName(); }
  bool Saved() const override { return addIn_->Saved(); }
  void SetSaved(bool saved) override { addIn_->SetSaved(saved); }

 private:
  std::shared_ptr<LoadedAddIn> addIn_;
};

class TemplateList : public word::Templates {
 public:
  explicit TemplateList(std::shared_ptr<WordProgram> word) : word_(std::move(word)) {}

  vb::Long Count() const override { return static_cast<vb::Long>(word_->Loaded().size()); }
  std::shared_ptr<word::Template> Item(const std::string& name) const override {
    // Each call makes a new wrapper. Saved reads and writes through to the add-in, so every
    // wrapper of one template agrees.
    return std::make_shared<TemplateOfAddIn>(Find(*word_, name));
  }

 private:
  std::shared_ptr<WordProgram> word_;
};

// The template's macro behind a button: CreateObject and the method by name. Word shows what
// fails; nothing reaches the person's click.
void RunMacro(const std::string& object, const std::string& member) {
  try {
    const auto target = std::dynamic_pointer_cast<com::LateBound>(com::CreateObject(object));
    // CallByName needs a late-bound object. Anything else raises here, and the catch below reports
    // it like any other failure.
    if (!target) vb::Raise(vb::kMemberNotSupported);
    target->CallByName(member);
  } catch (const std::exception&) {
    // The box repeats the number and description of the current VB error, so the click itself
    // never fails.
    const vb::Error error = vb::CurrentError();
    vb::MsgBox("Run-time error '" + std::to_string(error.Number()) + "':\n\n" +
                   error.Description(),
               vb::vbOKOnly | vb::vbCritical, "Microsoft Visual Basic");
  }
}

}  // namespace

std::shared_ptr<word::AddIns> WordProgram::AddIns() {
  return std::make_shared<AddInList>(shared_from_this());
}

std::shared_ptr<word::Templates> WordProgram::Templates() {
  return std::make_shared<TemplateList>(shared_from_this());
}

std::shared_ptr<LoadedAddIn> WordProgram::Load(const std::string& fullName) {
  for (const auto& addIn : loaded_) {
    // Loading is idempotent by full name, letter case ignored. "C:\T\A.DOT" after "c:\t\a.dot"
    // answers the first object without reading the file again.
    if (vb::LCase(addIn->FullName()) == vb::LCase(fullName)) return addIn;
  }
  // 53 when the file is missing; 5151 when it is no template.
  const std::string text = win::CurrentMachine().Files().ReadAllText(fullName);
  // The file is read and parsed before anything is stored, so a failing load leaves loaded_
  // unchanged.
  auto addIn = std::make_shared<LoadedAddIn>(weak_from_this(), fullName, ParseTemplateFile(text));
  loaded_.push_back(addIn);
  return addIn;
}

void WordProgram::ShowBar(const TemplateDefinition& definition) {
  // A bar that can already be found is left as it is, so installing twice adds no second set of
  // buttons.
  if (vb::PassOver([&] { bars_->Item(definition.bar); })) return;
  const auto bar = bars_->Add(definition.bar);
  bar->SetVisible(true);
  for (const TemplateControl& control : definition.controls) {
    if (!control.popup) {
      AddButton(*bar->Controls(), control);
      continue;
    }
    // A popup carries only a caption and a tooltip. Its entries become buttons on the popup's own
    // controls.
    const auto popup = office::AsPopup(bar->Controls()->Add(office::msoControlPopup));
    popup->SetCaption(control.caption);
    popup->SetTooltipText(control.tooltip);
    for (const TemplateControl& entry : control.entries) AddButton(*popup->Controls(), entry);
  }
}

void WordProgram::HideBar(const TemplateDefinition& definition) {
  // Failures, such as a bar that is not there, are passed over, so uninstalling twice raises
  // nothing.
  vb::PassOver([&] { bars_->Item(definition.bar)->Delete(); });
}

void WordProgram::AddButton(office::CommandBarControls& controls, const TemplateControl& control) {
  const auto button = office::AsButton(controls.Add(office::msoControlButton));
  button->SetCaption(control.caption);
  button->SetTooltipText(control.tooltip);
  button->SetStyle(office::msoButtonCaption);
  // OnAction records the "object.member" text. The Click handler connected below is what actually
  // runs the macro.
  button->SetOnAction(control.object + "." + control.member);
  // The connection is kept in macros_ so that the handler stays attached. The lambda copies object
  // and member, so it does not depend on the template definition living on.
  macros_.push_back(button->Click().Connect(
      [object = control.object, member = control.member](
          std::shared_ptr<office::CommandBarButton>, bool&) { RunMacro(object, member); }));
}

LoadedAddIn::LoadedAddIn(std::weak_ptr<WordProgram> word, std::string fullName,
                         TemplateDefinition definition)
    : word_(std::move(word)), fullName_(std::move(fullName)), definition_(std::move(definition)) {}

std::string LoadedAddIn::Name() const {
  // Takes the text after the last backslash, so "C:\Templates\Tools.dot" gives "Tools.dot". A name
  // without a backslash is answered whole.
  const std::size_t slash = fullName_.find_last_of('\\');
  return slash == std::string::npos ? fullName_ : fullName_.substr(slash + 1);
}

void LoadedAddIn::SetInstalled(bool installed) {
  // The flag is set before the program is looked up. Once the program is gone, the flag still
  // changes but no bar is touched.
  installed_ = installed;
  const auto word = word_.lock();
  if (!word) return;
  if (installed) {
    word->ShowBar(definition_);
  } else {
    word->HideBar(definition_);
  }
}

}  // namespace word::memory
