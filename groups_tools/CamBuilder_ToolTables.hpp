#pragma once
// What the row tables of the tools (steps, sections, form edges) share: their columns are array items read up to
// the table's count.
#include "dostrel/om.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

// At most n entries of an array item (lengths when length is set) into a zeroed buffer of n: an item may hold
// fewer or more entries than the table's count says.
std::vector<double> ReadTableColumn(const PARAM* param, int item, int n, bool length);

// The first count entries of a column as a new persistent buffer in *out (null for no entries); nothing when out
// is null.
void CopyTableColumn(double** out, const OM::Vla<double>& column, int count);

// The element at index; one beyond the array raises the object manager's index error.
double TableElement(const OM::Vla<double>& column, int index);

} // namespace VORN::CamBuilder
