// Text colour and font size for controls that have them. Code that sets a colour without
// knowing the control's kind (late-bound ForeColor) asks for HasForeColor and fails with error
// 438 when the control has none.
#pragma once

#include <string>

#include "platform/forms/label.h"

namespace forms {

class HasForeColor {
 public:
  virtual ~HasForeColor() = default;
  // Blue-green-red colour value.
  virtual long ForeColor() const = 0;
  virtual void SetForeColor(long colour) = 0;
};

// A label with a text colour and a font size (points).
class StyledLabel : public Label, public HasForeColor {
 public:
  using Label::Label;

  long ForeColor() const override;
  void SetForeColor(long colour) override;
  double FontSize() const;
  void SetFontSize(double points);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct Style {
    long foreColor = 0;
    double fontSize = 8.25;
  };
  Style style_;
  Style designed_;
};

}  // namespace forms
