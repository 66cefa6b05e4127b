/*
 * Edits one junction of a kinematic model: InitCreate loads name, classification and coordinate
 * system from a given junction or sets starting values, and CommitImpl writes them back. The two
 * Create...Csys methods only make a system and hand its tag to the caller; it becomes part of the
 * junction once it is given to the builder. Both depend on the current classification, the work
 * part and the work coordinate system at the time of the call. Validation refuses a builder that
 * has no system yet.
 */
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/cutter_assembly.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_attributes.hpp"
#include "lurrin/csys.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"
#include "zarric/name.hpp"

namespace VORN::CamBuilder {

namespace {
// Model class of each classification 1 to 6; 1 and 3 are written as 4 or 1 (JunctionMountClass).
constexpr int kJunctionSeedModelClass[7] = {0, 1, 2, 4, 8, 16, 32};

// Looks for an exact match, not for single bits: class 16 gives 5, while 0 or a combination such
// as 1 | 2 = 3 gives 0.
int JunctionSeedClassification(int modelClass)
{
    for (int c = 1; c <= 6; ++c)
        if (kJunctionSeedModelClass[c] == modelClass)
            return c;
    return 0;
}

// A machine with a tool or a device takes mounting junctions as class 4, any other machine as class 1.
int JunctionSeedMountClass()
{
    SV_KIM* model = SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()));
    // The first component with either bit settles it: classes 6 match, classes 8 do not (8 & 6 is
    // 0).
    for (const SV_KIM_component* component : SV_KIM_ask_all_components(model))
        if (component->ask_classes() & (2 | 4))
            return 4;
    return 1;
}

// A direction given in the work coordinate system, in absolute coordinates.
void JunctionSeedFromWcs(const CSYS_s& wcs, const double v[3], double out[3])
{
    // The rows of the matrix are the WCS axes, so v = (0, 0, 1) gives elements 6 to 8. The origin
    // is left out, so a point needs it added by the caller.
    for (int k = 0; k < 3; ++k)
        out[k] = v[0] * wcs.matrix[k] + v[1] * wcs.matrix[3 + k] + v[2] * wcs.matrix[6 + k];
}

// x along the part's adapter axis, z along its normal axis, y = z × x.
MTX3_s JunctionSeedAdapterOrientation(const CSYS_s& wcs)
{
    const tag_t part = CONTEXT_ask_work_part();
    double adapter[3], normal[3];
    CUTTER_AskAxisFromPartTag(part, "ADAPTER_AXIS", adapter);
    CUTTER_AskAxisFromPartTag(part, "NORMAL_AXIS", normal);
    CUTTER_AssmCheckVectors(adapter, normal);
    double x[3], z[3];
    JunctionSeedFromWcs(wcs, adapter, x);
    JunctionSeedFromWcs(wcs, normal, z);
    // With x = (1, 0, 0) and z = (0, 0, 1) this gives (0, 1, 0), a right-handed set of axes.
    const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    MTX3_s orientation;
    MTX3_init_x_y_z(x, y, z, &orientation);
    return orientation;
}
} // namespace

void SimKimJunctionSeedBuilder::InitCreate(SV_KIM_component* parent, SV_KIM_junction* junction)
{
    init_object(OwningPart(parent));
    OM::SetReferencedObject(this, m_parentAttId, parent);
    OM::SetReferencedObject(this, m_junctionAttId, junction);
    if (junction) {
        OM_set_string(this, m_junctionNameAttId, junction->ask_name());
        m_junctionClassification = JunctionSeedClassification(junction->ask_classes());
        m_junctionCsys = junction->ask_csys();
    } else {
        // A new junction has a name that passes as non-empty but no coordinate system, so it
        // cannot be committed until one is set.
        OM_set_string(this, m_junctionNameAttId, "NEW_NAME");
        m_junctionClassification = 0;
        m_junctionCsys = NULL_TAG;
    }
}

char* SimKimJunctionSeedBuilder::ask_journal_class_name() { return SM_string_copy("SIM.KinematicJunctionBuilder"); }

// Gives an empty text for a missing name, which lets validate_nothrow look at the first character
// without a null test.
const char* SimKimJunctionSeedBuilder::GetJunctionName() { return m_junctionName ? m_junctionName : ""; }
void SimKimJunctionSeedBuilder::SetJunctionName(const char* name) { OM_set_string(this, m_junctionNameAttId, name); }
int SimKimJunctionSeedBuilder::GetJunctionClassification() { return m_junctionClassification; }
// No range check: the commit writes a value outside 1 to 6 as no class at all.
void SimKimJunctionSeedBuilder::SetJunctionClassification(int classification)
{
    m_junctionClassification = classification;
}
void SimKimJunctionSeedBuilder::SetJunction(SV_KIM_junction* junction)
{
    OM::SetReferencedObject(this, m_junctionAttId, junction);
}
void SimKimJunctionSeedBuilder::SetParent(SV_KIM_component* parent)
{
    OM::SetReferencedObject(this, m_parentAttId, parent);
}

bool SimKimJunctionSeedBuilder::FoundToolOffsetsFromPartAttributes()
{
    static const char* const titles[] = {"CAM_TOOL_ATT_X(1)", "CAM_TOOL_ATT_Y(1)", "CAM_TOOL_ATT_Z(1)", "G4ATT_LQ(1)"};
    const tag_t holder = ES_get_part_attribute_from_part(CONTEXT_ask_work_part());
    // One of the four titles is enough; the others may be missing.
    for (const char* title : titles)
        if (ES_has_attribute_matching(holder, title))
            return true;
    return false;
}

void SimKimJunctionSeedBuilder::CreateDefaultCsys(unsigned int* csys)
{
    if (!csys)
        return;
    *csys = NULL_TAG;
    const bool adapter = m_junctionClassification == 3;
    if (adapter && !FoundToolOffsetsFromPartAttributes())
        return;
    CSYS_s wcs;
    WCS_ask_coordinate_system(&wcs);
    MTX3_s orientation;
    // Both matrices are in absolute coordinates: the adapter axes have been mapped through the
    // WCS, the other one is made of the WCS axes themselves.
    if (adapter)
        orientation = JunctionSeedAdapterOrientation(wcs);
    else
        orientation = {wcs.matrix[0], wcs.matrix[1], wcs.matrix[2], wcs.matrix[3], wcs.matrix[4],
                       wcs.matrix[5], wcs.matrix[6], wcs.matrix[7], wcs.matrix[8]};
    ES_create_csys(wcs.origin, &orientation, csys);
}

void SimKimJunctionSeedBuilder::CreateToolTipCsys(unsigned int* csys)
{
    if (!csys)
        return;
    *csys = NULL_TAG;
    if (m_junctionClassification != 4 || !FoundToolOffsetsFromPartAttributes())
        return;
    CSYS_s wcs;
    WCS_ask_coordinate_system(&wcs);
    double offsets[3] = {0, 0, 0}, mapped[3];
    CUTTER_Assm_AskToolOffsetsFromPartAttributes(CONTEXT_ask_work_part(), 3, offsets);
    // The offsets are along the WCS axes, so they are turned first and the origin is added after.
    // With an unturned WCS at (10, 0, 0), offsets (0, 0, 50) put the tip at (10, 0, 50).
    JunctionSeedFromWcs(wcs, offsets, mapped);
    const double tip[3] = {wcs.origin[0] + mapped[0], wcs.origin[1] + mapped[1], wcs.origin[2] + mapped[2]};
    const MTX3_s orientation = JunctionSeedAdapterOrientation(wcs);
    ES_create_csys(tip, &orientation, csys);
}

int SimKimJunctionSeedBuilder::validate_nothrow()
{
    // The base class's error comes first, then the name, then the system; only the first failure
    // is reported.
    if (int base = JAX_BUILDER::validate_nothrow())
        return base;
    const char* name = GetJunctionName();
    if (!*name)
        return 3779303;
    if (!TemporaryNameLength(name, 30))
        return 3779306;
    if (m_junctionCsys == NULL_TAG)
        return 3779340;
    return 0;
}

tag_t SimKimJunctionSeedBuilder::CommitImpl()
{
    validate();
    SV_KIM_junction* junction = m_junction.get();
    if (!junction) {
        // Kept, so that a later commit updates this junction rather than making another.
        junction = SV_KIM_junction_create(GetJunctionName());
        SetJunction(junction);
    }
    junction->set_name(GetJunctionName());
    junction->set_csys(m_junctionCsys);
    // Cleared first so that classification 0 leaves the junction without a class instead of with
    // its old one.
    junction->set_classes(0);
    const int classification = m_junctionClassification;
    // The class written need not be the one chosen: 1 on a machine with a tool is stored as 4,
    // which InitCreate later reads back as 3.
    if (classification == 1 || classification == 3)
        junction->set_class(JunctionSeedMountClass());
    else if (classification >= 2 && classification <= 6)
        junction->set_class(kJunctionSeedModelClass[classification]);
    return junction->GetObjectTag();
}

} // namespace VORN::CamBuilder
