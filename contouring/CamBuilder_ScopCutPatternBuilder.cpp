/*
 * Translates between stored integer pattern codes and the builder's pattern options, and decides
 * which options the present contouring method and drive accept. Setting goes through
 * kScopPatternOfCode and reading through kScopCodeOfPattern, so the two tables have to change
 * together. Validity, the default and code 30 all start from DriveCodes, which asks the PARAM on
 * each call, so the answers follow the operation as it stands now.
 */
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "corvane/param.hpp"
#include "pellarn/scopr.hpp"

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace VORN::CamBuilder {

namespace {
using Pattern = JA_CUT_PATTERN_BUILDER_types;

enum ScopItem : int { kScopMethodItem = 373, kScopDriveItem = 291 };
constexpr int kScopFlowCut = 10;
constexpr int kScopNoMethod = -1;

// The pattern of each item code 0 to 26; code 30 depends on the drive.
constexpr int kScopPatternOfCode[] = {0,  11, 10, 15, 2,  7,  8,  14, 16, 17, 21, 22, 21, 24,
                                      25, 18, 17, 19, 20, 23, 26, 27, 28, 29, 30, 31, 32};
constexpr int kScopHelixCode = 30;
// The item code of each pattern 0 to 32; 0 for a value that names none.
constexpr int kScopCodeOfPattern[] = {0,  0,  4,  30, 0,  30, 0,  5,  6,  0,  2,  1,  0,  0,  7,  3,  8,
                                      16, 15, 17, 18, 12, 11, 19, 13, 14, 20, 21, 22, 23, 24, 25, 26};

// Sets bit p for each pattern p, so Patterns({0, 2}) is 5. A pattern number has to lie within 0 to
// 63 to fit the mask.
constexpr std::uint64_t Patterns(std::initializer_list<int> patterns)
{
    std::uint64_t mask = 0;
    for (int p : patterns)
        mask |= std::uint64_t{1} << p;
    return mask;
}

constexpr std::uint64_t kScopFlowCutPatterns = Patterns({0, 2, 10, 11, 14, 26, 27, 28, 29});
// The patterns of each drive code under contouring method 0; any other code takes none.
struct ScopDrivePatterns {
    int drive;
    std::uint64_t patterns;
};
constexpr ScopDrivePatterns kScopDrivePatterns[] = {
    {30, Patterns({2, 3, 10, 11, 14})},
    {35, Patterns({5, 10, 11, 14})},
    {40, Patterns({2, 7, 8, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25})},
    {60, Patterns({10, 11})},
    {100, Patterns({2, 7, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32})},
    {130, Patterns({10, 14})},
    {140, Patterns({10, 14})},
    {150, Patterns({3, 10, 11, 14})},
    {170, Patterns({3, 10, 11, 14})},
    {160, Patterns({3, 10, 14})},
};

// The range test comes before the shift, because shifting a 64-bit value by a negative count or by
// 64 and more is undefined.
bool Takes(std::uint64_t patterns, int option) { return option >= 0 && option < 64 && (patterns >> option & 1); }
} // namespace

void ScopCutPatternBuilder::DriveCodes(int* method, int* drive)
{
    PARAM* param = GetParamObject();
    // The class decides first: a containment counts as flow cut whatever its item 373 holds.
    if (param && OM::IsSubClass(param->GetClassId(), Cam::Containment::ClassId))
        *method = kScopFlowCut;
    else
        *method = AskParamStatus(kScopMethodItem) != PARAM_STATUS_NOT_APPLICABLE ? param->ask_int(kScopMethodItem)
                                                                                 : kScopNoMethod;
    *drive = AskParamStatus(kScopDriveItem) != PARAM_STATUS_NOT_APPLICABLE ? param->ask_int(kScopDriveItem) : 0;
}

bool ScopCutPatternBuilder::SetCutPattern(int paramValue)
{
    int option;
    if (paramValue == kScopHelixCode) {
        int method, drive;
        DriveCodes(&method, &drive);
        // Both options read back as code 30 in kScopCodeOfPattern, so the code survives whichever
        // is chosen.
        option = method == 0 && drive == 35 ? 5 : 3;
    } else if (paramValue >= 0 && paramValue < static_cast<int>(std::size(kScopPatternOfCode))) {
        // Two pairs of codes share an option and read back as one: 9 and 16 both give 17, which
        // returns 16; 10 and 12 both give 21, which returns 12.
        option = kScopPatternOfCode[paramValue];
    } else {
        return false;
    }
    SetJaCutPattern(static_cast<Pattern>(option));
    return true;
}

int ScopCutPatternBuilder::GetCutPattern()
{
    const int option = GetJaCutPattern();
    return option >= 0 && option < static_cast<int>(std::size(kScopCodeOfPattern)) ? kScopCodeOfPattern[option] : 0;
}

Pattern ScopCutPatternBuilder::GetDefaultOption()
{
    int method, drive;
    DriveCodes(&method, &drive);
    return method == 0 && (drive == 60 || drive == 35) ? JA_CUT_PATTERN_BUILDER_types_zig_zag
                                                       : JA_CUT_PATTERN_BUILDER_types_zig;
}

bool ScopCutPatternBuilder::IsValidOption(Pattern option)
{
    int method, drive;
    DriveCodes(&method, &drive);
    if (method == kScopFlowCut)
        return Takes(kScopFlowCutPatterns, option);
    // The table of drives holds for method 0 alone; with no applicable method (-1) each option is
    // refused.
    if (method != 0)
        return false;
    for (const ScopDrivePatterns& d : kScopDrivePatterns)
        if (d.drive == drive)
            return Takes(d.patterns, option);
    return false;
}

} // namespace VORN::CamBuilder
