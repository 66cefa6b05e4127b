#pragma once
// The host's base of builders that make or edit one model feature.
#include "builder.hpp"
#include "saltra/feature_record.hpp"

class HOST_API JAX_FEAT_BUILDER : public JAX_BUILDER {
public:
    static int ClassId;
    static VORN::OM::AttributeId m_frecAttId;

    // The owning part, and the feature edited (null: the builder makes new features).
    void init_object(PART_part* part, FEATURE_RECORD* frec);
    FEATURE_RECORD* get_frec() const { return m_frec.get(); }
    void set_frec(FEATURE_RECORD* frec);
    // Makes or changes the features; 0 on success, else an error number. The feature record out is the
    // builder's to write, or not.
    virtual int commit_feature(FEATURE_RECORD** frec) = 0;
    // Validates, then commit_feature: a number other than 0 raises "Feature builder commit failed with
    // error <n>.". The tag of the feature edited, 0 for new ones.
    tag_t commit() override;
    tag_t get_object() override { return m_frec.tag(); }

    // Attribute, public for the registration row.
    VORN::OM::Ref<FEATURE_RECORD> m_frec;

protected:
    JAX_FEAT_BUILDER(int a, void* b) : JAX_BUILDER(a, b) {}
};
