// Text colour and font size for controls that have them. Code that sets a colour without
// knowing the control's kind (late-bound ForeColor) asks for HasForeColor and fails with error
// 438 when the control has none.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/label.h"

namespace forms {

// System colours, as 32-bit colour values with the high bit set: drawn in the user's colour
// for that part of the screen.
constexpr long vbHighlight = static_cast<std::int32_t>(0x8000000DU);
constexpr long vbButtonFace = static_cast<std::int32_t>(0x8000000FU);
constexpr long vbButtonShadow = static_cast<std::int32_t>(0x80000010U);

class HasForeColor {
 public:
  virtual ~HasForeColor() = default;
  // Blue-green-red colour value.
  virtual long ForeColor() const = 0;
  virtual void SetForeColor(long colour) = 0;
};

// A label with a text colour, a back colour, a font size (points) and a border look
// (SpecialEffect: 0 flat, 1 raised, 2 sunken, as the forms package numbers them).
class StyledLabel : public Label, public HasForeColor {
 public:
  using Label::Label;

  long ForeColor() const override;
  void SetForeColor(long colour) override;
  long BackColor() const;
  void SetBackColor(long colour);
  double FontSize() const;
  void SetFontSize(double points);
  int SpecialEffect() const;
  void SetSpecialEffect(int effect);

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct Style {
    long foreColor = 0;
    long backColor = vbButtonFace;
    double fontSize = 8.25;
    int specialEffect = 0;
  };
  Style style_;
  Style designed_;
};

}  // namespace forms
