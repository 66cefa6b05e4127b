/*
 * Holds one blade feature record per operation in a table keyed by the operation's tag.
 * HOST_give_blade_feature creates the record, and SCOPR_ask_blade_feature_ptr finds it or answers
 * null; both check their argument first.
 */
#include "pellarn/blade_feature.hpp"
#include "dostrel/error.hpp"

#include <map>

namespace OM = VORN::OM;

namespace {
const char* const kBladeFeatureFile = "blade_feature";

// Kept beside the operations by tag.
std::map<tag_t, Cam::BladeFeature>& bladeFeatureRecords()
{
    static auto* r = new std::map<tag_t, Cam::BladeFeature>; // outlives the objects destroyed at exit
    return *r;
}

HOST_RESET_HOOK([] { bladeFeatureRecords().clear(); });

void check(const PARAM* param, int line)
{
    // The null test comes first because the class test reads the object; line is the caller's, so
    // the error points there.
    if (!param)
        ERROR_raise(kBladeFeatureFile, line, PARAM_ERROR_BAD_ARGUMENT, "SCOPR_ask_blade_feature_ptr received no PARAM object.");
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        ERROR_raise(kBladeFeatureFile, line, PARAM_ERROR_BAD_CLASS, "SCOPR_ask_blade_feature_ptr needs a %s, not %s.",
                    SCOPR::ClassName, corvane::NameOf(param));
}
} // namespace

Cam::BladeFeature* SCOPR_ask_blade_feature_ptr(PARAM* param)
{
    check(param, __LINE__);
    auto it = bladeFeatureRecords().find(param->GetObjectTag());
    // Points into the map itself: adding records for other operations leaves it valid, while the
    // host reset ends it.
    return it == bladeFeatureRecords().end() ? nullptr : &it->second;
}

Cam::BladeFeature* HOST_give_blade_feature(SCOPR* operation)
{
    check(operation, __LINE__);
    // Giving a feature again resets the record in place, so earlier pointers to it see the fresh
    // values.
    return &(bladeFeatureRecords()[operation->GetObjectTag()] = Cam::BladeFeature{});
}
