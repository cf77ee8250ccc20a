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

double StyledLabel::FontSize() const {
  Touch();
  return style_.fontSize;
}

void StyledLabel::SetFontSize(double points) {
  Touch();
  style_.fontSize = points;
}

void StyledLabel::SaveDesign() {
  Label::SaveDesign();
  designed_ = style_;
}

void StyledLabel::RestoreDesign() {
  Label::RestoreDesign();
  style_ = designed_;
}

}  // namespace forms
