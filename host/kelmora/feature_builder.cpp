/*
 * Registers the builder base that works on a feature record, and supplies the common commit
 * sequence. The record is held in a reference attribute, set through init_object or set_frec, and
 * commit validates first, then leaves the work to commit_feature.
 */
#include "feature_builder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int JAX_FEAT_BUILDER::ClassId = 0;
OM::AttributeId JAX_FEAT_BUILDER::m_frecAttId;

namespace {
const char* const kFeatureClasses[] = {"VORN::FEATURE_RECORD", nullptr};

OM::ClassAttributeStruct g_featureBuilderRows[] = {
    OM::HostRow(&JAX_FEAT_BUILDER::ClassId, &JAX_FEAT_BUILDER::m_frecAttId, "m_frec",
                HOST_OFFSET(JAX_FEAT_BUILDER, m_frec), OM::TypeReference, 0x4001, kFeatureClasses),
};

// Abstract, as the other builder bases.
OM::ClassRegistrant* const g_featBuilder =
    new OM::ClassRegistrant("VORN::JAX_FEAT_BUILDER", 0, nullptr, &JAX_FEAT_BUILDER::ClassId, 0, 4097, 1, g_featureBuilderRows,
                            "VORN::JAX_BUILDER", "VORN::JAX", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
} // namespace

void JAX_FEAT_BUILDER::init_object(PART_part* part, FEATURE_RECORD* frec)
{
    JAX_BUILDER::init_object(part);
    set_frec(frec);
}

void JAX_FEAT_BUILDER::set_frec(FEATURE_RECORD* frec) { OM::SetReferencedObject(this, m_frecAttId, frec); }

tag_t JAX_FEAT_BUILDER::commit()
{
    // Raises on a failed check, so commit_feature does not run for an invalid builder.
    validate();
    FEATURE_RECORD* out = get_frec();
    if (int number = commit_feature(&out))
        ERROR_raise("jax_feat_builder", __LINE__, number, "Feature builder commit failed with error %d.", number);
    // Read from m_frec after commit_feature has run, so a record given to set_frec during the
    // commit is the one returned.
    return m_frec.tag();
}
