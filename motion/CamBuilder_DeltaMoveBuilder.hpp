#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

// The system a delta move's components are given in: 0 the work coordinate system, 1 the machine one.
enum JA_CAM_DELTA_MOVE_BUILDER_intent_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int DeltaMoveBuilderClassId;
class RoundPointBuilder;

// A move by a delta vector, edited as components of the work or the machine coordinate system and held by the
// move as an absolute vector (items 7011 to 7013); item 7014 keeps the system.
class MERROW_API DeltaMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(DeltaMoveBuilder);

public:
    virtual JA_CAM_DELTA_MOVE_BUILDER_intent_type GetIntent();
    // 0 and 1 only; any other value changes nothing.
    virtual void SetIntent(JA_CAM_DELTA_MOVE_BUILDER_intent_type intent);

    char* ask_journal_class_name() override;
    // 3775907 when every component is zero.
    int validate_nothrow() override;
    // Makes the move when there is none.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    double GetDeltaX() const { return m_deltaX; }
    void SetDeltaX(double x) { merrow::glue::StoreValue(this, m_deltaX, x); }
    double GetDeltaY() const { return m_deltaY; }
    void SetDeltaY(double y) { merrow::glue::StoreValue(this, m_deltaY, y); }
    double GetDeltaZ() const { return m_deltaZ; }
    void SetDeltaZ(double z) { merrow::glue::StoreValue(this, m_deltaZ, z); }
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    DeltaMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetRoundPointBuilder(RoundPointBuilder* builder);
    // The deltas as an absolute vector, by the intent's system.
    void AbsoluteDelta(double absolute[3]) const;

#define DeltaMoveBuilder_ATTRIBUTES(A)                                                                               \
    A(double, deltaX)                                                                                                \
    A(double, deltaY)                                                                                                \
    A(double, deltaZ)                                                                                                \
    A(JA_CAM_DELTA_MOVE_BUILDER_intent_type, intent)                                                                 \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(DeltaMoveBuilder_ATTRIBUTES);
};

class MERROW_API DeltaMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static DeltaMoveBuilder* Create(PARAM* move);
#else
    static DeltaMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
