/*
 * Translates between the integer item that stores a cut pattern and the pattern enum, and limits
 * the choice to what the operation's class accepts. Reading goes through GetDataFromParam(), which
 * falls back to a class-specific default when the item is not applicable or its pattern is
 * unsuitable. CommitToImpl() turns the pattern back into its code, writes it and reads it again to
 * renew the previous pattern. The parameter index has to be set before any of this.
 */
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Utility.hpp"

#include <initializer_list>
#include <iterator>

namespace VORN::CamBuilder {

namespace {
using Pattern = JA_CUT_PATTERN_BUILDER_types;

// The pattern of each item code 1 to 11.
constexpr int kCutPatternOfCode[] = {0, 11, 10, 15, 2, 7, 8, 1, 6, 9, 4, 3};

// The operation classes whose patterns differ, in the order they are told apart.
enum class CutPatternClass { FaceMilling, PlanarMilling, Fb, Planar, Cavity, Wire, Other };

// The first match wins, so an id that is a subclass of several of these belongs to the earliest
// one tested. A new class must be placed before any class it derives from.
CutPatternClass CutPatternClassOf(const PARAM* param)
{
    if (!param)
        return CutPatternClass::Other;
    const int id = param->GetClassId();
    if (OM::IsSubClass(id, PMOP_fc::ClassId))
        return CutPatternClass::FaceMilling;
    if (OM::IsSubClass(id, PMOP_pm::ClassId))
        return CutPatternClass::PlanarMilling;
    if (OM::IsSubClass(id, PMOP_fb::ClassId))
        return CutPatternClass::Fb;
    if (OM::IsSubClass(id, PMOP_pl::ClassId))
        return CutPatternClass::Planar;
    if (OM::IsSubClass(id, PMOP_cv::ClassId))
        return CutPatternClass::Cavity;
    if (OM::IsSubClass(id, WEOP::ClassId))
        return CutPatternClass::Wire;
    return CutPatternClass::Other;
}

// The item code of a pattern; 0 for one without.
int CodeOf(int option)
{
    // Searches the table backwards, from pattern to code: pattern 7 sits at index 5, so its code
    // is 5. Index 0 is a filler and not a code, hence the start at 1.
    for (int code = 1; code < static_cast<int>(std::size(kCutPatternOfCode)); ++code)
        if (kCutPatternOfCode[code] == option)
            return code;
    return 0;
}

bool OneOf(int option, std::initializer_list<int> options)
{
    for (int o : options)
        if (o == option)
            return true;
    return false;
}
} // namespace

void CutPatternBuilder::InitCreate(PARAM* param, int paramIndex)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutPatternBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // GetDataFromParam() asks for the item by this index, so it is set first.
    SetParamIndex(paramIndex);
    GetDataFromParam();
}

char* CutPatternBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CutPatternBuilder"); }

// Replaces a pattern that was chosen but not yet committed with the one in the PARAM.
void CutPatternBuilder::UpdateData() { GetDataFromParam(); }

void CutPatternBuilder::GetDataFromParam()
{
    // The order matters: SetCutPattern() stores the pattern before IsValidOption() judges it. For
    // a Planar operation, code 8 stores pattern 6, which that class does not accept, so the
    // default overwrites it. Code 12 is refused without being stored and also leads to the
    // default.
    if (AskParamStatus(m_paramIndex) == PARAM_STATUS_NOT_APPLICABLE ||
        !SetCutPattern(GetParamObject()->ask_int(m_paramIndex)) || !IsValidOption(m_option))
        SetJaCutPattern(GetDefaultOption());
    SetPreviousCutPattern(m_option);
}

bool CutPatternBuilder::IsValidOption(Pattern option)
{
    PARAM* param = GetParamObject();
    switch (CutPatternClassOf(param)) {
    case CutPatternClass::FaceMilling: {
        if (OneOf(option, {1, 2, 9, 10, 11, 15}))
            return true;
        const int processor = static_cast<PMOP_fc*>(param)->GetProcessorType();
        // Patterns 7 and 6 depend on the processor type as well: type 0 allows both, type 2 only
        // 7, and others neither.
        return (option == 7 && (processor == 0 || processor == 2)) || (option == 6 && processor == 0);
    }
    case CutPatternClass::PlanarMilling: return OneOf(option, {1, 2, 7, 8, 9, 10, 11, 15});
    case CutPatternClass::Fb: return OneOf(option, {3, 4});
    case CutPatternClass::Planar: return OneOf(option, {1, 2, 7, 10, 11, 15});
    case CutPatternClass::Cavity: return OneOf(option, {1, 2, 7, 9, 10, 11, 15});
    case CutPatternClass::Wire: return OneOf(option, {2, 4});
    case CutPatternClass::Other: break;
    }
    // A pattern without an item code would commit as 0 and read back as the default.
    return CodeOf(option) != 0;
}

Pattern CutPatternBuilder::GetDefaultOption()
{
    // The classes not named here, and a null PARAM, share the follow-part default.
    switch (CutPatternClassOf(GetParamObject())) {
    case CutPatternClass::FaceMilling: return JA_CUT_PATTERN_BUILDER_types_zig;
    case CutPatternClass::Fb: return JA_CUT_PATTERN_BUILDER_types_spiral;
    case CutPatternClass::Wire: return JA_CUT_PATTERN_BUILDER_types_follow_periphery;
    default: return JA_CUT_PATTERN_BUILDER_types_follow_part;
    }
}

// Returns the item code and not the enum value; 0 means that the pattern has no code.
int CutPatternBuilder::GetCutPattern() { return CodeOf(m_option); }

bool CutPatternBuilder::SetCutPattern(int paramValue)
{
    // Accepts 1 to 11, the filled part of the table. Anything else returns false and leaves the
    // current pattern as it was.
    if (paramValue < 1 || paramValue >= static_cast<int>(std::size(kCutPatternOfCode)))
        return false;
    SetJaCutPattern(static_cast<Pattern>(kCutPatternOfCode[paramValue]));
    return true;
}

int CutPatternBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // An unsuitable pattern is reported before the question whether the item can be written.
    return IsValidOption(m_option) ? CommitRefusal() : 3775061;
}

int CutPatternBuilder::AskCommitRefusal(bool raise)
{
    // The type named here has to agree with the set_int() call in CommitToImpl().
    return ApplyingItemWriteRefusal(raise, GetParamObject(), m_paramIndex, PARAM_TYPE_INT);
}

void CutPatternBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (AskParamStatus(m_paramIndex) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    GetParamObject()->set_int(m_paramIndex, GetCutPattern());
    // The previous pattern is the one last read: read back what was just written, keeping the pattern chosen (one
    // committed unchecked may read back otherwise; a second commit writes it again).
    const JA_CUT_PATTERN_BUILDER_types chosen = m_option;
    // If pattern 6 is committed unchecked on a Planar operation, code 8 is written, the read finds
    // it unsuitable and the default becomes the previous pattern. The next line then restores 6 as
    // the current one.
    GetDataFromParam();
    SetJaCutPattern(chosen);
}

} // namespace VORN::CamBuilder
