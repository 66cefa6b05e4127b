/*
 * Adds a wall blank thickness to floor milling. InitCreate makes its value builder from the
 * floor-wall data of a PMOP_fc, and with another PARAM makes none. Validation and commit therefore
 * both allow for its absence, and each hands the rest to FloorMillingBuilder.
 */
#include "milling/CamBuilder_FloorWallMillingBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace FloorWallMillingBuilderLocal {

constexpr int kFwWallBlankThickness = 7382;

PMOP_fc* FwFaceMilling(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP_fc::ClassId) ? static_cast<PMOP_fc*>(param) : nullptr;
}

} // namespace FloorWallMillingBuilderLocal

using FloorWallMillingBuilderLocal::FwFaceMilling;
using FloorWallMillingBuilderLocal::kFwWallBlankThickness;

void FloorWallMillingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FloorWallMillingBuilder class received no PARAM object.");
    FloorMillingBuilder::InitCreate(param);
    // The value builder is made on the floor-wall data rather than on the PARAM itself, because
    // item 7382 is kept there.
    if (PMOP_fc* face = FwFaceMilling(param))
        SetWallBlankThickness(InheritableDoubleBuilderFactory::Create(face->GetFloorWallData(), kFwWallBlankThickness));
}

int FloorWallMillingBuilder::CutParamsValidateNoThrow()
{
    // Only the floor-wall data of a PMOP_fc holds the thickness.
    if (InheritableDoubleBuilder* thickness = GetWallBlankThickness();
        thickness && !thickness->IsInherited() && thickness->ValidatePositive() != 0)
        return 3779752;
    return FloorMillingBuilder::CutParamsValidateNoThrow();
}

tag_t FloorWallMillingBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // The base commit comes first and brings its own validation step, so unless validation is
    // skipped it runs at both levels.
    FloorMillingBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    if (FwFaceMilling(param))
        CommitIfAny(GetWallBlankThickness());
    return param->ask_tag();
}

char* FloorWallMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FloorWallMillingBuilder"); }

InheritableDoubleBuilder* FloorWallMillingBuilder::GetWallBlankThickness() const { return m_wallBlankThickness.get(); }

void FloorWallMillingBuilder::SetWallBlankThickness(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_wallBlankThicknessAttId, builder);
}

// Needed besides the base override, which would run the base InitCreate and leave the old
// thickness builder in place.
void FloorWallMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
