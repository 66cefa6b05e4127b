#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceGeomBuilderClassId;
class TurnAvoidanceFromBuilder;
class TurnAvoidanceStartBuilder;
class TurnAvoidanceApproachBuilder;
class TurnAvoidanceStartOfEngageBuilder;
class TurnAvoidanceDepartureBuilder;
class TurnAvoidanceReturnBuilder;
class TurnAvoidanceGohomeBuilder;
class TurnAvoidanceClearanceBuilder;

// A geometry group that holds avoidance settings for the turning operations under it: the eight avoidance
// builders over the group's own PARAM.
class MERROW_API TurnAvoidanceGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(TurnAvoidanceGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The group's checks, then the checks of the avoidance builders against each other, then what would make a
    // builder's commit raise after the group's first writes (a component's item, the path points' own checks),
    // then each builder's own checks, which it runs in its commit unless the group's skip flag is set.
    int validate_nothrow() override;
    // Validates unless the skip flag is set, and refuses what a builder's commit would raise, before its first
    // write; then the group, then each avoidance builder in attribute order.
    tag_t CommitImpl() override;

    TurnAvoidanceFromBuilder* GetAvoidanceFromBuilder() const;
    TurnAvoidanceStartBuilder* GetAvoidanceStartBuilder() const;
    TurnAvoidanceApproachBuilder* GetAvoidanceApproachBuilder() const;
    TurnAvoidanceStartOfEngageBuilder* GetAvoidanceStartOfEngageBuilder() const;
    TurnAvoidanceDepartureBuilder* GetAvoidanceDepartureBuilder() const;
    TurnAvoidanceReturnBuilder* GetAvoidanceReturnBuilder() const;
    TurnAvoidanceGohomeBuilder* GetAvoidanceGohomeBuilder() const;
    TurnAvoidanceClearanceBuilder* GetAvoidanceClearanceBuilder() const;

protected:
    TurnAvoidanceGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    int AskCommitRefusal(bool raise) override;

private:
#define TurnAvoidanceGeomBuilder_ATTRIBUTES(A)                                                                         \
    A(merrow::glue::OwnedRef<TurnAvoidanceFromBuilder>, avoidanceFromBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceFromBuilder"))                                                    \
    A(merrow::glue::OwnedRef<TurnAvoidanceStartBuilder>, avoidanceStartBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceStartBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnAvoidanceApproachBuilder>, avoidanceApproachBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceApproachBuilder"))                                                \
    A(merrow::glue::OwnedRef<TurnAvoidanceStartOfEngageBuilder>, avoidanceStartOfEngageBuilder,                        \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceStartOfEngageBuilder"))                                           \
    A(merrow::glue::OwnedRef<TurnAvoidanceDepartureBuilder>, avoidanceDepartureBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceDepartureBuilder"))                                               \
    A(merrow::glue::OwnedRef<TurnAvoidanceReturnBuilder>, avoidanceReturnBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceReturnBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurnAvoidanceGohomeBuilder>, avoidanceGohomeBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceGohomeBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurnAvoidanceClearanceBuilder>, avoidanceClearanceBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::TurnAvoidanceClearanceBuilder"))
    MERROW_ATTRIBUTES(TurnAvoidanceGeomBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceGeomBuilderFactory {
public:
    static TurnAvoidanceGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
