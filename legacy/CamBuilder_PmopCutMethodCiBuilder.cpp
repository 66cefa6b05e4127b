#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "hambry/cmem.hpp"

#include <algorithm>
#include <iterator>

namespace VORN::CamBuilder {

namespace {

constexpr int kCutMethodItem = 300;
constexpr int kLastCutType = 11;
constexpr int kLastCutMethod = 11;

struct PmopCutTypeRow {
    const char* label;
    const char* icon;
    int method; // the value of item 300 the pattern stands for
};

// Indexed by cut type - 1.
constexpr PmopCutTypeRow kPmopCutTypes[kLastCutType] = {
    {"Zig-Zag", "zig_zag", 1},
    {"Zig", "zig", 2},
    {"Zig with Contour", "zig_with_cont", 3},
    {"Follow Periphery", "follow_periphery", 4},
    {"Follow Part", "follow_part", 7},
    {"Profile", "profile", 5},
    {"Standard Drive", "standard_drive", 6},
    {"Mixed", "cut_mixed_lc", 8},
    {"Trochoidal", "cutpattern_trochoidal", 9},
    {"Spiral", "cutpattern_spiral", 10},
    {"Helical", "helical_lc", 11},
};

struct PmopCutMethodClassRow {
    const int* classId;
    int typeCount;
    int types[8];
    int allowedCount;
    int allowed[8];
    int error;
};

// Tested in this order: the first class the operation is of decides, so planar milling comes before the
// planar class it is a kind of.
const PmopCutMethodClassRow kPmopCutMethodClasses[] = {
    {&PMOP_fc::ClassId, 8, {1, 2, 3, 4, 5, 9, 6, 8}, 8, {1, 2, 3, 4, 5, 7, 8, 9}, 3775022},
    {&PMOP_pm::ClassId, 8, {1, 2, 3, 4, 5, 9, 6, 7}, 8, {1, 2, 3, 4, 5, 6, 7, 9}, 3775023},
    {&PMOP_fb::ClassId, 2, {10, 11}, 2, {10, 11}, 3775024},
    {&PMOP_pl::ClassId, 6, {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5, 7}, 3775025},
    {&PMOP_cv::ClassId, 7, {1, 2, 3, 4, 5, 9, 6}, 7, {1, 2, 3, 4, 5, 7, 9}, 3775026},
};

// Null for a class outside the table: it offers nothing and allows every method.
const PmopCutMethodClassRow* PmopCutMethodRowOf(const PARAM* param)
{
    if (!param)
        return nullptr;
    for (const PmopCutMethodClassRow& row : kPmopCutMethodClasses)
        if (OM::IsSubClass(param->GetClassId(), *row.classId))
            return &row;
    return nullptr;
}

bool PmopIsCutMethod(int method) { return method >= 1 && method <= kLastCutMethod; }

// A new array of the count's entries of the array, which hold texts of the pattern table.
const char** PmopCopyOfNames(const char* const* names, int count)
{
    auto* copy = static_cast<const char**>(
        CMEM_private_alloc_persistent(static_cast<std::size_t>(count), sizeof(const char*), __LINE__, MERROW_FILE));
    std::copy(names, names + count, copy);
    return copy;
}

} // namespace

PmopCutMethodCiBuilder::~PmopCutMethodCiBuilder() { FreeArrays(); }

void PmopCutMethodCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "PmopCutMethodCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);

    const PmopCutMethodClassRow* row = PmopCutMethodRowOf(param);
    const int count = row ? row->typeCount : 0;
    merrow::glue::Store(this, m_cutTypeCount, count);
    merrow::glue::SetLength(this, m_cutTypeArrayAttId, count);
    for (int i = 0; i < count; ++i)
        merrow::glue::SetIntElement(this, m_cutTypeArrayAttId, i, row->types[i]);

    if (count > 0) {
        auto* labels = static_cast<const char**>(
            CMEM_private_alloc_persistent(static_cast<std::size_t>(count), sizeof(const char*), __LINE__, MERROW_FILE));
        auto* icons = static_cast<const char**>(
            CMEM_private_alloc_persistent(static_cast<std::size_t>(count), sizeof(const char*), __LINE__, MERROW_FILE));
        for (int i = 0; i < count; ++i) {
            labels[i] = kPmopCutTypes[row->types[i] - 1].label;
            icons[i] = kPmopCutTypes[row->types[i] - 1].icon;
        }
        m_ownedLabels = labels;
        m_ownedIcons = icons;
        merrow::glue::Store(this, m_optionLabels, labels);
        merrow::glue::Store(this, m_iconArray, icons);
    }

    merrow::glue::Store(this, m_cutMethod, param->ask_int(kCutMethodItem));
}

void PmopCutMethodCiBuilder::post_copy()
{
    CamCiBaseBuilder::post_copy();
    // The arrays are made with the count and never change after: the count is their length. An undo to before
    // the copy deletes it, so the attributes are set without a log.
    if (m_cutTypeCount <= 0)
        return;
    if (m_optionLabels)
        m_optionLabels = m_ownedLabels = PmopCopyOfNames(m_optionLabels, m_cutTypeCount);
    if (m_iconArray)
        m_iconArray = m_ownedIcons = PmopCopyOfNames(m_iconArray, m_cutTypeCount);
}

int PmopCutMethodCiBuilder::GetCutMethod() const { return PmopIsCutMethod(m_cutMethod) ? m_cutMethod : 1; }

void PmopCutMethodCiBuilder::SetCutMethod(int method)
{
    if (PmopIsCutMethod(method))
        merrow::glue::Store(this, m_cutMethod, method);
}

int PmopCutMethodCiBuilder::MapFromCutType(int index) const
{
    if (index < 0 || index >= std::min(m_cutTypeCount, m_cutTypeArray.size()))
        return 0;
    const int type = m_cutTypeArray[index];
    return type >= 1 && type <= kLastCutType ? kPmopCutTypes[type - 1].method : 0;
}

int PmopCutMethodCiBuilder::MapToCutType(int method) const
{
    if (!PmopIsCutMethod(method))
        return 0;
    const auto* found = std::find_if(std::begin(kPmopCutTypes), std::end(kPmopCutTypes),
                                     [method](const PmopCutTypeRow& row) { return row.method == method; });
    const int type = static_cast<int>(found - std::begin(kPmopCutTypes)) + 1;
    const int count = std::min(m_cutTypeCount, m_cutTypeArray.size());
    for (int i = 0; i < count; ++i)
        if (m_cutTypeArray[i] == type)
            return i;
    return 0;
}

int PmopCutMethodCiBuilder::validate_nothrow()
{
    if (const int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    const PmopCutMethodClassRow* row = PmopCutMethodRowOf(param);
    if (!row)
        return 0;
    const int* end = row->allowed + row->allowedCount;
    return std::find(row->allowed, end, m_cutMethod) != end ? 0 : row->error;
}

void PmopCutMethodCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (param && param->ask_int(kCutMethodItem) != m_cutMethod)
        param->set_int(kCutMethodItem, m_cutMethod);
}

// An undo may bring a destroyed builder back, arrays and all: while one can, the arrays stay for the
// destructor, which runs once the object is gone for good.
void PmopCutMethodCiBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (!OM::UndoActive())
            FreeArrays();
    });
}

void PmopCutMethodCiBuilder::FreeArrays()
{
    if (m_ownedLabels)
        CMEM_private_delete_object(static_cast<void*>(m_ownedLabels), __LINE__, MERROW_FILE);
    if (m_ownedIcons)
        CMEM_private_delete_object(static_cast<void*>(m_ownedIcons), __LINE__, MERROW_FILE);
    m_ownedLabels = nullptr;
    m_ownedIcons = nullptr;
    m_optionLabels = nullptr;
    m_iconArray = nullptr;
}

char* PmopCutMethodCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PmopCutMethodCiBuilder"); }

} // namespace VORN::CamBuilder
