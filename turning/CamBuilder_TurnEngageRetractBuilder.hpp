#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <span>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnEngageRetractBuilderClassId;

enum JA_TURN_ENGAGE_RETRACT_BUILDER_types : int {};
enum JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods : int {};
enum JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options : int {};

// The items of one engage or retract block; 0 where the block has none.
struct MERROW_API TurnEngageRetractBlock {
    // How the length item is read into and written from the attributes.
    enum class Length {
        RadiusUnlessTyped,   // read into radius and distance; written from radius for type 0, else distance
        RadiusWhenTyped,     // read into distance and radius; written from radius for type 7, else distance
        Distance,            // distance only
        TwoRadii,            // level blank: second radius and distance; type 6 moves the angle to the first radius
    };
    // The further items, each written from one attribute.
    enum class Further { None, DirectTrimPoint, ExtendDistance, ExtendMethod, SafeDistance, TangentialExtension };
    struct FurtherItem {
        int item;
        Further what;
    };

    bool isEngage;
    int context;
    bool teachmode;
    int type;
    int offset;
    int automaticOption;
    int angle;
    int length;
    Length lengthRule;
    int point;
    FurtherItem further[2];
};

// Every block, engage first, context by context; the teach-mode rows follow their profile rows.
MERROW_API std::span<const TurnEngageRetractBlock> TurnEngageRetractBlocks();

// One engage or retract move of rough or finish turning for one cut context. Angles and offsets are held in
// the work frame and stored in the operation's spindle frame.
class MERROW_API TurnEngageRetractBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnEngageRetractBuilder);

public:
    // Items 2636 (safe distance) is written by several builders of one owner: the owner tells which of them
    // leave it, so that a caller's edit in one is not written over by the value another read.
    static constexpr int kSharedItem = 2636;

    char* ask_journal_class_name() override;
    // 3778105 + context for an engage of type 5 without point; 3778111 to 3778113 for such a retract of
    // context 0 to 2. A point deleted since it was set is no point, and the commit writes none.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options GetAutomaticOption();
    virtual void SetAutomaticOption(JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options option);
    virtual void CutStrategyUpdate(int strategy);

    double GetDeltaXc() const { return m_deltaXc; }
    void SetDeltaXc(double v) { merrow::glue::Store(this, m_deltaXc, v); }
    double GetDeltaYc() const { return m_deltaYc; }
    void SetDeltaYc(double v) { merrow::glue::Store(this, m_deltaYc, v); }
    double GetAngle() const { return m_angle; }
    void SetAngle(double v) { merrow::glue::Store(this, m_angle, v); }
    double GetRadius() const { return m_radius; }
    void SetRadius(double v) { merrow::glue::Store(this, m_radius, v); }
    double GetDistance() const { return m_distance; }
    void SetDistance(double v) { merrow::glue::Store(this, m_distance, v); }
    double GetExtendDistance() const { return m_extendDistance; }
    void SetExtendDistance(double v) { merrow::glue::Store(this, m_extendDistance, v); }
    double GetFirstRadius() const { return m_firstRadius; }
    void SetFirstRadius(double v) { merrow::glue::Store(this, m_firstRadius, v); }
    double GetSecondRadius() const { return m_secondRadius; }
    void SetSecondRadius(double v) { merrow::glue::Store(this, m_secondRadius, v); }
    double GetSafeDistance() const { return m_safeDistance; }
    void SetSafeDistance(double v) { merrow::glue::Store(this, m_safeDistance, v); }
    int GetContext() const { return m_context; }
    JA_TURN_ENGAGE_RETRACT_BUILDER_types GetEngageRetractType() const { return m_engageRetractType; }
    void SetEngageRetractType(JA_TURN_ENGAGE_RETRACT_BUILDER_types v) { merrow::glue::Store(this, m_engageRetractType, v); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t v) { merrow::glue::Store(this, m_point, v); }
    JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods GetExtendMethod() const { return m_extendMethod; }
    void SetExtendMethod(JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods v) { merrow::glue::Store(this, m_extendMethod, v); }
    int GetDirectTrimPoint() const { return m_directTrimPoint; }
    void SetDirectTrimPoint(int v) { merrow::glue::Store(this, m_directTrimPoint, v); }
    bool GetIsEngage() const { return m_isEngage; }
    bool GetIsLevelCutting() const { return m_isLevelCutting; }
    void SetIsLevelCutting(bool v) { merrow::glue::Store(this, m_isLevelCutting, v); }
    bool GetIsPlungeCutting() const { return m_isPlungeCutting; }
    void SetIsPlungeCutting(bool v) { merrow::glue::Store(this, m_isPlungeCutting, v); }
    bool GetIsTeachmodeSubop() const { return m_isTeachmodeSubop; }
    bool GetTangentialExtension() const { return m_tangentialExtension; }
    void SetTangentialExtension(bool v) { merrow::glue::Store(this, m_tangentialExtension, v); }

    // Whether this builder's block has the shared item, and whether its value differs from the one read (at
    // creation, or at the last commit).
    bool HasSharedItem() const;
    bool SharedItemChanged() const { return HasSharedItem() && m_safeDistance != m_safeDistanceRead; }
    // Set by the owner: the next commits leave the shared item unwritten.
    void SetLeaveSharedItem(bool leave);
    // Called by the owner once every builder sharing the item has committed: the value it now holds becomes
    // this builder's value and the value read, so that the next commit writes it again only when edited.
    void ReadSharedItem();

protected:
    TurnEngageRetractBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int cutStrategy, int context, bool isEngage);
    void InitEngage(PARAM* param, int cutStrategy, int context) { InitCreate(param, cutStrategy, context, true); }
    void InitRetract(PARAM* param, int cutStrategy, int context) { InitCreate(param, cutStrategy, context, false); }

private:
    void SetContext(int v) { merrow::glue::Store(this, m_context, v); }
    void SetIsEngage(bool v) { merrow::glue::Store(this, m_isEngage, v); }
    void SetIsTeachmodeSubop(bool v) { merrow::glue::Store(this, m_isTeachmodeSubop, v); }
    const TurnEngageRetractBlock* Block() const;
    bool IsPlungeRetract() const;

#define TurnEngageRetractBuilder_ATTRIBUTES(A)                                                                       \
    A(double, deltaXc)                                                                                               \
    A(double, deltaYc)                                                                                               \
    A(double, angle)                                                                                                 \
    A(double, radius)                                                                                                \
    A(double, distance)                                                                                              \
    A(double, extendDistance)                                                                                        \
    A(double, firstRadius)                                                                                           \
    A(double, secondRadius)                                                                                          \
    A(double, safeDistance)                                                                                          \
    A(int, context)                                                                                                  \
    A(JA_TURN_ENGAGE_RETRACT_BUILDER_types, engageRetractType)                                                       \
    A(int, automaticOption)                                                                                          \
    A(tag_t, point)                                                                                                  \
    A(JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods, extendMethod)                                                   \
    A(int, directTrimPoint)                                                                                          \
    A(bool, isEngage)                                                                                                \
    A(bool, isLevelCutting)                                                                                          \
    A(bool, isPlungeCutting)                                                                                         \
    A(bool, isTeachmodeSubop)                                                                                        \
    A(bool, tangentialExtension)
    MERROW_ATTRIBUTES(TurnEngageRetractBuilder_ATTRIBUTES);
#define TurnEngageRetractBuilder_KEPT(K) K(read, safeDistanceRead, ReadSafeDistance) K(logged, leaveSharedItem)
    MERROW_KEPT(TurnEngageRetractBuilder_KEPT);

    // Not an attribute: the safe distance as read at creation and after each commit, to tell the owner whether
    // the caller changed it.
    double m_safeDistanceRead = 0;
    // The shared item as stored now; without it, what was read last.
    double ReadSafeDistance() const;
    // Not an attribute: the switch that keeps the shared item out of a commit, set by the owner before its own
    // commit or by a caller. A copy takes the original's; an undo gives back the value it replaced.
    bool m_leaveSharedItem = false;
};

class MERROW_API TurnEngageRetractBuilderFactory {
public:
    static TurnEngageRetractBuilder* Engage(PARAM* param, int cutStrategy, int context);
    static TurnEngageRetractBuilder* Retract(PARAM* param, int cutStrategy, int context);
    static TurnEngageRetractBuilder* Create(PARAM* param, int cutStrategy, int context, bool isEngage);
};

} // namespace VORN::CamBuilder
