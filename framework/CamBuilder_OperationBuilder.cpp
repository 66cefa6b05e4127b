/*
 * Loads an operation's settings from its PARAM into plain values and sub-builders, and writes them
 * back on commit. InitCreate runs again for a reset: it keeps the sub-builders it already has and
 * reads the plain values and channel names anew. Validation and refusal checks walk through the
 * sub-builders before the commit makes its first write. The channel names are raw host-heap
 * strings, so copying, undo and destruction each have to settle who frees them.
 */
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#if !MERROW_OLDER_BUILD
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#endif
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_NcmSubopBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_CutParameters.hpp"
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#endif
#include "wendal/eq.hpp"

#include <cmath>
#include <cstring>

namespace VORN::CamBuilder {

namespace OperationBuilderLocal {

// Item numbers under which the values are read from and written to the PARAM. The start and end of
// path items serve twice: for the post event builders and for the event sets.
enum Item : int {
    kObStartOfPath = 114,
    kObEndOfPath = 115,
    kObIpwType = 351,
    kObChannel = 2033,
    kObChannelNames = 2034,
    kObRetractDistance = 5204,
    kObHoleAxis = 5206,
    kObMaxDepthDistance = 5211,
    kObRetractOnToolAxisChange = 5213,
    kObHoleAxisType = 5217,
    kObHoleDepthType = 5218,
    kObSafeClearance = 5233,
    kObOptimLevel = 5501,
    kObOptimBasedOn = 5502,
    kObOptimDistance = 5503,
};

// Frees the names and then the array that held them. The count must be the one the array was
// filled with; a null array is accepted whatever the count.
void ObFreeChannelIds(char** ids, int count)
{
    if (!ids)
        return;
    for (int i = 0; i < count; ++i)
        SM_free(ids[i]);
    SM_free(ids);
}

// Takes the caller's line so that the error points to the place where the PARAM was missing. Since
// it never returns, callers can go on using the pointer after their test.
[[noreturn]] void ObRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "OperationBuilder class received no PARAM object.");
}

// The PARAM for a read of its items: one deleted under the builder reads as null, and the read raises as
// InitCreate does; the builder's own values stay usable and a commit writes nothing.
PARAM* ObBoundParam(const OperationBuilder* builder)
{
    PARAM* param = builder->GetParamObject();
    if (!param) [[unlikely]]
        ObRaiseNoParam(__LINE__);
    return param;
}

// Null both for a missing PARAM and for one that is not an operation, so callers need to test only
// the result.
OPR* ObAsOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// A local value that is not at least -tolerance; NaN fails too.
bool ObBelowZero(InheritableDoubleBuilder* distance, double tolerance)
{
    // An inherited value passes untested. With a tolerance of 0.001 a local -0.0005 passes and
    // -0.002 does not.
    return distance && !distance->IsInherited() && merrow::bounds::Below(distance->GetValue(), -tolerance);
}

} // namespace OperationBuilderLocal

// Keeps the channel names a repeated InitCreate replaced while an undo can bring them back.
class OperationBuilderChannelUndo : public OM::UndoEntry {
public:
    // Has to be made before ReadChannels overwrites the members, because it takes the old names,
    // count and index from the builder here.
    OperationBuilderChannelUndo(OperationBuilder* b, char** newIds, int newCount)
        : m_builder(b->GetObjectTag()), m_oldIds(b->m_channelIds), m_oldCount(b->m_listCount),
          m_oldChannel(b->m_channel), m_newIds(newIds), m_newCount(newCount)
    {
    }
    // Without a restore the old names can no longer come back and are freed here; after one they
    // belong to the builder again.
    ~OperationBuilderChannelUndo() override
    {
        if (!m_restored)
            OperationBuilderLocal::ObFreeChannelIds(m_oldIds, m_oldCount);
    }
    void Restore() override
    {
        // The builder is looked up by tag because it may have been deleted since. In that case
        // m_restored stays false and the destructor still frees the old names.
        auto* b = dynamic_cast<OperationBuilder*>(TAG_ask_pointer_of_tag(m_builder));
        if (!b)
            return; // the builder went for good and took the new names with it
        // Ownership swaps here: the builder gets the old names back and the new ones are freed.
        // After two readings, A to B to C, undoing the newest first puts B back and frees C, then
        // puts A back and frees B.
        b->m_channelIds = m_oldIds;
        b->m_listCount = m_oldCount;
        b->m_channel = m_oldChannel;
        OperationBuilderLocal::ObFreeChannelIds(m_newIds, m_newCount);
        m_restored = true;
    }

private:
    tag_t m_builder;
    char** m_oldIds;
    int m_oldCount;
    int m_oldChannel;
    char** m_newIds;
    int m_newCount;
    bool m_restored = false;
};

// Frees just the names held now; those replaced earlier belong to their undo entries or are
// already gone.
OperationBuilder::~OperationBuilder() { OperationBuilderLocal::ObFreeChannelIds(m_channelIds, m_listCount); }

// The copied pointer still means the source's array, so it is replaced without being freed.
// Sharing the array would make both destructors free the same names.
void OperationBuilder::post_copy()
{
    ParamBuilder::post_copy();
    if (!m_channelIds)
        return;
    auto** ids = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(m_listCount)));
    for (int i = 0; i < m_listCount; ++i)
        ids[i] = m_channelIds[i] ? SM_string_copy(m_channelIds[i]) : nullptr;
    m_channelIds = ids;
}

// Runs at creation and again from ResetData. A sub-builder is made only if it is not there yet; on
// a repeat the geometry page and the event sets are told to update instead, and the plain values
// are read again in either case.
void OperationBuilder::InitCreate(PARAM* param)
{
    using namespace OperationBuilderLocal;
    if (!param)
        ObRaiseNoParam(__LINE__);
    // A flag set by an earlier InitCreate stays: this builder loaded the PARAM and unloads it.
    if (!param->is_param_loaded()) {
        param->load_param();
        merrow::glue::Store(this, m_unloadOnDestroy, true);
    }
    // This builder and every sub-builder below are made in the PARAM's part.
    const OwningPartScope partScope(param, PART_ask_part_of_object_p(param));
    ParamBuilder::InitCreate(param);
    // Uses the same class id as the question in implement_destroy whether another builder still
    // holds the load; the two have to match.
    HoldLoad(this, OperationBuilderClassId, param, m_unloadOnDestroy);

    if (GeometryCiBuilder* page = GetGeometryCiBuilder())
        page->UpdateData();
    else
        OM::SetReferencedObject(this, m_geometryCiBuilderAttId, GeometryCiBuilderFactory::Create(param));

    if (!m_retDistanceBuilder)
        OM::SetReferencedObject(this, m_retDistanceBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kObRetractDistance));
    if (!m_udeStartOfPath)
        OM::SetReferencedObject(this, m_udeStartOfPathAttId, PostEventsCiBuilderFactory::Create(param, kObStartOfPath));
    if (!m_udeEndOfPath)
        OM::SetReferencedObject(this, m_udeEndOfPathAttId, PostEventsCiBuilderFactory::Create(param, kObEndOfPath));
    if (!m_toolChangeBuilder)
        OM::SetReferencedObject(this, m_toolChangeBuilderAttId, ToolChangeCiBuilderFactory::Create(param));
    if (!m_retDistOnTlaxisChangeBuilder)
        OM::SetReferencedObject(this, m_retDistOnTlaxisChangeBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kObRetractOnToolAxisChange));

    merrow::glue::StoreValue(this, m_holeAxisType, param->ask_int(kObHoleAxisType));
    double axis[3];
    param->ask_point(kObHoleAxis, axis);
    // SetHoleAxis logs this builder, which also covers the direct assignments to the optimization
    // values below.
    SetHoleAxis(axis);
    merrow::glue::StoreValue(this, m_holeDepthType, param->ask_int(kObHoleDepthType));
    // The three optimization values are kept as read. Their getters fold them to 0 or 1, but the
    // commit writes the member itself, so a 2 read here and never set is written back as 2.
    m_optimLevel = static_cast<JA_OPERATION_BUILDER_optimization_level_types>(param->ask_int(kObOptimLevel));
    m_optimBasedOn = static_cast<JA_OPERATION_BUILDER_optimization_based_on_types>(param->ask_int(kObOptimBasedOn));
    m_optimDist = static_cast<JA_OPERATION_BUILDER_optimization_distance_types>(param->ask_int(kObOptimDistance));

    if (!m_maxDepthDistBuilder)
        OM::SetReferencedObject(this, m_maxDepthDistBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kObMaxDepthDistance));

    ReadChannels(param);

    OPR* operation = ObAsOperation(param);
    // A PARAM that is not an operation counts as having no generated path.
    merrow::glue::StoreValue(this, m_pathGenerated, operation && operation->IsPathGenerated());
#if !MERROW_OLDER_BUILD
    // Drops the tool path kept from before, so that the next GetToolPath builds one from the
    // operation's present path.
    SetToolPath(nullptr);
#endif

    if (!m_safeClearanceBuilder)
        SetSafeClearanceBuilder(InheritableDoubleBuilderFactory::Create(param, kObSafeClearance));
#if !MERROW_OLDER_BUILD
    if (!m_displayOptionBuilder)
        SetDisplayOptionBuilder(OperationDisplayOptionsBuilderFactory::Create(param));
    if (!m_arcOutputTypeCiBuilder) {
        int defaultType = GetDefaultMotionOutputType();
        // One list per thread, kept: the types (-1 to 3) fit its first allocation, so a builder's making allocates none.
        static thread_local std::vector<int> types;
        // The list still holds the types of the last builder made on this thread. Clearing it
        // keeps its memory, and the functions that fill it only append.
        types.clear();
        types.reserve(5);
        GetValidMotionOutputTypes(types);
        OM::SetReferencedObject(this, m_arcOutputTypeCiBuilderAttId, ArcOutputTypeCiBuilderFactory::Create(param, types, defaultType));
    }

    if (UdeSet* set = GetStartUdeSet())
        set->UpdateData();
    else
        SetStartUdeSet();
    if (UdeSet* set = GetEndUdeSet())
        set->UpdateData();
    else
        SetEndUdeSet();
#else
    // No display options here, and the older planar base keeps its own motion output item: two over the same
    // items would overwrite each other. The event sets have no slots to override.
    if (UdeSet* set = GetStartUdeSet())
        set->UpdateData();
    else
        OM::SetReferencedObject(this, m_startUdeSetAttId, UdeSetFactory::Create(param, kObStartOfPath, 0));
    if (UdeSet* set = GetEndUdeSet())
        set->UpdateData();
    else
        OM::SetReferencedObject(this, m_endUdeSetAttId, UdeSetFactory::Create(param, kObEndOfPath, 0));
#endif
}

// Replaces the names, their count and the selected index. For names A, B, C and current channel B
// the index is 1; a current channel that is not in the list gives 0. Without names the array stays
// null and the count 0, which makes CommitChannel write nothing.
void OperationBuilder::ReadChannels(PARAM* param)
{
    using namespace OperationBuilderLocal;
    int count = param->ask_tag_array_count(kObChannelNames);
    char current[PARAM_STRING_BUFSIZE];
    param->ask_string(kObChannel, current);
    char** ids = nullptr;
    int channel = 0;
    if (count > 0) {
        ids = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(count)));
        int n = count;
        // The members are still untouched here, so an error leaves the builder with its former
        // names, and the new array is freed before the error goes on.
        try {
            param->ask_string_array(kObChannelNames, &n, ids);
        } catch (...) {
            SM_free(ids);
            throw;
        }
        for (int i = 0; i < count; ++i)
            if (std::strcmp(ids[i], current) == 0) {
                channel = i;
                break;
            }
    }
    // The names this builder held before go now, or with the undo log when an undo can restore them.
    if (OM::UndoActive())
        OM::UndoRecord(new OperationBuilderChannelUndo(this, ids, count));
    else
        ObFreeChannelIds(m_channelIds, m_listCount);
    // The former array has been freed or handed to the undo entry by now, so overwriting the
    // pointer loses nothing.
    m_channelIds = ids;
    m_listCount = count;
    m_channel = channel;
}

// Changes to the hole, optimization and channel values that were not committed are lost. If the
// PARAM has been deleted, InitCreate raises its error for a null one.
void OperationBuilder::ResetData() { InitCreate(GetParamObject()); }

bool OperationBuilder::HasPath()
{
    using namespace OperationBuilderLocal;
    OPR* operation = ObAsOperation(GetParamObject());
    return operation && operation->has_path();
}

// The caller's array must have room for three doubles.
void OperationBuilder::GetHoleAxis(double* axis)
{
    for (int i = 0; i < 3; ++i)
        axis[i] = m_holeAxisIjk[i];
}

void OperationBuilder::SetHoleAxis(const double* axis)
{
    // Logged once per step like any direct store; the stand-in's array setter takes variable arrays only.
    merrow::glue::Log(this);
    for (int i = 0; i < 3; ++i)
        m_holeAxisIjk[i] = axis[i];
}

// Reads anything other than 1 as 0, and the setter stores the same way. The based-on and distance
// pairs below follow this rule too.
JA_OPERATION_BUILDER_optimization_level_types OperationBuilder::GetOptimLevel()
{
    return static_cast<JA_OPERATION_BUILDER_optimization_level_types>(m_optimLevel == 1 ? 1 : 0);
}

void OperationBuilder::SetOptimLevel(JA_OPERATION_BUILDER_optimization_level_types level)
{
    merrow::glue::StoreValue(this, m_optimLevel, level == 1 ? 1 : 0);
}

JA_OPERATION_BUILDER_optimization_based_on_types OperationBuilder::GetOptimBasedOn()
{
    return static_cast<JA_OPERATION_BUILDER_optimization_based_on_types>(m_optimBasedOn == 1 ? 1 : 0);
}

void OperationBuilder::SetOptimBasedOn(JA_OPERATION_BUILDER_optimization_based_on_types basedOn)
{
    merrow::glue::StoreValue(this, m_optimBasedOn, basedOn == 1 ? 1 : 0);
}

JA_OPERATION_BUILDER_optimization_distance_types OperationBuilder::GetOptimDist()
{
    return static_cast<JA_OPERATION_BUILDER_optimization_distance_types>(m_optimDist == 1 ? 1 : 0);
}

void OperationBuilder::SetOptimDist(JA_OPERATION_BUILDER_optimization_distance_types distance)
{
    merrow::glue::StoreValue(this, m_optimDist, distance == 1 ? 1 : 0);
}

#if !MERROW_OLDER_BUILD
// Made on the first request and then kept until InitCreate drops it. While the operation has no
// path nothing is kept, so a later call tries again.
ToolPath* OperationBuilder::GetToolPath()
{
    using namespace OperationBuilderLocal;
    if (!m_toolPath && HasPath()) {
        // HasPath has just shown that the PARAM is an operation, so the pointer needs no test of
        // its own.
        OPR* operation = ObAsOperation(GetParamObject());
        auto* path = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(operation->ask_path()));
        SetToolPath(ToolPathFactory::Create(path, operation, operation->ask_cutter()));
    }
    return m_toolPath.get();
}
#endif

FeedsBaseBuilder* OperationBuilder::GetActualFeedsBuilder() { return GetFeedsBuilder(); }

// The index is the geometry's parameter index, not its position in the list as in GetGeomElement.
// Empty elements are skipped, the first match wins, and null means there is none.
Geometry* OperationBuilder::GetGeometry(int index)
{
    for (int i = 0; i < m_solidGeometry.size(); ++i)
        if (Geometry* g = m_solidGeometry[i]; g && g->GetParamIndex() == index)
            return g;
    return nullptr;
}

// Appends without clearing, so the caller has to pass an empty list. With NURBS allowed and
// splines not, it adds -1, 0, 1, 2.
void OperationBuilder::GetValidMotionOutputTypes(std::vector<int>& types)
{
    types.insert(types.end(), {-1, 0, 1});
    if (AllowOutputNurbs())
        types.push_back(2);
    if (AllowOutputSplines())
        types.push_back(3);
}

#if !MERROW_OLDER_BUILD
// Writes nothing when there are no cut parameters or the PARAM is gone, so the commit can call it
// without a test.
void OperationBuilder::CommitIpwType()
{
    using namespace OperationBuilderLocal;
    CutParameters* cut = GetCutParameters();
    if (PARAM* param = GetParamObject(); cut && param)
        param->set_int(kObIpwType, cut->GetIpwType());
}

// The reading counterpart of CommitIpwType. It asks for the PARAM first and therefore raises when
// that is gone, even if there are no cut parameters to fill.
void OperationBuilder::CutParamsInit()
{
    using namespace OperationBuilderLocal;
    PARAM* param = ObBoundParam(this);
    if (CutParameters* cut = GetCutParameters()) {
        cut->SetIpwType(0);
        cut->SetIpwType(param->ask_int(kObIpwType));
    }
}

void OperationBuilder::SetStartUdeSet()
{
    using namespace OperationBuilderLocal;
    OM::SetReferencedObject(this, m_startUdeSetAttId, UdeSetFactory::Create(GetParamObject(), kObStartOfPath, 0));
}

void OperationBuilder::SetEndUdeSet()
{
    using namespace OperationBuilderLocal;
    OM::SetReferencedObject(this, m_endUdeSetAttId, UdeSetFactory::Create(GetParamObject(), kObEndOfPath, 0));
}
#endif

// Returns the first code it meets, so the order of the checks decides which error is reported when
// several values are wrong.
int OperationBuilder::validate_nothrow()
{
    using namespace OperationBuilderLocal;
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    double t = EQ_ask_length_tolerance();
    if (ObBelowZero(GetRetDistanceBuilder(), t))
        return 3775108;
    if (FeedsBuilder* feeds = GetFeedsBuilder()) {
        InheritableFeedBuilder* cut = feeds->GetFeedCutBuilder();
        // An inherited cut feed is not tested here, but the feeds' own checks below still run.
        if (cut && !cut->IsInherited()) {
            double value = cut->GetValue();
            // Both tests are written negated so that NaN fails them. With a tolerance of 0.001, a
            // feed of 0.0005 gives 3775253 unless zero is allowed, while -5 gets past this test
            // and gives 3775233 at the next.
            if (!feeds->IsZeroCutFeedrateAllowed() && !(std::fabs(value) > t))
                return 3775253;
            if (!(value >= -t))
                return 3775233;
        }
        // The other feeds' checks: the derived classes commit the feeds, some after their first writes, and the
        // feeds validate there unless their own flag says not to.
        if (int code = SelfCheckedRefusalOf(false, feeds))
            return code;
    }
    if (ObBelowZero(GetSafeClearanceBuilder(), t))
        return 3775112;
#if !MERROW_OLDER_BUILD
    if (OperationDisplayOptionsBuilder* display = GetDisplayOptionBuilder())
        if (int code = display->validate_nothrow())
            return code;
    if (ArcOutputTypeCiBuilder* arc = GetArcOutputTypeCiBuilder())
        if (int code = arc->validate_nothrow())
            return code;
#endif
    // The page's validation is 3775002 without its PARAM, else its refusal, which the whole refusal asks (a derived
    // class's parts included) in the order the commit writes.
    if (GeometryCiBuilder* page = GetGeometryCiBuilder())
        if (int code = page->ValidateParam())
            return code;
    return CommitRefusal();
}

// The raise flag is handed on to each part and decides whether a refusal is raised or comes back
// as a code. The parts are asked in the order in which the commit writes them.
int OperationBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    if (int code = ParamBuilder::AskCommitRefusal(raise))
        return code;
    if (int code = CommitRefusalOf(raise, GetGeometryCiBuilder(), GetFeedsBuilder()))
        return code;
    return AskEventRefusal(raise);
}

// Tests the PARAM again so that it also holds when called without AskCommitRefusal.
int OperationBuilder::AskEventRefusal(bool raise)
{
    if (!GetParamObject())
        return 0;
    if (int code = CommitRefusalOf(raise, GetNonCuttingBuilder(), GetStartOfPathBuilder(), GetEndOfPathBuilder(),
                                   GetStartUdeSet(), GetEndUdeSet()))
        return code;
#if !MERROW_OLDER_BUILD
    if (int code = CommitRefusalOf(raise, GetDisplayOptionBuilder()))
        return code;
    return AskArcOutputRefusal(raise);
#else
    return 0;
#endif
}

#if !MERROW_OLDER_BUILD
int OperationBuilder::AskArcOutputRefusal(bool raise)
{
    ArcOutputTypeCiBuilder* arc = GetArcOutputTypeCiBuilder();
    if (!arc)
        return 0;
    // The arc output takes its fit bounds from the tolerances it finds at the end of the commit: the ones held
    // now, or those of the cut parameters where a derived class writes them first.
    if (int code = CommitRefusalOf(raise, arc))
        return code;
    const CutParameters* cut = GetCutParameters();
    Inheritable2dLength* tolerances = cut ? cut->GetTolerances() : nullptr;
    // Cut parameter tolerances bound to another PARAM, or to none, say nothing about the ones this
    // operation will hold, so the arc output's own answer above is enough.
    if (!tolerances || tolerances->GetParamObject() != GetParamObject())
        return 0;
    // The inner tolerance comes first and the outer second.
    const double values[2] = {cut->GetPartInTol(), cut->GetPartOutTol()};
    return arc->FitRefusal(raise, values);
}
#endif

tag_t OperationBuilder::CommitImpl()
{
    using namespace OperationBuilderLocal;
    // The result is named so that it lives until the commit returns; as a temporary it would end
    // on this line.
    const auto writing = CheckBeforeWriting();
    CommitParamItems(); // validated above
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation above reports the missing PARAM unless it is skipped

    if (GeometryCiBuilder* page = GetGeometryCiBuilder()) {
        // The page follows the operation's own choice on skipping validation; the non-cutting
        // builder below gets the same setting.
        page->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        page->CommitChecked(); // its refusal and validation were the operation's above
    }
    if (InheritableDoubleBuilder* d = GetRetDistanceBuilder())
        d->CommitTo();
    if (InheritableDoubleBuilder* d = GetRetDistOnTlaxisBuilder())
        d->CommitTo();

    // These values have no sub-builder, so they are written straight from the members that
    // InitCreate filled.
    param->set_int(kObHoleAxisType, m_holeAxisType);
    param->set_point(kObHoleAxis, m_holeAxisIjk);
    param->set_int(kObHoleDepthType, m_holeDepthType);
    param->set_int(kObOptimLevel, m_optimLevel);
    param->set_int(kObOptimBasedOn, m_optimBasedOn);
    param->set_int(kObOptimDistance, m_optimDist);

    if (InheritableDoubleBuilder* d = GetMaxDepthDistBuilder())
        d->CommitTo();
    if (NcmSubopBuilder* ncm = GetNonCuttingBuilder()) {
        ncm->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        ncm->CommitTo();
    }
    CommitIpwType();

    // The event sets, display options and arc output were checked above, their validation with the operation's
    // and their refusal in its own: what the operation's writes change cannot stop them halfway.
    auto commitChecked = [](auto* part) {
        // Generic because the parts have different types, and a missing part is skipped. The guard
        // must outlive CommitTo, since it marks the part as already checked while it writes.
        if (part) {
            const auto checked = part->CheckedByOwner();
            part->CommitTo();
        }
    };
    commitChecked(GetStartOfPathBuilder());
    commitChecked(GetEndOfPathBuilder());
    commitChecked(GetStartUdeSet());
    commitChecked(GetEndUdeSet());
    if (ToolChangeCiBuilder* toolChange = GetToolChangeBuilder())
        toolChange->CommitTo();

    CommitChannel(param);
    // Only an operation carries this flag; for another PARAM, InitCreate had stored false.
    if (OPR* operation = ObAsOperation(param))
        operation->SetPathGenerated(m_pathGenerated);

    if (InheritableDoubleBuilder* d = GetSafeClearanceBuilder())
        d->CommitTo();
#if !MERROW_OLDER_BUILD
    commitChecked(GetDisplayOptionBuilder());
    if (AnalyzeToolBuilder* analyze = GetAnalyzeToolBuilder())
        analyze->CommitTo();
    commitChecked(GetArcOutputTypeCiBuilder());
#endif
    // The result is the tag of the PARAM written to, not of this builder.
    return param->ask_tag();
}

// Writes only when the selection differs from the channel in force. Say the program group has A
// and the operation B: selecting B writes nothing, A removes the local value, and C is stored
// locally.
void OperationBuilder::CommitChannel(PARAM* param)
{
    using namespace OperationBuilderLocal;
    // SetChannel keeps the index inside the list; a list read again may be shorter, so check here too.
    if (m_listCount <= 0 || m_channel < 0 || m_channel >= m_listCount)
        return;
    const char* selected = m_channelIds[m_channel];
    char current[PARAM_STRING_BUFSIZE];
    param->ask_string(kObChannel, current);
    if (std::strcmp(selected, current) == 0)
        return;
    PARAM* parent = param->ask_parent_of_kind(NCGRP_KIND_PROGRAM);
    char inherited[PARAM_STRING_BUFSIZE];
    if (parent) {
        parent->ask_string(kObChannel, inherited);
        if (std::strcmp(inherited, selected) == 0) {
            // Removing the local value instead of storing an equal one lets the operation inherit
            // again, so a later change in the program group reaches it.
            param->remove_local_value(kObChannel);
            return;
        }
    }
    param->set_string(kObChannel, selected);
}

// A list of 3 names takes 0 to 2. With an empty list every index raises.
void OperationBuilder::SetChannel(int channel)
{
    if (channel < 0 || channel >= m_listCount)
        OM::ThrowIndexOutOfRange(channel, 0, m_listCount - 1);
    merrow::glue::StoreValue(this, m_channel, channel);
}

void OperationBuilder::SetUnloadOnDestroy(bool unload)
{
    merrow::glue::StoreValue(this, m_unloadOnDestroy, unload);
    // The shared record of holders has to follow the flag, because other builders on the same
    // PARAM consult it before they unload.
    HoldLoad(this, OperationBuilderClassId, GetParamObject(), unload);
}

// Unloads only when this builder has taken on that duty, the PARAM still exists and is loaded, and
// no other builder holds the load. Without the last test another builder would lose the data it
// works on.
void OperationBuilder::implement_destroy()
{
    PARAM* param = GetParamObject();
    if (m_unloadOnDestroy && param && param->is_param_loaded() &&
        !AnotherHoldsTheLoad(this, param, OperationBuilderClassId))
        param->unload_param();
}

void OperationBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* OperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OperationBuilder"); }

GeometryCiBuilder* OperationBuilder::GetGeometryCiBuilder() const { return m_geometryCiBuilder.get(); }
InheritableDoubleBuilder* OperationBuilder::GetRetDistanceBuilder() const { return m_retDistanceBuilder.get(); }
InheritableDoubleBuilder* OperationBuilder::GetRetDistOnTlaxisBuilder() const
{
    return m_retDistOnTlaxisChangeBuilder.get();
}
InheritableDoubleBuilder* OperationBuilder::GetMaxDepthDistBuilder() const { return m_maxDepthDistBuilder.get(); }
InheritableDoubleBuilder* OperationBuilder::GetSafeClearanceBuilder() const { return m_safeClearanceBuilder.get(); }
ToolChangeCiBuilder* OperationBuilder::GetToolChangeBuilder() const { return m_toolChangeBuilder.get(); }
PostEventsCiBuilder* OperationBuilder::GetStartOfPathBuilder() const { return m_udeStartOfPath.get(); }
PostEventsCiBuilder* OperationBuilder::GetEndOfPathBuilder() const { return m_udeEndOfPath.get(); }
UdeSet* OperationBuilder::GetStartUdeSet() const { return m_startUdeSet.get(); }
UdeSet* OperationBuilder::GetEndUdeSet() const { return m_endUdeSet.get(); }
// InitCreate makes no feeds, non-cutting or analyze tool builder. These getters give null until
// the matching setter has been called, which is why the checks and the commit test each result.
FeedsBuilder* OperationBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }
NcmSubopBuilder* OperationBuilder::GetNonCuttingBuilder() const { return m_nonCuttingBuilder.get(); }
#if !MERROW_OLDER_BUILD
OperationDisplayOptionsBuilder* OperationBuilder::GetDisplayOptionBuilder() const
{
    return m_displayOptionBuilder.get();
}
AnalyzeToolBuilder* OperationBuilder::GetAnalyzeToolBuilder() const { return m_analyzeToolBuilder.get(); }
ArcOutputTypeCiBuilder* OperationBuilder::GetArcOutputTypeCiBuilder() const { return m_arcOutputTypeCiBuilder.get(); }
#endif

void OperationBuilder::SetNonCuttingBuilder(NcmSubopBuilder* builder)
{
    OM::SetReferencedObject(this, m_nonCuttingBuilderAttId, builder);
}
void OperationBuilder::SetSafeClearanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_safeClearanceBuilderAttId, builder);
}
#if !MERROW_OLDER_BUILD
void OperationBuilder::SetDisplayOptionBuilder(OperationDisplayOptionsBuilder* builder)
{
    OM::SetReferencedObject(this, m_displayOptionBuilderAttId, builder);
}
void OperationBuilder::SetAnalyzeToolBuilder(AnalyzeToolBuilder* builder)
{
    OM::SetReferencedObject(this, m_analyzeToolBuilderAttId, builder);
}
#endif
void OperationBuilder::SetFeedsBuilder(FeedsBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedsBuilderAttId, builder);
}
#if !MERROW_OLDER_BUILD
// Null drops the kept tool path, and GetToolPath then makes a new one on request.
void OperationBuilder::SetToolPath(ToolPath* toolPath) { OM::SetReferencedObject(this, m_toolPathAttId, toolPath); }
#endif

Geometry* OperationBuilder::GetGeomElement(int index) const
{
    // The unsigned comparison covers both ends: -1 turns into a huge number and fails like an
    // index past the end.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_solidGeometry.size()))
        OM::ThrowIndexOutOfRange(index, 0, m_solidGeometry.size() - 1);
    return m_solidGeometry[index];
}
void OperationBuilder::SetGeomElement(int index, Geometry* geometry)
{
    // An index equal to the length appends.
    merrow::glue::SetElement(this, m_solidGeometryAttId, index, geometry);
}
void OperationBuilder::SetGeomLength(int length) { merrow::glue::SetLength(this, m_solidGeometryAttId, length); }

} // namespace VORN::CamBuilder
