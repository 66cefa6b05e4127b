/*
 * Keeps a list of editable geometries for a milling group and commits them ahead of the group
 * itself. InitCreate fills the list through two virtual methods, so a derived class can change
 * which types it holds and how each is made. Each geometry wraps an adapter, and for blank, part
 * and check that adapter hands changed topology tolerances back to the group through a callback.
 */
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryGroup.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMgPart = 3000;
constexpr int kMgBlank = 3001;
constexpr int kMgCheck = 3002;
constexpr int kMgTopologyDistance = 269;
constexpr int kMgTopologyAngle = 268;

int MgCustomOptions(int type)
{
    // The options are bit flags joined with OR; a type not listed here gets none.
    switch (type) {
    case kMgPart: return ICamGeometry::PartOffset | ICamGeometry::Topology;
    case kMgBlank: return ICamGeometry::TypeGroup | ICamGeometry::Topology;
    case kMgCheck: return ICamGeometry::Topology;
    default: return 0;
    }
}

// The adapter's topology tolerances go back to the group.
void MgStoreTopology(ParamBuilder* owner, double* tolerances)
{
    // Index 0 is the distance and index 1 the angle, the same order in which SetTopologyTols
    // receives them.
    PARAM* param = owner ? owner->GetParamObject() : nullptr;
    if (!param || !tolerances)
        return;
    // Each tolerance is tested by itself, so a group lacking one item still stores the other.
    if (param->ask_status(kMgTopologyDistance) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_real_value(kMgTopologyDistance, tolerances[0]);
    if (param->ask_status(kMgTopologyAngle) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_double(kMgTopologyAngle, tolerances[1]);
}
} // namespace

char* MillGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillGeomBuilder"); }

void MillGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
    // Comes after the base call because making the geometries reads the tolerances from
    // GetParamObject().
    CreateGeometryBuilder();
}

void MillGeomBuilder::CreateGeometryBuilder()
{
    // Appends: with an empty list blank, part and check get indices 0, 1 and 2, which is also
    // their commit order.
    const int first = GetGeomLength();
    SetGeomLength(first + 3);
    SetGeomElement(first, CreateSingleGeometryBuilder(kMgBlank));
    SetGeomElement(first + 1, CreateSingleGeometryBuilder(kMgPart));
    SetGeomElement(first + 2, CreateSingleGeometryBuilder(kMgCheck));
}

Geometry* MillGeomBuilder::CreateSingleGeometryBuilder(int type)
{
    CamGeometry* adapter = CamGeometryFactory::Create(this, type, MgCustomOptions(type));
    if (type == kMgPart || type == kMgBlank || type == kMgCheck) {
        PARAM* param = GetParamObject();
        adapter->SetTopologyTols(param->ask_real_value(kMgTopologyDistance), param->ask_double(kMgTopologyAngle));
        // The cast hides the signature from the compiler, so MgStoreTopology's parameters must
        // stay as the adapter calls them.
        adapter->SetCallBack(reinterpret_cast<void*>(&MgStoreTopology), ICamGeometry::TopologyDataStored);
    }
    // The adapter is fully set up before it is wrapped; only the blank becomes a geometry group.
    return Wrap(adapter, type == kMgBlank);
}

Geometry* MillGeomBuilder::Wrap(CamGeometry* adapter, bool group)
{
    return AdoptCamGeometry(adapter, [group](ICamGeometry* made) {
        return group ? GeometryGroupFactory::CreateFrom(made) : GeometryFactory::CreateFrom(made);
    });
}

int MillGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

int MillGeomBuilder::AskCommitRefusal(bool raise)
{
    // Walks the list in the same direction as CommitImpl and stops at the first non-zero code;
    // keep the two loops alike.
    for (int i = 0; i < GetGeomLength(); ++i)
        if (int code = CommitRefusalOf(raise, GetGeomElement(i)))
            return code;
    return FeatureGeomBuilder::AskCommitRefusal(raise);
}

tag_t MillGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const bool skip = CanSkipValidationOnCommit();
    for (int i = 0; i < GetGeomLength(); ++i)
        CommitIfAny(GetGeomElement(i), skip);
    return FeatureGeomBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
