/*
 * Stores a styled label's colours, font size and border look in one Style. Each accessor calls
 * Touch first, and SaveDesign and RestoreDesign copy the Style after Label's own design state.
 */
#include "platform/forms/styled_label.h"

namespace forms {

long StyledLabel::ForeColor() const {
  Touch();
  return style_.foreColor;
}

void StyledLabel::SetForeColor(long colour) {
  Touch();
  style_.foreColor = colour;
}

long StyledLabel::BackColor() const {
  Touch();
  return style_.backColor;
}

void StyledLabel::SetBackColor(long colour) {
  Touch();
  style_.backColor = colour;
}

int StyledLabel::SpecialEffect() const {
  Touch();
  return style_.specialEffect;
}

void StyledLabel::SetSpecialEffect(int effect) {
  Touch();
  style_.specialEffect = effect;
}

double StyledLabel::FontSize() const {
  Touch();
  return style_.fontSize;
}

void StyledLabel::SetFontSize(double points) {
  Touch();
  style_.fontSize = points;
}

void StyledLabel::SaveDesign() {
  // The base Label state is saved first and then the Style, so a restore brings back both.
  Label::SaveDesign();
  designed_ = style_;
}

void StyledLabel::RestoreDesign() {
  Label::RestoreDesign();
  style_ = designed_;
}

}  // namespace forms
