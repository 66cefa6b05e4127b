#pragma once
// Feature groups of the CAM feature services: CAM geometry groups that hold machining features and that, as
// processes of a template part, are copied into the work part to make feature processes with operations.
#include "corvane/ncgeom.hpp"

#include <string>
#include <vector>

class OPR;

HOST_API extern int FBM_geomClassId;

// A feature process a group made: its operations and the features it used.
struct FBM_feature_process {
    std::vector<OPR*> operations;
    std::vector<tag_t> features;
};

class HOST_API FBM_geom : public NCGEOM {
public:
    using BaseKind = NCGEOM;
    static constexpr const char* ClassName = "VORN::FBM_geom";
    static int& ClassId;
    FBM_geom(int a, void* b) : NCGEOM(a, b) {}

    // The group's own feature type; "" until given.
    const char* AskFeatureType() const;
    // Recorded as "SetFeatureType(<group>, <type>)".
    void SetFeatureType(const char* type);
    // A new feature group of the work part under no parent, with the name, the own and accepted types and the
    // answers of this one; null while a test makes the group's copies fail. Recorded as "Copy(<group>, <name>)".
    PARAM* Copy(const char* name);
    // Makes the group a copy of a template process. Recorded as "SetTemplate(<group>, <template name>, <type>,
    // <template process>)".
    void SetTemplate(const char* templateName, const char* processType, FBM_geom* templateProcess);
    // Whether the group takes the feature: the answer a test gave, else whether the feature's name is the
    // group's own or an accepted type.
    bool AcceptsFeature(tag_t feature) const;
    // Whether the feature services leave the group out of allocation; false unless a test says otherwise.
    bool IsExcluded() const;
    // Takes the feature into the group: true unless a test made the group refuse it. Recorded as
    // "InsertFeature(<group>, <feature tag>)" with " refused" after a refusal.
    bool InsertFeature(tag_t feature);
    // Makes feature processes of the template process under the parent for the features: the next outcome
    // scripted for the template process (HOST_script_fbm_creation), else false with nothing. On success the
    // group goes under the parent and each used feature gets the operations of its process. Recorded as
    // "CreateFeatureProcesses(<group>, <template>, <parent>, [<feature tags>])".
    bool CreateFeatureProcesses(FBM_geom* templateProcess, PARAM* parent, const std::vector<tag_t>& features,
                                std::vector<FBM_feature_process>& processes);
    // Prepares the group to be deleted. Recorded as "Discard(<group>)".
    void Discard();
};

// The feature types the group accepts beside its own; none unless a test gave some.
HOST_API std::vector<std::string> FBM_geom_ask_multiple_types(const FBM_geom* group);
// The object as a feature group: null for null and for any other object.
HOST_API FBM_geom* FBM_geom_of(VORN::OM::Object* object);

// Test surface; the host reset forgets every answer, script and record.
HOST_API void HOST_set_fbm_types(FBM_geom* group, const char* own, const std::vector<std::string>& accepted);
HOST_API void HOST_set_fbm_accepts(const FBM_geom* group, tag_t feature, bool accepts);
HOST_API void HOST_set_fbm_refuses_insert(const FBM_geom* group, tag_t feature, bool refuses);
HOST_API void HOST_set_fbm_excluded(const FBM_geom* group, bool excluded);
HOST_API void HOST_fail_fbm_copies(const FBM_geom* group, bool fail);
// What the next CreateFeatureProcesses calls with this template process do, one outcome per call, in order.
struct HOST_FbmCreation {
    bool ok = true;
    std::vector<FBM_feature_process> processes = {};
};
HOST_API void HOST_script_fbm_creation(const FBM_geom* templateProcess, const std::vector<HOST_FbmCreation>& outcomes);
// Every feature-group call since the reset, in order (groups by name, features and templates by tag).
HOST_API const std::vector<std::string>& HOST_fbm_calls();
// The features a group took, in order.
HOST_API std::vector<tag_t> HOST_fbm_inserted(const FBM_geom* group);
