/*
 * Reads array items into zero-filled buffers and hands table columns on, either as a persistent
 * copy or one element at a time.
 */
#include "groups_tools/CamBuilder_ToolTables.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <cstddef>

namespace VORN::CamBuilder {

std::vector<double> ReadTableColumn(const PARAM* param, int item, int n, bool length)
{
    // A negative n gives an empty buffer; cast directly to size_t it would become a huge size.
    std::vector<double> values(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    // With n 5 and 3 stored entries, 3 are read and the last two stay 0.0.
    const int take = std::min(n, param->ask_array_length(item));
    if (take > 0) {
        if (length)
            param->ask_length_array(item, take, values.data());
        else
            param->ask_double_array(item, take, values.data());
    }
    return values;
}

void CopyTableColumn(double** out, const OM::Vla<double>& column, int count)
{
    if (!out)
        return;
    *out = nullptr;
    if (count <= 0)
        return;
    *out = static_cast<double*>(SM_alloc_persistent(sizeof(double) * static_cast<std::size_t>(count)));
    for (int i = 0; i < count; ++i)
        (*out)[i] = column[i];
}

double TableElement(const OM::Vla<double>& column, int index)
{
    if (index < 0 || index >= column.size())
        OM::VariableObject::ThrowIndexOutOfRange(&column, index);
    return column[index];
}

} // namespace VORN::CamBuilder
