/*
 * Maps one engage or retract between its stored move code and a small type number, using a table
 * indexed by type. Creation turns the code into a type and builds the height and clearance
 * sub-builders; commit looks the type up again and writes the code plus the values that row calls
 * for. The owner must validate first, because commit checks no value itself.
 */
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"

#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::hole_engret {

constexpr int kHeightItem = 6102;
constexpr int kStartFromCenterItem = 6110;
constexpr int kMinClearanceItem = 6119;

// What a commit writes after the move type.
enum class Writes { None, HeightClearanceCenter, CenterClearance };

struct MoveType {
    int code; // -1: the item goes back to its inherited value
    Writes writes;
};

// By the value of m_engRetType.
constexpr MoveType kMoveTypes[] = {
    {-1, Writes::None},
    {2000, Writes::None},
    {500, Writes::HeightClearanceCenter},
    {200, Writes::HeightClearanceCenter},
    {400, Writes::CenterClearance},
    {-1, Writes::None},
};
constexpr int kTypeCount = static_cast<int>(std::size(kMoveTypes));
constexpr int kNoneCode = 0;
constexpr int kNoneType = 5;

// Guards each index into kMoveTypes that comes from the attribute, which a caller can set to any
// integer.
bool Known(int type) { return type >= 0 && type < kTypeCount; }

int TypeOfCode(int code)
{
    if (code == kNoneCode)
        return kNoneType;
    // The code >= 0 test keeps a stored -1 from matching the -1 row of type 5. For example 500
    // gives type 2, while 0 was answered above and 999 falls through to 0.
    for (int type = 1; type < kTypeCount; ++type)
        if (code >= 0 && kMoveTypes[type].code == code)
            return type;
    return 0;
}

} // namespace ncm::hole_engret

char* NcmHoleMachiningEngRet::ask_journal_class_name() { return SM_string_copy("NcmHoleMachiningEngRet"); }

void NcmHoleMachiningEngRet::InitCreate(PARAM* object)
{
    using namespace ncm::engret;
    using namespace ncm::hole_engret;
    NcmCompBuilder::InitCreate(object);
    PARAM* data = AsEngRetData(object);
    if (!data)
        return;
    std::optional<int> code = ReadMoveCode(data);
    // An absent code counts as inherited. The result stays within 0 to 5, so it can index the
    // table unchecked.
    const int type = code ? TypeOfCode(*code) : 0;
    SetEngRetType(static_cast<JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(type));
    if (kMoveTypes[type].writes != Writes::None)
        SetStartFromCenter(data->ask_int(kStartFromCenterItem) != 0);
    // Both sub-builders are made whatever the move type, so a type chosen later finds them
    // present.
    OM::SetReferencedObject(this, m_heightAttId, InheritableToolDepBuilderFactory::Create(data, kHeightItem));
    OM::SetReferencedObject(this, m_minClearanceAttId,
                            InheritableToolDepBuilderFactory::Create(data, kMinClearanceItem));
}

int NcmHoleMachiningEngRet::ValidateEngage()
{
    using namespace ncm::engret;
    using namespace ncm::hole_engret;
    if (!Known(m_engRetType))
        return 3875100;
    // Height is checked before clearance, so when both fail only the height's code is returned.
    if (kMoveTypes[m_engRetType].writes != Writes::HeightClearanceCenter)
        return 0;
    if (int code = CheckPositive(GetHeight(), 3875107))
        return code;
    return CheckPositive(GetMinClearance(), 3875141);
}

int NcmHoleMachiningEngRet::ValidateRetract()
{
    int code = ValidateEngage();
    // Zero must stay zero, or a valid retract would look like a failure; 3875107 becomes 3875157.
    return code ? code + ncm::engret::kRetractOffset : 0;
}

void NcmHoleMachiningEngRet::CommitToImpl()
{
    using namespace ncm::engret;
    using namespace ncm::hole_engret;
    PARAM* data = AsEngRetData(GetParamObject());
    if (!data)
        return;
    // A type no table row names is committed as the inherited one.
    const MoveType& type = kMoveTypes[Known(m_engRetType) ? m_engRetType : 0];
    // Going back to the inherited move leaves height, clearance and start from centre unwritten.
    if (type.code < 0) {
        data->revert_to_inherited(kMoveTypeItem);
        return;
    }
    NCM_set_local_int(data, kMoveTypeItem, type.code);
    switch (type.writes) {
    case Writes::None: break;
    case Writes::HeightClearanceCenter:
        CommitIfAny(GetHeight());
        CommitIfAny(GetMinClearance());
        NCM_set_local_int(data, kStartFromCenterItem, m_startFromCenter ? 1 : 0);
        break;
    case Writes::CenterClearance:
        NCM_set_local_int(data, kStartFromCenterItem, m_startFromCenter ? 1 : 0);
        CommitIfAny(GetMinClearance());
        break;
    }
}

InheritableToolDepBuilder* NcmHoleMachiningEngRet::GetHeight() const { return m_height.get(); }
InheritableToolDepBuilder* NcmHoleMachiningEngRet::GetMinClearance() const { return m_minClearance.get(); }

} // namespace VORN::CamBuilder
