// Letter case folding for the recordset's text comparisons (Filter, Sort, field names): two
// texts compare equal without regard to letter case when their folded forms are equal, and
// folded forms order as Visual Basic's text compare orders the texts.
#pragma once

#include <string>
#include <string_view>

namespace ado {

// Replaces `out` with the folded text; reusing `out` spares an allocation per row.
void FoldCaseInto(std::string_view text, std::string& out);
std::string FoldCase(std::string_view text);

}  // namespace ado
